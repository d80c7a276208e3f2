/*
 * Provides two lap splice equations as templates, so that each edition supplies its own base
 * class. One scales ld into the lap length; the other takes a lap length as input, derives the
 * spacing limit from it, publishes that limit and checks the bar spacing against it.
 */
#pragma once
// The lap splices both CSA editions share, as kinds over an edition's base: the class B lap
// l,lap = 1.3·ld (12.15.1) and the transverse spacing of lapped bars at most the lesser of
// l,lap/5 and 150 mm (12.14.2.3).

#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/common/ScaledValueEqn.h"
#include "equations/csa/SIInputs.h"
#include "framework/equations/FormulaText.h"

template <class TBase>
class CClassBLapSpliceEqn_CSA : public CScaledValueEqn<TBase> {
public:
    CString GetQualifier() const override { return "(class B splice assumed)"; }

protected:
    // An ld of 20 in gives a lap of 26 in.
    CClassBLapSpliceEqn_CSA()
        : CScaledValueEqn<TBase>({VAR_L_LAP, VAR_LD, 1.3, "l\xBBl\xBB" "a\xBBp=1.3*l\xBB" "d = 1.3*(%s) = %s",
                                  TBase::ERole::BAR_LENGTH, TBase::ERole::BAR_LENGTH})
    {
    }
};

// A fifth of the lap of exactly 150 mm takes the fifth.
template <class TBase>
class CLapSpliceTransverseSpacingCheckEqn_CSA : public TBase {
public:
    double Compute() override
    {
        using ERole = typename TBase::ERole;
        const double fifth = TwentyPercentOfValue(*this, 3);
        const double least = MillimetresInInches(150.0);
        // Lengths are in inches, so 150 mm is about 5.906. A 25 in lap gives a fifth of 5 in,
        // which governs; a 40 in lap gives 8 in, so 150 mm governs.
        const bool fifthGoverns = least >= fifth;
        const CString fifthText =
            FillFormula("{1/5}*l\xBBl\xBB" "a\xBBp = {1/5}*(%s) = %s", {this->Q(m_lap, ERole::BAR_LENGTH), this->F4(fifth)});
        this->AddNote(ComparisonText(fifthText, EComparisonSense::AT_MOST, fifthGoverns, "150/25.4"));
        if (fifthGoverns) {
            m_limit = fifth;
            const bool passed = this->ConcludeCheck(IsSecondAtMostFifthOfThird(*this), {m_spacing, fifth});
            this->SetFormulaText(LapTransverseSpacingVersusFifthText(*this, passed));
        } else {
            m_limit = least;
            const bool passed = this->ConcludeCheck(least >= m_spacing, {m_spacing});
            this->SetFormulaText(ComparisonText("s\xBBt\xBBr\xBB" "a\xBBn\xBBs = " + this->Q(m_spacing, ERole::BAR_SPACING),
                                                EComparisonSense::AT_MOST, passed, "150/25.4"));
        }
        return 0.0;
    }

protected:
    CLapSpliceTransverseSpacingCheckEqn_CSA()
    {
        // Keep this order: the helpers called in Compute address the cells by position, the
        // spacing as second and the lap as third.
        this->DeclareCells({
            {m_limit, VAR_S_SPLICE_MAX, CELL_PUBLISHED},
            {m_spacing, VAR_S_SPLICE, CELL_REQUIRED_INPUT},
            {m_lap, VAR_L_LAP, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_limit, m_spacing, m_lap;
};
