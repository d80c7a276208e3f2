/*
 * Finds the least reinforcement ratios and the largest bar spacing of a wall, and checks the
 * horizontal ratio, the layers and the horizontal spacing against their limits. The ratio
 * equations hand cell ids, constants and formula text to shared bases. A check with sub-equations
 * runs them first, since their results arrive in cells it declares under the same ids, and only
 * then compares and writes its text. Verdicts go through ConcludeCheck, so the 0.0 returned by
 * Compute carries no result.
 */
#include "equations/aci318/aci318_02/WallReinforcementEqns.h"

#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"

C14_3_3WallActualHorzRhoEqn_ACI02::C14_3_3WallActualHorzRhoEqn_ACI02()
    : CRatioWithinSpacingEqn({VAR_RHO_H, "\xA7r\xBBh={{A\xBBs\xBB_\xBBh\xBBo\xBBr\xBBz~w~s/s\xBBh\xBBo\xBBr\xBBz}\xF7t} = {{(%s)/(%s)}\xF7(%s)} = %s"})
{
}

C14_3_2WallMinVertRhoEqn_ACI02::C14_3_2WallMinVertRhoEqn_ACI02()
    : CWallMinimumRatioEqn({VAR_RHO_N_MIN, VAR_DB_VERT, 0.0012, 0.0015, "\xA7r\xBBn\xBB_\xBBm\xBBi\xBBn = "})
{
}

C14_3_3WallMinHorzRhoEqn_ACI02::C14_3_3WallMinHorzRhoEqn_ACI02()
    : CWallMinimumRatioEqn({VAR_RHO_H_MIN, VAR_DB_HORZ, 0.0020, 0.0025, "\xA7r\xBBh\xBB_\xBBm\xBBi\xBBn = "})
{
}

C14_3_3MinWallHorzRhoCalcAndCheckEqn_ACI02::C14_3_3MinWallHorzRhoCalcAndCheckEqn_ACI02()
{
    // The test in Compute goes by cell position, so the provided ratio must stay first and the
    // minimum second. Compute does not read the last five cells itself; they are the inputs of the
    // two sub-equations.
    DeclareCells({
        {m_rhoH, VAR_RHO_H, CELL_BOUND},
        {m_rhoHMin, VAR_RHO_H_MIN, CELL_BOUND},
        {m_area, VAR_AS_HORZ, CELL_REQUIRED_INPUT},
        {m_spacing, VAR_S_HORZ, CELL_REQUIRED_INPUT},
        {m_t, VAR_T_ST, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB_HORZ, CELL_REQUIRED_INPUT},
    });
}

double C14_3_3MinWallHorzRhoCalcAndCheckEqn_ACI02::Compute()
{
    ShowEach({m_provided, m_minimum});
    const bool passed = ConcludeCheck(IsFirstValueAtLeastSecond(*this), {m_rhoH, m_rhoHMin});
    SetFormulaText(HorizontalRatioCheckText(*this, passed));
    return 0.0;
}

C14_3_4TwoCurtainCheckEqn_ACI02::C14_3_4TwoCurtainCheckEqn_ACI02()
{
    DeclareCells({
        {m_tWall, VAR_T_WALL, CELL_REQUIRED_INPUT},
        {m_layers, VAR_CURTAINS_PROVIDED, CELL_REQUIRED_INPUT},
    });
}

// One layer is enough up to 10 in; a thicker wall needs exactly two.
double C14_3_4TwoCurtainCheckEqn_ACI02::Compute()
{
    const bool thin = m_tWall <= 10.0;
    const bool twoLayers = m_layers == 2.0;
    const bool passed = ConcludeCheck(thin || twoLayers, {m_tWall});
    // The printed comparison follows the thickness alone, not the verdict: a 12 in wall with two
    // layers passes although its thickness is not at most 10.0.
    SetFormulaText(ComparisonText("t\xBBw\xBB" "a\xBBl\xBBl = " + Q(m_tWall, SECTION_WIDTH), EComparisonSense::AT_MOST, thin, "10.0"));
    if (passed)
        SetQualifier(twoLayers ? "(2 wall reinforcement layers - OK)" : "(1 wall reinforcement layer OK)");
    return 0.0;
}

C14_3_5MaxWallReinfSpacingEqn_ACI02::C14_3_5MaxWallReinfSpacingEqn_ACI02()
{
    DeclareCells({
        {m_sMax, VAR_S_MAX_DIRECTION, CELL_BOUND | CELL_PUBLISHED},
        {m_tWall, VAR_T_WALL, CELL_REQUIRED_INPUT},
    });
}

double C14_3_5MaxWallReinfSpacingEqn_ACI02::Compute()
{
    const double threeT = 3.0 * m_tWall;
    AddNote(FillFormula("3*t\xBBw\xBB" "a\xBBl\xBBl = 3*(%s) = %s", {Q(m_tWall, SECTION_WIDTH), Q(threeT, BAR_SPACING)}));
    // A 5 in wall gives 15 in and keeps it; an 8 in wall gives 24 in, so the limit becomes 18 in
    // and a note says why.
    if (IsThreeTimesThicknessAtMost18(*this)) {
        m_sMax = threeT;
    } else {
        AddNote("18 inch limit governs");
        m_sMax = 18.0;
    }
    AddNote("s\xBBm\xBB" "a\xBBx = " + Q(m_sMax, BAR_SPACING));
    return 0.0;
}

C14_3_5MaxWallHorzReinfSpacingCalcAndCheckEqn_ACI02::C14_3_5MaxWallHorzReinfSpacingCalcAndCheckEqn_ACI02()
{
    DeclareCells({
        {m_sHorzMax, VAR_S_MAX, CELL_BOUND | CELL_PUBLISHED},
        {m_sMax, VAR_S_MAX_DIRECTION, CELL_BOUND},
        {m_sHorz, VAR_S_HORZ, CELL_REQUIRED_INPUT},
        {m_tWall, VAR_T_WALL, CELL_REQUIRED_INPUT},
    });
}

double C14_3_5MaxWallHorzReinfSpacingCalcAndCheckEqn_ACI02::Compute()
{
    ShowEach({m_maximum});
    // The test compares the third cell with the first, so the limit just found must be copied into
    // the first cell before the check runs.
    TakeValue(m_sHorzMax, m_sMax);
    const bool passed = ConcludeCheck(IsThirdValueAtMostFirst(*this), {m_sHorzMax, m_sHorz});
    SetFormulaText(HorzSpacingAgainstFirstCheckText(*this, passed));
    return 0.0;
}
