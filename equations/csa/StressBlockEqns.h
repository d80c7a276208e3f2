#pragma once
// The equivalent rectangular stress block of CSA A23.3-94 10.1.7: α1 and β1 from f'c in MPa,
// the concrete failure stress α1·φc·f'c, the depth a assuming the steel yields (per length of
// wall and of a section) and the neutral-axis depth c = a/β1.

#include "equations/csa/CSA94EquationsBase.h"
#include "equations/csa/StressBlockKinds.h"

// α1 = 0.85 − 0.0015·f'c, at least 0.67
class C10_1_7Alpha1CalculationEqn_CSA94 final : public CStressBlockFactorEqn_CSA<CCSA94Equation<5003>> {
public:
    C10_1_7Alpha1CalculationEqn_CSA94();
};

// β1 = 0.97 − 0.0025·f'c, at least 0.67
class C10_1_7Beta1CalculationEqn_CSA94 final : public CStressBlockFactorEqn_CSA<CCSA94Equation<5004>> {
public:
    C10_1_7Beta1CalculationEqn_CSA94();
};

// fc = α1·φc·f'c (psi)
class C10_1_7ConcreteFailureStressEqn_CSA94 final : public CCSA94Equation<5005> {
public:
    C10_1_7ConcreteFailureStressEqn_CSA94();
    CString GetFormulaText() const override;
    double Compute() override { return m_stress = m_alpha1 * m_phiC * m_fc; }

private:
    CGuardedDouble m_stress, m_alpha1, m_phiC, m_fc;
};

// a = φs·fy·As/(φc·f'c·α1) per length of wall, the steel yielding
class C10_1_7StressBlockDepthaAssumingYieldPerLengthEqn_CSA94 final
    : public CStressBlockDepthPerLengthEqn_CSA<CCSA94Equation<5007>> {};

// a = φs·As·fy/(α1·φc·f'c·b) of a section of width b, the steel yielding
class CaCalculationEqn_CSA94 final : public CCSA94Equation<5017> {
public:
    CaCalculationEqn_CSA94();
    CString GetFormulaText() const override;
    double Compute() override { return m_a = m_phiS * m_as * m_fy / (m_alpha1 * m_phiC * m_fc * m_b); }

private:
    CGuardedDouble m_a, m_phiS, m_as, m_fy, m_alpha1, m_phiC, m_fc, m_b;
};

// c = a/β1
class C10_1_7cCalculationEqn_CSA94 final : public CNeutralAxisDepthEqn_CSA<CCSA94Equation<5006>> {};
