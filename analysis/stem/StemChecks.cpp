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

using Moment = CStemMomentResults;
using Shear = CStemShearResults;
using MaxSteel = CStemMaxSteelChecks;
using MinSteel = CStemMinSteelChecks;
using Development = CStemBaseDevelopmentCheck;
using Lap = CStemLapSpliceChecks;
using Cutoff = CStemBarCutoffChecks;
using Horizontal = CStemShrinkTempSteelChecks;
using C = CTzqConditions;

const TStemCheckRow kStemCheckRows[] = {
    {CHECK_STEM_MOMENT, nullptr, &CStemChecks::momentResults, Moment::VALUE_GOVERNING_CAPACITY,
     Moment::VALUE_GOVERNING_DEMAND},
    {CHECK_STEM_C_D_LIMIT, &C::IsCsa04, &CStemChecks::momentResults, Moment::VALUE_GOVERNING_YIELD_288,
     Moment::VALUE_GOVERNING_YIELD_287},
    {CHECK_STEM_SHEAR, nullptr, &CStemChecks::shearResults, Shear::VALUE_GOVERNING_CAPACITY,
     Shear::VALUE_GOVERNING_DEMAND},
    {CHECK_STEM_MAX_STEEL, &C::IsConcreteStemReinforcedAci, &CStemChecks::maxSteelChecks,
     MaxSteel::VALUE_NET_TENSILE_STRAIN, MaxSteel::VALUE_MINIMUM_STRAIN},
    {CHECK_STEM_MIN_STEEL, &C::IsConcreteStemReinforced, &CStemChecks::minSteelChecks, MinSteel::VALUE_PROVIDED_AREA,
     MinSteel::VALUE_REQUIRED_AREA},
    {CHECK_STEM_BASE_DEVELOPMENT, &C::IsStemReinforced, &CStemChecks::baseDevelopmentCheck,
     Development::VALUE_AVAILABLE_LENGTH, Development::VALUE_REQUIRED_LENGTH},
    {CHECK_STEM_LAP_SPLICE_LENGTH, &C::HasStemLapSplice, &CStemChecks::lapSpliceChecks, Lap::VALUE_PROVIDED_LENGTH,
     Lap::VALUE_REQUIRED_LENGTH},
    {CHECK_STEM_LAP_SPLICE_SPACING, &C::HasConcreteToConcreteJoint, &CStemChecks::lapSpliceChecks,
     Lap::VALUE_MAXIMUM_SPACING, Lap::VALUE_TRANSVERSE_DISTANCE},
    {CHECK_STEM_BAR_CUTOFF_EXTENSION, &C::HasStemBarCutoff, &CStemChecks::barCutoffChecks,
     Cutoff::VALUE_PROVIDED_EXTENSION, Cutoff::VALUE_REQUIRED_EXTENSION},
    {CHECK_STEM_BAR_CUTOFF_SHEAR, &C::HasStemBarCutoff, &CStemChecks::barCutoffChecks, Cutoff::VALUE_SHEAR_CAPACITY,
     Cutoff::VALUE_SHEAR},
    {CHECK_STEM_HORZ_BAR_RHO, &C::HasConcreteStemHorizontalBarsAci, &CStemChecks::horizontalSteelChecks,
     Horizontal::VALUE_PROVIDED_RATIO, Horizontal::VALUE_MINIMUM_RATIO},
    {CHECK_STEM_HORZ_MIN_STEEL, &C::HasConcreteStemHorizontalBarsCsa, &CStemChecks::horizontalSteelChecks,
     Horizontal::VALUE_PROVIDED_AREA, Horizontal::VALUE_MINIMUM_AREA},
    {CHECK_STEM_HORZ_BAR_SPACING, &C::HasConcreteStemHorizontalBars, &CStemChecks::horizontalSteelChecks,
     Horizontal::VALUE_MAXIMUM_SPACING, Horizontal::VALUE_SPACING},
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
        const TCheckValuePair pair = PairCheckValues(source.GetValue(row.capacityValue), source.GetValue(row.demandValue));
        const TCheckIdInfo& info = *FindCheckIdInfo(row.checkId);
        AddCheck(group, row.checkId, info.name, pair.capacity, pair.demand, info.display, combinationIndex, label,
                 info.swap, CString());
    }
}
