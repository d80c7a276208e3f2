#pragma once
// The shear reinforcement of walls (ACI 318-02 11.10.9): the horizontal and vertical ratios
// provided in two forms, the least horizontal ratio, the least vertical ratio by eqn (11-32) and
// by its floor with the one that governs, the largest spacings, and their four checks.

#include "equations/aci318/WallRatioKinds.h"
#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/FixedValueEqn.h"
#include "equations/common/QuotientEqn.h"
#include "equations/common/TwoCellCheckEqn.h"
#include "framework/equations/SubEquation.h"

// ρh = Av,horz/(s2·twall)
class C11_10_9_2WallHorzSteelRhoEqn_ACI02 final : public CWallSteelRatioEqn<CACI02Equation<44>> {
public:
    C11_10_9_2WallHorzSteelRhoEqn_ACI02();
};

// ρh = Av,horz/Avert,sect
class C11_10_9_2WallHorzSteelRho2Eqn_ACI02 final : public CQuotientEqn<CACI02Equation<45>> {
public:
    C11_10_9_2WallHorzSteelRho2Eqn_ACI02();
};

// ρn = Av,vert/(s1·twall)
class C11_10_9_4WallVertSteelRhoEqn_ACI02 final : public CWallSteelRatioEqn<CACI02Equation<46>> {
public:
    C11_10_9_4WallVertSteelRhoEqn_ACI02();
};

// ρn = Av,vert/Ahorz,sect
class C11_10_9_4WallVertSteelRho2Eqn_ACI02 final : public CQuotientEqn<CACI02Equation<47>> {
public:
    C11_10_9_4WallVertSteelRho2Eqn_ACI02();
};

// ρn,min = 0.0025 + 0.5·(2.5 − hw/lw)·(ρh − 0.0025), eqn (11-32)
class C11_10_9_4Eqn11_32Eqn_ACI02 final : public CACI02Equation<48> {
public:
    C11_10_9_4Eqn11_32Eqn_ACI02();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return CString(); }
    CString GetEquationNumber() const override { return "(a)"; }
    double Compute() override;

private:
    CGuardedDouble m_rhoNMin, m_hw, m_lw, m_rhoH;
};

// ρh,min = 0.0025 (11.10.9.2)
class C11_10_9_2WallHorzSteelRhoLimitEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<137>> {
public:
    C11_10_9_2WallHorzSteelRhoLimitEqn_ACI02();
};

// ρn,min = 0.0025, the floor of 11.10.9.4
class C11_10_9_4WallVertSteelRho0025LimitEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<139>> {
public:
    C11_10_9_4WallVertSteelRho0025LimitEqn_ACI02();
    CString GetEquationNumber() const override { return "(b)"; }
};

// The least spacing limit of 11.10.9.3 or 11.10.9.5: lw over the divisor, 3h and 18 in.
template <int Id>
class CWallShearBarSpacingLimitEqn : public CACI02Equation<Id> {
public:
    struct TLimit {
        int sMaxId;
        double lengthDivisor;
        const char* label;     // followed by the spacing
        const char* qualifier; // names the three limits
    };

    double Compute() override;

protected:
    explicit CWallShearBarSpacingLimitEqn(const TLimit& limit);

private:
    const TLimit m_limit;
    CGuardedDouble m_sMax, m_lw, m_h;
};

// s2,max = the least of lw/5, 3h and 18 in (11.10.9.3)
class C11_10_9_3WallHorzSteelSpacingLimitEqn_ACI02 final : public CWallShearBarSpacingLimitEqn<138> {
public:
    C11_10_9_3WallHorzSteelSpacingLimitEqn_ACI02();
};

// s1,max = the least of lw/3, 3h and 18 in (11.10.9.5)
class C11_10_9_5WallVertSteelSpacingLimitEqn_ACI02 final : public CWallShearBarSpacingLimitEqn<141> {
public:
    C11_10_9_5WallVertSteelSpacingLimitEqn_ACI02();
};

// ρn,min: the greater of eqn (11-32) and 0.0025, not more than ρh (11.10.9.4).
class C11_10_9_4WallVertSteelRhoLimitEqn_ACI02 final : public CACI02Equation<140> {
public:
    C11_10_9_4WallVertSteelRhoLimitEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_rhoNMin, m_hw, m_lw, m_rhoH;
    CSubEquation<C11_10_9_4Eqn11_32Eqn_ACI02> m_eqn11_32;
    CSubEquation<C11_10_9_4WallVertSteelRho0025LimitEqn_ACI02> m_floor;
};

// The ratios against their least values, the spacings against their largest.
class C11_10_9_2WallHorzSteelRhoCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<150>> {
public:
    C11_10_9_2WallHorzSteelRhoCheckEqn_ACI02()
        : CTwoCellCheckEqn({VAR_RHO_H, VAR_RHO_H_MIN, IsFirstValueAtLeastSecond, HorizontalRatioCheckText})
    {
    }
};

class C11_10_9_4WallVertSteelRhoCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<151>> {
public:
    C11_10_9_4WallVertSteelRhoCheckEqn_ACI02()
        : CTwoCellCheckEqn({VAR_RHO_N, VAR_RHO_N_MIN, IsFirstValueAtLeastSecond, VerticalRatioCheckText})
    {
    }
};

class C11_10_9_3WallHorzSteelSpacingCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<152>> {
public:
    C11_10_9_3WallHorzSteelSpacingCheckEqn_ACI02()
        : CTwoCellCheckEqn({VAR_S2, VAR_S2_MAX, IsFirstValueAtMostSecond, HorizontalShearBarSpacingCheckText})
    {
    }
};

class C11_10_9_5WallVertSteelSpacingCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<153>> {
public:
    C11_10_9_5WallVertSteelSpacingCheckEqn_ACI02()
        : CTwoCellCheckEqn({VAR_S1, VAR_S1_MAX, IsFirstValueAtMostSecond, VerticalShearBarSpacingCheckText})
    {
    }
};
