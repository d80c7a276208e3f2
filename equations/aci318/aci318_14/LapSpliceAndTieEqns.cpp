/*
 * Checks tension lap splices, the clear spacing of compression bars, and the spacing and size of
 * ties against ACI 318-14 limits. Each constructor ties members to cells as results or inputs;
 * Compute then obtains the limit, gives the comparison to ConcludeCheck and words the formula line
 * from the verdict. Several comparisons take the equation itself and name values by position, so
 * the order of the declared cells is part of the logic.
 */
#include "equations/aci318/aci318_14/LapSpliceAndTieEqns.h"

#include "equations/aci318/ColumnKinds.h"
#include "framework/util/Numbers.h"

// The lap provided is the check's own demand; the rest is the straight development length's.
C25_5_2TensionLapSpliceLengthCheckEqn_ACI14::C25_5_2TensionLapSpliceLengthCheckEqn_ACI14()
{
    DeclareResultCells(CELL_BOUND);
    // The comparison in Compute reads the provided lap as value 14 and the demand as value 11,
    // which fits these four cells following ten result cells. A cell inserted ahead of them would
    // shift both positions.
    DeclareCells({
        {m_lap, VAR_L_LAP, CELL_BOUND},
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_BOUND},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_BOUND},
        {m_provided, VAR_L_LAP_PROVIDED, CELL_REQUIRED_INPUT},
    });
    DeclareBarInputs();
}

double C25_5_2TensionLapSpliceLengthCheckEqn_ACI14::Compute()
{
    // The reduction is disabled before the development length is worked out, because the splice is
    // based on the unreduced length. Class B comes after the straight length since it multiplies
    // ld by 1.3: an ld of 30 in asks for a lap of 39 in.
    CalculateSubEquation(m_disable, false);
    ShowEach({m_straight, m_classB});
    const bool passed = ConcludeCheck(IsFourteenthValueAtLeastEleventh(*this), {m_provided, m_lap});
    SetFormulaText(TensionLapSpliceCheckText(*this, passed));
    return 0.0;
}

