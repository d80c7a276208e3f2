/*
 * Calculates the lap length and checks the lap splice and column details of allowable-stress
 * masonry design. Each constructor binds the members to variable ids and marks them as inputs or
 * published results; Compute then fills the limits, reaches the verdict through ConcludeCheck and
 * writes the comparison line. The comparison helpers receive only the equation and pick values by
 * position, so the order of the cells in DeclareCells is part of the logic: reordering them would
 * compare the wrong quantities without a compile error.
 */
#include "equations/msjc/DetailingEqns.h"

#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/msjc/MasonrySwitches.h"

#include <cmath>

C2_1_10_6_1_1llapEqn_MSJC02::C2_1_10_6_1_1llapEqn_MSJC02()
{
    // m_product has no variable id (-1): it is kept only so that the formula line can show the
    // length before the minimum is applied.
    DeclareCells({
        {m_llap, MVAR_LLAP, CELL_PUBLISHED},
        {m_db, MVAR_DB, CELL_REQUIRED_INPUT},
        {m_fs, MVAR_FS, CELL_REQUIRED_INPUT},
        {m_product, -1, CELL_LOCAL},
    });
}

CString C2_1_10_6_1_1llapEqn_MSJC02::GetFormulaText() const
{
    // Prints the product, not m_llap. With db 0.375 in and Fs 12,000 psi the line ends in 9 in,
    // and the qualifier set by Compute reports the 12 in that controls.
    return FillFormula("l\xBBl\xBB" "a\xBBp=0.002*d\xBB" "b*F\xBBs = 0.002*(%s)*(%s) = %s",
                       {Q(m_db, BAR_DIAMETER), Q(m_fs, STRESS), Q(m_product, BAR_LENGTH)});
}

double C2_1_10_6_1_1llapEqn_MSJC02::Compute()
{
    m_product = 0.002 * m_db * m_fs;
    m_llap = m_product;
    // A product of exactly 12 leaves the qualifier unset, since the minimum then changes nothing.
    if (m_product < 12.0) {
        m_llap = 12.0;
        SetQualifier("(12 inch minimum controls, " + Labelled(MVAR_LLAP, m_llap) + ")");
    }
    return m_llap;
}

C2_1_10_6_1_1TensionLapSpliceLengthCheckEqn_MSJC02::C2_1_10_6_1_1TensionLapSpliceLengthCheckEqn_MSJC02()
{
    // Only the provided lap is required in every case. The others are plain inputs because the
    // rule chosen at run time decides which are needed. The provided lap must stay fourth and the
    // required lap first for the comparison in Compute.
    DeclareCells({
        {m_llap, MVAR_LLAP, CELL_BOUND | CELL_PUBLISHED},
        {m_k, MVAR_K_DEVELOPMENT, CELL_BOUND | CELL_PUBLISHED},
        {m_gamma, MVAR_GAMMA, CELL_BOUND | CELL_PUBLISHED},
        {m_llapProvided, MVAR_LLAP_PROVIDED, CELL_REQUIRED_INPUT},
        {m_fy, MVAR_FY, CELL_INPUT},
        {m_fm, MVAR_FPM, CELL_INPUT},
        {m_ibcRule, MVAR_IBC_LAP_RULE, CELL_INPUT, kSwitchValues},
        {m_db, MVAR_DB, CELL_INPUT},
        {m_cover, MVAR_COVER, CELL_INPUT},
        {m_fs, MVAR_FS, CELL_INPUT},
    });
}

double C2_1_10_6_1_1TensionLapSpliceLengthCheckEqn_MSJC02::Compute()
{
    // On the else path m_llap is not assigned here: the sub-equation publishes MVAR_LLAP, the
    // variable to which m_llap is bound. That is why the sub-equation must run before the
    // comparison.
    if (IsSwitchOn(m_ibcRule))
        ComputeIBCLength();
    else
        CalculateSubEquation(m_llapEqn, true);
    const bool passed = ConcludeCheck(IsFourthValueAtLeastFirst(*this), {m_llapProvided, m_llap});
    SetFormulaText(ComparisonText(Labelled(MVAR_LLAP_PROVIDED, m_llapProvided), EComparisonSense::AT_LEAST, passed,
                                  Labelled(MVAR_LLAP, m_llap)));
    // A check has no numeric result of its own; the verdict is recorded by ConcludeCheck and the
    // figures by the published cells.
    return 0.0;
}

