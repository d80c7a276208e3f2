#pragma once
// The MSJC 2008 values: the service deflection of a beam with Ieff (1.13.3) and the cracking
// moments by allowable stress and by strength design (1.13.3.2), ρ and ρmax of special shear
// walls (2.3.3.4), fb from the magnified moment, the moment magnifier of 3.2.2.4.2 and the
// magnified moment, and the copy of T.

#include "equations/msjc/GeneralProvisionEqns.h"
#include "equations/msjc/MSJC08EquationsBase.h"
#include "equations/msjc/MasonryFormulaEqn.h"
#include "equations/msjc/PassThroughEqns.h"

class CBeamServiceDeflectionEqn_MSJC08 final : public CMasonryFormulaEqn<CMSJC08Equation<9000>, 4> {
public:
    CBeamServiceDeflectionEqn_MSJC08()
        : CMasonryFormulaEqn({MVAR_DELTA_ACTUAL,
                              {MVAR_MSER, MVAR_L, MVAR_EM, MVAR_IEFF},
                              "\xA7" "d\xBB" "a\xBB" "c\xBBt\xBBu\xBB" "a\xBBl={{5*M\xBBs\xBB" "e\xBBr*L^2}\xF7{48*E\xBBm*I\xBB" "e\xBB" "f\xBB" "f}} = {{5*(%s)*(%s)^2}\xF7{48*(%s)*(%s)}} = %s",
                              MidSpanDeflection})
    {
    }
};

class C2_3_3_4RhoEqn_MSJC08 final : public CMasonryFormulaEqn<CMSJC08Equation<9001>, 2> {
public:
    C2_3_3_4RhoEqn_MSJC08() : CMasonryFormulaEqn({MVAR_RHO, {MVAR_AS, MVAR_AG}, "\xA7r=A\xBBs/A\xBBg = (%s)/(%s) = %s", QuotientOfInputs}) {}
};

class CfbBasedOnMcEqn_MSJC08 final : public CMasonryFormulaEqn<CMSJC08Equation<9002>, 2> {
public:
    CfbBasedOnMcEqn_MSJC08()
        : CMasonryFormulaEqn({MVAR_FB, {MVAR_MC, MVAR_SC}, "f\xBB" "b={{M\xBB" "c}\xF7S~c} = {{(%s)}\xF7(%s)} = %s", QuotientOfInputs})
    {
    }
};

// Ieff = In·(Mcr/Ma)³ + Icr·(1 − (Mcr/Ma)³); an uncracked section (Ma ≤ Mcr) keeps In.
class C1_13_3_2IeffCalculationEqn_MSJC08 final : public CMSJC08Equation<9003> {
public:
    C1_13_3_2IeffCalculationEqn_MSJC08();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_ieff, m_in, m_icr, m_mcr, m_ma;
};

class C1_13_3_2McrForASDEqn_MSJC08 final : public CMasonryFormulaEqn<CMSJC08Equation<9004>, 2> {
public:
    C1_13_3_2McrForASDEqn_MSJC08()
        : CMasonryFormulaEqn({MVAR_MCR, {MVAR_SN, MVAR_FBT_ALLOW}, "M\xBB" "c\xBBr={S\xBBn*(2.5*F\xBB" "b\xBBt)} = {(%s)*[2.5*(%s)]} = %s",
                              [](const double* v) { return v[0] * (2.5 * v[1]); }})
    {
    }
};

class C1_13_3_2McrForStrengthDesignEqn_MSJC08 final : public CMasonryFormulaEqn<CMSJC08Equation<9005>, 2> {
public:
    C1_13_3_2McrForStrengthDesignEqn_MSJC08()
        : CMasonryFormulaEqn({MVAR_MCR, {MVAR_SN, MVAR_FR}, "M\xBB" "c\xBBr={S\xBBn*f\xBBr} = {(%s)*(%s)} = %s", ProductOfInputs})
    {
    }
};

// ρmax = n·f'm/(2·fy·(n + fy/f'm)); inputs n, fy, f'm.
class C2_3_3_4SpecialReinfdShearWallRhoMaxEqn_MSJC08 final : public CMasonryFormulaEqn<CMSJC08Equation<9006>, 3> {
public:
    C2_3_3_4SpecialReinfdShearWallRhoMaxEqn_MSJC08()
        : CMasonryFormulaEqn({MVAR_RHO_MAX, {MVAR_N, MVAR_FY, MVAR_FPM}, "",
                              [](const double* v) { return v[0] * v[2] / (2.0 * v[1] * (v[0] + v[1] / v[2])); }})
    {
    }
    CString GetFormulaText() const override;
};

// δ = 1/(1 − Pu/(An·f'm·(70r/h)²)); from the load An·f'm·(70r/h)² on, the member is unstable
// and δ is not calculable.
class C3_2_2_4_2MomentMagnificationFactorEqn_MSJC08 final : public CMSJC08Equation<9007> {
public:
    C3_2_2_4_2MomentMagnificationFactorEqn_MSJC08();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_delta, m_pu, m_an, m_fpm, m_r, m_h;
};

class C3_2_2_4_2MagnifiedMomentEqn_MSJC08 final : public CMasonryFormulaEqn<CMSJC08Equation<9008>, 2> {
public:
    C3_2_2_4_2MagnifiedMomentEqn_MSJC08()
        : CMasonryFormulaEqn({MVAR_MC, {MVAR_DELTA_MAGNIFIER, MVAR_MU}, "M\xBB" "c=\xA7" "d*M\xBBu = (%s)*(%s) = %s", ProductOfInputs})
    {
    }
};

class CTufromTEqn_MSJC08 final : public CMasonryCopyEqn<CMSJC08Equation<9009>> {
public:
    CTufromTEqn_MSJC08() : CMasonryCopyEqn({MVAR_TU, MVAR_T_TENSION, false}) {}
};
