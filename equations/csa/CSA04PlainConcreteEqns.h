#pragma once
// Structural plain concrete of CSA A23.3-04 clause 22, per length of wall or footing: the stresses
// Mf/S ± Pf/Ag (22.3.1), the moment resistances from the tension and the compression limit, the
// effective length factor k (22.4.1.1), the allowable compressive stress of a wall (22.4.1.2) and of
// a footing (22.6.5) with the choice between them, the allowable tensile stress
// 0.37·λ·φc·√f'c (MPa), the controlling moment resistance of a plain wall, the shear resistance of
// a plain footing (2/3)·0.18·λ·φc·√f'c·h (22.6.6.1.2, N/mm) and its value in lb/in.

#include "equations/csa/CSA04EquationsBase.h"
#include "equations/csa/CSA04ResistanceFactorEqns.h"
#include "framework/equations/SubEquation.h"

// Mf/S + Pf/Ag (sign +1) or Mf/S − Pf/Ag (sign −1), per length.
template <int Id>
class CPlainConcreteStressEqn_CSA04 : public CCSA04Equation<Id> {
public:
    CString GetFormulaText() const override;
    double Compute() override { return m_stress = m_mf / m_s + m_sign * (m_pf / m_ag); }

protected:
    CPlainConcreteStressEqn_CSA04(int resultId, double sign, const char* formula);

private:
    const double m_sign;
    const char* const m_formula; // Mf, S, Pf, Ag, the stress
    CGuardedDouble m_stress, m_mf, m_s, m_pf, m_ag;
};

class C22_3_1PlainConcreteCompressiveStressEqn_CSA04 final : public CPlainConcreteStressEqn_CSA04<6023> {
public:
    C22_3_1PlainConcreteCompressiveStressEqn_CSA04();
};

class C22_3_1PlainConcreteTensileStressEqn_CSA04 final : public CPlainConcreteStressEqn_CSA04<6024> {
public:
    C22_3_1PlainConcreteTensileStressEqn_CSA04();
};

// Mr = S·(F − Pf/Ag) per length, F the allowable tensile or compressive stress.
template <int Id>
class CPlainWallMrEqn_CSA04 : public CCSA04Equation<Id> {
public:
    CString GetFormulaText() const override;
    double Compute() override { return m_mr = m_s * (m_allowable - m_pf / m_ag); }

protected:
    CPlainWallMrEqn_CSA04(int resultId, int allowableId, const char* formula);

private:
    const char* const m_formula; // S, F, Pf, Ag, Mr
    CGuardedDouble m_mr, m_s, m_allowable, m_pf, m_ag;
};

class C22_3_1PlainConcreteWallMrFromTensionPerLengthEqn_CSA04 final : public CPlainWallMrEqn_CSA04<6028> {
public:
    C22_3_1PlainConcreteWallMrFromTensionPerLengthEqn_CSA04();
};

class C22_3_1PlainConcreteWallMrFromCompressionPerLengthEqn_CSA04 final : public CPlainWallMrEqn_CSA04<6029> {
public:
    C22_3_1PlainConcreteWallMrFromCompressionPerLengthEqn_CSA04();
};

// k = 1.0 where the selector is exactly 1, else 0.8; no line.
class C22_4_1_1kFactorEqn_CSA04 final : public CCSA04Equation<6089> {
public:
    C22_4_1_1kFactorEqn_CSA04();
    double Compute() override;

private:
    CGuardedDouble m_selector, m_k;
};

// Fcomp = 0.75·φc·f'c·[1 − (k·lc/32t)²] of a wall, not bounded below.
class C22_4_1_2PlainConcreteWallAllowableCompressiveStressEqn_CSA04 final : public CCSA04Equation<6025> {
public:
    C22_4_1_2PlainConcreteWallAllowableCompressiveStressEqn_CSA04();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_fComp, m_phiC, m_fc, m_k, m_lc, m_t;
};

