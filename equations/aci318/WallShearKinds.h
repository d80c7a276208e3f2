#pragma once
// The in-plane shear of walls that every ACI 318 edition shows alike, as kinds over an edition's
// equation base: d = 0.8·lw, the upper limit φ·10·√f'c·h·d and its comparison, Vs of the
// horizontal bars, αc, the upper limit 8·Acv·√f'c of special walls and the comparison of Vn
// with such a limit.

#include "equations/common/ConcreteVariables.h"
#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"
#include "framework/equations/SubEquation.h"

#include <cmath>
#include <span>

// d = 0.8·lw
template <class TBase>
class CWallEffectiveDepthEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("d=0.8*l\xBBw = 0.8*(%s) = %s", {this->Q(m_lw, ERole::MEMBER_LENGTH), this->Q(m_d, ERole::DEPTH)});
    }
    CString GetQualifier() const override { return CString(); }
    double Compute() override { return m_d = 0.8 * m_lw; }

protected:
    CWallEffectiveDepthEqn()
    {
        this->DeclareCells({
            {m_d, VAR_D, CELL_PUBLISHED},
            {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_d, m_lw;
};

// φVn,max = φv·10·√f'c·h·d
template <class TBase>
class CWallShearLimitValueEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("\xA7" "fV\xBBn\xBB_\xBBm\xBB" "a\xBBx=\xA7" "f~v*10*\xA5" "F'\xBB" "c*h*d = (%s)*10*\xA5(%s)*(%s)*(%s) = %s",
                           {this->F4(m_phi), this->Q(m_fc, ERole::STRESS), this->Q(m_h, ERole::DEPTH), this->Q(m_d, ERole::DEPTH),
                            this->Q(m_limit, ERole::SHEAR_FORCE)});
    }
    CString GetQualifier() const override { return CString(); }
    double Compute() override { return m_limit = m_phi * 10.0 * std::sqrt(m_fc) * m_h * m_d; }

protected:
    CWallShearLimitValueEqn()
    {
        this->DeclareCells({
            {m_limit, VAR_PHI_VN_MAX, CELL_PUBLISHED},
            {m_phi, VAR_PHI_V, CELL_REQUIRED_INPUT},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
            {m_h, VAR_H, CELL_REQUIRED_INPUT},
            {m_d, VAR_D, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_limit, m_phi, m_fc, m_h, m_d;
};

// φVn limited to φVn,max, which its sub-equation shows; the φVn published is the limited one.
template <class TBase, class TLimitValue>
class CWallShearUpperLimitEqn : public TBase {
public:
    struct TQualifiers {
        const char* controlled;
        const char* didNotControl;
    };

    double Compute() override
    {
        this->CalculateSubEquation(m_limitValue, true);
        if (m_phiVn > m_limit) {
            this->SetQualifier(m_qualifiers.controlled);
            this->TakeValue(m_phiVn, m_limit);
        } else {
            this->SetQualifier(m_qualifiers.didNotControl);
        }
        return 0.0;
    }

protected:
    explicit CWallShearUpperLimitEqn(const TQualifiers& qualifiers) : m_qualifiers(qualifiers)
    {
        this->DeclareCells({
            {m_limit, VAR_PHI_VN_MAX, CELL_BOUND},
            {m_phiVn, VAR_PHI_VN, CELL_REQUIRED_INPUT | CELL_PUBLISHED},
            {m_phi, VAR_PHI_V, CELL_INPUT},
            {m_fc, VAR_FC, CELL_INPUT},
            {m_h, VAR_H, CELL_INPUT},
            {m_d, VAR_D, CELL_INPUT},
        });
    }

private:
    const TQualifiers m_qualifiers;
    CGuardedDouble m_limit, m_phiVn, m_phi, m_fc, m_h, m_d;
    CSubEquation<TLimitValue> m_limitValue;
};

// Vs = Av·fy·d/s2 of the horizontal bars; the edition names the yield strength's variable.
template <class TBase>
class CWallSteelShearEqn : public TBase {
public:
    using ERole = typename TBase::ERole;
    struct TSteel {
        int fyId;
        const char* formula; // Av, fy, d, s2, Vs
    };

    CString GetFormulaText() const override
    {
        return FillFormula(m_steel.formula, {this->Q(m_av, ERole::BAR_AREA), this->Q(m_fy, ERole::STRESS), this->Q(m_d, ERole::DEPTH),
                                             this->Q(m_s2, ERole::BAR_SPACING), this->Q(m_vs, ERole::SHEAR_FORCE)});
    }
    CString GetQualifier() const override { return CString(); }
    double Compute() override { return m_vs = m_av * m_fy * m_d / m_s2; }

protected:
    explicit CWallSteelShearEqn(const TSteel& steel) : m_steel(steel)
    {
        this->DeclareCells({
            {m_vs, VAR_VS, CELL_PUBLISHED},
            {m_av, VAR_AV, CELL_REQUIRED_INPUT},
            {m_fy, steel.fyId, CELL_REQUIRED_INPUT},
            {m_d, VAR_D, CELL_REQUIRED_INPUT},
            {m_s2, VAR_S2, CELL_REQUIRED_INPUT},
        });
    }

private:
    const TSteel m_steel;
    CGuardedDouble m_vs, m_av, m_fy, m_d, m_s2;
};

// αc: 3.0 up to hw/lw 1.5, 2.0 from 2.0, straight between; published, the value is 0.0. The
// edition says how the wall length is taken (a length of 0 leaves αc unset).
template <class TBase>
class CAlphacEqn : public TBase {
public:
    double Compute() override
    {
        if (m_lw == 0.0)
            return 0.0;
        const double ratio = m_hw / m_lw;
        if (ratio <= 1.5)
            m_alphaC = 3.0;
        else if (ratio >= 2.0)
            m_alphaC = 2.0;
        else
            m_alphaC = 2.0 + 2.0 * (2.0 - ratio);
        return 0.0;
    }

protected:
    explicit CAlphacEqn(unsigned lengthRoles)
    {
        this->DeclareCells({
            {m_alphaC, VAR_ALPHA_C, CELL_BOUND | CELL_PUBLISHED},
            {m_lw, VAR_LW, lengthRoles},
            {m_hw, VAR_HW, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_alphaC, m_lw, m_hw;
};

// Vn,max = 8·Acv·√f'c
template <class TBase>
class CEightAcvRootFcEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("V\xBBn\xBB_\xBBm\xBB" "a\xBBx~2=8*A\xBB" "c\xBBv*\xA5" "F'\xBB" "c = 8*(%s)*\xA5(%s) = %s",
                           {this->Q(m_acv, ERole::AREA), this->Q(m_fc, ERole::STRESS), this->Q(m_limit, ERole::SHEAR_FORCE)});
    }
    CString GetQualifier() const override { return CString(); }
    double Compute() override { return m_limit = 8.0 * m_acv * std::sqrt(m_fc); }

protected:
    CEightAcvRootFcEqn()
    {
        this->DeclareCells({
            {m_limit, VAR_VN_MAX2, CELL_PUBLISHED},
            {m_acv, VAR_ACV, CELL_REQUIRED_INPUT},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_limit, m_acv, m_fc;
};

// Vn against an upper limit of a special wall, the clause named in the qualifier; the Vn of a
// special wall is limited. Where the wall is not special an edition may say that the limit was
// not applied rather than that it controlled.
template <class TBase>
class CNominalShearLimitKind : public TBase {
protected:
    enum class EOrdinaryWall { SAY_CONTROLLED, SAY_NOT_APPLIED };

    void CompareWithLimit(CGuardedDouble& vn, const CGuardedDouble& limit, double specialWall, const char* clause,
                          EOrdinaryWall ordinary = EOrdinaryWall::SAY_CONTROLLED)
    {
        if (specialWall == 0.0 && ordinary == EOrdinaryWall::SAY_NOT_APPLIED) {
            this->SetQualifier("(limit of ACI " + CString(clause) + " not applied)");
        } else if (vn > limit) {
            this->SetQualifier("(limit of ACI " + CString(clause) + " controlled)");
            if (specialWall != 0.0)
                this->TakeValue(vn, limit);
        } else {
            this->SetQualifier("(upper limit of ACI " + CString(clause) + ", did not control)");
        }
    }
};

// c against c_limit: special boundary elements are required from c_limit on, and the check
// passes only where they are provided; below c_limit they are not required. The edition gives the
// values the provided flag may take (any, where only 0.0 means not provided).
template <class TBase>
class CSBENeedCheckEqn : public TBase {
public:
    double Compute() override
    {
        if (m_c >= m_cLimit) {
            m_required = 1.0;
            this->RequireInput(m_provided);
            this->SetFormulaText("c >= c\xBBl\xBBi\xBBm\xBBi\xBBt.  Special boundary elements are required");
            this->ConcludeCheck(m_provided != 0.0, {m_c, m_cLimit});
            return 0.0;
        }
        m_required = 0.0;
        this->SetFormulaText("c < c\xBBl\xBBi\xBBm\xBBi\xBBt.  Special boundary elements are not required");
        this->ConcludeCheck(true, {m_c, m_cLimit});
        return 0.0;
    }

protected:
    explicit CSBENeedCheckEqn(std::span<const double> providedValues)
    {
        this->DeclareCells({
            {m_required, VAR_SBE_REQUIRED, CELL_BOUND | CELL_PUBLISHED},
            {m_c, VAR_C_NA, CELL_REQUIRED_INPUT},
            {m_cLimit, VAR_C_LIMIT, CELL_REQUIRED_INPUT},
            {m_provided, VAR_SBE_PROVIDED, CELL_INPUT, providedValues},
        });
    }

private:
    CGuardedDouble m_required, m_c, m_cLimit, m_provided;
};
