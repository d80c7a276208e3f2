#pragma once
// CAreaSurchargePressure: the lateral pressure of a line or strip surcharge behind the wall by
// the elastic solutions, on the stem face line from the load level down to the heel-plane
// bottom (full height) and to the footing top (stem, when the level lies above it), and the
// load spread onto the heel. Each diagram keeps the parameters of its own load set.

#include "analysis/forces/ForcePlace.h"
#include "analysis/forces/SoilPressureEqnMgrs.h"
#include "framework/forces/ArbitraryForce2D.h"
#include "framework/forces/LineForce2D.h"

class CRetWall;

// What a diagram's intensity is worked out from.
struct TAreaSurcharge {
    // Height of the load level above the footing bottom.
    double H = 0.0;
    // "Distance From Stem", and its ratio to H.
    double x = 0.0;
    double m = 0.0;
    // Strip width and pressure; line force.
    double W = 0.0;
    double q = 0.0;
    double Q = 0.0;
};

// The lateral pressure at the depth z below the load level.
double LineSurchargeIntensity(const TAreaSurcharge& load, double z);
double StripSurchargeIntensity(const TAreaSurcharge& load, double z);

class CAreaSurchargePressure {
public:
    CAreaSurchargePressure() = default;
    CAreaSurchargePressure(const CAreaSurchargePressure&) = delete;
    CAreaSurchargePressure& operator=(const CAreaSurchargePressure&) = delete;

    // Nothing for a load level at or below the footing bottom.
    void Calculate(const CLoadSet& loadSet, const CRetWall& wall);

    // Shown in the report and the drawings; only the one of the load's type is calculated.
    CLineSurchargePressureEqnMgr lineEquations;
    CStripSurchargePressureEqnMgr stripEquations;
    CDiagramPlace<CArbitraryForce2D> fullHeight;
    CDiagramPlace<CArbitraryForce2D> stem;
    // The load spread at one horizontal to two vertical onto the heel.
    CPointForce2D verticalResultant;
    CLineForce2D verticalLoad;

private:
    void SpreadOntoHeel(const CLoadSet& loadSet, const CRetWall& wall, bool line);
};
