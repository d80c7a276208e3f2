#pragma once
// The soil-pressure managers that differ only in their groups and bindings: the passive pressure
// at the toe, water, the uniform surcharge, the line and the strip surcharge, the seismic
// increment and the base friction. Each names its records.

#include "analysis/forces/SoilPressureEqnMgr.h"

class CPassiveToePressureEqnMgr final : public CSoilPressureEqnMgr {
public:
    // The passive zone over its full height, and the same soil at zero depth.
    enum ERecord { ZONE_BOTTOM, ZONE_TOP };
    CPassiveToePressureEqnMgr();
};

class CWaterPressureEqnMgr final : public CSoilPressureEqnMgr {
public:
    enum ERecord { HEEL_PLANE, STEM };
    CWaterPressureEqnMgr();
};

class CSurchargePressureEqnMgr final : public CSoilPressureEqnMgr {
public:
    enum ERecord { SURCHARGE };
    CSurchargePressureEqnMgr();
};

// The line and the strip managers each keep two groups of the same inputs.
class CLineSurchargePressureEqnMgr final : public CSoilPressureEqnMgr {
public:
    enum ERecord { FIRST, SECOND };
    CLineSurchargePressureEqnMgr();
};

class CStripSurchargePressureEqnMgr final : public CSoilPressureEqnMgr {
public:
    enum ERecord { FIRST, SECOND };
    CStripSurchargePressureEqnMgr();
};

class CSeismicPressureEqnMgr final : public CSoilPressureEqnMgr {
public:
    enum ERecord { HEEL_PLANE, STEM };
    CSeismicPressureEqnMgr();

    // On the heel plane the increment stands on the height the static backfill pressure does:
    // down to the key bottom when that pressure goes there.
    void SetGroupInputs() override;
};

class CFrictionForceEqnMgr final : public CSoilPressureEqnMgr {
public:
    enum ERecord { FRICTION };
    CFrictionForceEqnMgr();
};
