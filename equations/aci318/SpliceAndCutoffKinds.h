#pragma once
// The cut-off and lap-splice equations every ACI 318 edition shares in logic and line, as kinds
// over an edition's equation base: the extension of cut-off bars, the transverse spacing of
// spliced bars and the class B lap length.

#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/ConcreteVariables.h"
#include "framework/equations/Equation.h"
#include "framework/equations/FormulaText.h"

// The extension of cut-off bars past the point where they are no longer needed, at least the
// greater of d and 12·db; only a flag of 0.0 asks for the check (any other, or one that is not
// a number, skips it). The extension required is its result.
template <class TBase>
class CCutoffExtensionCheckEqn : public TBase {
public:
    double Compute() override
    {
        if (!(m_notNeeded == 0.0)) {
            this->AddNote("No need to check cutoff bar extension. Cutoff bars are not required for flexure");
            m_required = 0.0;
            this->ConcludeCheck(true, {});
            return 0.0;
        }
        this->RequireInput(m_d);
        this->RequireInput(m_extension);
        this->RequireInput(m_db);
        const bool depthGoverns = IsSecondAtLeastTwelveTimesFourth(*this);
        this->AddNote(CutoffDepthVersusTwelveDbText(*this, depthGoverns));
        if (depthGoverns) {
            m_required = m_d;
            const bool passed = this->ConcludeCheck(IsThirdValueAtLeastSecond(*this), {m_extension, m_d});
            this->SetFormulaText(CutoffExtensionVersusDepthText(*this, passed));
            return 0.0;
        }
        m_required = 12.0 * m_db;
        const bool passed = this->ConcludeCheck(IsThirdAtLeastTwelveTimesFourth(*this), {m_extension, m_required});
        this->SetFormulaText(CutoffExtensionVersusTwelveDbText(*this, passed));
        return 0.0;
    }

protected:
    CCutoffExtensionCheckEqn()
    {
        this->DeclareCells({
            {m_required, VAR_L_EXT_REQUIRED, CELL_PUBLISHED},
            {m_d, VAR_D, CELL_INPUT},
            {m_extension, VAR_L_EXT, CELL_INPUT},
            {m_db, VAR_DB, CELL_INPUT},
            {m_notNeeded, VAR_CUTOFF_CHECK_NOT_NEEDED, CELL_INPUT},
        });
    }

private:
    CGuardedDouble m_required, m_d, m_extension, m_db, m_notNeeded;
};

// The transverse spacing of spliced bars, not more than l_lap/5 and 6 in; l_lap/5 governs where
// it is at most 6 in. The limit is its result.
template <class TBase>
class CLapSpliceTransverseSpacingCheckEqn : public TBase {
public:
    double Compute() override
    {
        const bool fifthGoverns = IsFifthOfThirdAtMostSix(*this);
        this->AddNote(LapFifthVersusSixText(*this, fifthGoverns));
        if (fifthGoverns) {
            m_limit = 0.2 * m_lap;
            const bool passed = this->ConcludeCheck(IsSecondAtMostFifthOfThird(*this), {m_spacing, m_limit});
            this->SetFormulaText(LapTransverseSpacingVersusFifthText(*this, passed));
            return 0.0;
        }
        m_limit = 6.0;
        const bool passed = this->ConcludeCheck(IsSecondValueAtMostSix(*this), {m_spacing, m_limit});
        this->SetFormulaText(LapTransverseSpacingVersusSixText(*this, passed));
        return 0.0;
    }

protected:
    CLapSpliceTransverseSpacingCheckEqn()
    {
        this->DeclareCells({
            {m_limit, VAR_S_SPLICE_MAX, CELL_PUBLISHED},
            {m_spacing, VAR_S_SPLICE, CELL_REQUIRED_INPUT},
            {m_lap, VAR_L_LAP, CELL_REQUIRED_INPUT},
        });
    }

private:
    CGuardedDouble m_limit, m_spacing, m_lap;
};

// A class B tension lap splice, 1.3 times a development length.
template <class TBase>
class CClassBLapSpliceEqn : public TBase {
public:
    using ERole = typename TBase::ERole;
    struct TLap {
        int resultId;
        int ldId;
        const char* formula; // ld, the lap
    };

    CString GetFormulaText() const override
    {
        return FillFormula(m_shape.formula, {this->Q(m_ld, ERole::BAR_LENGTH), this->Q(m_lap, ERole::BAR_LENGTH)});
    }
    double Compute() override { return m_lap = 1.3 * m_ld; }

protected:
    explicit CClassBLapSpliceEqn(const TLap& shape) : m_shape(shape)
    {
        this->DeclareCells({
            {m_lap, shape.resultId, CELL_PUBLISHED},
            {m_ld, shape.ldId, CELL_REQUIRED_INPUT},
        });
    }

private:
    const TLap m_shape;
    CGuardedDouble m_lap, m_ld;
};

// The class B lap of the straight development length in tension.
inline constexpr const char kClassBLapFormula[] = "l\xBBl\xBB" "a\xBBp=1.3*l\xBB" "d = 1.3*(%s) = %s";
