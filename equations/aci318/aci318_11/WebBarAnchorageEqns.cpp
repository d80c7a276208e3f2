#include "equations/aci318/aci318_11/WebBarAnchorageEqns.h"

#include "equations/common/ComparisonLines.h"

namespace {

constexpr double kWebBarEnds[] = {0.0, 1.0};

} // namespace

C21_9_6_4eSBEHorzWebBarAnchorageCheckSecondPartEqn_ACI11::C21_9_6_4eSBEHorzWebBarAnchorageCheckSecondPartEqn_ACI11()
{
    DeclareResultCells(CELL_BOUND);
    DeclareExcessReduction(CELL_BOUND);
    DeclareCells({
        {m_hookProvided, VAR_LDH_PROVIDED, CELL_INPUT},
        {m_straightProvided, VAR_LD_PROVIDED, CELL_INPUT},
        {m_webBarsHooked, VAR_WEB_BARS_HOOKED, CELL_REQUIRED_INPUT, kWebBarEnds},
    });
    DeclareAnchorage();
    DeclareBarInputs();
    DeclareHookCovers();
}

double C21_9_6_4eSBEHorzWebBarAnchorageCheckSecondPartEqn_ACI11::Compute()
{
    CalculateSubEquation(m_development, true);
    const bool hooked = m_webBarsHooked == 1.0;
    const CGuardedDouble& provided = hooked ? m_hookProvided : m_straightProvided;
    const CGuardedDouble& required = hooked ? m_ldh : m_ld;
    RequireInput(provided);
    const CString embedment = (hooked ? "l\xBB" "d\xBBh\xBB_\xBBp\xBBr\xBBo\xBBv = " : "l\xBB" "d\xBB_\xBBp\xBBr\xBBo\xBBv = ") +
                              Q(provided, BAR_LENGTH);
    AddNote(embedment + "   (actual embedment in confined core)");
    const bool passed = ConcludeCheck(provided >= required, {provided, required});
    SetFormulaText(ComparisonText(embedment, EComparisonSense::AT_LEAST, passed,
                                  (hooked ? "l\xBB" "d\xBBh = " : "l\xBB" "d = ") + Q(required, BAR_LENGTH)));
    return 0.0;
}

C21_9_6_4eSBEHorzWebBarDevelopmentCheckEqn_ACI11::C21_9_6_4eSBEHorzWebBarDevelopmentCheckEqn_ACI11()
{
    DeclareCells({{m_endDistanceMax, VAR_WEB_BAR_END_DISTANCE_MAX, CELL_BOUND}});
    DeclareResultCells(CELL_BOUND);
    DeclareExcessReduction(CELL_BOUND);
    DeclareCells({
        {m_endDistance, VAR_WEB_BAR_END_DISTANCE, CELL_INPUT},
        {m_hookProvided, VAR_LDH_PROVIDED, CELL_INPUT},
        {m_straightProvided, VAR_LD_PROVIDED, CELL_INPUT},
        {m_webBarsHooked, VAR_WEB_BARS_HOOKED, CELL_INPUT},
    });
    DeclareAnchorage();
    DeclareBarInputs();
    DeclareHookCovers();
    DeclareCells({
        {m_av, VAR_AV, CELL_INPUT},
        {m_ash, VAR_ASH_ACTUAL, CELL_INPUT},
        {m_fyt, VAR_FYT, CELL_INPUT},
        {m_st, VAR_ST, CELL_INPUT},
    });
}

double C21_9_6_4eSBEHorzWebBarDevelopmentCheckEqn_ACI11::Compute()
{
    AddNote("Check requirement for bars to extend to within 6 inches of wall end:");
    CalculateSubEquation(m_endPart, true);
    AddNote("Check requirement for bars to be anchored to develop f\xBBy:");
    CalculateSubEquation(m_developmentPart, true);
    AddNote("Check requirement for bars to be anchored using hooks or heads:");
    CalculateSubEquation(m_hookPart, true);
    return 0.0;
}