// Worked example: db 0.75 in, fy 60,000 psi, f'm 2500 psi and cover 2 in give γ 1.4 and K 2 (below
// 5·0.75 = 3.75), so the lap is 0.16·0.5625·60,000·1.4/(2·50) = 75.6 in.
void C2_1_10_6_1_1TensionLapSpliceLengthCheckEqn_MSJC02::ComputeIBCLength()
{
    // These four become mandatory only under the IBC rule, so they are demanded here and not in
    // DeclareCells. Fs is left out because this formula does not use it.
    for (const CGuardedDouble* input : {&m_fy, &m_fm, &m_db, &m_cover})
        RequireInput(*input);
    AddNote("MSJC modified by IBC 2003 2107.2.3:");
    // The larger bar sizes are tested first, and a bar exactly at a bound takes the higher factor:
    // 1.0 in gives 1.5, 0.75 in gives 1.4, 0.625 in gives 1.0.
    m_gamma = m_db >= 1.0 ? 1.5 : (m_db >= 0.75 ? 1.4 : 1.0);
    m_k = CoverAtMostDbTimes(m_cover, m_db, 5);
    // The cast turns the guarded value into a plain double for std::sqrt.
    m_llap = 0.16 * m_db * m_db * m_fy * m_gamma / (m_k * std::sqrt(static_cast<double>(m_fm)));
    AddNote(FillFormula("{{0.16*d\xBB" "b^2*f\xBBy*\xA7g}\xF7{K*sqrt(f'\xBBm)}} = {{0.16*(%s)^2*(%s)*(%s)}\xF7{(%s)*\xA5((%s))}} = %s",
                        {Q(m_db, BAR_DIAMETER), Q(m_fy, STRESS), F4(m_gamma), Q(m_k, COVER), Q(m_fm, STRESS), F4(m_llap)}));
    AddNote(Labelled(MVAR_LLAP, m_llap));
}

C2_1_6_1ColumnMinSideDimEqn_MSJC02::C2_1_6_1ColumnMinSideDimEqn_MSJC02()
{
    DeclareCells({{m_limit, MVAR_B_MIN_LIMIT, CELL_BOUND | CELL_PUBLISHED}, {m_b, MVAR_B_MIN, CELL_REQUIRED_INPUT}});
}

double C2_1_6_1ColumnMinSideDimEqn_MSJC02::Compute()
{
    // The limit is a constant, yet it is held in a published cell so that the comparison can reach
    // it as the first value.
    m_limit = 8.0;
    const bool passed = ConcludeCheck(IsSecondValueAtLeastFirst(*this), {m_b});
    SetFormulaText(ComparisonText(Labelled(MVAR_B_MIN, m_b), EComparisonSense::AT_LEAST, passed, Q(m_limit, SECTION_DIMENSION)));
    return 0.0;
}

C2_1_6_2ColumnMinhwRatioEqn_MSJC02::C2_1_6_2ColumnMinhwRatioEqn_MSJC02()
{
    // The order serves two helpers: ratio and limit come first for the comparison, h and b third
    // and fourth for the division.
    DeclareCells({
        {m_ratio, MVAR_H_OVER_B_MIN, CELL_BOUND | CELL_PUBLISHED},
        {m_limit, MVAR_H_OVER_B_MIN_LIMIT, CELL_BOUND | CELL_PUBLISHED},
        {m_h, MVAR_H, CELL_REQUIRED_INPUT},
        {m_b, MVAR_B_MIN, CELL_REQUIRED_INPUT},
    });
}

double C2_1_6_2ColumnMinhwRatioEqn_MSJC02::Compute()
{
    m_ratio = ThirdOverFourthValue(*this);
    m_limit = 25.0;
    // The limit is the second cell, so the check reads 25 ≥ h/b. With h 288 in, b 12 in gives 24
    // and passes, while b 10 in gives 28.8 and fails.
    const bool passed = ConcludeCheck(IsSecondValueAtLeastFirst(*this), {m_ratio});
    SetFormulaText(ComparisonText(FillFormula("h/b\xBBm\xBBi\xBBn = (%s)/(%s) = %s", {Q(m_h, MEMBER_LENGTH), Q(m_b, SECTION_DIMENSION), F4(m_ratio)}),
                                  EComparisonSense::AT_MOST, passed, "25"));
    return 0.0;
}

C2_1_6_4ColumnMinAsEqn_MSJC02::C2_1_6_4ColumnMinAsEqn_MSJC02()
{
    DeclareCells({
        {m_asMin, MVAR_AS_MIN_COLUMN, CELL_BOUND | CELL_PUBLISHED},
        {m_as, MVAR_AS, CELL_REQUIRED_INPUT},
        {m_an, MVAR_AN, CELL_REQUIRED_INPUT},
    });
}

