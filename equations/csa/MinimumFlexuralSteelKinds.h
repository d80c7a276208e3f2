#pragma once
// The least flexural reinforcement both CSA editions share, as kinds over an edition's base:
// 0.2·√f'c/fy·h per length of 10.5.1.2, f'c and fy in MPa, and the check of the steel provided
// against it (or against 0.002·Ag of a slab or footing), waived by 10.5.1.3 where Mr is at least
// (4/3)·Mf.

#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/ConcreteVariables.h"
#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"
#include "framework/equations/SubEquation.h"
#include "framework/units/Quantity.h"

#include <cmath>

// As,min = 0.2·√f'c/fy·h per length of a flexural member; f'c and fy are held in psi and taken
// in MPa, as the clause's constant asks.
template <class TBase>
class CMinFlexuralReinfPerLengthEqn_CSA : public TBase {
public:
    CString GetFormulaText() const override
    {
        using ERole = typename TBase::ERole;
        return FillFormula("A\xBBs\xBB_\xBBm\xBBi\xBBn~p~l={{0.2*sqrt(f'\xBB" "c)}\xF7" "f\xBBy}*h = "
                           "{{0.2*\xA5((%s))}\xF7(%s)}*(%s) = %s",
                           {this->Q(m_fc, ERole::STRESS), this->Q(m_fy, ERole::STRESS), this->Q(m_h, ERole::DEPTH),
                            this->Q(m_asMin, ERole::BAR_AREA_PER_LENGTH)});
    }
    double Compute() override { return m_asMin = 0.2 * std::sqrt(PsiToMPa(m_fc)) / PsiToMPa(m_fy) * m_h; }

protected:
    CMinFlexuralReinfPerLengthEqn_CSA()
    {
        this->DeclareCells({
            {m_asMin, VAR_AS_MIN_PER_LENGTH, CELL_PUBLISHED},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
            {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
            {m_h, VAR_H_OVERALL, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_asMin, m_fc, m_fy, m_h;
};

// As per length against its minimum, waived where Mr is at least (4/3)·Mf: the minimum of a slab
// or footing (302 set) or of a flexural member, each worked and shown by its sub-equation.
template <class TBase, class TSlabMinimum, class TFlexuralMinimum>
class CMinFlexuralReinfCheckEqn_CSA : public TBase {
public:
    // Mr and Mf decide the waiver; the rest is needed only where the check is made.
    double Compute() override
    {
        using ERole = typename TBase::ERole;
        const double fourThirdsMf = kFourThirds * m_mf;
        const bool waived = m_mr >= fourThirdsMf;
        this->AddNote(ComparisonText("M\xBBr~p~l = " + this->Q(m_mr, ERole::MOMENT_PER_LENGTH), EComparisonSense::AT_LEAST,
                                     waived,
                                     FillFormula("{{4\xF7" "3}*M\xBB" "f~p~l} = {{4\xF7" "3}*(%s)} = %s",
                                                 {this->Q(m_mf, ERole::MOMENT_PER_LENGTH),
                                                  this->Q(fourThirdsMf, ERole::MOMENT_PER_LENGTH)})));
        if (waived) {
            m_asMin = 0.0;
            this->SetFormulaText(m_waiverText);
            this->ConcludeCheck(true, {m_mr, m_mf});
            return 0.0;
        }
        this->RequireInput(m_as);
        this->RequireInput(m_slabOrFooting);
        CEquation* const minimum = m_slabOrFooting != 0.0 ? static_cast<CEquation*>(m_slabEqn) : m_flexuralEqn;
        this->CalculateSubEquation(minimum, true);
        m_asMin = minimum->GetValue();
        const bool passed = this->ConcludeCheck(m_as >= m_asMin, {m_as, m_asMin});
        this->SetFormulaText(ComparisonText("A\xBBs~p~l = " + this->Q(m_as, ERole::BAR_AREA_PER_LENGTH),
                                            EComparisonSense::AT_LEAST, passed,
                                            "A\xBBs\xBB_\xBBm\xBBi\xBBn~p~l = " +
                                                this->Q(m_asMin, ERole::BAR_AREA_PER_LENGTH)));
        return 0.0;
    }

protected:
    explicit CMinFlexuralReinfCheckEqn_CSA(const char* waiverText) : m_waiverText(waiverText)
    {
        static constexpr double kSlabOrFlexural[] = {0.0, 1.0};
        this->DeclareCells({
            {m_asMin, VAR_AS_MIN_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
            {m_mr, VAR_PHI_MN_PER_LENGTH, CELL_REQUIRED_INPUT},
            {m_as, VAR_AS_PER_LENGTH, CELL_INPUT},
            {m_mf, VAR_MU_PER_LENGTH, CELL_REQUIRED_INPUT},
            {m_slabOrFooting, VAR_SLAB_OR_FOOTING, CELL_INPUT, kSlabOrFlexural},
            {m_ag, VAR_AG_PER_LENGTH, CELL_INPUT},
            {m_fc, VAR_FC, CELL_INPUT},
            {m_fy, VAR_FY, CELL_INPUT},
            {m_h, VAR_H_OVERALL, CELL_INPUT},
            {m_slabMinimum, VAR_AS_MIN_SLAB_PER_LENGTH, CELL_BOUND},
        });
    }

private:
    const char* const m_waiverText;
    CGuardedDouble m_asMin, m_mr, m_as, m_mf, m_slabOrFooting, m_ag, m_fc, m_fy, m_h, m_slabMinimum;
    CSubEquation<TSlabMinimum> m_slabEqn;
    CSubEquation<TFlexuralMinimum> m_flexuralEqn;
};
