#include "equations/aci318/aci318_02/HookDevelopmentEqns.h"

#include "equations/aci318/HookLengthSteps.h"

namespace {

// A cover of the hook meets its limit (12.5.3(a)); −2 counts as met, −1 as not available.
bool HookCoverMeets(double cover, double limit)
{
    return cover == -2.0 || cover >= limit;
}

// 12.5.3(a) reduces hooks of No. 11 bars (1.41 in) and smaller only.
constexpr double kLargestCoverReducedBar = 1.41;

} // namespace

C12_5_2HookDevelopmentLengthEqnEqn_ACI02::C12_5_2HookDevelopmentLengthEqnEqn_ACI02()
    : CBasicHookDevelopmentLengthEqn("l\xBB" "d\xBBh=0.02*\xA7" "b*\xA7l*{f\xBBy\xF7\xA5" "F'\xBB" "c}*d\xBB" "b = 0.02*(%s)*(%s)*{(%s)\xF7\xA5(%s)}*(%s) = %s")
{
}

C12_5HookDevelopmentLengthModifiersEqn_ACI02::C12_5HookDevelopmentLengthModifiersEqn_ACI02()
{
    DeclareCells({
        {m_ldh, VAR_LDH, CELL_PUBLISHED},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
        {m_extensionCover, VAR_HOOK_EXTENSION_COVER, CELL_INPUT},
        {m_sideCover, VAR_HOOK_SIDE_COVER, CELL_INPUT},
        {m_ldhUnmodified, VAR_LDH_UNMODIFIED, CELL_REQUIRED_INPUT},
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_INPUT},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_INPUT},
    });
}

// The minimums never raise a length that is not a number.
double C12_5HookDevelopmentLengthModifiersEqn_ACI02::Compute()
{
    m_ldh = m_ldhUnmodified;
    if (m_db <= kLargestCoverReducedBar && HookCoverMeets(m_sideCover, 2.5) && HookCoverMeets(m_extensionCover, 2.0)) {
        m_ldh = m_ldh * 0.7;
        AddNote("Factoring l\xBB" "d\xBBh by the 0.7 multiplier of 12.5.3(a):  l\xBB" "d\xBBh = " + Q(m_ldh, BAR_LENGTH));
    }
    m_ldh = HookLengthAfterExcessSteelAndMinimums(*this, m_ldh, m_db, m_reductionAllowed, m_ratio, "12.5.3(d)");
    return 0.0;
}
