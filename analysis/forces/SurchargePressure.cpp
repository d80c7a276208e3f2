/*
 * Turns the surcharge's published pressure and inclination into uniform lateral diagrams on the
 * heel plane and the stem. The resultants come from those diagrams, so these are set first. The
 * weight on the heel is worked out from the load set and the wall instead.
 */
#include "analysis/forces/SurchargePressure.h"

#include "equations/common/retwall/RetainingWallVariables.h"
#include "model/wall/RetWall.h"

namespace {

using L = CLoadSet;

} // namespace

void CSurchargePressure::Calculate(const CLoadSet& loadSet, const CCriteria& criteria, const CRetWall& wall)
{
    equations.CalculateFor({.criteria = &criteria, .wall = &wall, .loadSet = &loadSet});
    double pressure = 0.0;
    double inclination = 0.0;
    // Without both values nothing below is set, the weight on the heel included.
    if (!ReadPublishedValues(equations.GetRecord(CSurchargePressureEqnMgr::SURCHARGE),
                             {{RWV_SIGMA_SURCHARGE, &pressure}, {RWV_ALPHA_P, &inclination}}))
        return;
    const CQuantity* quantity = GetForceQuantity(TQ_SOIL_PRESSURE);
    heelPlane.diagram.Set(-pressure, -pressure, GetLoadSetPoint(loadSet, L::POINT_PRESSURE_BASE_AT_HEEL_END),
                          GetLoadSetPoint(loadSet, L::POINT_BACKFILL_AT_HEEL_END), -inclination, quantity);
    const CPoint2D stemBottom = GetLoadSetPoint(loadSet, L::POINT_HEEL_FACE_AT_FOOTING_TOP);
    // Only y comes from the backfill point, which keeps the loaded line vertical beside a battered
    // face.
    const CPoint2D stemTop(stemBottom.x, GetLoadSetPoint(loadSet, L::POINT_BACKFILL_AT_STEM).y);
    stem.diagram.Set(-pressure, -pressure, stemBottom, stemTop, -inclination, quantity);
    heelPlane.TakeResultant(GetForceQuantity(TQ_SOIL_PRESSURE_RESULTANT));
    stem.TakeResultant(GetForceQuantity(TQ_SOIL_PRESSURE_RESULTANT));

    const double surcharge = loadSet.m_SurchargeType == SURCHARGE_ADDED_DEPTH
                                 ? loadSet.m_SurchargeExtraDepth * loadSet.m_BackfillUnitWeight
                                 : loadSet.m_SurchargePressure;
    const double footingTop = wall.m_FootingThickness;
    // A footing 3.0 wide with a 1.8 heel puts the force at x = 2.1. Downward is negative here,
    // while the line load takes the same surcharge as positive.
    verticalResultant.Set(0.0, -surcharge * wall.m_HeelLength,
                          {wall.GetFootingWidth() - wall.m_HeelLength / 2.0, footingTop}, nullptr);
    verticalLoad.Set(surcharge, surcharge, wall.GetPoint(CRetWall::POINT_STEM_HEEL_BASE).ToPoint2D(),
                     wall.GetPoint(CRetWall::POINT_HEEL_TOP).ToPoint2D(), 0.0, nullptr);
}