C25_2_3CompressionBarClearSpacingCheckEqn_ACI14::C25_2_3CompressionBarClearSpacingCheckEqn_ACI14()
{
    DeclareCells({
        {m_minimum, VAR_SC_MIN, CELL_PUBLISHED},
        {m_clearSpacing, VAR_S_CLEAR, CELL_REQUIRED_INPUT},
        {m_aggregate, VAR_D_AGG, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
    });
}

double C25_2_3CompressionBarClearSpacingCheckEqn_ACI14::Compute()
{
    // The bar term has a floor of 1.5 in, which governs it up to a 1 in bar. With db = 1.0 and
    // dagg = 0.75 the terms are 1.5 and 1.0, so the minimum is 1.5; with dagg = 1.5 the aggregate
    // term is 2.0 and takes over.
    const double ofBar = 1.5 * m_db > 1.5 ? 1.5 * m_db : 1.5;
    const double ofAggregate = m_aggregate * (4.0 / 3.0);
    m_minimum = ofAggregate > ofBar ? ofAggregate : ofBar;
    // The literals are broken after an escape wherever the next letter is a hex digit, such as b
    // or a, because the escape would otherwise absorb it.
    AddNote(FormatString("%s     (greater of 1.5*d\xBB" "b, 1.33*d\xBB" "a\xBBg\xBBg, and 1.5 inches)",
                         ("s\xBB" "c\xBB_\xBBm\xBBi\xBBn = " + Q(m_minimum, BAR_SPACING)).GetString()));
    const bool passed = ConcludeCheck(IsSecondValueAtLeastFirst(*this), {m_clearSpacing, m_minimum});
    SetFormulaText(CompressionBarClearSpacingCheckText(*this, passed));
    return m_minimum;
}

C25_7_2_1aTieMaxClearSpacingCheckEqn_ACI14::C25_7_2_1aTieMaxClearSpacingCheckEqn_ACI14()
{
    DeclareCells({
        {m_clearSpacing, VAR_S_CLEAR, CELL_REQUIRED_INPUT},
        {m_aggregate, VAR_D_AGG, CELL_REQUIRED_INPUT},
    });
}

double C25_7_2_1aTieMaxClearSpacingCheckEqn_ACI14::Compute()
{
    AddNote("Clear Spacing:");
    // No cell holds the limit here: the comparison applies the 4/3 itself, so 0.75 in aggregate
    // needs 1.0 in clear.
    const bool passed = ConcludeCheck(IsFirstAtLeastFourThirdsSecond(*this), {m_clearSpacing, m_aggregate});
    SetFormulaText(TieClearSpacingCheckText(*this, passed));
    return 0.0;
}

C25_7_2_1bTieMaxCtrToCtrSpacingCheckEqn_ACI14::C25_7_2_1bTieMaxCtrToCtrSpacingCheckEqn_ACI14()
{
    DeclareCells({
        {m_maximum, VAR_S_TIE_MAX, CELL_PUBLISHED},
        {m_spacing, VAR_S_TIE, CELL_REQUIRED_INPUT},
        {m_leastDimension, VAR_LEAST_DIMENSION, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
        {m_tieDiameter, VAR_D_TIE, CELL_REQUIRED_INPUT},
    });
}

double C25_7_2_1bTieMaxCtrToCtrSpacingCheckEqn_ACI14::Compute()
{
    AddNote("On Center Spacing:");
    // For a least dimension of 18 in, 1.0 in bars and 0.375 in ties the candidates are 18, 16 and
    // 18, so 16 in governs. The qualifier that comes with the value is printed beside it.
    const TTieSpacingLimit limit = GoverningTieSpacing(m_leastDimension, m_db, m_tieDiameter);
    m_maximum = limit.value;
    AddNote(FormatString("%s     %s", ("s\xBBt\xBBi\xBB" "e\xBB_\xBBm\xBB" "a\xBBx = " + Q(m_maximum, BAR_SPACING)).GetString(),
                         limit.qualifier));
    const bool passed = ConcludeCheck(IsSecondValueAtMostFirst(*this), {m_maximum, m_spacing});
    SetFormulaText(TieSpacingCheckText(*this, passed));
    return m_maximum;
}

C25_7_2_2TieSizeCheckEqn_ACI14::C25_7_2_2TieSizeCheckEqn_ACI14()
{
    DeclareCells({
        {m_minimum, VAR_D_TIE_MIN, CELL_PUBLISHED},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
        {m_tieDiameter, VAR_D_TIE, CELL_REQUIRED_INPUT},
    });
}

CString C25_7_2_2TieSizeCheckEqn_ACI14::GetCodeNote() const
{
    return "Referenced by 18.7.5.2(d), which 18.10.6.4(e) references in turn.";
}

CString C25_7_2_2TieSizeCheckEqn_ACI14::GetDeveloperNote() const
{
    return "Sets the required tie diameter; the check summary does not show it, although the check can fail.";
}

// Bars up to 1.25 in (No. 10 included, on the safe side) need No. 3 ties, larger bars No. 4;
// a diameter that is not a number takes the smaller ties.
double C25_7_2_2TieSizeCheckEqn_ACI14::Compute()
{
    // The test is strict, so exactly 1.25 stays with the smaller ties. A No. 10 bar entered at its
    // nominal 1.27 in goes over and asks for No. 4.
    const bool largeBars = m_db > 1.25;
    m_minimum = largeBars ? 0.5 : 0.375;
    // Both limits are exact in binary, so a tie entered as 0.375 or 0.5 meets its own limit
    // without a tolerance.
    const bool passed = ConcludeCheck(m_tieDiameter >= m_minimum, {m_tieDiameter, m_minimum});
    if (largeBars)
        SetFormulaText(passed ? "Ties are No. 4 or larger" : "Ties must be No. 4 or larger");
    else
        SetFormulaText(passed ? "Ties are No. 3 or larger" : "Ties must be No. 3 or larger");
    return 0.0;
}
