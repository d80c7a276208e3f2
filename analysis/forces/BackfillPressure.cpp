/*
 * Lays the backfill's earth pressure on the heel plane and the stem face from the values its
 * equation groups publish. Calculate runs the equations first, then lays a layer for each group
 * that exists, and finally sums the layers into a resultant per plane. The equations supply
 * pressures, inclinations and the dry heel-plane height, while the load set and wall supply the
 * remaining geometry. Both sides must use the same key extension, or the diagram would not match
 * the height behind its pressure.
 */
#include "analysis/forces/BackfillPressure.h"

#include "equations/common/retwall/RetainingWallVariables.h"
#include "model/criteria/Criteria.h"
#include "model/wall/RetWall.h"

#include <algorithm>

namespace {

using L = CLoadSet;

void LayLayer(CForcePlace& place, CLineForce2D& layer, double bottomPressure, double topPressure,
              const CPoint2D& bottom, const CPoint2D& top, double inclination)
{
    LayEarthPressure(layer, bottomPressure, topPressure, bottom, top, inclination, GetForceQuantity(TQ_SOIL_PRESSURE));
    place.diagrams.Add(&layer);
}

// The resultant accumulates the layers laid out, dry first.
void SumLayers(CBackfillPressure::CLayeredPlace& place, bool dry, bool submerged)
{
    place.resultant.quantity = GetForceQuantity(TQ_SOIL_PRESSURE_RESULTANT);
    // A layer whose group does not exist was not laid out in this run, so it stays out of the
    // resultant.
    if (dry)
        place.resultant.Accumulate(place.dry.resultant);
    if (submerged)
        place.resultant.Accumulate(place.submerged.resultant);
    place.components.SetFrom(place.resultant);
}

} // namespace

void CBackfillPressure::Calculate(const CLoadSet& loadSet, const CCriteria& criteria, const CRetWall& wall, bool extendToKeyBottom)
{
    // The flag must be set before the calculation, which reads it when it works out the heel-plane
    // heights.
    equations.SetExtendToKeyBottom(extendToKeyBottom);
    equations.CalculateFor({.criteria = &criteria, .wall = &wall, .loadSet = &loadSet});
    const double keyExtension = extendToKeyBottom ? wall.GetEffectiveKeyDepth() : 0.0;
    // A tension crack lowers the top of a layer only under Rankine's active pressure.
    const bool crackLowersTop = loadSet.m_BackfillAnalysisType == BACKFILL_RANKINE_ACTIVE &&
                                !criteria.m_AssumePressureToTop;

    // A null record means the group was not created for this load set: without water there is no
    // submerged one, and under water above a level backfill there is no dry one.
    const bool heelDry = equations.GetRecord(CBackfillPressureEqnMgr::HEEL_PLANE_DRY) != nullptr;
    const bool stemDry = equations.GetRecord(CBackfillPressureEqnMgr::STEM_DRY) != nullptr;
    const bool heelSubmerged = equations.GetRecord(CBackfillPressureEqnMgr::HEEL_PLANE_SUBMERGED) != nullptr;
    const bool stemSubmerged = equations.GetRecord(CBackfillPressureEqnMgr::STEM_SUBMERGED) != nullptr;
    // A failed layer returns before SumLayers, so neither plane's resultant is updated from a
    // partial set of layers.
    if (heelDry && !LayHeelPlaneDryLayer(loadSet, keyExtension, crackLowersTop))
        return;
    if (stemDry && !LayStemDryLayer(loadSet, wall, crackLowersTop))
        return;
    if (heelSubmerged && !LayHeelPlaneSubmergedLayer(loadSet, keyExtension))
        return;
    if (stemSubmerged && !LayStemSubmergedLayer(loadSet, wall))
        return;
    SumLayers(heelPlane, heelDry, heelSubmerged);
    SumLayers(stem, stemDry, stemSubmerged);
}

bool CBackfillPressure::IsCalculable() const
{
    // The four layers are checked together, so one bad pressure on either plane makes the whole
    // result not calculable.
    return HasFiniteIntensities({&heelPlane.dry, &heelPlane.submerged, &stem.dry, &stem.submerged});
}

