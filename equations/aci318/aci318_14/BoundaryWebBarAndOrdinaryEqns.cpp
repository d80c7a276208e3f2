/*
 * Checks the anchorage of horizontal web bars at a special boundary element, and the rules for a
 * wall boundary that needs no such element. The constructors declare the cells an equation works
 * with; Compute then runs the sub-equations, whose results come back through bound cells, and adds
 * notes as it goes. Declaration order matters, because the comparison tests pick their cells by
 * position. The Compute methods here return 0.0, so the outcome lies in the cells, the notes and
 * the verdicts.
 */
#include "equations/aci318/aci318_14/BoundaryWebBarAndOrdinaryEqns.h"

#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "framework/util/Numbers.h"

namespace {

// Values for the hooked flag of the web bars: 1.0 sends Compute to the hook comparison, 0.0 to the
// straight-bar one.
constexpr double kWebBarEnds[] = {0.0, 1.0};

} // namespace

C18_10_6_4hSBEHorzWebBarAnchorageCheckSecondPartEqn_ACI14::C18_10_6_4hSBEHorzWebBarAnchorageCheckSecondPartEqn_ACI14()
{
    // The result cells must come first and in this order, because the tests in Compute go by
    // position. ld is the first cell and ldh the fourteenth; the two bound cells below take 15 and
    // 16, so the provided ldh is the seventeenth and the provided ld the eighteenth. A cell
    // inserted before them would make the tests compare other values.
    DeclareResultCells(CELL_BOUND);
    DeclareCells({
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_BOUND},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_BOUND},
        {m_ldhProvided, VAR_LDH_PROVIDED, CELL_INPUT},
        {m_ldProvided, VAR_LD_PROVIDED, CELL_INPUT},
        {m_webBarsHooked, VAR_WEB_BARS_HOOKED, CELL_REQUIRED_INPUT, kWebBarEnds},
    });
    DeclareBarInputs();
    DeclareCells({
        {m_extensionCover, VAR_HOOK_EXTENSION_COVER, CELL_INPUT},
        {m_sideCover, VAR_HOOK_SIDE_COVER, CELL_INPUT},
    });
}

double C18_10_6_4hSBEHorzWebBarAnchorageCheckSecondPartEqn_ACI14::Compute()
{
    // Must run before the comparisons, since it supplies the m_ld and m_ldh they read.
    CalculateSubEquation(m_development, true);
    const bool hooked = m_webBarsHooked == 1.0;
    // A reference, so that RequireInput gets the chosen cell itself. Neither embedment is declared
    // as required, because a wall needs just the one that matches its bar ends.
    const CGuardedDouble& provided = hooked ? m_ldhProvided : m_ldProvided;
    RequireInput(provided);
    const CString embedment = (hooked ? "l\xBB" "d\xBBh\xBB_\xBBp\xBBr\xBBo\xBBv = " : "l\xBB" "d\xBB_\xBBp\xBBr\xBBo\xBBv = ") +
                              Q(provided, BAR_LENGTH);
    AddNote(embedment + "   (actual embedment in confined core)");
    if (hooked) {
        // The cells listed for the verdict must be the same two the positional test compares:
        // provided ldh and required ldh.
        const bool passed = ConcludeCheck(IsSeventeenthValueAtLeastFourteenth(*this), {m_ldhProvided, m_ldh});
        SetFormulaText(ComparisonText(embedment, EComparisonSense::AT_LEAST, passed, "l\xBB" "d\xBBh = " + Q(m_ldh, BAR_LENGTH)));
        return 0.0;
    }
    const bool passed = ConcludeCheck(IsEighteenthValueAtLeastFirst(*this), {m_ldProvided, m_ld});
    SetFormulaText(WebBarDevelopmentCheckText(*this, passed));
    return 0.0;
}

C18_10_6_4hSBEHorzWebBarDevelopmentCheckEqn_ACI14::C18_10_6_4hSBEHorzWebBarDevelopmentCheckEqn_ACI14()
{
    // Declared ahead of the result cells, so those start at the second position here and not at
    // the first as in the second part. Positional tests written for one of the two classes do not
    // fit the other.
    DeclareCells({{m_endDistanceMax, VAR_WEB_BAR_END_DISTANCE_MAX, CELL_BOUND}});
    DeclareResultCells(CELL_BOUND);
    DeclareCells({
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_BOUND},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_BOUND},
        {m_endDistance, VAR_WEB_BAR_END_DISTANCE, CELL_INPUT},
        {m_ldhProvided, VAR_LDH_PROVIDED, CELL_INPUT},
        {m_ldProvided, VAR_LD_PROVIDED, CELL_INPUT},
        {m_webBarsHooked, VAR_WEB_BARS_HOOKED, CELL_INPUT},
    });
    DeclareBarInputs();
    DeclareCells({
        {m_extensionCover, VAR_HOOK_EXTENSION_COVER, CELL_INPUT},
        {m_sideCover, VAR_HOOK_SIDE_COVER, CELL_INPUT},
        {m_av, VAR_AV, CELL_INPUT},
        {m_ash, VAR_ASH_ACTUAL, CELL_INPUT},
        {m_fyt, VAR_FYT, CELL_INPUT},
        {m_st, VAR_ST, CELL_INPUT},
    });
}

