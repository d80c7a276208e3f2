#include "analysis/forces/LoadSourceAuthority.h"

#include "analysis/forces/ForceCalcs.h"
#include "loadcombos/AppliedLoadCombination.h"
#include "model/criteria/Criteria.h"
#include "model/loads/LoadSet.h"

namespace {

using A = CLoadSourceAuthority;

struct TSourceRow {
    A::EForceKind kind;
    ETLoadSource aashto;
    ETLoadSource normal;
};

// The soil weight's row is the rule of GetLoadSourceTable.
constexpr TSourceRow kSources[A::FORCE_KIND_COUNT] = {
    {A::FORCE_BACKFILL_VERTICAL, LS_EARTH_VERTICAL, LS_EARTH},
    {A::FORCE_BACKFILL_HORIZONTAL, LS_EARTH_HORIZONTAL, LS_EARTH},
    {A::FORCE_PASSIVE, LS_EARTH_HORIZONTAL, LS_EARTH},
    {A::FORCE_SURCHARGE_LATERAL, LS_EARTH_SURCHARGE, LS_LIVE},
    {A::FORCE_SURCHARGE_VERTICAL, LS_EARTH_SURCHARGE, LS_LIVE},
    {A::FORCE_LINE_STRIP_LATERAL, LS_EARTH_SURCHARGE, LS_LIVE},
    {A::FORCE_LINE_STRIP_VERTICAL, LS_EARTH_SURCHARGE, LS_LIVE},
    {A::FORCE_WATER_LATERAL, LS_FLUID, LS_FLUID},
    {A::FORCE_WATER_VERTICAL, LS_FLUID, LS_FLUID},
    {A::FORCE_AXIAL_DEAD, LS_DEAD, LS_DEAD},
    {A::FORCE_AXIAL_LIVE, LS_LIVE, LS_LIVE},
    {A::FORCE_SEISMIC, LS_SEISMIC, LS_SEISMIC},
    {A::FORCE_SOIL_WEIGHT, LS_DEAD, LS_DEAD},
    {A::FORCE_WALL_WEIGHT, LS_DEAD, LS_DEAD},
};

constexpr bool RowsInKindOrder()
{
    for (int i = 0; i < A::FORCE_KIND_COUNT; ++i) {
        if (kSources[i].kind != i)
            return false;
    }
    return true;
}
static_assert(RowsInKindOrder());

bool HasLateralSource(const CLoadSet& loadSet, ETLateralLoadSource source)
{
    return loadSet.m_HasLateralPressure && loadSet.m_LateralLoadSource == source;
}

} // namespace

CLoadSourceAuthority::TLoadSourceTable CLoadSourceAuthority::GetLoadSourceTable(int form, const CCriteria& criteria)
{
    TLoadSourceTable table{};
    for (const TSourceRow& row : kSources)
        table[row.kind] = form == LCF_AASHTO ? row.aashto : row.normal;
    if (!criteria.m_FactorSoilWeightAsDead)
        table[FORCE_SOIL_WEIGHT] = table[FORCE_BACKFILL_VERTICAL];
    return table;
}

void CLoadSourceAuthority::GetLoadSetSources(const CLoadSet& loadSet, const CCriteria& criteria, int form,
                                             CLoadSourceArray& sources)
{
    const bool aashto = form == LCF_AASHTO;
    const bool axial = loadSet.m_HasAxialLoad != FALSE;
    sources.RemoveAll();
    if (aashto) {
        sources.Add(LS_EARTH_HORIZONTAL);
        sources.Add(LS_EARTH_VERTICAL);
    } else {
        sources.Add(LS_EARTH);
    }
    sources.Add(LS_DEAD);
    if (criteria.m_FactorSoilWeightAsDead || HasLateralSource(loadSet, LATERAL_DEAD) ||
        (axial && loadSet.m_AxialDeadLoad != 0.0))
        sources.Add(LS_DEAD);
    if (loadSet.m_HasWater || HasLateralSource(loadSet, LATERAL_FLUID))
        sources.Add(LS_FLUID);
    if (HasLateralSource(loadSet, LATERAL_LIVE) || (axial && loadSet.m_AxialLiveLoad != 0.0))
        sources.Add(LS_LIVE);
    if (loadSet.m_SurchargeType != SURCHARGE_NONE || loadSet.m_LineStripType != LINE_STRIP_NONE)
        sources.Add(aashto ? LS_EARTH_SURCHARGE : LS_LIVE);
    if (HasLateralSource(loadSet, LATERAL_WIND))
        sources.Add(LS_WIND);
    if (loadSet.m_HasSeismic || HasLateralSource(loadSet, LATERAL_SEISMIC))
        sources.Add(LS_SEISMIC);
}

CLoadSourceAuthority::TForceFactors CLoadSourceAuthority::GetForceFactors(const CAppliedLoadCombination& combination,
                                                                          const CForceCalcs& forces,
                                                                          const CCriteria& criteria, bool forStrength)
{
    const TLoadSourceTable sources = GetLoadSourceTable(combination.GetForm(), criteria);
    auto factor = [&](EForceKind kind) { return combination.GetEffectiveFactor(sources[kind]); };
    TForceFactors factors{};
    factors[FACTOR_BEARING] = forces.bearing.GetAverageVerticalLoadFactor(combination, !forStrength, true);
    factors[FACTOR_BEARING_SLIDING_OT] =
        forStrength ? factors[FACTOR_BEARING]
                    : forces.bearing.GetAverageVerticalLoadFactor(combination, true,
                                                                  criteria.m_UseSurchargeForSlidingAndOT != FALSE);
    factors[FACTOR_DEAD] = combination.GetFactor(LS_DEAD);
    factors[FACTOR_LIVE] = combination.GetFactor(LS_LIVE);
    factors[FACTOR_BACKFILL_HORIZONTAL] = factor(FORCE_BACKFILL_HORIZONTAL);
    factors[FACTOR_BACKFILL_VERTICAL] = factor(FORCE_BACKFILL_HORIZONTAL);
    factors[FACTOR_PASSIVE] = factor(FORCE_PASSIVE);
    factors[FACTOR_SURCHARGE_LATERAL] = factor(FORCE_SURCHARGE_LATERAL);
    factors[FACTOR_SURCHARGE_VERTICAL] = factor(FORCE_SURCHARGE_VERTICAL);
    factors[FACTOR_LINE_STRIP_LATERAL] = factor(FORCE_LINE_STRIP_LATERAL);
    factors[FACTOR_LINE_STRIP_VERTICAL] = factor(FORCE_LINE_STRIP_VERTICAL);
    factors[FACTOR_WATER_LATERAL] = factor(FORCE_WATER_LATERAL);
    factors[FACTOR_SEISMIC] = factor(FORCE_SEISMIC);
    factors[FACTOR_WALL_WEIGHT] = factor(FORCE_WALL_WEIGHT);
    factors[FACTOR_SOIL_WEIGHT] = factor(FORCE_SOIL_WEIGHT);
    return factors;
}
