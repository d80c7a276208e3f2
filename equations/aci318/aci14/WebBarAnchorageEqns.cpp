/*
 * Checks the anchorage of horizontal web bars in two separate parts. The first compares the
 * distance from bar end to wall end with a 6 inch limit; the third accepts hooked bars outright
 * and otherwise compares the force per length of the web bars with that of the ties. Each part
 * reports through ConcludeCheck() and words its formula text from the outcome.
 */
#include "equations/aci318/aci14/WebBarAnchorageEqns.h"

#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "framework/util/Numbers.h"

namespace {

constexpr double kWebBarHookedFlags[] = {0.0, 1.0};

} // namespace

C18_10_6_4hSBEHorzWebBarAnchorageCheckFirstPartEqn_ACI14::C18_10_6_4hSBEHorzWebBarAnchorageCheckFirstPartEqn_ACI14()
{
    DeclareCells({
        {m_limit, VAR_WEB_BAR_END_DISTANCE_MAX, CELL_PUBLISHED},
        {m_distance, VAR_WEB_BAR_END_DISTANCE, CELL_REQUIRED_INPUT},
    });
}

double C18_10_6_4hSBEHorzWebBarAnchorageCheckFirstPartEqn_ACI14::Compute()
{
    // Must be set before the comparison, which takes the limit as the first value and the distance
    // as the second. A distance of exactly 6 passes.
    m_limit = 6.0;
    AddNote(FormatString("...Actual distance from bar end to wall end = %s", Q(m_distance, BAR_LENGTH).GetString()));
    const bool passed = ConcludeCheck(IsSecondValueAtMostFirst(*this), {m_distance});
    SetFormulaText(passed ? "...Actual distance does not exceed 6 inches" : "...Actual distance exceeds 6 inches");
    return 0.0;
}

C18_10_6_4hSBEHorzWebBarAnchorageCheckThirdPartEqn_ACI14::C18_10_6_4hSBEHorzWebBarAnchorageCheckThirdPartEqn_ACI14()
{
    // Just the hook flag is required up front, because hooked bars are accepted without looking at
    // the six other inputs.
    DeclareCells({
        {m_av, VAR_AV, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_s, VAR_S, CELL_INPUT},
        {m_ash, VAR_ASH_ACTUAL, CELL_INPUT},
        {m_fyt, VAR_FYT, CELL_INPUT},
        {m_st, VAR_ST, CELL_INPUT},
        {m_hooked, VAR_WEB_BARS_HOOKED, CELL_REQUIRED_INPUT, kWebBarHookedFlags},
    });
}

// A zero spacing leaves a force per length that is not finite, which fails the comparison.
double C18_10_6_4hSBEHorzWebBarAnchorageCheckThirdPartEqn_ACI14::Compute()
{
    if (m_hooked == 1.0) {
        SetFormulaText("...Bars are hooked, so the requirement for anchorage with hooks or heads is satisfied.");
        ConcludeCheck(true, {});
        return 0.0;
    }
    // Reached for bars that are not hooked; from here the areas, strengths and spacings are all
    // needed.
    for (const CGuardedDouble* input : {&m_av, &m_fy, &m_s, &m_ash, &m_fyt, &m_st})
        RequireInput(*input);
    const bool developed = IsWebBarAnchorageThirdPartMet(*this);
    AddNote(SBEWebBarAnchorageCheckText(*this, developed));
    // Both sides are area times strength over spacing: 0.4*60/12 = 2 for the web bars, for
    // example.
    const bool passed = ConcludeCheck(developed, {m_av * m_fy / m_s, m_ash * m_fyt / m_st});
    SetFormulaText(passed ? "...Hooks or heads are not required; fully developed straight bars OK" : "...Hooks or heads are required");
    return 0.0;
}
