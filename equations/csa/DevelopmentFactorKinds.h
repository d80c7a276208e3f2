#pragma once
// The development terms both CSA editions share, as kinds over an edition's base: the factors
// k1 (bar location), k2 (coating) and k4 (bar size) of 12.2.4 and the two forms of 12.2.2,
// ld = 1.15·k1·k2·k3·k4/divisor·(fy/√f'c)·Ab with fy and f'c in MPa, lengths in inches:
//     class C12_2_4k4Eqn_CSA04 final : public CBarSizeFactorEqn_CSA<CCSA04Equation<6079>> {};

#include "equations/common/ConcreteVariables.h"
#include "equations/csa/DevelopmentFlags.h"
#include "equations/csa/SIInputs.h"
#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"
#include "framework/util/Numbers.h"

#include <cmath>
#include <limits>
#include <vector>

// k1 = 1.3 for horizontal bars with more than 300 mm of fresh concrete cast below them, else 1.0;
// the depth below is printed in inches whatever the units.
template <class TBase>
class CBarLocationFactorEqn_CSA : public TBase {
public:
    double Compute() override
    {
        if (m_horizontal == 0.0) {
            m_k1 = 1.0;
            this->SetQualifier("(bars are not horizontal)");
        } else {
            this->RequireInput(m_castBelow);
            const bool deep = m_castBelow > MillimetresInInches(300.0);
            m_k1 = deep ? 1.3 : 1.0;
            this->SetQualifier(FormatString(deep ? "(more than 300 mm cast below - %0.2lf inches)"
                                                 : "(300 mm or less cast below - %0.2lf inches)",
                                            static_cast<double>(m_castBelow)));
        }
        this->SetFormulaText("k\xBB" "1 = " + this->F4(m_k1));
        return 0.0;
    }

protected:
    CBarLocationFactorEqn_CSA()
    {
        this->DeclareCells({
            {m_k1, VAR_PSI_T, CELL_PUBLISHED},
            {m_castBelow, VAR_CAST_BELOW_DEPTH, CELL_INPUT},
            {m_horizontal, VAR_HORIZONTAL_BARS, CELL_INPUT, kNoOrYes},
        });
    }

private:
    CGuardedDouble m_k1, m_castBelow, m_horizontal;
};

// k2 = 1.0 for uncoated bars, 1.2 for coated hooked bars, and for coated straight bars 1.5 with
// cover under 3·db or clear spacing under 6·db, else 1.2. The notes keep the plain ">=" of their
// relation; a cover, spacing or diameter that is not a number leaves k2 undefined.
template <class TBase>
class CCoatingFactorEqn_CSA : public TBase {
public:
    struct TCoatedStraightQualifiers {
        const char* thinOrClose;
        const char* ample;
    };

    double Compute() override
    {
        using ERole = typename TBase::ERole;
        if (m_epoxy == 0.0) {
            m_k2 = 1.0;
            this->SetQualifier("(bars are not epoxy coated)");
        } else if (m_hooked != 0.0) {
            m_k2 = 1.2;
            this->SetQualifier("(hooked bars, epoxy coated)");
        } else {
            for (const CGuardedDouble* input : {&m_cover, &m_clearSpacing, &m_db})
                this->RequireInput(*input);
            const bool thinCover = 3.0 * m_db > m_cover;
            const bool closeBars = 6.0 * m_db > m_clearSpacing;
            this->AddNote("cover = " + this->Q(m_cover, ERole::COVER) + (thinCover ? "    <    " : "    >=    ") +
                          FillFormula("3*d\xBB" "b = 3*(%s) = %s",
                                      {this->Q(m_db, ERole::BAR_DIAMETER), this->Q(3.0 * m_db, ERole::COVER)}));
            this->AddNote("s\xBB" "c = " + this->Q(m_clearSpacing, ERole::BAR_SPACING) +
                          (closeBars ? "    <    " : "    >=    ") +
                          FillFormula("6*d\xBB" "b = 6*(%s) = %s",
                                      {this->Q(m_db, ERole::BAR_DIAMETER), this->Q(6.0 * m_db, ERole::COVER)}));
            if (std::isnan(m_cover + m_clearSpacing + m_db)) {
                m_k2 = std::numeric_limits<double>::quiet_NaN();
            } else {
                m_k2 = thinCover || closeBars ? 1.5 : 1.2;
                this->SetQualifier(thinCover || closeBars ? m_qualifiers.thinOrClose : m_qualifiers.ample);
            }
        }
        this->SetFormulaText("k\xBB" "2 = " + this->F4(m_k2));
        return std::isnan(m_k2) ? static_cast<double>(m_k2) : 0.0;
    }

protected:
    explicit CCoatingFactorEqn_CSA(const TCoatedStraightQualifiers& qualifiers) : m_qualifiers(qualifiers)
    {
        this->DeclareCells({
            {m_k2, VAR_PSI_E, CELL_PUBLISHED},
            {m_cover, VAR_COVER, CELL_INPUT},
            {m_clearSpacing, VAR_S_CLEAR, CELL_INPUT},
            {m_db, VAR_DB, CELL_INPUT},
            {m_epoxy, VAR_EPOXY_COATED, CELL_INPUT, kNoOrYes},
            {m_hooked, VAR_HOOKED, CELL_INPUT, kNoOrYes},
        });
    }

private:
    const TCoatedStraightQualifiers m_qualifiers;
    CGuardedDouble m_k2, m_cover, m_clearSpacing, m_db, m_epoxy, m_hooked;
};

