/*
 * Checks the yes-or-no facts that CTzqConditions derives from a project's inputs and one load
 * case. A table of cases starts from default inputs, applies one change and lists the facts that
 * must then hold or fail, as pointers to member functions. Two further tests look at how a
 * combined fact is worked out, through a subclass that counts the questions it is asked, and at
 * what remains when there is no load case. SetInputs must run before a fact is asked, since it
 * supplies the wall, criteria and load case behind the answers.
 */
#include "model/project/TzqConditions.h"
#include "model/project/UserInputsCIP.h"
#include "model/tests/wall/WallFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

namespace {

using TPredicate = bool (CTzqConditions::*)() const;
using C = CTzqConditions;

// One row of the table. The two lists need not be complete: a fact in neither list is not checked
// for that row, so a new fact has to be added to the rows where it matters.
struct TCase {
    // Printed with a failed expectation, together with the position of the fact in its list,
    // counted from 0.
    const char* setup;
    // Edits a fresh set of inputs in place, before the conditions are given them.
    std::function<void(CUserInputsCIP&)> change;
    std::vector<TPredicate> whatHolds;
    std::vector<TPredicate> whatFails;
};

// Leaves the inputs as constructed, so the first row tests the defaults themselves.
void Default(CUserInputsCIP&) {}

// Changes the code in the project's own criteria; the facts for ACI and CSA follow from this one
// number.
void Code(CUserInputsCIP& inputs, int buildingCode)
{
    inputs.m_Criteria.m_BuildingCode = buildingCode;
}

// Gives the stem three equal sections and then sets their types in list order, index 0 first. The
// list must not be longer than three, because each type is written to an existing piece.
void Sections(CUserInputsCIP& inputs, std::initializer_list<int> types)
{
    // The sections have to exist before the loop below can reach them through GetStemPiece.
    SetStemSections(inputs.m_Wall, {{40, 12}, {40, 12}, {40, 12}});
    int i = 0;
    for (int type : types)
        inputs.m_Wall.GetStemPiece(i++)->m_Type = type;
}

// Returns the same load case that the test later hands to SetInputs, so an edit made through this
// reference is seen by the conditions. The inputs must hold at least one load case.
CLoadSet& Loads(CUserInputsCIP& inputs)
{
    return *inputs.GetFirstLoadSet();
}

} // namespace

