#pragma once
// The concrete strength of a wall in in-plane shear that the editions share, as kinds over an
// edition's equation base: Vc by the axial expression 3.3·λ·√f'c·h·d + Nu·d/(4·lw) and by the
// moment expression at the critical section (with λ, as ACI 318-08 and -14 write them), the
// denominator Mu/Vu − lw/2 of the moment expression, the moment expression where that
// denominator is not negative, and the lesser of the two expressions.

#include "equations/common/ConcreteVariables.h"
#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"
#include "framework/equations/SubEquation.h"

#include <cmath>
#include <limits>

// Vc = 3.3·λ·√f'c·h·d + Nu·d/(4·lw); a missing Nu is no axial force. The edition numbers it.
template <class TBase>
class CWallShearByAxialEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("V\xBB" "c=3.3*\xA7l*\xA5" "F'\xBB" "c*h*d+{{N\xBBu*d}\xF7{4*l\xBBw}} = "
                           "3.3*(%s)*\xA5(%s)*(%s)*(%s)+{{(%s)*(%s)}\xF7{4*(%s)}} = %s",
                           {this->F4(m_lambda), this->Q(m_fc, ERole::STRESS), this->Q(m_h, ERole::DEPTH), this->Q(m_d, ERole::DEPTH),
                            this->Q(m_nu, ERole::AXIAL_FORCE), this->Q(m_d, ERole::DEPTH), this->Q(m_lw, ERole::MEMBER_LENGTH),
                            this->Q(m_vc, ERole::SHEAR_FORCE)});
    }
    CString GetQualifier() const override { return CString(); }
    CString GetEquationNumber() const override { return m_number; }
    double Compute() override { return m_vc = 3.3 * m_lambda * std::sqrt(m_fc) * m_h * m_d + m_nu * m_d / (4.0 * m_lw); }

protected:
    explicit CWallShearByAxialEqn(const char* number) : m_number(number)
    {
        this->DeclareCells({
            {m_vc, VAR_VC, CELL_PUBLISHED},
            {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
            {m_h, VAR_H, CELL_REQUIRED_INPUT},
            {m_nu, VAR_NU, CELL_INPUT},
            {m_d, VAR_D, CELL_REQUIRED_INPUT},
            {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
        });
    }

private:
    const char* const m_number;
    CGuardedDouble m_vc, m_lambda, m_fc, m_h, m_nu, m_d, m_lw;
};

// Vc = [0.6·λ·√f'c + lw·(1.25·λ·√f'c + 0.2·Nu/(lw·h))/(Mu/Vu − lw/2)]·h·d at the critical
// section; the denominator is not tested here (its chooser does that). The edition numbers it.
template <class TBase>
class CWallShearByMomentEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("V\xBB" "c=[0.6*\xA7l*\xA5" "F'\xBB" "c+{{l\xBBw*(1.25*\xA7l*\xA5" "F'\xBB" "c+0.2*{N\xBBu\xF7{l\xBBw*h}})}\xF7"
                           "{{M\xBBu~c\xF7V\xBBu~c}-{l\xBBw\xF7" "2}}}]*h*d = [0.6*(%s)*\xA5(%s)+{{(%s)*[1.25*(%s)*\xA5(%s)+0.2*{(%s)\xF7"
                           "{(%s)*(%s)}}]}\xF7{{(%s)\xF7(%s)}-{(%s)\xF7" "2}}}]*(%s)*(%s) = %s",
                           {this->F4(m_lambda), this->Q(m_fc, ERole::STRESS), this->Q(m_lw, ERole::MEMBER_LENGTH), this->F4(m_lambda),
                            this->Q(m_fc, ERole::STRESS), this->Q(m_nu, ERole::AXIAL_FORCE), this->Q(m_lw, ERole::MEMBER_LENGTH),
                            this->Q(m_h, ERole::DEPTH), this->Q(m_mu, ERole::MOMENT), this->Q(m_vu, ERole::SHEAR_FORCE),
                            this->Q(m_lw, ERole::MEMBER_LENGTH), this->Q(m_h, ERole::DEPTH), this->Q(m_d, ERole::DEPTH),
                            this->Q(m_vc, ERole::SHEAR_FORCE)});
    }
    CString GetQualifier() const override { return CString(); }
    CString GetEquationNumber() const override { return m_number; }
    double Compute() override
    {
        const double rootFc = m_lambda * std::sqrt(m_fc);
        const double lengthTerm = m_lw * (1.25 * rootFc + 0.2 * m_nu / (m_lw * m_h)) / (m_mu / m_vu - m_lw / 2.0);
        return m_vc = (0.6 * rootFc + lengthTerm) * m_h * m_d;
    }

