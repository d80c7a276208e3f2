#pragma once
// The lateral water pressure, the sliding friction force, and the design moments of heel and
// toe; the heel's need not exceed the moment at the stem base unless the stem base is pinned.

#include "equations/common/ProductEqn.h"
#include "equations/common/retwall/RetainingWallEquationsBase.h"

// σw = γw·Hw
class CWaterPressureEqn_RW final : public CProductEqn<CRetainingWallEquation<13036>> {
public:
    CWaterPressureEqn_RW();
};

// F = μ·R
class CFrictionForceEqn_RW final : public CProductEqn<CRetainingWallEquation<13040>> {
public:
    CFrictionForceEqn_RW();
};

// Mu,heel: the heel moment, limited to the stem base moment; a heel bent upwards is refused.
class CHeelMomentLimitedToStemEqn_RW final : public CRetainingWallEquation<13050> {
public:
    CHeelMomentLimitedToStemEqn_RW();
    CString GetFormulaText() const override { return GetStoredFormulaText(); }
    double Compute() override;

private:
    CGuardedDouble m_designHeel, m_design, m_heel, m_stem, m_pinned;
};

// Mu,toe: the toe moment itself; the note tells why the stem base moment does not limit it.
class CToeMomentLimitedToStemEqn_RW final : public CRetainingWallEquation<13051> {
public:
    CToeMomentLimitedToStemEqn_RW();
    CString GetFormulaText() const override { return GetStoredFormulaText(); }
    double Compute() override;

private:
    CGuardedDouble m_designToe, m_design, m_toe, m_pinned, m_heel;
};
