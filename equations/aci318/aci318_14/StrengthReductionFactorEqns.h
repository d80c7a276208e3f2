#pragma once
// The lightweight-concrete factor and the strength reduction factors of ACI 318-14.

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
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

// φ = 0.65 of a section taken as compression-controlled, never shown.
class C21_1_1PhiFactorAxialCompressionControlledEqn_ACI14 final : public CACI14Equation<4155> {
public:
    C21_1_1PhiFactorAxialCompressionControlledEqn_ACI14();
    CString GetDeveloperNote() const override;
    double Compute() override { return m_phi = 0.65; }

private:
    CGuardedDouble m_phi;
};

// φ of a section with axial compression from its net tensile strain (Table 21.2.2), published
// as the compression factor after the fixed ones; never shown.
class C21_2_2PhiFactorsWithAxialCompressionEqn_ACI14 final : public CACI14Equation<4156> {
public:
    C21_2_2PhiFactorsWithAxialCompressionEqn_ACI14();
    CString GetDeveloperNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_phi, m_phiMoment, m_phiShear, m_phiTension, m_phiBearing, m_phiPlain, m_strain, m_fy;
    CSubEquation<C21_1_1PhiFactorsSimpleEqn_ACI14> m_fixed;
};

// φv = 0.60 where both conditions of 21.2.4 hold, else 0.75; published after the fixed set's
// 0.75, so that the store keeps it.
class C21_2_4PhiFactorsForSeismicStructuresEqn_ACI14 final : public CACI14Equation<4157> {
public:
    C21_2_4PhiFactorsForSeismicStructuresEqn_ACI14();
    CString GetDeveloperNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_phiShear, m_phiMoment, m_phiTension, m_phiBearing, m_phiPlain, m_firstCondition, m_secondCondition;
    CSubEquation<C21_1_1PhiFactorsSimpleEqn_ACI14> m_fixed;
};
