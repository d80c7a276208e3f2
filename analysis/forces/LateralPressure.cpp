#include "analysis/forces/LateralPressure.h"

namespace {

struct TLateralSourceRow {
    ETLateralLoadSource choice;
    ETLoadSource source;
};
constexpr TLateralSourceRow kLateralSources[] = {
    {LATERAL_DEAD, LS_DEAD},   {LATERAL_LIVE, LS_LIVE}, {LATERAL_FLUID, LS_FLUID},
    {LATERAL_EARTH, LS_EARTH_HORIZONTAL}, {LATERAL_WIND, LS_WIND}, {LATERAL_SEISMIC, LS_SEISMIC},
};

} // namespace

void CLateralPressure::SetFrom(const CLoadSet& loadSet)
{
    const double pressure = -loadSet.m_LateralPressure;
    stem.diagram.Set(pressure, pressure, GetLoadSetPoint(loadSet, CLoadSet::POINT_LATERAL_LOAD_BOTTOM),
                     GetLoadSetPoint(loadSet, CLoadSet::POINT_LATERAL_LOAD_TOP), 0.0,
                     GetForceQuantity(TQ_APPLIED_LATERAL_PRESSURE));
    stem.TakeResultant(GetForceQuantity(TQ_APPLIED_LATERAL_PRESSURE_RESULTANT));
    for (const TLateralSourceRow& row : kLateralSources) {
        if (row.choice == loadSet.m_LateralLoadSource)
            source = row.source;
    }
}
