#pragma once
// The greatest factored axial resistance of a column (10.10.4) both CSA editions share, as kinds
// over an edition's base: Pr,max = k·[α1·φc·f'c·(Ag − As) + φs·fy·Ast], k 0.80 tied and 0.85
// spiral, and the chooser by the kind of transverse reinforcement (299: 0 tied, 1 spiral).
// CSA A23.3-94 takes As as the steel; CSA A23.3-04 names the steel Ast.

#include "equations/common/ConcreteVariables.h"
#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"
#include "framework/equations/SubEquation.h"

template <class TBase>
class CGreatestAxialResistanceEqn_CSA : public TBase {
public:
    struct TShape {
        double factor;
        const char* formula; // α1, φc, f'c, Ag, As, φs, fy, the steel, Pr,max
        int steelId;          // VAR_AS where As is the steel too
    };

    CString GetFormulaText() const override
    {
        using ERole = typename TBase::ERole;
        return FillFormula(m_shape.formula, {this->F4(m_alpha1), this->F4(m_phiC), this->Q(m_fc, ERole::STRESS),
                                             this->Q(m_ag, ERole::AREA), this->Q(m_as, ERole::BAR_AREA), this->F4(m_phiS),
                                             this->Q(m_fy, ERole::STRESS), this->Q(Steel(), ERole::BAR_AREA),
                                             this->Q(m_prMax, ERole::AXIAL_FORCE)});
    }
    bool IsLongFormula() const override { return true; }
    bool FitsOnOneLine() const override { return false; }
    double Compute() override
    {
        return m_prMax = m_shape.factor * (m_alpha1 * m_phiC * m_fc * (m_ag - m_as) + m_phiS * m_fy * Steel());
    }

protected:
    explicit CGreatestAxialResistanceEqn_CSA(const TShape& shape) : m_shape(shape)
    {
        this->DeclareCells({
            {m_prMax, VAR_PHI_PN_MAX, CELL_PUBLISHED},
            {m_alpha1, VAR_ALPHA1, CELL_REQUIRED_INPUT},
            {m_phiC, VAR_PHI_CONCRETE, CELL_REQUIRED_INPUT},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
            {m_ag, VAR_AG, CELL_REQUIRED_INPUT},
            {m_as, VAR_AS, CELL_REQUIRED_INPUT},
            {m_phiS, VAR_PHI_STEEL, CELL_REQUIRED_INPUT},
            {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        });
        if (shape.steelId != VAR_AS)
            this->DeclareCells({{m_steel, shape.steelId, CELL_REQUIRED_INPUT}});
    }

private:
    double Steel() const { return m_shape.steelId != VAR_AS ? m_steel : m_as; }

    const TShape m_shape;
    CGuardedDouble m_prMax, m_alpha1, m_phiC, m_fc, m_ag, m_as, m_phiS, m_fy, m_steel;
};

// Pr,max of a tied (299 = 0) or spiral (299 = 1) column, shown; another kind works neither.
template <class TBase, class TTied, class TSpiral>
class CGreatestAxialResistanceChooserEqn_CSA : public TBase {
public:
    bool IsLongFormula() const override { return true; }
    bool FitsOnOneLine() const override { return false; }
    double Compute() override
    {
        if (m_kind == 0.0)
            this->CalculateSubEquation(m_tied, true);
        else if (m_kind == 1.0)
            this->CalculateSubEquation(m_spiral, true);
        return m_prMax;
    }

protected:
    // The steel's identifier, as the column classes take it.
    explicit CGreatestAxialResistanceChooserEqn_CSA(int steelId)
    {
        static constexpr double kTiedOrSpiral[] = {0.0, 1.0};
        this->DeclareCells({
            {m_kind, VAR_TRANSVERSE_KIND, CELL_REQUIRED_INPUT, kTiedOrSpiral},
            {m_alpha1, VAR_ALPHA1, CELL_INPUT},
            {m_phiC, VAR_PHI_CONCRETE, CELL_INPUT},
            {m_fc, VAR_FC, CELL_INPUT},
            {m_ag, VAR_AG, CELL_INPUT},
            {m_as, VAR_AS, CELL_INPUT},
            {m_phiS, VAR_PHI_STEEL, CELL_INPUT},
            {m_fy, VAR_FY, CELL_INPUT},
        });
        if (steelId != VAR_AS)
            this->DeclareCells({{m_steel, steelId, CELL_INPUT}});
        this->DeclareCells({{m_prMax, VAR_PHI_PN_MAX, CELL_BOUND | CELL_PUBLISHED}});
    }

private:
    CGuardedDouble m_kind, m_alpha1, m_phiC, m_fc, m_ag, m_as, m_phiS, m_fy, m_steel, m_prMax;
    CSubEquation<TTied> m_tied;
    CSubEquation<TSpiral> m_spiral;
};
