#pragma once
// The cut-off of alternate vertical bars of a single stem: whether they extend far enough past
// the height where the stem moment reaches the capacity of the continuing bars, and whether the
// shear at the cut-off stays within two thirds of the shear capacity there, as bars may end in a
// tension zone only then. The stem results make the point.

#include "analysis/stem/StemEqnMgr.h"
#include "analysis/stem/StemPointChecks.h"

class CRetWall;
class CStemForces;
class CUserInputsCIP;
class CWallCapacityProvider;

class CStemBarCutoffChecksEqnMgr : public CStemEqnMgr {
public:
    CStemBarCutoffChecksEqnMgr();

    // Not owned; without all three no inputs are set.
    const CRetWall* wall = nullptr;
    const CStemForces* forces = nullptr;
    const CWallCapacityProvider* capacity = nullptr;

protected:
    void SetConcreteInputs(CSimpleVariableValueCollection& values) override;
};

class CStemBarCutoffCheckPoint {
public:
    void Calculate(const CUserInputsCIP& inputs, const CStemForces& forces, const CWallCapacityProvider* capacity,
                   double cutoffHeight, int codeId);

    CStemBarCutoffChecksEqnMgr& GetManager() { return m_manager; }
    const CStemBarCutoffChecksEqnMgr& GetManager() const { return m_manager; }
    CString GetTitleText() const;

    double requiredExtension = 0.0;
    double providedExtension = 0.0;
    double shearCapacity = 0.0;
    double shear = 0.0;
    double cutoffHeight = 0.0;
    CString barName;

private:
    CStemBarCutoffChecksEqnMgr m_manager;
};

using CStemBarCutoffCheckPointCollection = CStemCheckPointCollection<CStemBarCutoffCheckPoint>;

class CStemBarCutoffChecks : public CStemPointChecks<CStemBarCutoffCheckPoint> {
public:
    enum EValue {
        // The demands (0, 3) are the largest double when the point could not be calculated.
        VALUE_REQUIRED_EXTENSION = 0,
        VALUE_PROVIDED_EXTENSION = 1,
        VALUE_ALLOWED_SHEAR = 2, // two thirds of the shear capacity at the cut-off
        VALUE_SHEAR = 3,
        VALUE_COUNT = 4,
    };

    CStemBarCutoffChecks() : CStemPointChecks(VALUE_COUNT) {}

    // A point for the cut-off of a single stem whose alternate bars are cut off; the values
    // are all 0 without one.
    void Calculate(const CUserInputsCIP& inputs, const CStemForces& forces, const CWallCapacityProvider& capacity);
};
