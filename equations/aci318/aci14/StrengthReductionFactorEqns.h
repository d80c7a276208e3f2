#pragma once
// The lightweight-concrete factor and the strength reduction factors of ACI 318-14.

#include "equations/aci318/ACI14EquationsBase.h"
#include "equations/common/FixedValueEqn.h"

// λ = 1.0: all concrete is taken as normal weight.
class C19_2_4LightWeightConcreteLambdaEqn_ACI14 final : public CFixedValueEqn<CACI14Equation<4151>> {
public:
    C19_2_4LightWeightConcreteLambdaEqn_ACI14();
};

// The fixed factors of Tables 21.2.1 and 21.2.2, set together and never shown.
class C21_1_1PhiFactorsSimpleEqn_ACI14 final : public CACI14Equation<4154> {
public:
    C21_1_1PhiFactorsSimpleEqn_ACI14();
    CString GetDeveloperNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_phiMoment, m_phiShear, m_phiTension, m_phiBearing, m_phiPlain;
};
