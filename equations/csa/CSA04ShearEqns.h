#pragma once
// One-way shear of CSA A23.3-04 11.3: β of Eqn 11-9 from dv (mm), the concrete term Vc of
// Eqn 11-6 of a section (N) and per length (N/mm) with their values in lb and lb/in, the fixed
// θ of 11.3.6, the steel term Vs, the upper limit 0.25·φc·f'c·bw·dv, Vr; per length of wall or
// footing, reinforced or plain (22.6.6.1.2), and its checks against Vf per length.

#include "equations/common/LabelledCheckEqn.h"
#include "equations/common/ScaledValueEqn.h"
#include "equations/csa/CSA04PlainConcreteEqns.h"
#include "equations/csa/CSA04ResistanceFactorEqns.h"
#include "equations/csa/SectionShearEqns.h"
#include "framework/equations/SubEquation.h"

// β = 230/(1000 + dv), dv in mm
class C11_3_6_3BetaFromEqn11_9Eqn_CSA04 final : public CCSA04Equation<6013> {
public:
    C11_3_6_3BetaFromEqn11_9Eqn_CSA04();
    CString GetFormulaText() const override;
    double Compute() override { return m_beta = 230.0 / (m_dvMM + 1000.0); }

private:
    CGuardedDouble m_beta, m_dvMM;
};

// Vc = φc·λ·β·√f'c·bw·dv in N, f'c in MPa and bw, dv in mm
class C11_3_4ConcreteShearCapacityVcInternalEqn_CSA04 final : public CCSA04Equation<6010> {
public:
    C11_3_4ConcreteShearCapacityVcInternalEqn_CSA04();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_vc, m_phiC, m_lambda, m_beta, m_fcMPa, m_bwMM, m_dvMM;
};

// Vc of Eqn 11-6 shown in N, then in lb
class C11_3_4ConcreteShearCapacityVcEqn_CSA04 final : public CCSA04Equation<6064> {
public:
    C11_3_4ConcreteShearCapacityVcEqn_CSA04();
    double Compute() override;

private:
    CGuardedDouble m_vc, m_vcN, m_phiC, m_lambda, m_beta, m_fcMPa, m_bwMM, m_dvMM;
    CSubEquation<C11_3_4ConcreteShearCapacityVcInternalEqn_CSA04> m_newtons;
};

// Vc per length = φc·λ·β·√f'c·dv in N/mm (kN/m), a strip 1 mm wide
class C11_3_4ConcreteShearCapacityVcPerLengthEqn11_6Eqn_CSA04 final : public CCSA04Equation<6011> {
public:
    C11_3_4ConcreteShearCapacityVcPerLengthEqn11_6Eqn_CSA04();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_vc, m_phiC, m_lambda, m_beta, m_fcMPa, m_dvMM;
};

// Vc per length in lb/in from N/mm; no line.
class C11_3_4VcfromVc_kNPerLengthEqn_CSA04 final : public CCSA04Equation<6065> {
public:
    C11_3_4VcfromVc_kNPerLengthEqn_CSA04();
    double Compute() override { return m_vc = m_vcSI / kNewtonsPerMmPerPoundPerInch; }

private:
    CGuardedDouble m_vc, m_vcSI;
};

// A fixed angle θ of 11.3.6, in radians; no line.
template <int Id>
class CFixedThetaEqn_CSA04 : public CCSA04Equation<Id> {
public:
    double Compute() override;

protected:
    explicit CFixedThetaEqn_CSA04(double degrees);

private:
    const double m_degrees;
    CGuardedDouble m_theta;
};

// θ = 42° (11.3.6); it gives no β.
class C11_3_6BetanThetaEqn_CSA04 final : public CFixedThetaEqn_CSA04<6066> {
public:
    C11_3_6BetanThetaEqn_CSA04() : CFixedThetaEqn_CSA04(42.0) {}
};

// θ = 35° (11.3.6.2)
class C11_3_6_2ThetaEqn_CSA04 final : public CFixedThetaEqn_CSA04<6067> {
public:
    C11_3_6_2ThetaEqn_CSA04() : CFixedThetaEqn_CSA04(35.0) {}
};

// Vs = φs·Av·fy·dv·cot θ/s
class C11_3_5_1SteelShearCapacityVsEqn_CSA04 final : public CCSA04Equation<6012> {
public:
    C11_3_5_1SteelShearCapacityVsEqn_CSA04();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_vs, m_phiS, m_av, m_fy, m_dv, m_theta, m_s;
};

// Vr,max = 0.25·φc·f'c·bw·dv
class C11_3_3TotalShearCapacityLimitEqn_CSA04 final : public CCSA04Equation<6008> {
public:
    C11_3_3TotalShearCapacityLimitEqn_CSA04();
    CString GetFormulaText() const override;
    CString GetEquationNumber() const override { return "Eqn (11\xA7\xD7" "5):"; }
    double Compute() override { return m_vrMax = m_phiC * 0.25 * m_fc * m_bw * m_dv; }

private:
    CGuardedDouble m_vrMax, m_phiC, m_fc, m_bw, m_dv;
};

