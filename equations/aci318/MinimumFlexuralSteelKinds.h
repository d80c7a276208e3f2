#pragma once
// The least flexural steel per length of wall that every ACI 318 edition shares, as kinds over
// an edition's equation base: 3·√f'c/fy·d, and the check of As against the greater of it and
// 200·d/fy, waived where φMn is at least (4/3)·Mu.

#include "equations/aci318/ACI14FormulaSteps.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/ConcreteVariables.h"
#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"
#include "framework/equations/SubEquation.h"

#include <cmath>

// As,min = 3·√f'c/fy·d per length of wall
template <class TBase>
class CRootFcMinimumSteelPerLengthEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula("A\xBBs\xBB_\xBBm\xBBi\xBBn~p~l={{3*sqrt(F'\xBB" "c)}\xF7" "f\xBBy}*d = {{3*\xA5((%s))}\xF7(%s)}*(%s) = %s",
                           {this->Q(m_fc, ERole::STRESS), this->Q(m_fy, ERole::STRESS), this->Q(m_d, ERole::DEPTH),
                            this->Q(m_asMin, ERole::BAR_AREA_PER_LENGTH)});
    }
    double Compute() override { return m_asMin = m_d * 3.0 * std::sqrt(m_fc) / m_fy; }

protected:
    CRootFcMinimumSteelPerLengthEqn()
    {
        this->DeclareCells({
            {m_asMin, VAR_AS_MIN_PER_LENGTH, CELL_PUBLISHED},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
            {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
            {m_d, VAR_D, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_asMin, m_fc, m_fy, m_d;
};

// As per length against the greater of the root-f'c minimum (TRootFc) and 200·d/fy, waived
// where φMn is at least (4/3)·Mu with the edition's waiver line.
template <class TBase, class TRootFc>
class CMinFlexuralReinfCheckEqn : public TBase {
public:
    double Compute() override
    {
        using ERole = typename TBase::ERole;
        const bool waived = IsPhiMnAtLeastFourThirdsMu(*this);
        this->AddNote(FourThirdsMuWaiverText(*this, waived));
        if (waived) {
            m_asMin = 0.0;
            this->SetFormulaText(m_waiver);
            this->ConcludeCheck(true, {m_phiMn, m_mu});
            return 0.0;
        }
        this->RequireInput(m_as);
        this->CalculateSubEquation(m_rootFc, true);
        TFormulaStep twoHundred = TwoHundredDOverFy(m_d, m_fy);
        this->AddNote(std::move(twoHundred.line));
        if (twoHundred.value > m_asMin) {
            m_asMin = twoHundred.value;
            this->AddNote("A\xBBs\xBB_\xBBm\xBBi\xBBn~p~l = " + this->Q(m_asMin, ERole::BAR_AREA_PER_LENGTH));
        }
        const bool passed = this->ConcludeCheck(IsSecondValueAtLeastFirst(*this), {m_as, m_asMin});
        this->SetFormulaText(MinFlexuralReinfCheckText(*this, passed));
        return 0.0;
    }

protected:
    // φMn and Mu decide the waiver; the rest is needed only where the check is made.
    explicit CMinFlexuralReinfCheckEqn(const char* waiver) : m_waiver(waiver)
    {
        this->DeclareCells({
            {m_asMin, VAR_AS_MIN_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
            {m_as, VAR_AS_PER_LENGTH, CELL_INPUT},
            {m_phiMn, VAR_PHI_MN_PER_LENGTH, CELL_REQUIRED_INPUT},
            {m_d, VAR_D, CELL_INPUT},
            {m_fy, VAR_FY, CELL_INPUT},
            {m_mu, VAR_MU_PER_LENGTH, CELL_REQUIRED_INPUT},
            {m_fc, VAR_FC, CELL_INPUT},
        });
    }

private:
    const char* const m_waiver;
    CGuardedDouble m_asMin, m_as, m_phiMn, m_d, m_fy, m_mu, m_fc;
    CSubEquation<TRootFc> m_rootFc;
};
