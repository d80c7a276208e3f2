/*
 * Works through the special boundary elements of a wall: the neutral-axis limit that decides
 * whether they are needed, their minimum height and length, their extensions, and the hoop area,
 * tie spacing and cover. Simple formulas build their text in GetFormulaText, while equations that
 * choose or check set text and qualifier inside Compute. Results pass between equations through
 * shared variable ids; sx, for example, is published by one equation and required by the
 * tie-spacing one.
 */
#include "equations/aci318/aci318_02/BoundaryElementEqns.h"

#include "equations/aci318/ColumnKinds.h"

#include <algorithm>

C21_7_6_2Eqn21_8RegularEqn_ACI02::C21_7_6_2Eqn21_8RegularEqn_ACI02()
{
    DeclareCells({
        {m_cLimit, VAR_C_LIMIT, CELL_PUBLISHED},
        {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
        {m_deltaU, VAR_DELTA_U, CELL_REQUIRED_INPUT},
        {m_hw, VAR_HW, CELL_REQUIRED_INPUT},
    });
}

CString C21_7_6_2Eqn21_8RegularEqn_ACI02::GetFormulaText() const
{
    return FillFormula("c\xBBl\xBBi\xBBm\xBBi\xBBt={l\xBBw\xF7{600*(\xA7" "d\xBBu/h\xBBw)}} = {(%s)\xF7{600*[(%s)/(%s)]}} = %s",
                       {Q(m_lw, MEMBER_LENGTH), Q(m_deltaU, DEPTH), Q(m_hw, MEMBER_LENGTH), Q(m_cLimit, DEPTH)});
}

C21_7_6_2Eqn21_8LimitedEqn_ACI02::C21_7_6_2Eqn21_8LimitedEqn_ACI02()
{
    DeclareCells({
        {m_cLimit, VAR_C_LIMIT, CELL_PUBLISHED},
        {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
    });
}

CString C21_7_6_2Eqn21_8LimitedEqn_ACI02::GetFormulaText() const
{
    // The printed 600*(0.007) is the 4.2 that Compute divides by, so both change together. A
    // length lw of 168 gives 40.
    return FillFormula("c\xBBl\xBBi\xBBm\xBBi\xBBt={l\xBBw\xF7{600*(0.007)}} = {(%s)\xF7{600*(0.007)}} = %s",
                       {Q(m_lw, MEMBER_LENGTH), Q(m_cLimit, DEPTH)});
}

C21_7_6_2climitEqn_ACI02::C21_7_6_2climitEqn_ACI02()
{
    DeclareCells({
        {m_cLimit, VAR_C_LIMIT, CELL_BOUND | CELL_PUBLISHED},
        {m_hw, VAR_HW, CELL_REQUIRED_INPUT},
        {m_deltaU, VAR_DELTA_U, CELL_REQUIRED_INPUT},
        {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
    });
}

// A wall of no height takes the limited form; a drift ratio that is not a number the regular one.
double C21_7_6_2climitEqn_ACI02::Compute()
{
    // The test avoids a division by zero. A drift of 0 then selects the limited form, which does
    // not read hw.
    const double drift = m_hw != 0.0 ? m_deltaU / m_hw : 0.0;
    // With lw 240, a drift of 0.01 takes the regular form, 240/(600*0.01) = 40, and a drift of
    // 0.006 the limited one, 240/4.2 = 57.1. At exactly 0.007 the regular form is used, and both
    // agree.
    ShowChosen(0.007 > drift ? static_cast<CEquation*>(m_limited) : m_regular, m_cLimit);
    return 0.0;
}

C21_7_6_2NeedforSBEsEqn_ACI02::C21_7_6_2NeedforSBEsEqn_ACI02()
{
    DeclareCells({
        {m_cLimit, VAR_C_LIMIT, CELL_BOUND},
        {m_required, VAR_SBE_REQUIRED, CELL_BOUND},
        {m_c, VAR_C_NA, CELL_INPUT},
        {m_hw, VAR_HW, CELL_INPUT},
        {m_deltaU, VAR_DELTA_U, CELL_INPUT},
        {m_lw, VAR_LW, CELL_INPUT},
        {m_provided, VAR_SBE_PROVIDED, CELL_INPUT},
    });
}

double C21_7_6_2NeedforSBEsEqn_ACI02::Compute()
{
    // The order matters: c_limit has to be worked out before the check that compares c with it.
    ShowEach({m_echo, m_limit, m_check});
    return 0.0;
}

C21_7_6_2bMinSBEHeightEqn_ACI02::C21_7_6_2bMinSBEHeightEqn_ACI02()
{
    DeclareCells({
        {m_hMin, VAR_H_BE_MIN, CELL_BOUND | CELL_PUBLISHED},
        {m_momentOverShear, VAR_MU_OVER_4VU, CELL_REQUIRED_INPUT},
        {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
        {m_hw, VAR_HW, CELL_REQUIRED_INPUT},
    });
}

// Mu/(4·Vu) that is not a number leaves lw.
double C21_7_6_2bMinSBEHeightEqn_ACI02::Compute()
{
    if (m_momentOverShear > m_lw)
        m_hMin = m_momentOverShear;
    else
        m_hMin = m_lw;
    // The cap comes last so that it also cuts lw. With lw 240, Mu/(4·Vu) 300 and hw 280 the result
    // is 280; with hw 120 it is 120, even though lw is larger.
    if (m_hMin > m_hw)
        m_hMin = m_hw;
    // The text is built from the stored minimum, so it has to follow both comparisons.
    SetFormulaText("h\xBB" "B\xBB" "E\xBB_\xBBm\xBBi\xBBn = " + Q(m_hMin, MEMBER_LENGTH));
    SetQualifier("(larger of l\xBBw and M\xBBu/{4*V\xBBu}, \xA7\xA3 wall height)");
    return 0.0;
}

C21_7_6_4aMinSBELengthEqn_ACI02::C21_7_6_4aMinSBELengthEqn_ACI02()
{
    DeclareCells({
        {m_lMin, VAR_L_BE_MIN, CELL_BOUND | CELL_PUBLISHED},
        {m_c, VAR_C_NA, CELL_REQUIRED_INPUT},
        {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
    });
}

// Equal values, or one that is not a number, take c/2.
double C21_7_6_4aMinSBELengthEqn_ACI02::Compute()
{
    const double beyondTenthOfLength = m_c - 0.1 * m_lw;
    const double halfDepth = 0.5 * m_c;
    // The first value governs once c exceeds 0.2*lw. For lw 240, c 60 gives 36 against 30 and
    // keeps 36; c 40 gives 16 against 20 and keeps 20.
    m_lMin = beyondTenthOfLength > halfDepth ? beyondTenthOfLength : halfDepth;
    SetFormulaText("l\xBB" "B\xBB" "E\xBB_\xBBm\xBBi\xBBn = " + Q(m_lMin, MEMBER_LENGTH));
    SetQualifier("(larger of c-0.1*l\xBBw and c/2)");
    return 0.0;
}

C21_7_6_4aSBELengthCheckEqn_ACI02::C21_7_6_4aSBELengthCheckEqn_ACI02()
{
    // The comparison in Compute receives only the equation, not the two values, so it depends on
    // this order: the provided length first, the minimum second.
    DeclareCells({
        {m_length, VAR_L_BE, CELL_REQUIRED_INPUT},
        {m_lMin, VAR_L_BE_MIN, CELL_REQUIRED_INPUT},
    });
}

double C21_7_6_4aSBELengthCheckEqn_ACI02::Compute()
{
    const bool passed = ConcludeCheck(IsFirstValueAtLeastSecond(*this), {m_length, m_lMin});
    CString line = BoundaryLengthCheckText(*this, passed);
    if (!passed)
        line += "   !!! Confined boundary element not provided !!!";
    SetFormulaText(line);
    return 0.0;
}

C21_7_6_4bSBEFlangeExtensionCheckEqn_ACI02::C21_7_6_4bSBEFlangeExtensionCheckEqn_ACI02()
{
    DeclareCells({
        {m_width, VAR_FLANGE_EXTENSION, CELL_REQUIRED_INPUT},
        {m_effectiveWidth, VAR_FLANGE_EXTENSION_COPY, CELL_REQUIRED_INPUT},
    });
}

double C21_7_6_4bSBEFlangeExtensionCheckEqn_ACI02::Compute()
{
    const bool passed = ConcludeCheck(IsFirstValueAtLeastSecond(*this), {m_width, m_effectiveWidth});
    // The text follows the same result that was recorded for the check, so the line and the
    // verdict cannot disagree.
    SetFormulaText(passed ? "b\xBB" "B\xBB" "E >= b\xBB" "e\xBB" "f\xBB" "f" : "b\xBB" "B\xBB" "E < b\xBB" "e\xBB" "f\xBB" "f");
    return 0.0;
}

C21_7_6_4bSBEWebExtensionCheckEqn_ACI02::C21_7_6_4bSBEWebExtensionCheckEqn_ACI02()
{
    DeclareCells({
        {m_minimum, VAR_WEB_EXTENSION_MIN, CELL_BOUND | CELL_PUBLISHED},
        {m_extension, VAR_WEB_EXTENSION, CELL_REQUIRED_INPUT},
    });
}

double C21_7_6_4bSBEWebExtensionCheckEqn_ACI02::Compute()
{
    // The minimum is a constant, not an input, and must be set before the test reads it. It is
    // declared as the first cell, hence the test of second against first. The 12 is repeated in
    // both texts below.
    m_minimum = 12.0;
    const bool passed = ConcludeCheck(IsSecondValueAtLeastFirst(*this), {m_extension});
    SetFormulaText(passed ? "dx\xBBw\xBB" "e\xBB" "b >= 12 inches" : "dx\xBBw\xBB" "e\xBB" "b < 12 inches");
    return 0.0;
}

C21_7_6_4cSBEMinHoopSteelXSectionAreaEqn_ACI02::C21_7_6_4cSBEMinHoopSteelXSectionAreaEqn_ACI02()
{
    DeclareCells({
        {m_ash, VAR_ASH_REQUIRED, CELL_PUBLISHED},
        {m_s, VAR_S, CELL_REQUIRED_INPUT},
        {m_hc, VAR_HC, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_fyh, VAR_FYH, CELL_REQUIRED_INPUT},
    });
}

CString C21_7_6_4cSBEMinHoopSteelXSectionAreaEqn_ACI02::GetFormulaText() const
{
    // For s 4, hc 20, f'c 4 and fyh 60 the area is 0.09*4*20*4/60 = 0.48.
    return FillFormula("A\xBBs\xBBh=0.09*s*h\xBB" "c*F'\xBB" "c/f\xBBy\xBBh = 0.09*(%s)*(%s)*(%s)/(%s) = %s",
                       {Q(m_s, BAR_SPACING), Q(m_hc, DEPTH), Q(m_fc, STRESS), Q(m_fyh, STRESS), Q(m_ash, BAR_AREA)});
}

C21_7_6_4cSBEsxEqn_ACI02::C21_7_6_4cSBEsxEqn_ACI02()
{
    DeclareCells({
        {m_sx, VAR_SO, CELL_PUBLISHED},
        {m_hx, VAR_HX_LEGS, CELL_REQUIRED_INPUT},
    });
}

namespace {

// Shared by Compute and the formula text, so that the printed value before limiting is the one the
// calculation started from.
double SxByFormula(double hx)
{
    return 4.0 + (14.0 - hx) / 3.0;
}

} // namespace

// The line shows the formula's value and, where the range of 4 to 6 in cuts it, the value kept.
CString C21_7_6_4cSBEsxEqn_ACI02::GetFormulaText() const
{
    const double byFormula = SxByFormula(m_hx);
    CString line = FillFormula("s\xBBx=4+({14-h\xBBx}\xF7" "3) = 4+[{14-(%s)}\xF7" "3] = %s",
                               {Q(m_hx, BAR_SPACING), Q(byFormula, BAR_SPACING)});
    // Clamping returns a value within the range unchanged, so an exact comparison shows whether a
    // limit took effect. Before calculation m_sx holds no result to compare with.
    if (IsCalculated() && byFormula != m_sx)
        line += "   \xA7\xAE   s\xBBx = " + Q(m_sx, BAR_SPACING);
    return line;
}

double C21_7_6_4cSBEsxEqn_ACI02::Compute()
{
    // An hx of 11 gives 4+3/3 = 5 and is kept; 20 gives 2 and is raised to 4; 5 gives 7 and is
    // lowered to 6.
    return m_sx = std::clamp(SxByFormula(m_hx), 4.0, 6.0);
}

C21_7_6_4cSBEMaxTieSpacingEqn_ACI02::C21_7_6_4cSBEMaxTieSpacingEqn_ACI02()
{
    DeclareCells({
        {m_sMax, VAR_S_TIE_MAX, CELL_BOUND | CELL_PUBLISHED},
        {m_leastDimension, VAR_LEAST_DIMENSION, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
        {m_sx, VAR_SO, CELL_REQUIRED_INPUT},
    });
}

double C21_7_6_4cSBEMaxTieSpacingEqn_ACI02::Compute()
{
    const double quarterDimension = 0.25 * m_leastDimension;
    const double sixDb = 6.0 * m_db;
    // Each case sets the value and its matching explanation together. A least dimension of 16, db
    // 0.75 and sx 5 give 4, 4.5 and 5, so the quarter dimension governs with 4.
    switch (GoverningOfThree(quarterDimension, sixDb, m_sx)) {
    case EGoverningLimit::FIRST:
        m_sMax = quarterDimension;
        SetQualifier("(1/4 least dimension, controlled over 6d\xBB" "b and s\xBBx)");
        break;
    case EGoverningLimit::SECOND:
        m_sMax = sixDb;
        SetQualifier("(6d\xBB" "b, controlled over 1/4 least dimension and s\xBBx)");
        break;
    case EGoverningLimit::THIRD:
        m_sMax = m_sx;
        SetQualifier("(s\xBBx, controlled over 1/4 least dimension and 6d\xBB" "b)");
        break;
    }
    SetFormulaText("s\xBBt\xBBi\xBB" "e\xBB_\xBBm\xBB" "a\xBBx = " + Q(m_sMax, BAR_SPACING));
    return 0.0;
}

C21_7_6_4cSBEHorzTieSpacingCheckEqn_ACI02::C21_7_6_4cSBEHorzTieSpacingCheckEqn_ACI02()
{
    DeclareCells({
        {m_limit, VAR_HX_MAX, CELL_BOUND | CELL_PUBLISHED},
        {m_hx, VAR_HX_LEGS, CELL_REQUIRED_INPUT},
    });
}

double C21_7_6_4cSBEHorzTieSpacingCheckEqn_ACI02::Compute()
{
    // As with the web extension, the limit is filled in before the test and is the first cell;
    // here the second must not exceed it. An hx of exactly 14 passes.
    m_limit = 14.0;
    const bool passed = ConcludeCheck(IsSecondValueAtMostFirst(*this), {m_hx});
    SetFormulaText(passed ? "Max horz tie leg spacing(h\xBBx) \xA7\xA3 14 inches" : "Max horz tie leg spacing(h\xBBx) > 14 inches");
    return 0.0;
}

C21_4_4_1eSBEExcessCoverCheckEqn_ACI02::C21_4_4_1eSBEExcessCoverCheckEqn_ACI02()
{
    DeclareCells({{m_cover, VAR_COVER, CELL_REQUIRED_INPUT}});
}

double C21_4_4_1eSBEExcessCoverCheckEqn_ACI02::Compute()
{
    // The limit has no cell of its own, so 4 stands here and in both texts. A cover of exactly 4
    // passes; one that is not a number fails, since the comparison is then false.
    const bool passed = ConcludeCheck(m_cover <= 4.0, {m_cover});
    SetFormulaText(passed ? "Cover \xA7\xA3 4 inches" : "Cover > 4 inches");
    return 0.0;
}
