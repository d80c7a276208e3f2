/*
 * Builds triangular water pressure diagrams on the heel plane and the stem from the equations'
 * base pressures, then takes their resultants. Without water it returns before the equations run.
 */
#include "analysis/forces/WaterPressure.h"

#include "equations/common/retwall/RetainingWallVariables.h"

namespace {

using L = CLoadSet;

} // namespace

void CWaterPressure::Calculate(const CLoadSet& loadSet, const CRetWall& wall)
{
    if (!loadSet.m_HasWater)
        return;
    equations.CalculateFor({.loadSet = &loadSet});
    double heelPressure = 0.0;
    double stemPressure = 0.0;
    // Both pressures are read before either diagram is set, so one missing value leaves both
    // places as they were.
    if (!ReadPublishedValues(equations.GetRecord(CWaterPressureEqnMgr::HEEL_PLANE), {{RWV_SIGMA_W, &heelPressure}}) ||
        !ReadPublishedValues(equations.GetRecord(CWaterPressureEqnMgr::STEM), {{RWV_SIGMA_W, &stemPressure}}))
        return;
    const CQuantity* pressure = GetForceQuantity(TQ_WATER_PRESSURE);
    // The pressure falls from its full value at the base to zero at the water level, with no
    // inclination.
    heelPlane.diagram.Set(-heelPressure, 0.0, GetLoadSetPoint(loadSet, L::POINT_PRESSURE_BASE_AT_HEEL_END),
                          GetLoadSetPoint(loadSet, L::POINT_WATER_AT_HEEL_END), 0.0, pressure);
    const CPoint2D stemBottom = GetLoadSetPoint(loadSet, L::POINT_HEEL_FACE_AT_FOOTING_TOP);
    stem.diagram.Set(-stemPressure, 0.0, stemBottom,
                     GetStemFaceLoadTop(wall, stemBottom, GetLoadSetPoint(loadSet, L::POINT_WATER_AT_STEM)), 0.0,
                     pressure);
    heelPlane.TakeResultant(GetForceQuantity(TQ_WATER_PRESSURE_RESULTANT));
    stem.TakeResultant(GetForceQuantity(TQ_WATER_PRESSURE_RESULTANT));
}
