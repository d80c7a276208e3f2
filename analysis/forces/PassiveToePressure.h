#pragma once
// CPassiveToePressure: the passive pressure of the soil in front of the toe, on the plane of
// the toe end from the key bottom up to the burial depth less the depth ignored; it acts toward
// the heel.

#include "analysis/forces/ForcePlace.h"
#include "analysis/forces/SoilPressureEqnMgrs.h"
#include "framework/forces/LineForce2D.h"

class CCriteria;
class CRetWall;

class CPassiveToePressure {
public:
    CPassiveToePressure() = default;
    CPassiveToePressure(const CPassiveToePressure&) = delete;
    CPassiveToePressure& operator=(const CPassiveToePressure&) = delete;

    void Calculate(const CLoadSet& loadSet, const CCriteria& criteria, const CRetWall& wall);

    CPassiveToePressureEqnMgr equations;
    CDiagramPlace<CLineForce2D> toe;

private:
    // Only the part below the footing bottom, that is on the key.
    void KeepKeyPart(double keyBottom);
    void Neglect();
};
