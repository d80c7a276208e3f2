#include "analysis/forces/FrictionForce.h"

#include "equations/common/retwall/RetainingWallVariables.h"
#include "model/wall/RetWall.h"

CFrictionForce::CFrictionForce()
{
    forces.ownsForces = FALSE;
    forces.Add(&force);
}

void CFrictionForce::Calculate(const CCriteria& criteria, const CEquationInputProvider& bearing, const CRetWall& wall)
{
    equations.CalculateFor({.criteria = &criteria, .bearing = &bearing});
    double friction = 0.0;
    if (!ReadPublishedValues(equations.GetRecord(CFrictionForceEqnMgr::FRICTION), {{RWV_F, &friction}}))
        return;
    const double middle = (wall.GetPoint(CRetWall::POINT_TOE_BOTTOM).x + wall.GetPoint(CRetWall::POINT_HEEL_BOTTOM).x) / 2.0;
    force.Set(friction, 0.0, {middle, 0.0}, GetForceQuantity(TQ_SOIL_PRESSURE_RESULTANT));
}