protected:
    explicit CWallShearByMomentEqn(const char* number) : m_number(number)
    {
        this->DeclareCells({
            {m_vc, VAR_VC, CELL_PUBLISHED},
            {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
            {m_nu, VAR_NU, CELL_INPUT},
            {m_mu, VAR_MU_CRITICAL, CELL_REQUIRED_INPUT},
            {m_vu, VAR_VU_CRITICAL, CELL_REQUIRED_INPUT},
            {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
            {m_h, VAR_H, CELL_REQUIRED_INPUT},
            {m_d, VAR_D, CELL_REQUIRED_INPUT},
        });
    }

private:
    const char* const m_number;
    CGuardedDouble m_vc, m_lambda, m_fc, m_nu, m_mu, m_vu, m_lw, m_h, m_d;
};

// Mu/Vu − lw/2, the denominator of the moment expression; shown only where it is negative, with
// the edition's number of that expression.
template <class TBase>
class CWallShearDenominatorEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("denom\xBB" "e\xBBq\xBBn\xBB_\xBB" "1\xBB" "1\xBB_\xBB" "3\xBB" "0={M\xBBu~c\xF7V\xBBu~c}-{l\xBBw\xF7" "2} = "
                           "{(%s)\xF7(%s)}-{(%s)\xF7" "2} = %s",
                           {this->Q(m_mu, ERole::MOMENT), this->Q(m_vu, ERole::SHEAR_FORCE), this->Q(m_lw, ERole::MEMBER_LENGTH),
                            this->Q(m_denominator, ERole::MEMBER_LENGTH)});
    }
    CString GetQualifier() const override { return "(less than zero, so eqn " + CString(m_number) + " does not apply)"; }
    CString GetEquationNumber() const override { return "(" + CString(m_number) + ")"; }
    double Compute() override { return m_denominator = m_mu / m_vu - m_lw * 0.5; }

protected:
    // number: the moment expression's, "11-30"
    explicit CWallShearDenominatorEqn(const char* number) : m_number(number)
    {
        this->DeclareCells({
            {m_denominator, VAR_EQN_11_30_DENOMINATOR, CELL_PUBLISHED},
            {m_mu, VAR_MU_CRITICAL, CELL_REQUIRED_INPUT},
            {m_vu, VAR_VU_CRITICAL, CELL_REQUIRED_INPUT},
            {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
        });
    }

private:
    const char* const m_number;
    CGuardedDouble m_denominator, m_mu, m_vu, m_lw;
};

// The moment expression (TFull) where its denominator (TDenominator) is not negative; else the
// largest double, so that the axial expression governs, and the denominator is shown. A
// denominator of 0.0, or one that is not a number, is not negative: the expression is worked
// out. An edition whose expressions take λ declares its cell after these.
template <class TBase, class TDenominator, class TFull>
class CWallShearByMomentChooserEqn : public TBase {
public:
    double Compute() override
    {
        if (this->GetSubEquationValue(m_denominatorEqn) < 0.0) {
            this->CalculateSubEquation(m_denominatorEqn, true);
            return std::numeric_limits<double>::max();
        }
        return this->ShowChosen(m_full, m_vc);
    }

protected:
    CWallShearByMomentChooserEqn()
    {
        this->DeclareCells({
            {m_denominator, VAR_EQN_11_30_DENOMINATOR, CELL_BOUND},
            {m_vc, VAR_VC, CELL_BOUND},
            {m_mu, VAR_MU_CRITICAL, CELL_REQUIRED_INPUT},
            {m_vu, VAR_VU_CRITICAL, CELL_REQUIRED_INPUT},
            {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
            {m_fc, VAR_FC, CELL_INPUT},
            {m_nu, VAR_NU, CELL_INPUT},
            {m_h, VAR_H, CELL_INPUT},
            {m_d, VAR_D, CELL_INPUT},
        });
    }

private:
    CGuardedDouble m_denominator, m_vc, m_mu, m_vu, m_lw, m_fc, m_nu, m_h, m_d;
    CSubEquation<TDenominator> m_denominatorEqn;
    CSubEquation<TFull> m_full;
};

// Vc, the lesser of the moment expression (TByMoment, its chooser) and the axial expression
// (TByAxial), both worked out unshown; equal values, or a moment expression that is not a
// number, take the axial one. The qualifier names the two as the edition numbers them. An
// edition whose expressions take λ declares its cell after these.
template <class TBase, class TByMoment, class TByAxial>
class CWallConcreteShearEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    double Compute() override
    {
        const double byMoment = this->GetSubEquationValue(m_byMoment);
        const double byAxial = this->GetSubEquationValue(m_byAxial);
        m_vc = byAxial > byMoment ? byMoment : byAxial;
        this->SetFormulaText("V\xBB" "c = " + this->Q(m_vc, ERole::SHEAR_FORCE));
        this->SetQualifier(m_qualifier);
        return m_vc;
    }

protected:
    explicit CWallConcreteShearEqn(const char* qualifier) : m_qualifier(qualifier)
    {
        this->DeclareCells({
            {m_vc, VAR_VC, CELL_BOUND | CELL_PUBLISHED},
            {m_denominator, VAR_EQN_11_30_DENOMINATOR, CELL_BOUND},
            {m_mu, VAR_MU_CRITICAL, CELL_INPUT},
            {m_vu, VAR_VU_CRITICAL, CELL_INPUT},
            {m_lw, VAR_LW, CELL_INPUT},
            {m_fc, VAR_FC, CELL_INPUT},
            {m_nu, VAR_NU, CELL_INPUT},
            {m_h, VAR_H, CELL_INPUT},
            {m_d, VAR_D, CELL_INPUT},
        });
    }

private:
    const char* const m_qualifier;
    CGuardedDouble m_vc, m_denominator, m_mu, m_vu, m_lw, m_fc, m_nu, m_h, m_d;
    CSubEquation<TByMoment> m_byMoment;
    CSubEquation<TByAxial> m_byAxial;
};