// Vr: the lesser of Vc + Vs and Vr,max, Vs given.
class C11_3_3TotalShearCapacityVrEqn_CSA04 final : public CCSA04Equation<6063> {
public:
    C11_3_3TotalShearCapacityVrEqn_CSA04();
    double Compute() override;

private:
    CGuardedDouble m_vr, m_beta, m_vc, m_vcN, m_vrMax, m_dvMM, m_phiC, m_lambda, m_fcMPa, m_bwMM, m_vs, m_fc, m_bw, m_dv;
    CSubEquation<C11_3_6_3BetaFromEqn11_9Eqn_CSA04> m_betaEqn;
    CSubEquation<C11_3_4ConcreteShearCapacityVcEqn_CSA04> m_concrete;
    CSubEquation<C11_3_4TotalShearCapacityNormalEqn_CSA94> m_sum;
    CSubEquation<C11_3_3TotalShearCapacityLimitEqn_CSA04> m_upperLimit;
};

// Vr,pl = Vc,pl: no shear reinforcement
class C11_3_3VrfromVcPerLengthEqn_CSA04 final : public CScaledValueEqn<CCSA04Equation<6009>> {
public:
    C11_3_3VrfromVcPerLengthEqn_CSA04()
        : CScaledValueEqn({VAR_PHI_VN_PER_LENGTH, VAR_VC_PER_LENGTH_LB, 1.0, "V\xBBr~p~l=V\xBB" "c~p~l = (%s) = %s",
                           SHEAR_FORCE_PER_LENGTH, SHEAR_FORCE_PER_LENGTH})
    {
    }
};

// Vr per length of a reinforced strip: β, Vc per length in N/mm and lb/in, Vr = Vc; λ and φc
// its own, not shown.
class C11_3ReinforcedShearCapacityFullCalcPerLengthEqn_CSA04 final : public CCSA04Equation<6060> {
public:
    C11_3ReinforcedShearCapacityFullCalcPerLengthEqn_CSA04();
    double Compute() override;

private:
    CGuardedDouble m_vc, m_beta, m_vcSI, m_vr, m_lambda, m_phiC, m_dvMM, m_fcMPa;
    CSubEquation<C11_3_6_3BetaFromEqn11_9Eqn_CSA04> m_betaEqn;
    CSubEquation<C11_3_4ConcreteShearCapacityVcPerLengthEqn11_6Eqn_CSA04> m_concrete;
    CSubEquation<C11_3_3VrfromVcPerLengthEqn_CSA04> m_resistance;
    CSubEquation<C8_6_5LambdaEqn_CSA04> m_lambdaEqn;
    CSubEquation<C8_4_2PhiCEqn_CSA04> m_phiCEqn;
};

// Vr per length: dv, then the reinforced strip, or a plain one (303 set) by 22.6.6.1.2.
class CShearCapacityFullCalcPerLengthEqn_CSA04 final : public CCSA04Equation<6059> {
public:
    CShearCapacityFullCalcPerLengthEqn_CSA04();
    double Compute() override;

private:
    CGuardedDouble m_vr, m_dv, m_dvMM, m_vrSI, m_vc, m_beta, m_vcSI, m_lambda, m_phiC, m_unreinforced, m_d, m_h, m_fcMPa,
        m_hMM;
    CSubEquation<C2_3dvCalculationEqn_CSA04> m_dvEqn;
    CSubEquation<C22_6_6_1_2PlainConcreteFtgAllowableShearPerLengthEqn_CSA04> m_plain;
    CSubEquation<C11_3ReinforcedShearCapacityFullCalcPerLengthEqn_CSA04> m_reinforced;
    CSubEquation<C8_6_5LambdaEqn_CSA04> m_lambdaEqn;
    CSubEquation<C8_4_2PhiCEqn_CSA04> m_phiCEqn;
};

// Vr per length of a reinforced strip, worked from dv, against Vf per length.
class C11_3ShearCheckPerLengthEqn_CSA04 final : public CCSA04Equation<6061> {
public:
    C11_3ShearCheckPerLengthEqn_CSA04();
    double Compute() override;

private:
    CGuardedDouble m_dv, m_dvMM, m_vc, m_beta, m_vcSI, m_vr, m_lambda, m_phiC, m_vf, m_d, m_h, m_fcMPa;
    CSubEquation<C2_3dvCalculationEqn_CSA04> m_dvEqn;
    CSubEquation<C11_3ReinforcedShearCapacityFullCalcPerLengthEqn_CSA04> m_resistance;
};

// Vr per length against Vf per length, both given
class C11_3_1ShearCheckSimplePerLengthEqn_CSA04 final : public CLabelledCheckEqn<CCSA04Equation<6062>> {
public:
    C11_3_1ShearCheckSimplePerLengthEqn_CSA04()
        : CLabelledCheckEqn({VAR_PHI_VN_PER_LENGTH, "V\xBBr~p~l = ", VAR_VU_PER_LENGTH, "V\xBB" "f~p~l = ",
                             SHEAR_FORCE_PER_LENGTH})
    {
    }
};
