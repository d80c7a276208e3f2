// The load set's derived values: heights from the wall's references, the computed values
// served by identifier and the notes of the drawings.

#include "model/loads/LoadSet.h"

#include "model/criteria/Criteria.h"
#include "model/units/TzqQuantityManager.h"
#include "model/wall/RetWall.h"

#include <cmath>

const std::array<CLoadSet::Computation, CLoadSet::kComputedValueCount> CLoadSet::kComputations = {
    &CLoadSet::CalcBackfillMethodCode,      // 43
    &CLoadSet::CalcPassiveMethodCode,       // 44
    &CLoadSet::CalcSurchargeAsDepthFlag,    // 45
    &CLoadSet::CalcZero,                    // 46
    &CLoadSet::CalcPassiveSoilHeight,       // 47
    &CLoadSet::CalcBackfillHeightAtHeelEnd, // 48
    &CLoadSet::CalcBackfillHeightOverHeel,  // 49
    &CLoadSet::CalcSaturatedBackfillHeight, // 50
    &CLoadSet::CalcWaterAboveFootingBottom, // 51
    &CLoadSet::CalcWaterAbovePressureBase,  // 52
    &CLoadSet::CalcWaterAboveFootingTop,    // 53
    &CLoadSet::CalcLineStripHeight,         // 54
};

void CLoadSet::InvalidateCachedValues()
{
    m_CacheStale.fill(true);
}

void CLoadSet::FillCachedValues() const
{
    for (int i = 0; i < kCachedValueCount; ++i)
        GetValue(kFirstComputedValue + i);
}

double CLoadSet::GetValue(int valueId) const
{
    const int i = valueId - kFirstComputedValue;
    if (i < 0 || i >= kComputedValueCount)
        return CLoadSet_::GetValue(valueId);
    const Computation computation = kComputations[static_cast<std::size_t>(i)];
    if (i >= kCachedValueCount)
        return (this->*computation)();
    const auto cell = static_cast<std::size_t>(i);
    if (m_CacheStale[cell]) {
        m_CachedValues[cell] = (this->*computation)();
        m_CacheStale[cell] = false;
    }
    return m_CachedValues[cell];
}

double CLoadSet::GetBackfillHeightAboveFootingTop() const
{
    if (m_Wall == nullptr)
        return 0.0;
    switch (m_BackfillDepthMeasuredFrom) {
    case BACKFILL_FROM_LOWER_GRADE: return m_BackfillDepth - m_Wall->m_FootingThickness + m_Wall->m_BurialDepth;
    case BACKFILL_FROM_FOOTING_TOP: return m_BackfillDepth;
    case BACKFILL_FROM_FOOTING_BOTTOM: return m_BackfillDepth - m_Wall->m_FootingThickness;
    default: return 0.0;
    }
}

double CLoadSet::GetBackfillHeightAboveFootingBottom() const
{
    if (m_Wall == nullptr)
        return 0.0;
    return m_Wall->m_FootingThickness + GetBackfillHeightAboveFootingTop();
}

double CLoadSet::GetBackfillHeightAboveKeyBottom() const
{
    if (m_Wall == nullptr)
        return 0.0;
    return GetBackfillHeightAboveFootingBottom() + m_Wall->GetEffectiveKeyDepth();
}

double CLoadSet::GetRetainedHeight() const
{
    if (m_Wall == nullptr)
        return 0.0;
    return GetBackfillHeightAboveFootingBottom() - m_Wall->m_BurialDepth;
}

double CLoadSet::GetStemHeightAboveBackfill() const
{
    if (m_Wall == nullptr)
        return 0.0;
    return m_Wall->GetTotalHeight() - GetBackfillHeightAboveFootingBottom();
}

double CLoadSet::GetSoilDepthOverToe() const
{
    return m_Wall != nullptr ? m_Wall->m_BurialDepth : 0.0;
}

