#pragma once
// CFrictionForce: the friction along the footing base that resists sliding, as the friction
// equation works it out from the criteria's coefficient and the bearing pressure's net
// vertical force; it acts toward the heel at the middle of the base.

#include "analysis/forces/ForcePlace.h"
#include "analysis/forces/SoilPressureEqnMgrs.h"

class CCriteria;
class CRetWall;

class CFrictionForce {
public:
    CFrictionForce();
    CFrictionForce(const CFrictionForce&) = delete;
    CFrictionForce& operator=(const CFrictionForce&) = delete;

    // The bearing pressure serves the net vertical force as its value 0. Without a friction
    // force published the force stays as it was.
    void Calculate(const CCriteria& criteria, const CEquationInputProvider& bearing, const CRetWall& wall);

    CFrictionForceEqnMgr equations;
    CPointForce2D force;
    // The force; owns nothing.
    CForce2DCollection forces;
};
