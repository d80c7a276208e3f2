#pragma once
// Two-way shear of CSA A23.3-04 13.3.4: the three factored shear stress resistances of 13.3.4.1
// in MPa, the least of them in MPa and psi, and for d over 300 mm the size factor
// 1300/(1000 + d) of 13.3.4.3 applied to it.

#include "equations/csa/CSA04EquationsBase.h"
#include "equations/csa/PunchingShearEqns.h"
#include "equations/csa/PunchingShearKinds.h"

// vc = (1 + 2/βc)·0.19·λ·φc·√f'c
class C13_3_4_1aPunchingShearCapacityEqn1Eqn_CSA04 final : public CPunchingShearResistanceEqn_CSA<CCSA04Equation<6018>> {
public:
    C13_3_4_1aPunchingShearCapacityEqn1Eqn_CSA04();
};

// vc = (αs·d/bo + 0.19)·λ·φc·√f'c
class C13_3_4_1bPunchingShearCapacityEqn2Eqn_CSA04 final : public CPunchingShearResistanceEqn_CSA<CCSA04Equation<6019>> {
public:
    C13_3_4_1bPunchingShearCapacityEqn2Eqn_CSA04();
};

// vc = 0.38·λ·φc·√f'c
class C13_3_4_1cPunchingShearCapacityEqn3Eqn_CSA04 final : public CPunchingShearResistanceEqn_CSA<CCSA04Equation<6020>> {
public:
    C13_3_4_1cPunchingShearCapacityEqn3Eqn_CSA04();
};

// The least of (a), (b) and (c); its value is the resistance in psi.
class C13_3_4_1PunchingShearCapacityControllingValueEqn_CSA04 final
    : public CPunchingShearControllingValueEqn_CSA<CCSA04Equation<6085>, C13_4_4bPunchingColumnLocationValueEchoEqn_CSA94,
                                                   C13_3_4_1aPunchingShearCapacityEqn1Eqn_CSA04,
                                                   C13_3_4_1bPunchingShearCapacityEqn2Eqn_CSA04,
                                                   C13_3_4_1cPunchingShearCapacityEqn3Eqn_CSA04> {
public:
    double Compute() override
    {
        CPunchingShearControllingValueEqn_CSA::Compute();
        return GetCell(0);
    }
};

// factor = 1300/(1000 + d), d in mm
class C13_3_4_3PunchingShearCapacityModifierEqn_CSA04 final : public CCSA04Equation<6021> {
public:
    C13_3_4_3PunchingShearCapacityModifierEqn_CSA04();
    CString GetFormulaText() const override;
    double Compute() override { return m_factor = 1300.0 / (1000.0 + m_dMM); }

private:
    CGuardedDouble m_factor, m_dMM;
};

// The controlling resistance, times the size factor where d is over 300 mm; in psi.
class C13_3_4_3ModifiedPunchingShearCapacityEqn_CSA04 final : public CCSA04Equation<6086> {
public:
    C13_3_4_3ModifiedPunchingShearCapacityEqn_CSA04();
    double Compute() override;

private:
    CGuardedDouble m_dMM, m_bo, m_betaC, m_location, m_lambda, m_phiC, m_fcMPa, m_d, m_vr, m_vcMPa, m_alphaS, m_factor;
    CSubEquation<C13_3_4_1PunchingShearCapacityControllingValueEqn_CSA04> m_controlling;
    CSubEquation<C13_3_4_3PunchingShearCapacityModifierEqn_CSA04> m_modifier;
};
