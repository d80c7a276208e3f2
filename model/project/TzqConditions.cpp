/*
 * Answers yes-or-no questions by reading the wall, the criteria and one load case at the moment of
 * asking; no answer is cached. Simple facts read a field or walk the stem sections, and combined
 * facts join those with && or negate them. SetInputs has to come first, because the facts about
 * the wall and criteria use the inputs pointer without testing it. The load case may be NULL, and
 * its facts test for that.
 */
#include "model/project/TzqConditions.h"

#include "model/project/UserInputsCIP.h"

#include <algorithm>

// Keeps only the pointers, so both objects must outlive their use here. Later edits to them show
// in the next answer without another call.
void CTzqConditions::SetInputs(const CUserInputsCIP* inputs, const CLoadSet* loadSet)
{
    m_inputs = inputs;
    m_loadSet = loadSet;
}

int CTzqConditions::ConcreteCode() const { return m_inputs->m_Criteria.GetConcreteCode(); }
// Relies on the numeric order of the code constants and does not tell ACI from CSA, so the
// combined facts ask IsAci before it.
bool CTzqConditions::IsBeforeAci19() const { return ConcreteCode() < CONCRETE_CODE_ACI_318_19; }

// Takes the smaller of the wall's count and the array's size, so loops over it stay inside the
// array. A count of 3 with 2 stored sections gives 2.
int CTzqConditions::PresentSectionCount() const
{
    const CRetWall& wall = m_inputs->m_Wall;
    return std::min(wall.GetStemSectionCount(), static_cast<int>(wall.m_StemSections.GetCount()));
}

bool CTzqConditions::IsCsa04() const { return ConcreteCode() == CONCRETE_CODE_CSA_A23_3_04; }
bool CTzqConditions::IsCsa() const
{
    // Compares both codes itself instead of asking IsCsa04, so overriding that fact in a derived
    // class leaves this one unchanged.
    return ConcreteCode() == CONCRETE_CODE_CSA_A23_3_94 || ConcreteCode() == CONCRETE_CODE_CSA_A23_3_04;
}
// Every code other than the two CSA ones counts as ACI, so a newly added code lands here unless
// IsCsa learns about it.
bool CTzqConditions::IsAci() const { return !IsCsa(); }
bool CTzqConditions::IsCantilever() const { return !m_inputs->m_Wall.m_HasLateralSupport; }
bool CTzqConditions::HasTwoCurtains() const { return m_inputs->m_Wall.m_ReinforcementLayout == LAYOUT_TWO_CURTAINS; }
bool CTzqConditions::IsRestrained() const { return m_inputs->m_Wall.m_HasLateralSupport != 0; }
bool CTzqConditions::HasHeelBars() const { return m_inputs->m_Wall.m_HasHeelReinforcement != 0; }
bool CTzqConditions::HasHeelTransverseBars() const
{
    // Heel and toe share one transverse-bar flag, which counts only together with the
    // reinforcement flag of the part asked about.
    return m_inputs->m_Wall.m_HasHeelReinforcement && m_inputs->m_Wall.m_HasTransverseBars;
}
bool CTzqConditions::HasToeBars() const { return m_inputs->m_Wall.m_HasToeReinforcement != 0; }
bool CTzqConditions::HasToeTransverseBars() const
{
    return m_inputs->m_Wall.m_HasToeReinforcement && m_inputs->m_Wall.m_HasTransverseBars;
}
// The wall reports the unreinforced state as a number, and exactly 0.0 means reinforced.
bool CTzqConditions::IsStemReinforced() const { return m_inputs->m_Wall.GetValue(CRetWall::VALUE_STEM_UNREINFORCED) == 0.0; }

bool CTzqConditions::HasConcreteStem() const
{
    const CRetWall& wall = m_inputs->m_Wall;
    if (!wall.IsMultiSection())
        return true;
    // One section that is not masonry settles the answer. With no section present the loop never
    // runs and the answer is false.
    for (int i = 0; i < PresentSectionCount(); ++i) {
        if (wall.m_StemSections[i]->m_Type != STEM_MASONRY)
            return true;
    }
    return false;
}

bool CTzqConditions::HasStemLapSplice() const
{
    const CRetWall& wall = m_inputs->m_Wall;
    // The joints between sections are the splices, so two sections are enough whatever the dowel
    // flag says; a single stem needs that flag.
    return wall.IsMultiSection() ? wall.GetStemSectionCount() > 1 : wall.m_LapWithDowels != 0;
}

bool CTzqConditions::HasStemBarCutoff() const
{
    const CRetWall& wall = m_inputs->m_Wall;
    // The cutoff flag counts only for a single stem; on a stem of sections it is ignored even when
    // set.
    return !wall.IsMultiSection() && wall.m_CutOffAlternateBars;
}

