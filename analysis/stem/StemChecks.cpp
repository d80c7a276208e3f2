#include "analysis/stem/StemChecks.h"

#include "analysis/checks/CheckIds.h"
#include "analysis/checks/CheckValuePair.h"
#include "analysis/stem/StemBarCutoffChecks.h"
#include "analysis/stem/StemBaseDevelopmentCheck.h"
#include "analysis/stem/StemLapSpliceChecks.h"
#include "analysis/stem/StemMaxSteelChecks.h"
#include "analysis/stem/StemMinSteelChecks.h"
#include "analysis/stem/StemMomentResults.h"
#include "analysis/stem/StemShearResults.h"
#include "analysis/stem/StemShrinkTempSteelChecks.h"
#include "model/project/TzqConditions.h"

#include <memory>

namespace {

struct TStemCheckRow {
    int checkId;
    bool (CTzqConditions::*condition)() const; // NULL: always
    const CEquationInputProvider* CStemChecks::*source;
    int capacityValue;
    int demandValue;
};

const TStemCheckRow kStemCheckRows[] = {
    {CHECK_STEM_MOMENT, nullptr, &CStemChecks::momentResults,
     CStemMomentResults::VALUE_GOVERNING_CAPACITY, CStemMomentResults::VALUE_GOVERNING_DEMAND},
    {CHECK_STEM_C_D_LIMIT, &CTzqConditions::IsCsa04, &CStemChecks::momentResults,
     CStemMomentResults::VALUE_GOVERNING_YIELD_288, CStemMomentResults::VALUE_GOVERNING_YIELD_287},
    {CHECK_STEM_SHEAR, nullptr, &CStemChecks::shearResults,
     CStemShearResults::VALUE_GOVERNING_CAPACITY, CStemShearResults::VALUE_GOVERNING_DEMAND},
    {CHECK_STEM_MAX_STEEL, &CTzqConditions::IsConcreteStemReinforcedAci, &CStemChecks::maxSteelChecks,
     CStemMaxSteelChecks::VALUE_NET_TENSILE_STRAIN, CStemMaxSteelChecks::VALUE_MINIMUM_STRAIN},
    {CHECK_STEM_MIN_STEEL, &CTzqConditions::IsConcreteStemReinforced, &CStemChecks::minSteelChecks,
     CStemMinSteelChecks::VALUE_PROVIDED_AREA, CStemMinSteelChecks::VALUE_REQUIRED_AREA},
    {CHECK_STEM_BASE_DEVELOPMENT, &CTzqConditions::IsStemReinforced, &CStemChecks::baseDevelopmentCheck,
     CStemBaseDevelopmentCheck::VALUE_AVAILABLE_LENGTH, CStemBaseDevelopmentCheck::VALUE_REQUIRED_LENGTH},
    {CHECK_STEM_LAP_SPLICE_LENGTH, &CTzqConditions::HasStemLapSplice, &CStemChecks::lapSpliceChecks,
     CStemLapSpliceChecks::VALUE_PROVIDED_LENGTH, CStemLapSpliceChecks::VALUE_REQUIRED_LENGTH},
    {CHECK_STEM_LAP_SPLICE_SPACING, &CTzqConditions::HasConcreteToConcreteJoint, &CStemChecks::lapSpliceChecks,
     CStemLapSpliceChecks::VALUE_MAXIMUM_SPACING, CStemLapSpliceChecks::VALUE_TRANSVERSE_DISTANCE},
    {CHECK_STEM_BAR_CUTOFF_EXTENSION, &CTzqConditions::HasStemBarCutoff, &CStemChecks::barCutoffChecks,
     CStemBarCutoffChecks::VALUE_PROVIDED_EXTENSION, CStemBarCutoffChecks::VALUE_REQUIRED_EXTENSION},
    {CHECK_STEM_BAR_CUTOFF_SHEAR, &CTzqConditions::HasStemBarCutoff, &CStemChecks::barCutoffChecks,
     CStemBarCutoffChecks::VALUE_ALLOWED_SHEAR, CStemBarCutoffChecks::VALUE_SHEAR},
    {CHECK_STEM_HORZ_BAR_RHO, &CTzqConditions::HasConcreteStemHorizontalBarsAci, &CStemChecks::horizontalSteelChecks,
     CStemShrinkTempSteelChecks::VALUE_PROVIDED_RATIO, CStemShrinkTempSteelChecks::VALUE_MINIMUM_RATIO},
    {CHECK_STEM_HORZ_MIN_STEEL, &CTzqConditions::HasConcreteStemHorizontalBarsCsa, &CStemChecks::horizontalSteelChecks,
     CStemShrinkTempSteelChecks::VALUE_PROVIDED_AREA, CStemShrinkTempSteelChecks::VALUE_MINIMUM_AREA},
    {CHECK_STEM_HORZ_BAR_SPACING, &CTzqConditions::HasConcreteStemHorizontalBars, &CStemChecks::horizontalSteelChecks,
     CStemShrinkTempSteelChecks::VALUE_MAXIMUM_SPACING, CStemShrinkTempSteelChecks::VALUE_SPACING},
};

} // namespace

bool CStemChecks::HasInputs() const
{
    for (const auto source : {&CStemChecks::momentResults, &CStemChecks::shearResults, &CStemChecks::maxSteelChecks,
                              &CStemChecks::minSteelChecks, &CStemChecks::baseDevelopmentCheck,
                              &CStemChecks::lapSpliceChecks, &CStemChecks::barCutoffChecks,
                              &CStemChecks::horizontalSteelChecks}) {
        if (this->*source == nullptr)
            return false;
    }
    return true;
}

void CStemChecks::Fill(int combinationIndex, const CString& label, const CTzqConditions& conditions)
{
    if (!HasInputs())
        return;
    DeleteAllGroups();
    CDesignCheckGroup* group = AddGroup(std::make_unique<CDesignCheckGroup>());
    group->groupId = CHECK_GROUP_STEM;
    for (const TStemCheckRow& row : kStemCheckRows) {
        if (row.condition != nullptr && !(conditions.*row.condition)())
            continue;
        const CEquationInputProvider& source = *(this->*row.source);
        const TCheckValuePair pair =
            PairCheckValues(source.GetValue(row.capacityValue), source.GetValue(row.demandValue));
        const TCheckIdInfo& info = *FindCheckIdInfo(row.checkId);
        AddCheck(group, row.checkId, info.name, pair.capacity, pair.demand, info.display, combinationIndex, label,
                 info.swap, CString());
    }
}