double C2_1_6_4ColumnMinAsEqn_MSJC02::Compute()
{
    // For An 240 in² the least steel is 0.0025·240 = 0.6 in².
    m_asMin = 0.0025 * m_an;
    const bool passed = ConcludeCheck(IsSecondValueAtLeastFirst(*this), {m_as, m_asMin});
    SetFormulaText(ComparisonText(Labelled(MVAR_AS, m_as), EComparisonSense::AT_LEAST, passed,
                                  FillFormula("0.0025*A\xBBn = 0.0025*(%s) = %s", {Q(m_an, AREA), Q(m_asMin, BAR_AREA)})));
    return 0.0;
}

C2_1_6_4ColumnMaxAsEqn_MSJC02::C2_1_6_4ColumnMaxAsEqn_MSJC02()
{
    DeclareCells({
        {m_asMax, MVAR_AS_MAX_COLUMN, CELL_BOUND | CELL_PUBLISHED},
        {m_as, MVAR_AS, CELL_REQUIRED_INPUT},
        {m_an, MVAR_AN, CELL_REQUIRED_INPUT},
    });
}

double C2_1_6_4ColumnMaxAsEqn_MSJC02::Compute()
{
    m_asMax = 0.04 * m_an;
    // The maximum is the first cell and As the second, so the helper is the reverse of the one in
    // the minimum check. For An 240 in² the limit is 9.6 in², and As equal to it passes.
    const bool passed = ConcludeCheck(IsFirstValueAtLeastSecond(*this), {m_as, m_asMax});
    SetFormulaText(ComparisonText(Labelled(MVAR_AS, m_as), EComparisonSense::AT_MOST, passed,
                                  FillFormula("0.04*A\xBBn = 0.04*(%s) = %s", {Q(m_an, AREA), Q(m_asMax, BAR_AREA)})));
    return 0.0;
}

C2_1_6_5aColumnMinTieDiamEqn_MSJC02::C2_1_6_5aColumnMinTieDiamEqn_MSJC02()
{
    DeclareCells({{m_dtMin, MVAR_D_TIE_MIN, CELL_BOUND | CELL_PUBLISHED}, {m_dt, MVAR_D_TIE, CELL_REQUIRED_INPUT}});
}

double C2_1_6_5aColumnMinTieDiamEqn_MSJC02::Compute()
{
    m_dtMin = 0.25;
    // A tie of exactly 0.25 in passes.
    const bool passed = ConcludeCheck(IsSecondValueAtLeastFirst(*this), {m_dt});
    SetFormulaText(ComparisonText(Labelled(MVAR_D_TIE, m_dt), EComparisonSense::AT_LEAST, passed, Q(m_dtMin, BAR_DIAMETER)));
    return 0.0;
}

C2_1_6_5bColumnMaxTieSpacingEqn_MSJC02::C2_1_6_5bColumnMaxTieSpacingEqn_MSJC02()
{
    // The actual spacing must stay third and the maximum first, as the comparison in Compute picks
    // them by position.
    DeclareCells({
        {m_stMax, MVAR_S_TIE_MAX, CELL_BOUND | CELL_PUBLISHED},
        {m_b, MVAR_B_MIN, CELL_REQUIRED_INPUT},
        {m_st, MVAR_S_TIE, CELL_REQUIRED_INPUT},
        {m_db, MVAR_DB, CELL_REQUIRED_INPUT},
        {m_dt, MVAR_D_TIE, CELL_REQUIRED_INPUT},
    });
}

double C2_1_6_5bColumnMaxTieSpacingEqn_MSJC02::Compute()
{
    const double bars = 16.0 * m_db, ties = 48.0 * m_dt;
    AddNote(FillFormula("16*d\xBB" "b = 16*(%s) = %s", {Q(m_db, BAR_DIAMETER), Q(bars, BAR_SPACING)}));
    AddNote(FillFormula("48*d\xBBt = 48*(%s) = %s", {Q(m_dt, BAR_DIAMETER), Q(ties, BAR_SPACING)}));
    // Picks the least of the three. The last branch is reached only when b is below the smaller of
    // the other two: with db 1 in, dt 0.375 in and b 12 in, bars is 16 and ties 18, b fails the
    // first test, and the maximum becomes 12 in.
    if (ties >= bars && m_b >= bars)
        m_stMax = bars;
    else if (ties < bars && m_b >= ties)
        m_stMax = ties;
    else
        m_stMax = m_b;
    // Listed after the two products so that the report shows all three candidates, whichever one
    // controls.
    AddNote(Labelled(MVAR_B_MIN, m_b));
    const bool passed = ConcludeCheck(IsThirdValueAtMostFirst(*this), {m_st, m_stMax});
    SetFormulaText(
        ComparisonText(Labelled(MVAR_S_TIE, m_st), EComparisonSense::AT_MOST, passed, Labelled(MVAR_S_TIE_MAX, m_stMax)));
    return 0.0;
}