// The default project: IBC 2021 (ACI 318-19), a cantilever single stem in one curtain with
// heel, toe, transverse and horizontal bars, no lap, no cut-off; the default load case has
// passive pressure and nothing else.
TEST(TzqConditions, EveryFactFromTheInputs)
{
    // Most facts come in opposite or combined forms, so a row often names both sides: with water
    // set, HasWater must hold and NoWater must fail. The first row covers the widest set, and the
    // later ones mainly name what their change turns over or must leave alone.
    const TCase cases[] = {
        {"default", Default,
         {&C::IsAci, &C::IsCantilever, &C::HasHeelBars, &C::HasHeelTransverseBars, &C::HasToeBars,
          &C::HasToeTransverseBars, &C::IsStemReinforced, &C::HasConcreteStem, &C::HasStemHorizontalBars,
          &C::IsSlidingChecked, &C::HasPassivePressure, &C::HasOneCurtain, &C::NotTwoCurtainsSingleStem,
          &C::HasHeelBarsAci, &C::HasHeelTransverseBarsAci, &C::HasToeBarsAci, &C::HasToeTransverseBarsAci,
          &C::IsConcreteStemReinforced, &C::HasStemHorizontalBarsAci, &C::HasConcreteStemHorizontalBarsAci,
          &C::HasConcreteStemHorizontalBars, &C::IsConcreteStemReinforcedAci, &C::NoWater, &C::NoSurcharge,
          &C::NoLateralPressure, &C::NoSeismic, &C::NoLineOrStripSurcharge},
         {&C::IsCsa04, &C::IsCsa, &C::HasTwoCurtains, &C::IsRestrained, &C::HasStemLapSplice, &C::HasStemBarCutoff,
          &C::IsMultiSectionStem, &C::HasWater, &C::HasSurcharge, &C::HasLateralPressure, &C::HasSeismic,
          &C::HasLineOrStripSurcharge, &C::HasLineSurcharge, &C::HasStripSurcharge, &C::HasProjectNote,
          &C::HasConcreteToConcreteJoint, &C::HasTwoCurtainsSingleStem, &C::HasHeelBarsAciBefore19,
          &C::HasToeBarsAciBefore19, &C::HasHeelTransverseBarsCsa, &C::HasToeTransverseBarsCsa,
          &C::HasConcreteStemLapSplice, &C::HasStemHorizontalBarsCsa, &C::HasConcreteStemHorizontalBarsCsa,
          &C::IsConcreteStemReinforcedAciBefore19, &C::IsConcreteStemReinforcedCsa, &C::IsStemUnreinforced,
          &C::NoPassivePressure}},
        {"CSA A23.3-94", [](CUserInputsCIP& i) { Code(i, BUILDING_CODE_CSA_A23_3_94); },
         {&C::IsCsa, &C::HasHeelTransverseBarsCsa, &C::HasToeTransverseBarsCsa, &C::HasStemHorizontalBarsCsa,
          &C::HasConcreteStemHorizontalBarsCsa, &C::IsConcreteStemReinforcedCsa},
         {&C::IsCsa04, &C::IsAci, &C::HasHeelBarsAci, &C::HasHeelBarsAciBefore19, &C::HasToeBarsAci,
          &C::HasToeBarsAciBefore19, &C::HasHeelTransverseBarsAci, &C::HasToeTransverseBarsAci,
          &C::HasStemHorizontalBarsAci, &C::HasConcreteStemHorizontalBarsAci, &C::IsConcreteStemReinforcedAci,
          &C::IsConcreteStemReinforcedAciBefore19}},
        {"CSA A23.3-04", [](CUserInputsCIP& i) { Code(i, BUILDING_CODE_CSA_A23_3_04); }, {&C::IsCsa04, &C::IsCsa},
         {&C::IsAci}},
        {"IBC 2018 (ACI 318-14)", [](CUserInputsCIP& i) { Code(i, BUILDING_CODE_IBC_2018); },
         {&C::HasHeelBarsAciBefore19, &C::HasToeBarsAciBefore19, &C::IsConcreteStemReinforcedAciBefore19}, {}},
        {"restrained, two curtains", [](CUserInputsCIP& i) {
             // Lateral support alone turns the cantilever into a restrained wall, and the layout
             // alone decides the curtains. The stem is still a single one, so the combined fact
             // HasTwoCurtainsSingleStem holds as well.
             i.m_Wall.m_HasLateralSupport = TRUE;
             i.m_Wall.m_ReinforcementLayout = LAYOUT_TWO_CURTAINS;
         },
         {&C::IsRestrained, &C::HasTwoCurtains, &C::HasTwoCurtainsSingleStem},
         {&C::IsCantilever, &C::HasOneCurtain, &C::NotTwoCurtainsSingleStem}},
        {"unreinforced stem", [](CUserInputsCIP& i) {
             // The layout is assigned straight to the field, without a change notification, so the
             // wall's cached values are dropped by hand before the facts are asked.
             i.m_Wall.m_ReinforcementLayout = LAYOUT_UNREINFORCED;
             i.m_Wall.InvalidateCachedValues();
         },
         {&C::IsStemUnreinforced},
         {&C::IsStemReinforced, &C::IsConcreteStemReinforced, &C::HasStemHorizontalBars}},
        {"no heel bars, lap and cut-off", [](CUserInputsCIP& i) {
             // The heel flag takes the heel's transverse bars with it but leaves those of the toe.
             // Lap and cut-off do not depend on the heel, so they can share this row.
             i.m_Wall.m_HasHeelReinforcement = FALSE;
             i.m_Wall.m_LapWithDowels = TRUE;
             i.m_Wall.m_CutOffAlternateBars = TRUE;
         },
         {&C::HasToeTransverseBars, &C::HasStemLapSplice, &C::HasConcreteStemLapSplice, &C::HasStemBarCutoff},
         {&C::HasHeelBars, &C::HasHeelTransverseBars, &C::HasHeelBarsAci}},
        {"no transverse bars", [](CUserInputsCIP& i) { i.m_Wall.m_HasTransverseBars = FALSE; }, {&C::HasToeBars},
         {&C::HasHeelTransverseBars, &C::HasToeTransverseBars}},
        {"concrete, masonry, concrete", [](CUserInputsCIP& i) { Sections(i, {STEM_CONCRETE, STEM_MASONRY, STEM_CONCRETE}); },
         {&C::IsMultiSectionStem, &C::HasConcreteStem, &C::HasStemLapSplice},
         {&C::HasConcreteToConcreteJoint, &C::HasStemBarCutoff, &C::HasTwoCurtainsSingleStem}},
        {"concrete, concrete, masonry", [](CUserInputsCIP& i) { Sections(i, {STEM_CONCRETE, STEM_CONCRETE, STEM_MASONRY}); },
         {&C::HasConcreteToConcreteJoint, &C::HasConcreteStem}, {}},
        {"masonry sections only", [](CUserInputsCIP& i) { Sections(i, {STEM_MASONRY, STEM_MASONRY, STEM_MASONRY}); },
         {&C::IsMultiSectionStem},
         {&C::HasConcreteStem, &C::IsConcreteStemReinforced, &C::HasConcreteStemLapSplice,
          &C::HasConcreteStemHorizontalBars, &C::HasConcreteStemHorizontalBarsAci, &C::IsConcreteStemReinforcedAci}},
        {"masonry sections, one missing", [](CUserInputsCIP& i) {
             // The concrete section is at index 2, so deleting that index leaves masonry at 0 and
             // 1. Both concrete facts must then be false, and asking them must cope with the
             // shorter section array.
             Sections(i, {STEM_MASONRY, STEM_MASONRY, STEM_CONCRETE});
             i.m_Wall.m_StemSections.DeleteAt(2);
         },
         {}, {&C::HasConcreteStem, &C::HasConcreteToConcreteJoint}},
        {"restrained against sliding", [](CUserInputsCIP& i) { i.m_Criteria.m_RestrainedAgainstSliding = TRUE; }, {},
         {&C::IsSlidingChecked}},
        {"passive neglected", [](CUserInputsCIP& i) { Loads(i).m_PassiveAnalysisType = PASSIVE_NEGLECT; },
         {&C::NoPassivePressure}, {&C::HasPassivePressure}},
        {"water, surcharge, lateral, seismic", [](CUserInputsCIP& i) {
             // Four independent load features are switched on together; each has its own Has fact
             // and its own No fact, and the two must swap sides.
             Loads(i).m_HasWater = TRUE;
             Loads(i).m_SurchargeType = SURCHARGE_ADDED_DEPTH;
             Loads(i).m_HasLateralPressure = TRUE;
             Loads(i).m_HasSeismic = TRUE;
         },
         {&C::HasWater, &C::HasSurcharge, &C::HasLateralPressure, &C::HasSeismic},
         {&C::NoWater, &C::NoSurcharge, &C::NoLateralPressure, &C::NoSeismic}},
        {"line", [](CUserInputsCIP& i) { Loads(i).m_LineStripType = LINE_STRIP_LINE; },
         {&C::HasLineOrStripSurcharge, &C::HasLineSurcharge}, {&C::HasStripSurcharge, &C::NoLineOrStripSurcharge}},
        {"strip", [](CUserInputsCIP& i) { Loads(i).m_LineStripType = LINE_STRIP_STRIP; },
         {&C::HasLineOrStripSurcharge, &C::HasStripSurcharge}, {&C::HasLineSurcharge}},
        {"project note", [](CUserInputsCIP& i) { i.m_ProjectInfo.m_ExtraText = "Note"; }, {&C::HasProjectNote}, {}},
    };
    // Every row gets new inputs and new conditions, so no change carries over from one row to the
    // next.
    for (const TCase& c : cases) {
        CUserInputsCIP inputs;
        c.change(inputs);
        CTzqConditions conditions;
        // The conditions receive pointers to the inputs and the load case, which is why both are
        // set up first and live as long as the conditions do.
        conditions.SetInputs(&inputs, inputs.GetFirstLoadSet());
        // The syntax calls the member function the table points to on this conditions object. A
        // failed expectation does not end the loop, so one run reports all wrong facts.
        for (std::size_t k = 0; k < c.whatHolds.size(); ++k)
            EXPECT_TRUE((conditions.*c.whatHolds[k])()) << c.setup << ": holding fact " << k;
        for (std::size_t k = 0; k < c.whatFails.size(); ++k)
            EXPECT_FALSE((conditions.*c.whatFails[k])()) << c.setup << ": failing fact " << k;
    }
}

