#pragma once
// CSurchargePressure: the lateral pressure of a uniform surcharge on the backfill, on the heel
// plane and on the stem face, and the surcharge's own weight on the heel (in no list).

#include "analysis/forces/ForcePlace.h"
#include "analysis/forces/SoilPressureEqnMgrs.h"
#include "framework/forces/LineForce2D.h"

class CCriteria;
class CRetWall;

class CSurchargePressure {
public:
    CSurchargePressure() = default;
    CSurchargePressure(const CSurchargePressure&) = delete;
    CSurchargePressure& operator=(const CSurchargePressure&) = delete;

    void Calculate(const CLoadSet& loadSet, const CCriteria& criteria, const CRetWall& wall);

    CSurchargePressureEqnMgr equations;
    CDiagramPlace<CLineForce2D> heelPlane;
    CDiagramPlace<CLineForce2D> stem;
    // The surcharge over the heel, as a resultant at its middle and as a load on the footing top.
    CPointForce2D verticalResultant;
    CLineForce2D verticalLoad;
};