bool CTzqConditions::HasStemHorizontalBars() const { return m_inputs->m_Wall.HasEffectiveHorizontalBars(); }
bool CTzqConditions::IsMultiSectionStem() const { return m_inputs->m_Wall.IsMultiSection(); }
bool CTzqConditions::IsSlidingChecked() const { return !m_inputs->m_Criteria.m_RestrainedAgainstSliding; }
bool CTzqConditions::HasPassivePressure() const
{
    // The NULL test must stay on the left: && stops there, so the load case is not read when there
    // is none.
    return m_loadSet != nullptr && m_loadSet->m_PassiveAnalysisType != PASSIVE_NEGLECT;
}
bool CTzqConditions::HasWater() const { return m_loadSet != nullptr && m_loadSet->m_HasWater != 0; }
bool CTzqConditions::HasSurcharge() const { return m_loadSet != nullptr && m_loadSet->m_SurchargeType != SURCHARGE_NONE; }
bool CTzqConditions::HasLateralPressure() const { return m_loadSet != nullptr && m_loadSet->m_HasLateralPressure != 0; }
bool CTzqConditions::HasSeismic() const { return m_loadSet != nullptr && m_loadSet->m_HasSeismic != 0; }
bool CTzqConditions::HasLineOrStripSurcharge() const
{
    return m_loadSet != nullptr && m_loadSet->m_LineStripType != LINE_STRIP_NONE;
}
bool CTzqConditions::HasLineSurcharge() const
{
    // Line and strip are values of one field, so a load case can have one or the other but not
    // both.
    return m_loadSet != nullptr && m_loadSet->m_LineStripType == LINE_STRIP_LINE;
}
bool CTzqConditions::HasStripSurcharge() const
{
    return m_loadSet != nullptr && m_loadSet->m_LineStripType == LINE_STRIP_STRIP;
}
bool CTzqConditions::HasProjectNote() const { return !m_inputs->m_ProjectInfo.m_ExtraText.IsEmpty(); }

bool CTzqConditions::HasConcreteToConcreteJoint() const
{
    const CRetWall& wall = m_inputs->m_Wall;
    if (!wall.IsMultiSection())
        return false;
    // Starts at 1 because each step compares a section with the one before it. Concrete, masonry,
    // concrete gives false; masonry, concrete, concrete gives true at i = 2. A lone section has no
    // pair and gives false.
    for (int i = 1; i < PresentSectionCount(); ++i) {
        if (wall.m_StemSections[i - 1]->m_Type == STEM_CONCRETE && wall.m_StemSections[i]->m_Type == STEM_CONCRETE)
            return true;
    }
    return false;
}

// Any layout other than two curtains counts as one curtain.
bool CTzqConditions::HasOneCurtain() const { return !HasTwoCurtains(); }
bool CTzqConditions::HasTwoCurtainsSingleStem() const { return HasTwoCurtains() && !IsMultiSectionStem(); }
// The negation covers the whole pair, so a stem of sections answers true here even when it has two
// curtains.
bool CTzqConditions::NotTwoCurtainsSingleStem() const { return !HasTwoCurtainsSingleStem(); }
bool CTzqConditions::HasHeelBarsAci() const { return HasHeelBars() && IsAci(); }
bool CTzqConditions::HasHeelBarsAciBefore19() const { return HasHeelBars() && IsAci() && IsBeforeAci19(); }
bool CTzqConditions::HasHeelTransverseBarsAci() const { return HasHeelTransverseBars() && IsAci(); }
bool CTzqConditions::HasHeelTransverseBarsCsa() const { return HasHeelTransverseBars() && IsCsa(); }
bool CTzqConditions::HasToeBarsAci() const { return HasToeBars() && IsAci(); }
bool CTzqConditions::HasToeBarsAciBefore19() const { return HasToeBars() && IsAci() && IsBeforeAci19(); }
bool CTzqConditions::HasToeTransverseBarsAci() const { return HasToeTransverseBars() && IsAci(); }
bool CTzqConditions::HasToeTransverseBarsCsa() const { return HasToeTransverseBars() && IsCsa(); }
bool CTzqConditions::IsConcreteStemReinforced() const { return IsStemReinforced() && HasConcreteStem(); }
// The two facts are asked separately, so the splice need not join concrete to concrete: one
// masonry section on one concrete section answers true.
bool CTzqConditions::HasConcreteStemLapSplice() const { return HasStemLapSplice() && HasConcreteStem(); }
bool CTzqConditions::HasStemHorizontalBarsAci() const { return HasStemHorizontalBars() && IsAci(); }
bool CTzqConditions::HasStemHorizontalBarsCsa() const { return HasStemHorizontalBars() && IsCsa(); }
bool CTzqConditions::HasConcreteStemHorizontalBarsAci() const
{
    // The splice of && keeps the section walk in HasConcreteStem from running when there are no
    // horizontal bars.
    return HasStemHorizontalBars() && HasConcreteStem() && IsAci();
}
bool CTzqConditions::HasConcreteStemHorizontalBarsCsa() const
{
    return HasStemHorizontalBars() && HasConcreteStem() && IsCsa();
}
bool CTzqConditions::HasConcreteStemHorizontalBars() const { return HasStemHorizontalBars() && HasConcreteStem(); }
bool CTzqConditions::IsConcreteStemReinforcedAci() const { return IsConcreteStemReinforced() && IsAci(); }
bool CTzqConditions::IsConcreteStemReinforcedAciBefore19() const
{
    return IsConcreteStemReinforced() && IsAci() && IsBeforeAci19();
}
bool CTzqConditions::IsConcreteStemReinforcedCsa() const { return IsConcreteStemReinforced() && IsCsa(); }
bool CTzqConditions::IsStemUnreinforced() const { return !IsStemReinforced(); }
// Being plain negations, this and the other load-case negatives answer true when there is no load
// case.
bool CTzqConditions::NoPassivePressure() const { return !HasPassivePressure(); }
bool CTzqConditions::NoWater() const { return !HasWater(); }
bool CTzqConditions::NoSurcharge() const { return !HasSurcharge(); }
bool CTzqConditions::NoLateralPressure() const { return !HasLateralPressure(); }
bool CTzqConditions::NoSeismic() const { return !HasSeismic(); }
bool CTzqConditions::NoLineOrStripSurcharge() const { return !HasLineOrStripSurcharge(); }
