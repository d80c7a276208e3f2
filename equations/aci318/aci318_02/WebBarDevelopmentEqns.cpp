#include "equations/aci318/aci318_02/WebBarDevelopmentEqns.h"

namespace {

// The length published where the bars lack the hooks or U-stirrups they need.
constexpr double kNoEndAnchorage = 999.0;

} // namespace

C21_7_6_4eSBEHorzWebBarDevelopmentCheckNoColumnsEqn_ACI02::C21_7_6_4eSBEHorzWebBarDevelopmentCheckNoColumnsEqn_ACI02()
{
    DeclareCells({
        {m_ldh, VAR_LDH, CELL_BOUND | CELL_PUBLISHED},
        {m_endAnchorage, VAR_WEB_BAR_END_ANCHORAGE, CELL_REQUIRED_INPUT},
    });
}

// A flag that is not a number counts as set.
double C21_7_6_4eSBEHorzWebBarDevelopmentCheckNoColumnsEqn_ACI02::Compute()
{
    if (m_endAnchorage != 0.0) {
        SetFormulaText("Consider ACI 21.7.6.4(e) satisfied by hooks or U-stirrup around longitudinal bars");
        m_ldh = 0.0;
        ConcludeCheck(true, {});
    } else {
        SetFormulaText("ACI 21.7.6.4(e) not satisfied - need hooks or U-stirrup around longitudinal bars");
        m_ldh = kNoEndAnchorage;
        ConcludeCheck(false, {});
    }
    return 0.0;
}