// Fcomp = 0.75·φc·f'c of a footing
class C22_6_5PlainConcreteFootingAllowableCompressiveStressEqn_CSA04 final : public CCSA04Equation<6026> {
public:
    C22_6_5PlainConcreteFootingAllowableCompressiveStressEqn_CSA04();
    CString GetFormulaText() const override;
    double Compute() override { return m_fComp = 0.75 * m_phiC * m_fc; }

private:
    CGuardedDouble m_fComp, m_phiC, m_fc;
};

// Fcomp of a footing (302 = 1) or of a wall with its k (302 = 0), shown.
class C22_4_1_2n22_6_5ControllingPlainConcreteAllowableCompressiveStressEqn_CSA04 final
    : public CCSA04Equation<6090> {
public:
    C22_4_1_2n22_6_5ControllingPlainConcreteAllowableCompressiveStressEqn_CSA04();
    double Compute() override;

private:
    CGuardedDouble m_memberKind, m_phiC, m_fc, m_selector, m_lc, m_t, m_fComp, m_k;
    CSubEquation<C22_6_5PlainConcreteFootingAllowableCompressiveStressEqn_CSA04> m_footing;
    CSubEquation<C22_4_1_1kFactorEqn_CSA04> m_kEqn;
    CSubEquation<C22_4_1_2PlainConcreteWallAllowableCompressiveStressEqn_CSA04> m_wall;
};

// Ftens = 0.37·λ·φc·√f'c, in MPa
class C22_4_1_222_6_5PlainConcreteWallFtgAllowableTensileStressEqn_CSA04 final : public CCSA04Equation<6027> {
public:
    C22_4_1_222_6_5PlainConcreteWallFtgAllowableTensileStressEqn_CSA04();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_fTens, m_lambda, m_phiC, m_fcMPa;
};

// Mr per length of a plain wall: the lesser of the resistances from the tension and the
// compression limit, compression on a tie.
class C22_4_1_2ControllingPlainWallMrPerLengthEqn_CSA04 final : public CCSA04Equation<6091> {
public:
    C22_4_1_2ControllingPlainWallMrPerLengthEqn_CSA04();
    double Compute() override;

private:
    CGuardedDouble m_memberKind, m_fc, m_selector, m_lc, m_t, m_fcMPa, m_s, m_pf, m_ag, m_mf, m_fTens, m_mr, m_fComp,
        m_k, m_fTensMPa, m_mrt, m_mrc, m_lambda, m_fTensActual, m_phiC;
    CSubEquation<C22_4_1_2n22_6_5ControllingPlainConcreteAllowableCompressiveStressEqn_CSA04> m_compression;
    CSubEquation<C22_4_1_222_6_5PlainConcreteWallFtgAllowableTensileStressEqn_CSA04> m_tension;
    CSubEquation<C22_3_1PlainConcreteWallMrFromTensionPerLengthEqn_CSA04> m_fromTension;
    CSubEquation<C22_3_1PlainConcreteWallMrFromCompressionPerLengthEqn_CSA04> m_fromCompression;
    CSubEquation<C8_6_5LambdaEqn_CSA04> m_lambdaEqn;
    CSubEquation<C22_3_1PlainConcreteTensileStressEqn_CSA04> m_tensileStress;
    CSubEquation<C8_4_2PhiCEqn_CSA04> m_phiCEqn;
};

// Vr = (2/3)·0.18·λ·φc·√f'c·h per length of a plain footing, f'c in MPa and h in mm: N/mm.
class C22_6_6_1_2PlainConcreteFtgAllowableShearPerLengthEqn_CSA04 final : public CCSA04Equation<6030> {
public:
    C22_6_6_1_2PlainConcreteFtgAllowableShearPerLengthEqn_CSA04();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_vr, m_lambda, m_phiC, m_fcMPa, m_hMM;
};

// Vr per length in lb/in from the value in N/mm; no line.
class C22_6_6_1_2InternalSetVrPerLengthEqn_CSA04 final : public CCSA04Equation<6092> {
public:
    C22_6_6_1_2InternalSetVrPerLengthEqn_CSA04();
    double Compute() override { return m_vr = m_vrSI / kNewtonsPerMmPerPoundPerInch; }

private:
    CGuardedDouble m_vr, m_vrSI;
};
