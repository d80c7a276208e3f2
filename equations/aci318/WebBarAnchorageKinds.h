#pragma once
// The anchorage of the horizontal web bars at a special boundary element that ACI 318-11 and -14
// check in parts, as kinds over an edition's equation base: the bar end within 6 in of the wall
// end, and hooks or heads unless the boundary's transverse bars develop the web bars' force
// (Ash·fyt/st against Av·fy/s). An edition may lead its lines with a prefix ("..." or nothing).

#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/ConcreteVariables.h"
#include "framework/equations/Equation.h"
#include "framework/util/Numbers.h"

// The distance from the web bar end to the wall end, at most 6 in.
template <class TBase>
class CWebBarEndDistanceCheckEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    double Compute() override
    {
        m_limit = 6.0;
        this->AddNote(FormatString("%sActual distance from bar end to wall end = %s", m_prefix,
                                   this->Q(m_distance, ERole::BAR_LENGTH).GetString()));
        const bool passed = this->ConcludeCheck(IsSecondValueAtMostFirst(*this), {m_distance});
        this->SetFormulaText(m_prefix + CString(passed ? "Actual distance does not exceed 6 inches" : "Actual distance exceeds 6 inches"));
        return 0.0;
    }

protected:
    explicit CWebBarEndDistanceCheckEqn(const char* prefix) : m_prefix(prefix)
    {
        this->DeclareCells({
            {m_limit, VAR_WEB_BAR_END_DISTANCE_MAX, CELL_PUBLISHED},
            {m_distance, VAR_WEB_BAR_END_DISTANCE, CELL_REQUIRED_INPUT},
        });
    }

private:
    const char* const m_prefix;
    CGuardedDouble m_limit, m_distance;
};

// Hooks or heads, unless Ash·fyt/st of the boundary element is at least Av·fy/s of the web bars;
// hooked bars (flag 1) meet it at once, and a flag outside {0, 1} is not calculable. A zero
// spacing leaves a force per length that is not finite, which fails the comparison.
template <class TBase>
class CWebBarHookOrHeadCheckEqn : public TBase {
public:
    double Compute() override
    {
        if (m_hooked == 1.0) {
            this->SetFormulaText(m_prefix + CString("Bars are hooked, so the requirement for anchorage with hooks or heads is satisfied."));
            this->ConcludeCheck(true, {});
            return 0.0;
        }
        for (const CGuardedDouble* input : {&m_av, &m_fy, &m_s, &m_ash, &m_fyt, &m_st})
            this->RequireInput(*input);
        const bool developed = IsWebBarAnchorageThirdPartMet(*this);
        this->AddNote(SBEWebBarAnchorageCheckText(*this, developed));
        const bool passed = this->ConcludeCheck(developed, {m_av * m_fy / m_s, m_ash * m_fyt / m_st});
        this->SetFormulaText(m_prefix + CString(passed ? "Hooks or heads are not required; fully developed straight bars OK"
                                                       : "Hooks or heads are required"));
        return 0.0;
    }

protected:
    explicit CWebBarHookOrHeadCheckEqn(const char* prefix) : m_prefix(prefix)
    {
        static constexpr double kWebBarHookedFlags[] = {0.0, 1.0};
        this->DeclareCells({
            {m_av, VAR_AV, CELL_INPUT},
            {m_fy, VAR_FY, CELL_INPUT},
            {m_s, VAR_S, CELL_INPUT},
            {m_ash, VAR_ASH_ACTUAL, CELL_INPUT},
            {m_fyt, VAR_FYT, CELL_INPUT},
            {m_st, VAR_ST, CELL_INPUT},
            {m_hooked, VAR_WEB_BARS_HOOKED, CELL_REQUIRED_INPUT, kWebBarHookedFlags},
        });
    }

private:
    const char* const m_prefix;
    CGuardedDouble m_av, m_fy, m_s, m_ash, m_fyt, m_st, m_hooked;
};