bool CLoadSet::IsWaterAboveLevelBackfill() const
{
    return m_HasWater && CalcWaterAboveFootingBottom() >= GetBackfillHeightAboveFootingBottom() &&
           m_BackfillSlope == 0.0;
}

void CLoadSet::GetPassivePressureNote(CStringArray& notes) const
{
    CString note;
    note.Format("Passive pressure neglects top %s of soil.",
                static_cast<const char*>(FormatTzqQuantity(TQ_SOIL_DEPTH, m_PassiveIgnoredDepth)));
    notes.Add(note);
    if (m_PassiveOnKeyOnly)
        notes.Add("Passive pressure is applied only to key.");
}

bool CLoadSet::ExtendsBackfillPressureToKeyBottom() const
{
    return m_Criteria != nullptr && m_Criteria->m_ExtendBackfillPressureToKeyBottom;
}

double CLoadSet::CalcBackfillMethodCode() const
{
    switch (m_BackfillAnalysisType) {
    case BACKFILL_RANKINE_ACTIVE: return EARTH_PRESSURE_RANKINE_ACTIVE;
    case BACKFILL_COULOMB_ACTIVE: return EARTH_PRESSURE_COULOMB_ACTIVE;
    case BACKFILL_AT_REST: return EARTH_PRESSURE_AT_REST;
    case BACKFILL_EQUIV_FLUID: return EARTH_PRESSURE_EQUIV_FLUID;
    default: return EARTH_PRESSURE_NONE;
    }
}

double CLoadSet::CalcPassiveMethodCode() const
{
    switch (m_PassiveAnalysisType) {
    case PASSIVE_RANKINE: return EARTH_PRESSURE_RANKINE_PASSIVE;
    case PASSIVE_COULOMB: return EARTH_PRESSURE_COULOMB_PASSIVE;
    case PASSIVE_AT_REST: return EARTH_PRESSURE_AT_REST;
    case PASSIVE_EQUIV_FLUID: return EARTH_PRESSURE_EQUIV_FLUID;
    default: return EARTH_PRESSURE_NONE;
    }
}

double CLoadSet::CalcSurchargeAsDepthFlag() const
{
    return m_SurchargeType == SURCHARGE_ADDED_DEPTH ? 1.0 : 0.0;
}

double CLoadSet::CalcPassiveSoilHeight() const
{
    if (m_Wall == nullptr)
        return 0.0;
    return GetSoilDepthOverToe() + m_Wall->GetEffectiveKeyDepth() - m_PassiveIgnoredDepth;
}

double CLoadSet::CalcBackfillHeightAtHeelEnd() const
{
    if (m_Wall == nullptr)
        return 0.0;
    const double run = m_Wall->GetStemTaperAtHeel() + m_Wall->m_HeelLength;
    return GetBackfillHeightAboveFootingBottom() + run * std::tan(m_BackfillSlope);
}

double CLoadSet::CalcSaturatedBackfillHeight() const
{
    if (m_Wall == nullptr)
        return 0.0;
    return std::min(GetBackfillHeightAboveFootingBottom(), CalcWaterAboveFootingBottom());
}

double CLoadSet::CalcWaterAboveFootingBottom() const
{
    return m_Wall != nullptr ? m_Wall->m_FootingThickness + m_WaterTableDepth : 0.0;
}

double CLoadSet::CalcWaterAbovePressureBase() const
{
    if (m_Wall == nullptr || m_Criteria == nullptr)
        return 0.0;
    const double keyDepth = ExtendsBackfillPressureToKeyBottom() ? m_Wall->GetEffectiveKeyDepth() : 0.0;
    return CalcWaterAboveFootingBottom() + keyDepth;
}

double CLoadSet::CalcWaterAboveFootingTop() const
{
    return m_Wall != nullptr ? m_WaterTableDepth : 0.0;
}

double CLoadSet::CalcLineStripHeight() const
{
    if (m_Wall == nullptr)
        return 0.0;
    return GetBackfillHeightAboveFootingBottom() - m_LineStripDepth;
}
