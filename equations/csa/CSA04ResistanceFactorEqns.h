#pragma once
// The values the CSA A23.3-04 classes share: the resistance factors of 8.4 (φc of concrete, φs of
// reinforcing bars), the density factor λ of 8.6.5, the effective shear depth dv of 2.3 in inches
// and in millimetres, and a zero moment resistance.

#include "equations/common/FixedValueEqn.h"
#include "equations/csa/CSA04EquationsBase.h"
#include "framework/equations/SubEquation.h"

// φc = 0.65
class C8_4_2PhiCEqn_CSA04 final : public CFixedValueEqn<CCSA04Equation<6043>> {
public:
    C8_4_2PhiCEqn_CSA04() : CFixedValueEqn({VAR_PHI_CONCRETE, 0.65, "\xA7" "f\xBB" "c = %s", ""}) {}
};

// φs = 0.85
class C8_4_3PhiSEqn_CSA04 final : public CFixedValueEqn<CCSA04Equation<6044>> {
public:
    C8_4_3PhiSEqn_CSA04() : CFixedValueEqn({VAR_PHI_STEEL, 0.85, "\xA7" "f\xBBs = %s", ""}) {}
};

// λ = 1.0 of normal density concrete
class C8_6_5LambdaEqn_CSA04 final : public CFixedValueEqn<CCSA04Equation<6045>> {
public:
    C8_6_5LambdaEqn_CSA04() : CFixedValueEqn({VAR_LAMBDA_DENSITY, 1.0, "\xA7l = %s", ""}) {}
};

// Mr = 0, for whatever reads it; no line.
class CMomentCapacityDummyValueEqn_CSA04 final : public CCSA04Equation<6040> {
public:
    CMomentCapacityDummyValueEqn_CSA04() { DeclareCells({{m_mr, VAR_PHI_MN, CELL_BOUND | CELL_PUBLISHED}}); }
    double Compute() override { return m_mr = 0.0; }

private:
    CGuardedDouble m_mr;
};

// dv in mm = 25.4·dv in inches; no line.
class C2_3dv_mmCalculationEqn_CSA04 final : public CCSA04Equation<6042> {
public:
    C2_3dv_mmCalculationEqn_CSA04();
    double Compute() override { return m_dvMM = m_dv * kMmPerInch; }

private:
    CGuardedDouble m_dv, m_dvMM;
};

// dv = the larger of 0.9·d and 0.72·h (0.9·d on a tie), with the comparison as a note, then in mm.
class C2_3dvCalculationEqn_CSA04 final : public CCSA04Equation<6041> {
public:
    C2_3dvCalculationEqn_CSA04();
    double Compute() override;

private:
    CGuardedDouble m_d, m_h, m_dv, m_dvMM;
    CSubEquation<C2_3dv_mmCalculationEqn_CSA04> m_millimetres;
};