double C18_10_6_4hSBEHorzWebBarDevelopmentCheckEqn_ACI14::Compute()
{
    AddNote("Check requirement for bars to extend to within 6 inches of wall end:");
    // The three parts run one after another whatever the earlier ones conclude, so a wall that
    // fails the end distance still shows its development and hook checks.
    CalculateSubEquation(m_endPart, true);
    AddNote("Check requirement for bars to be anchored to develop f\xBBy:");
    CalculateSubEquation(m_developmentPart, true);
    AddNote("Check requirement for bars to be anchored using hooks or heads:");
    CalculateSubEquation(m_hookPart, true);
    return 0.0;
}

C18_10_6_5ProvisionsWhereSBEsNotRequiredEqn_ACI14::C18_10_6_5ProvisionsWhereSBEsNotRequiredEqn_ACI14()
{
    // Compute tests the fourth cell against the third, so the ratio must stay third and its limit
    // fourth.
    DeclareCells({
        {m_detailingRequired, VAR_BOUNDARY_DETAILING_REQUIRED, CELL_BOUND | CELL_PUBLISHED},
        {m_specialContext, VAR_SBE_CONTEXT, CELL_BOUND | CELL_PUBLISHED},
        {m_rho, VAR_RHO_WB, CELL_BOUND},
        {m_rhoLimit, VAR_RHO_WB_LIMIT, CELL_BOUND},
        {m_extentMin, VAR_L_BE_MIN, CELL_BOUND},
        {m_tieMin, VAR_D_TIE_MIN, CELL_BOUND},
        {m_hxMax, VAR_HX_MAX, CELL_BOUND},
        {m_stMax, VAR_ST_MAX, CELL_BOUND},
        {m_hooksRequired, VAR_HOOKS_REQUIRED, CELL_BOUND},
        {m_lambda, VAR_LAMBDA, CELL_BOUND},
        {m_st, VAR_ST, CELL_INPUT},
        {m_bars, VAR_N_BARS, CELL_INPUT},
        {m_barArea, VAR_AB, CELL_INPUT},
        {m_boundaryArea, VAR_AWB, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_extent, VAR_L_BE, CELL_INPUT},
        {m_c, VAR_C_NA, CELL_INPUT},
        {m_lw, VAR_LW, CELL_INPUT},
        {m_db, VAR_DB, CELL_INPUT},
        {m_tieDiameter, VAR_D_TIE, CELL_INPUT},
        {m_hx, VAR_HX, CELL_INPUT},
        {m_thickness, VAR_T_BE, CELL_INPUT},
        {m_height, VAR_SECTION_HEIGHT, CELL_INPUT},
        {m_mu, VAR_MU, CELL_INPUT},
        {m_vu, VAR_VU, CELL_INPUT},
        {m_hw, VAR_HW, CELL_INPUT},
        {m_vuSeismic, VAR_VU_SEISMIC, CELL_INPUT},
        {m_acv, VAR_ACV, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_webBarsHooked, VAR_WEB_BARS_HOOKED, CELL_INPUT},
    });
}

// ACI 318-19 exchanges (a) and (b) of 18.10.6.5; a ratio or limit that is not a number asks for
// the detailing.
double C18_10_6_5ProvisionsWhereSBEsNotRequiredEqn_ACI14::Compute()
{
    // In this method the mode changes just the paragraph letters in the notes, because the
    // editions swap (a) and (b); the branches and their order are the same for both.
    const bool aci19 = IsACI19Mode();
    AddNote(aci19 ? "18.10.6.5(b):" : "18.10.6.5(a):");
    // Fills m_rho and m_rhoLimit, so it has to come before the test below.
    ShowEach({m_rhoEqn, m_limitEqn});
    const bool withinLimit = IsFourthValueAtLeastThird(*this);
    AddNote(ComparisonText("\xA7r\xBBw\xBB" "b = " + F4(m_rho), EComparisonSense::AT_MOST, withinLimit,
                           "\xA7r\xBBw\xBB" "b\xBB_\xBBl\xBBi\xBBm\xBBi\xBBt = " + F4(m_rhoLimit)));
    if (withinLimit) {
        AddNote("Therefore 18.7.5.2(a) through (e) need not be satisfied");
        m_detailingRequired = 0.0;
    } else {
        AddNote("Therefore 18.7.5.2(a) through (e) must be satisfied, over distance from 18.10.6.4(a).");
        m_detailingRequired = 1.0;
        // Cleared before the detailing runs, so that the hx check leaves out the limit of two
        // thirds of the thickness. For a boundary 12 in thick, hx may then reach 14 in instead of
        // 8 in.
        m_specialContext = 0.0;
        AddNote("18.10.6.4(a):");
        CalculateSubEquation(m_extentCheck, true);
        AddNote("18.7.5.2(a) through (e):");
        CalculateSubEquation(m_detailing, true);
        AddNote(aci19 ? "Also check max longitudinal tie spacing per 18.10.6.5(b):" : "Also check max longitudinal tie spacing per 18.10.6.5(a):");
        AddNote("s~t = " + Q(m_st, BAR_SPACING) + "    (longitudinal spacing of transverse reinforcement at the boundary)");
        CalculateSubEquation(m_spacing, true);
    }
    AddNote(aci19 ? "18.10.6.5(a):" : "18.10.6.5(b):");
    // Stands outside the branch because the termination of horizontal bars is checked whether or
    // not the ratio passes its limit.
    CalculateSubEquation(m_termination, true);
    return 0.0;
}
