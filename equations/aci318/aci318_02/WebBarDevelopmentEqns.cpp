#include "equations/aci318/aci318_02/WebBarDevelopmentEqns.h"

namespace {

// Hooked (1.0) or straight (0.0) web bars.
constexpr double kHookedOrStraight[] = {0.0, 1.0};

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

// The first cells take what the chapter 12 sub-equations publish; the others hold their inputs.
C21_7_6_4eSBEHorzWebBarDevelopmentCheckEqn_ACI02::C21_7_6_4eSBEHorzWebBarDevelopmentCheckEqn_ACI02()
{
    DeclareCells({
        {m_ldhUnmodified, VAR_LDH_UNMODIFIED, CELL_BOUND},
        {m_ldUnmodified, VAR_LD_UNMODIFIED, CELL_BOUND},
        {m_ld, VAR_LD, CELL_BOUND},
        {m_alpha, VAR_PSI_T, CELL_BOUND},
        {m_threeDb, VAR_THREE_DB, CELL_BOUND},
        {m_sixDb, VAR_SIX_DB, CELL_BOUND},
        {m_beta, VAR_PSI_E, CELL_BOUND},
        {m_gamma, VAR_PSI_S, CELL_BOUND},
        {m_lambda, VAR_LAMBDA, CELL_BOUND},
        {m_cb, VAR_CB, CELL_BOUND},
        {m_ktr, VAR_KTR, CELL_BOUND},
        {m_ldh, VAR_LDH, CELL_BOUND},
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_BOUND},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_BOUND},
        {m_confinedCore, VAR_CONFINED_CORE, CELL_REQUIRED_INPUT},
        {m_hooked, VAR_WEB_BARS_HOOKED, CELL_INPUT, kHookedOrStraight},
        {m_ldhProvided, VAR_LDH_PROVIDED, CELL_INPUT},
        {m_extensionCover, VAR_HOOK_EXTENSION_COVER, CELL_INPUT},
        {m_sideCover, VAR_HOOK_SIDE_COVER, CELL_INPUT},
        {m_coated, VAR_EPOXY_COATED, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_db, VAR_DB, CELL_INPUT},
        {m_ldProvided, VAR_LD_PROVIDED, CELL_INPUT},
        {m_depthBelow, VAR_CAST_BELOW_DEPTH, CELL_INPUT},
        {m_horizontal, VAR_HORIZONTAL_BARS, CELL_INPUT},
        {m_cover, VAR_COVER, CELL_INPUT},
        {m_clearSpacing, VAR_S_CLEAR, CELL_INPUT},
        {m_spacing, VAR_S, CELL_INPUT},
        {m_endAnchorage, VAR_WEB_BAR_END_ANCHORAGE, CELL_INPUT},
    });
}

// A confined-core flag that is not a number counts as set. The hooked length is worked out after
// the switch that takes away the reduction for excess reinforcement; the straight length has no
// such reduction.
double C21_7_6_4eSBEHorzWebBarDevelopmentCheckEqn_ACI02::Compute()
{
    if (m_confinedCore == 0.0) {
        CalculateSubEquation(m_noCore, true);
        return 0.0;
    }
    RequireInput(m_hooked);
    if (m_hooked != 0.0) {
        CalculateSubEquation(m_hookEcho, true);
        CalculateSubEquation(m_disable, false);
        CalculateSubEquation(m_hookCheck, true);
    } else {
        ShowEach({m_straightEcho, m_straightLength, m_straightCheck});
    }
    return 0.0;
}
