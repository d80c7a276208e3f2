#include "analysis/forces/PassiveToePressure.h"

#include "equations/common/retwall/RetainingWallVariables.h"

#include <memory>

namespace {

using L = CLoadSet;

} // namespace

void CPassiveToePressure::Calculate(const CLoadSet& loadSet, const CCriteria& criteria, const CRetWall& wall)
{
    equations.CalculateFor({.criteria = &criteria, .wall = &wall, .loadSet = &loadSet});
    double bottomPressure = 0.0;
    double inclination = 0.0;
    double topPressure = 0.0;
    if (!ReadPublishedValues(equations.GetRecord(CPassiveToePressureEqnMgr::ZONE_BOTTOM), {{RWV_SIGMA_H, &bottomPressure}, {RWV_ALPHA_P, &inclination}}) ||
        !ReadPublishedValues(equations.GetRecord(CPassiveToePressureEqnMgr::ZONE_TOP), {{RWV_SIGMA_H, &topPressure}}))
        return;
    const CPoint2D bottom = GetLoadSetPoint(loadSet, L::POINT_KEY_BOTTOM_AT_TOE_END);
    CPoint2D top = GetLoadSetPoint(loadSet, L::POINT_LOWER_GRADE_AT_TOE_END);
    top.y -= loadSet.m_PassiveIgnoredDepth;
    toe.diagram.Set(bottomPressure, topPressure, bottom, top, inclination, GetForceQuantity(TQ_SOIL_PRESSURE));
    if (loadSet.m_PassiveOnKeyOnly)
        KeepKeyPart(bottom.y);
    toe.TakeResultant(GetForceQuantity(TQ_SOIL_PRESSURE_RESULTANT));
    if (loadSet.m_PassiveAnalysisType == PASSIVE_NEGLECT)
        Neglect();
}

void CPassiveToePressure::KeepKeyPart(double keyBottom)
{
    const std::unique_ptr<CForce2D> part(toe.diagram.CreatePartInYRange(keyBottom, 0.0));
    if (part == nullptr) {
        toe.diagram.Scale(0.0);
        return;
    }
    toe.diagram = static_cast<const CLineForce2D&>(*part);
}

void CPassiveToePressure::Neglect()
{
    toe.diagram.Set(0.0, 0.0, toe.diagram.start, toe.diagram.end, 0.0, nullptr);
    toe.resultant.Set(0.0, 0.0, toe.resultant.location, nullptr);
}