namespace {

// Conditions that count how often the simple facts are asked and answer CSA on request.
class CCountingConditions : public CTzqConditions {
public:
    // Replaces the answer taken from the building code, so a test can turn the code to CSA without
    // touching the inputs.
    bool IsAci() const override
    {
        ++m_aciAsked;
        return !m_csa;
    }
    // Replaces the answer taken from the wall, independently of the inputs passed to SetInputs.
    bool HasHeelBars() const override
    {
        ++m_heelAsked;
        return m_heelBars;
    }

    bool m_csa = false;
    bool m_heelBars = true;
    // The counters are mutable because the facts are const methods and still have to record that
    // they were asked.
    mutable int m_aciAsked = 0;
    mutable int m_heelAsked = 0;
};

} // namespace

// Shows that a combined fact goes through the virtual simple facts, heel bars first and the code
// second, and stops as soon as one is false. The counters run on through both halves of the test.
TEST(TzqConditions, CombinedFactsAskTheSimpleOnesInOrderAndStopAtTheFirstFalse)
{
    CUserInputsCIP inputs;
    CCountingConditions conditions;
    conditions.SetInputs(&inputs, inputs.GetFirstLoadSet());
    conditions.m_csa = true;
    // Heel bars are present, so the code is asked too, and its false answer decides: one question
    // to each fact.
    EXPECT_FALSE(conditions.HasHeelBarsAci()) << "the overridden IsAci decides";
    EXPECT_EQ(conditions.m_heelAsked, 1);
    EXPECT_EQ(conditions.m_aciAsked, 1);

    conditions.m_heelBars = false;
    // Heel bars now answer false, which raises their counter from 1 to 2, while the counter for
    // the code stays at 1.
    EXPECT_FALSE(conditions.HasHeelBarsAciBefore19());
    EXPECT_EQ(conditions.m_heelAsked, 2);
    EXPECT_EQ(conditions.m_aciAsked, 1) << "no heel bars: the code is not asked";
}

// A null load case is valid input: facts about loads answer false instead of reading through the
// pointer.
TEST(TzqConditions, WithoutALoadCaseItsFactsAreFalse)
{
    CUserInputsCIP inputs;
    CTzqConditions conditions;
    // The inputs do have a load case of their own; the null passed here is what counts.
    conditions.SetInputs(&inputs, nullptr);
    for (const TPredicate fact : {&C::HasPassivePressure, &C::HasWater, &C::HasSurcharge, &C::HasLateralPressure,
                                  &C::HasSeismic, &C::HasLineOrStripSurcharge, &C::HasLineSurcharge,
                                  &C::HasStripSurcharge})
        EXPECT_FALSE((conditions.*fact)());
    // NoWater is the opposite of HasWater, so it is true without a load case.
    EXPECT_TRUE(conditions.NoWater());
    EXPECT_TRUE(conditions.IsStemReinforced()) << "the wall's facts stay";
}
