#pragma once
// The reinforcement ratios of a wall or slab section that every ACI 318 edition shows alike, as
// kinds over an edition's equation base: the shrinkage and temperature ratio provided, the
// ratio of bars at a spacing in two forms, and the least ratio of the distributed bars by bar
// size and grade. Each edition names the ratio's variable and writes its symbol.

#include "equations/common/ConcreteVariables.h"
#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"

// ρST,prov = AST/(t·sST)
template <class TBase>
class CShrinkageRatioProvidedEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("\xA7r\xBBS\xBBT\xBB_\xBBp\xBBr\xBBo\xBBv={A\xBBS\xBBT~s\xF7{t*s\xBBS\xBBT}} = {(%s)\xF7{(%s)*(%s)}} = %s",
                           {this->Q(m_area, ERole::TEMPERATURE_STEEL_AREA), this->Q(m_t, ERole::DEPTH),
                            this->Q(m_spacing, ERole::BAR_SPACING), this->F4(m_rho)});
    }
    CString GetQualifier() const override { return CString(); }
    double Compute() override { return m_rho = m_area / (m_t * m_spacing); }

protected:
    CShrinkageRatioProvidedEqn()
    {
        this->DeclareCells({
            {m_rho, VAR_RHO_ST_PROVIDED, CELL_PUBLISHED},
            {m_area, VAR_AST_ST, CELL_REQUIRED_INPUT},
            {m_t, VAR_T_ST, CELL_REQUIRED_INPUT},
            {m_spacing, VAR_S_ST, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_rho, m_area, m_t, m_spacing;
};

// ρ = (As,horz/shorz)/t of the horizontal bars
template <class TBase>
class CRatioWithinSpacingEqn : public TBase {
public:
    using ERole = typename TBase::ERole;
    struct TRatio {
        int rhoId;
        const char* formula; // As,horz, shorz, t, ρ
    };

    CString GetFormulaText() const override
    {
        return FillFormula(m_ratio.formula, {this->Q(m_area, ERole::BAR_AREA), this->Q(m_spacing, ERole::BAR_SPACING),
                                             this->Q(m_t, ERole::DEPTH), this->F4(m_rho)});
    }
    CString GetQualifier() const override { return CString(); }
    double Compute() override { return m_rho = m_area / m_spacing / m_t; }

protected:
    explicit CRatioWithinSpacingEqn(const TRatio& ratio) : m_ratio(ratio)
    {
        this->DeclareCells({
            {m_rho, ratio.rhoId, CELL_PUBLISHED},
            {m_area, VAR_AS_HORZ, CELL_REQUIRED_INPUT},
            {m_spacing, VAR_S_HORZ, CELL_REQUIRED_INPUT},
            {m_t, VAR_T_ST, CELL_REQUIRED_INPUT},
        });
    }

private:
    const TRatio m_ratio;
    CGuardedDouble m_rho, m_area, m_spacing, m_t;
};

// ρ = A/(s·twall) of the horizontal or the vertical bars
template <class TBase>
class CWallSteelRatioEqn : public TBase {
public:
    using ERole = typename TBase::ERole;
    struct TDirection {
        int rhoId;
        int areaId;
        int spacingId;
        const char* formula; // A, s, twall, ρ
    };

    CString GetFormulaText() const override
    {
        return FillFormula(m_direction.formula, {this->Q(m_area, ERole::BAR_AREA), this->Q(m_spacing, ERole::BAR_SPACING),
                                                 this->Q(m_t, ERole::SECTION_WIDTH), this->F4(m_rho)});
    }
    CString GetQualifier() const override { return CString(); }
    double Compute() override { return m_rho = m_area / (m_spacing * m_t); }

protected:
    explicit CWallSteelRatioEqn(const TDirection& direction) : m_direction(direction)
    {
        this->DeclareCells({
            {m_rho, direction.rhoId, CELL_PUBLISHED},
            {m_area, direction.areaId, CELL_REQUIRED_INPUT},
            {m_spacing, direction.spacingId, CELL_REQUIRED_INPUT},
            {m_t, VAR_T_WALL, CELL_REQUIRED_INPUT},
        });
    }

private:
    const TDirection m_direction;
    CGuardedDouble m_rho, m_area, m_spacing, m_t;
};

// The lower ratio needs bars of No. 5 (0.625 in) or smaller of Grade 60 or more; a value that is
// not a number takes the higher ratio.
inline bool TakesLowerWallRatio(double fy, double db)
{
    return fy >= 60000.0 && db <= 0.625;
}

// The least ratio of a wall's distributed bars in one direction: the lower ratio for small bars
// of Grade 60 or more, else the higher; the qualifier names the case.
template <class TBase>
class CWallMinimumRatioEqn : public TBase {
public:
    struct TLimits {
        int ratioId;
        int dbId;
        double lower;
        double higher;
        const char* label; // followed by the ratio
    };

    double Compute() override
    {
        if (TakesLowerWallRatio(m_fy, m_db)) {
            m_ratio = m_limits.lower;
            this->SetQualifier("(bars No. 5 or less, not less than 60 ksi)");
        } else {
            m_ratio = m_limits.higher;
            this->SetQualifier("(bars larger than No. 5, or less than 60 ksi)");
        }
        this->SetFormulaText(m_limits.label + this->F4(m_ratio));
        return m_ratio;
    }

protected:
    explicit CWallMinimumRatioEqn(const TLimits& limits) : m_limits(limits)
    {
        this->DeclareCells({
            {m_ratio, limits.ratioId, CELL_BOUND | CELL_PUBLISHED},
            {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
            {m_db, limits.dbId, CELL_REQUIRED_INPUT},
        });
    }

private:
    const TLimits m_limits;
    CGuardedDouble m_ratio, m_fy, m_db;
};
