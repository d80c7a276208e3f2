#pragma once
// The two-way shear resistances both CSA editions share, as kinds over an edition's base: the
// three formulas of the factored shear stress resistance vc in MPa (each a multiple of
// λ·φc·√f'c, the constants the edition's), and the least of them in MPa and in psi:
//     class C13_3_4_1cPunchingShearCapacityEqn3Eqn_CSA04 final
//         : public CPunchingShearResistanceEqn_CSA<CCSA04Equation<6020>> { ... };

#include "equations/common/ConcreteVariables.h"
#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"
#include "framework/equations/SubEquation.h"
#include "framework/units/Quantity.h"

#include <cmath>
#include <vector>

// (a) (1 + 2/βc)·k·λ·φc·√f'c, (b) (αs·d/bo + k)·λ·φc·√f'c or (c) k·λ·φc·√f'c.
template <class TBase>
class CPunchingShearResistanceEqn_CSA : public TBase {
public:
    enum class EForm { COLUMN_SHAPE, PERIMETER, PLAIN };
    struct TForm {
        EForm form;
        double constant;
        const char* number;  // "(a)"
        const char* formula; // the form's operands (βc; or αs, d, bo), λ, φc, f'c, vc
    };

    CString GetEquationNumber() const override { return m_form.number; }
    CString GetFormulaText() const override
    {
        using ERole = typename TBase::ERole;
        std::vector<CString> operands;
        if (m_form.form == EForm::COLUMN_SHAPE)
            operands = {this->F4(m_betaC)};
        else if (m_form.form == EForm::PERIMETER)
            operands = {this->F4(m_alphaS), this->Q(m_d, ERole::DEPTH), this->Q(m_bo, ERole::DEPTH)};
        for (const CString& operand :
             {this->F4(m_lambda), this->F4(m_phiC), this->F4(m_fcMPa) + " MPa", this->F4(m_vc) + " MPa"})
            operands.push_back(operand);
        return FillFormula(m_form.formula, operands);
    }
    double Compute() override
    {
        const double rootFc = m_lambda * m_phiC * std::sqrt(m_fcMPa);
        switch (m_form.form) {
        case EForm::COLUMN_SHAPE:
            return m_vc = (1.0 + 2.0 / m_betaC) * m_form.constant * rootFc;
        case EForm::PERIMETER:
            return m_vc = (m_alphaS * m_d / m_bo + m_form.constant) * rootFc;
        case EForm::PLAIN:
            break;
        }
        return m_vc = m_form.constant * rootFc;
    }

protected:
    explicit CPunchingShearResistanceEqn_CSA(const TForm& form) : m_form(form)
    {
        this->DeclareCells({
            {m_vc, VAR_VC_STRESS_MPA, CELL_PUBLISHED},
            {m_lambda, VAR_LAMBDA_DENSITY, CELL_REQUIRED_INPUT},
            {m_phiC, VAR_PHI_CONCRETE, CELL_REQUIRED_INPUT},
            {m_fcMPa, VAR_FC_MPA, CELL_REQUIRED_INPUT},
        });
        if (form.form == EForm::COLUMN_SHAPE)
            this->DeclareCells({{m_betaC, VAR_BETA, CELL_REQUIRED_INPUT}});
        if (form.form == EForm::PERIMETER) {
            this->DeclareCells({
                {m_alphaS, VAR_ALPHA_S, CELL_REQUIRED_INPUT},
                {m_d, VAR_D, CELL_REQUIRED_INPUT},
                {m_bo, VAR_BO, CELL_REQUIRED_INPUT},
            });
        }
    }

private:
    const TForm m_form;
    CGuardedDouble m_vc, m_lambda, m_phiC, m_fcMPa, m_betaC, m_alphaS, m_d, m_bo;
};

// The least of (a), (b) and (c), a tie going to the later formula, in MPa and in psi; αs from the
// column location by the location's sub-equation.
template <class TBase, class TLocation, class TA, class TB, class TC>
class CPunchingShearControllingValueEqn_CSA : public TBase {
public:
    double Compute() override
    {
        using ERole = typename TBase::ERole;
        this->AddNote("b\xBBo = " + this->Q(m_bo, ERole::DEPTH) + "    (perimeter of critical section)");
        this->AddNote("\xA7" "b\xBB" "c = " + this->F4(m_betaC) + "    (column width ratio)");
        this->ShowEach({m_locationEqn, m_a, m_b, m_c});
        const double va = m_a->GetValue();
        const double vb = m_b->GetValue();
        const double vc = m_c->GetValue();
        m_vcMPa = va < vb && va < vc ? va : (vb < vc ? vb : vc);
        this->SetFormulaText("v\xBB" "c~M~P~a = " + this->F4(m_vcMPa) + " MPa");
        m_vr = m_vcMPa / kMPaPerPsi;
        return 0.0;
    }

protected:
    CPunchingShearControllingValueEqn_CSA()
    {
        static constexpr double kColumnLocations[] = {0.0, 1.0, 2.0};
        this->DeclareCells({
            {m_vr, VAR_PHI_VN_STRESS, CELL_PUBLISHED},
            {m_vcMPa, VAR_VC_STRESS_MPA, CELL_BOUND | CELL_PUBLISHED},
            {m_alphaS, VAR_ALPHA_S, CELL_BOUND},
            {m_bo, VAR_BO, CELL_REQUIRED_INPUT},
            {m_betaC, VAR_BETA, CELL_REQUIRED_INPUT},
            {m_location, VAR_COLUMN_LOCATION, CELL_REQUIRED_INPUT, kColumnLocations},
            {m_lambda, VAR_LAMBDA_DENSITY, CELL_INPUT},
            {m_phiC, VAR_PHI_CONCRETE, CELL_INPUT},
            {m_fcMPa, VAR_FC_MPA, CELL_REQUIRED_INPUT},
            {m_d, VAR_D, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_vr, m_vcMPa, m_alphaS, m_bo, m_betaC, m_location, m_lambda, m_phiC, m_fcMPa, m_d;
    CSubEquation<TLocation> m_locationEqn;
    CSubEquation<TA> m_a;
    CSubEquation<TB> m_b;
    CSubEquation<TC> m_c;
};
