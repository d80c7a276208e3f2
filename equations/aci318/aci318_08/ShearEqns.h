#pragma once
// The concrete shear strengths of ACI 318-08, each with λ: one-way shear of a section (11.2.1.1,
// with axial compression 11.2.1.2) and per length of wall (11.2.1), the three punching
// expressions of 11.11.2.1 and the one that controls, and the plain-concrete strength per length
// of eqn 22-9 (22.5.4) with its thickness prepared.

#include "equations/aci318/PlainConcreteKinds.h"
#include "equations/aci318/aci318_02/PlainConcreteEqns.h"
#include "equations/aci318/aci318_02/TwoWayShearEqns.h"
#include "equations/aci318/aci318_08/FactorEqns.h"

#include <cmath>
#include <initializer_list>

// φVc = φv·2·λ·√f'c·bw·d
class C11_2_1_1ConcreteShearCapacityEqn_ACI08 final : public CConcreteShearWithLambdaEqn<CACI08Equation<2000>> {};

// φVc = φv·2·(1 + Nu/(2000·Ag))·λ·√f'c·bw·d, axial compression (a missing Nu is none)
class C11_2_1_2ConcreteShearCapacityWithAxialEqn_ACI08 final : public CConcreteShearWithAxialEqn<CACI08Equation<2001>> {};

// Vc = 2·λ·√f'c·d per length of wall (the width is the unit length), √f'c at most 100 psi
// (11.1.2)
class C11_2_1ConcreteShearCapacityVcPerLengthEqn_ACI08 final : public CACI08Equation<2002> {
public:
    C11_2_1ConcreteShearCapacityVcPerLengthEqn_ACI08();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_vc, m_lambda, m_fc, m_d;
};

// Vc = k·λ·√f'c·bo·d, k by the expression of 11.11.2.1 that the class is; its own input and λ
// stand before f'c, bo and d.
template <int Id>
class CPunchingStrengthWithLambdaEqn : public CPunchingStrengthEqn<CACI08Equation<Id>> {
public:
    double Compute() override { return this->m_vc = this->Coefficient() * m_lambda * std::sqrt(this->m_fc) * this->m_bo * this->m_d; }

protected:
    using CPunchingStrengthEqn<CACI08Equation<Id>>::CPunchingStrengthEqn;
    // The expression's own inputs (none or one), λ, then f'c, bo and d.
    void DeclareLambdaStrengthCells(std::initializer_list<TCellDeclaration> own)
    {
        this->DeclareCells({{this->m_vc, VAR_VC, CELL_PUBLISHED}});
        if (own.size() != 0)
            this->DeclareCells(own);
        this->DeclareCells({{m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT}});
        this->DeclareSectionCells();
    }

    CGuardedDouble m_lambda;
};

// Vc = (2 + 4/β)·λ·√f'c·bo·d
class C11_11_2_1aPunchingShearCapacityEqn1Eqn_ACI08 final : public CPunchingStrengthWithLambdaEqn<2003> {
public:
    C11_11_2_1aPunchingShearCapacityEqn1Eqn_ACI08();
    CString GetFormulaText() const override;

private:
    double Coefficient() const override { return 4.0 / m_betaC + 2.0; }

    CGuardedDouble m_betaC;
};

// Vc = (αs·d/bo + 2)·λ·√f'c·bo·d
class C11_11_2_1bPunchingShearCapacityEqn2Eqn_ACI08 final : public CPunchingStrengthWithLambdaEqn<2004> {
public:
    C11_11_2_1bPunchingShearCapacityEqn2Eqn_ACI08();
    CString GetFormulaText() const override;

private:
    double Coefficient() const override { return m_d * m_alphaS / m_bo + 2.0; }

    CGuardedDouble m_alphaS;
};

// Vc = 4·λ·√f'c·bo·d
class C11_11_2_1cPunchingShearCapacityEqn3Eqn_ACI08 final : public CPunchingStrengthWithLambdaEqn<2005> {
public:
    C11_11_2_1cPunchingShearCapacityEqn3Eqn_ACI08();
    CString GetFormulaText() const override;

private:
    double Coefficient() const override { return 4.0; }
};

// Vc, the least of (a), (b) and (c), the later one among equal values, after bo, β, αs of the
// column location and λ.
class C11_11_2_1PunchingShearCapacityControllingValueEqn_ACI08 final
    : public CPunchingControllingStrengthEqn<CACI08Equation<2022>, C11_12_2_1bPunchingColumnLocationValueEchoEqn_ACI02,
                                             C11_11_2_1aPunchingShearCapacityEqn1Eqn_ACI08, C11_11_2_1bPunchingShearCapacityEqn2Eqn_ACI08,
                                             C11_11_2_1cPunchingShearCapacityEqn3Eqn_ACI08> {
public:
    C11_11_2_1PunchingShearCapacityControllingValueEqn_ACI08();

private:
    void ShowFactors() override { CalculateSubEquation(m_lambdaEqn, true); }

    CGuardedDouble m_lambda;
    CSubEquation<C8_6_1LightWeightConcreteLambdaEqn_ACI08> m_lambdaEqn;
};

// Vn = (4/3)·λ·√f'c·h per length of wall (eqn 22-9)
class C22_5_4VnEqn22_9PerLengthEqn_ACI08 final : public CPlainOneWayShearPerLengthEqn<CACI08Equation<2017>> {};

// Vn per length with its thickness prepared: λ (not shown), the reduced thickness, then 22-9.
class C22_5_4VnPerLengthEqn_ACI08 final
    : public CPlainShearWithThicknessEqn<CACI08Equation<2044>, C8_6_1LightWeightConcreteLambdaEqn_ACI08,
                                         C22_4_8ReduceThicknessForCastOnSoilEqn_ACI02, C22_5_4VnEqn22_9PerLengthEqn_ACI08> {};
