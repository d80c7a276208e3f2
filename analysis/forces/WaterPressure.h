#pragma once
// CWaterPressure: the hydrostatic pressure of the water table on the heel plane and on the
// stem face. The water level is taken as it is, not capped at the backfill surface.

#include "analysis/forces/ForcePlace.h"
#include "analysis/forces/SoilPressureEqnMgrs.h"
#include "framework/forces/LineForce2D.h"

class CWaterPressure {
public:
    CWaterPressure() = default;
    CWaterPressure(const CWaterPressure&) = delete;
    CWaterPressure& operator=(const CWaterPressure&) = delete;

    // Nothing unless the load set has water.
    void Calculate(const CLoadSet& loadSet, const CRetWall& wall);

    CWaterPressureEqnMgr equations;
    CDiagramPlace<CLineForce2D> heelPlane;
    CDiagramPlace<CLineForce2D> stem;
};