bool CBackfillPressure::LayHeelPlaneDryLayer(const CLoadSet& loadSet, double keyExtension, bool crackLowersTop)
{
    double height = 0.0;
    double crack = 0.0;
    double pressure = 0.0;
    double inclination = 0.0;
    if (!ReadPublishedValues(equations.GetRecord(CBackfillPressureEqnMgr::HEEL_PLANE_DRY),
                             {{RWV_H, &height}, {RWV_ZC, &crack}, {RWV_SIGMA_H, &pressure}, {RWV_ALPHA_P, &inclination}}))
        return false;
    // The equations publish a crack depth that this case does not use, so the layer keeps its full
    // height.
    if (!crackLowersTop)
        crack = 0.0;
    // The layer stands on the water table, or on the key bottom when there is no water. With a key
    // extension of 2 and a surface at 10, the published height is 12 and the layer runs from -2 to
    // 10. With water at 4 the height is 6 and it runs from 4 to 10.
    double bottom = loadSet.m_HasWater ? loadSet.GetValue(L::VALUE_WATER_ABOVE_FOOTING_BOTTOM) : 0.0;
    if (bottom == 0.0)
        bottom = -keyExtension;
    // A crack of 3 would lower a top of 10 to 7. One deeper than the layer leaves zero height
    // instead of a top below the bottom.
    const double top = std::max(bottom, bottom + height - crack);
    const double x = GetLoadSetPoint(loadSet, L::POINT_HEEL_END).x;
    LayLayer(heelPlane, heelPlane.dry, pressure, 0.0, {x, bottom}, {x, top}, inclination);
    return true;
}

bool CBackfillPressure::LayStemDryLayer(const CLoadSet& loadSet, const CRetWall& wall, bool crackLowersTop)
{
    double crack = 0.0;
    double pressure = 0.0;
    double inclination = 0.0;
    if (!ReadPublishedValues(equations.GetRecord(CBackfillPressureEqnMgr::STEM_DRY),
                             {{RWV_ZC, &crack}, {RWV_SIGMA_H, &pressure}, {RWV_ALPHA_P, &inclination}}))
        return false;
    const CPoint2D bottom = GetLoadSetPoint(loadSet, L::POINT_WATER_AT_STEM);
    CPoint2D top = GetLoadSetPoint(loadSet, L::POINT_BACKFILL_AT_STEM);
    if (crackLowersTop)
        top.y -= crack;
    // Keeps the top from falling below the water level when the crack is deeper than the dry
    // layer.
    top.y = std::max(top.y, bottom.y);
    LayLayer(stem, stem.dry, pressure, 0.0, bottom, GetStemFaceLoadTop(wall, bottom, top), inclination);
    return true;
}

bool CBackfillPressure::LayHeelPlaneSubmergedLayer(const CLoadSet& loadSet, double keyExtension)
{
    double bottomPressure = 0.0;
    double topPressure = 0.0;
    double inclination = 0.0;
    if (!ReadPublishedValues(equations.GetRecord(CBackfillPressureEqnMgr::HEEL_PLANE_SUBMERGED),
                             {{RWV_SIGMA_BOTTOM, &bottomPressure}, {RWV_SIGMA_TOP, &topPressure},
                              {RWV_ALPHA_P, &inclination}}))
        return false;
    const double x = GetLoadSetPoint(loadSet, L::POINT_HEEL_END).x;
    // The layer runs from the key bottom to the saturated height, matching the height given to the
    // equations: a key extension of 2 and a saturated height of 4 span -2 to 4, which is 6.
    const double top = loadSet.m_HasWater ? loadSet.GetValue(L::VALUE_SATURATED_BACKFILL_HEIGHT) : 0.0;
    LayLayer(heelPlane, heelPlane.submerged, bottomPressure, topPressure, {x, -keyExtension}, {x, top}, inclination);
    return true;
}

bool CBackfillPressure::LayStemSubmergedLayer(const CLoadSet& loadSet, const CRetWall& wall)
{
    double bottomPressure = 0.0;
    double topPressure = 0.0;
    double inclination = 0.0;
    if (!ReadPublishedValues(equations.GetRecord(CBackfillPressureEqnMgr::STEM_SUBMERGED),
                             {{RWV_SIGMA_BOTTOM, &bottomPressure}, {RWV_SIGMA_TOP, &topPressure},
                              {RWV_ALPHA_P, &inclination}}))
        return false;
    const CPoint2D bottom = GetLoadSetPoint(loadSet, L::POINT_HEEL_FACE_AT_FOOTING_TOP);
    const CPoint2D top = GetStemFaceLoadTop(wall, bottom, GetLoadSetPoint(loadSet, L::POINT_SATURATED_TOP_AT_STEM));
    // Unlike the dry layers, which start from zero, a submerged layer takes its top pressure from
    // the equations.
    LayLayer(stem, stem.submerged, bottomPressure, topPressure, bottom, top, inclination);
    return true;
}