// k4 = 0.8 for bars up to 20 mm (exactly 20 mm included), else 1.0
template <class TBase>
class CBarSizeFactorEqn_CSA : public TBase {
public:
    double Compute() override
    {
        const bool large = m_db > MillimetresInInches(20.0);
        m_k4 = large ? 1.0 : 0.8;
        this->SetQualifier(large ? "(bars are No. 25 or larger)" : "(bars are No. 20 or smaller)");
        this->SetFormulaText("k\xBB" "4 = " + this->F4(m_k4));
        return 0.0;
    }

protected:
    CBarSizeFactorEqn_CSA()
    {
        this->DeclareCells({
            {m_k4, VAR_PSI_S, CELL_PUBLISHED},
            {m_db, VAR_DB, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_k4, m_db;
};

// A form of 12.2.2: 1.15·k1·k2·k3·k4/divisor·(fy/√f'c)·Ab.
template <class TBase>
class CStraightDevelopmentFormEqn_CSA : public TBase {
protected:
    CStraightDevelopmentFormEqn_CSA()
    {
        this->DeclareCells({
            {m_ld, VAR_LD, CELL_PUBLISHED},
            {m_k1, VAR_PSI_T, CELL_REQUIRED_INPUT},
            {m_k2, VAR_PSI_E, CELL_REQUIRED_INPUT},
            {m_k3, VAR_LAMBDA, CELL_REQUIRED_INPUT},
            {m_k4, VAR_PSI_S, CELL_REQUIRED_INPUT},
            {m_fyMPa, VAR_FY_MPA, CELL_REQUIRED_INPUT},
            {m_fcMPa, VAR_FC_MPA, CELL_REQUIRED_INPUT},
            {m_ab, VAR_AB, CELL_REQUIRED_INPUT},
        });
    }

    // 1.15·k1·k2·k3·k4/divisor·(fy/√f'c)·Ab
    double Length(double divisor) const
    {
        return 1.15 * (m_k1 * m_k2 * m_k3 * m_k4) / divisor * (m_fyMPa / std::sqrt(FcForRootAtMost8MPa(m_fcMPa))) * m_ab;
    }
    // The line of a template whose operands are k1 to k4, the divisor's (shown), fy, f'c, Ab, ld.
    CString Line(const char* formula, std::initializer_list<CString> divisor) const
    {
        using ERole = typename TBase::ERole;
        std::vector<CString> operands{this->F4(m_k1), this->F4(m_k2), this->F4(m_k3), this->F4(m_k4)};
        operands.insert(operands.end(), divisor);
        for (const CString& operand : {this->F4(m_fyMPa) + " MPa", this->F4(FcForRootAtMost8MPa(m_fcMPa)) + " MPa",
                                       this->Q(m_ab, ERole::BAR_AREA), this->Q(m_ld, ERole::BAR_LENGTH)})
            operands.push_back(operand);
        return FillFormula(formula, operands);
    }

    CGuardedDouble m_ld, m_k1, m_k2, m_k3, m_k4, m_fyMPa, m_fcMPa, m_ab;
};

// ld with dcs + Ktr taken as 2.5·db
template <class TBase>
class CStraightDevelopmentLimitedEqn_CSA : public CStraightDevelopmentFormEqn_CSA<TBase> {
public:
    CString GetFormulaText() const override
    {
        using ERole = typename TBase::ERole;
        return this->Line("l\xBB" "d=1.15*{{k\xBB" "1*k\xBB" "2*k\xBB" "3*k\xBB" "4}\xF7{2.5*d\xBB" "b}}*"
                          "{f\xBBy~M~P~a\xF7\xA5" "f'\xBB" "c~M~P~a}*A\xBB" "b = "
                          "1.15*{{(%s)*(%s)*(%s)*(%s)}\xF7{2.5*(%s)}}*{(%s)\xF7\xA5(%s)}*(%s) = %s",
                          {this->Q(m_db, ERole::BAR_DIAMETER)});
    }
    CString GetQualifier() const override { return "(term 'c plus Ktr' limited to 2.5d\xBB" "b)"; }
    double Compute() override { return this->m_ld = this->Length(2.5 * m_db); }

protected:
    CStraightDevelopmentLimitedEqn_CSA() { this->DeclareCells({{m_db, VAR_DB, CELL_REQUIRED_INPUT}}); }

private:
    CGuardedDouble m_db;
};

// ld with dcs + Ktr
template <class TBase>
class CStraightDevelopmentNormalEqn_CSA : public CStraightDevelopmentFormEqn_CSA<TBase> {
public:
    CString GetFormulaText() const override
    {
        using ERole = typename TBase::ERole;
        return this->Line("l\xBB" "d=1.15*{{k\xBB" "1*k\xBB" "2*k\xBB" "3*k\xBB" "4}\xF7{d\xBB" "c\xBBs+K\xBBt\xBBr}}*"
                          "{f\xBBy~M~P~a\xF7\xA5" "f'\xBB" "c~M~P~a}*A\xBB" "b = "
                          "1.15*{{(%s)*(%s)*(%s)*(%s)}\xF7{(%s)+(%s)}}*{(%s)\xF7\xA5(%s)}*(%s) = %s",
                          {this->Q(m_dcs, ERole::BAR_SPACING), this->F4(m_ktr)});
    }
    double Compute() override { return this->m_ld = this->Length(m_dcs + m_ktr); }

protected:
    CStraightDevelopmentNormalEqn_CSA()
    {
        this->DeclareCells({
            {m_dcs, VAR_DCS, CELL_REQUIRED_INPUT},
            {m_ktr, VAR_KTR, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_dcs, m_ktr;
};
