/*
 * Checks the ties of wall boundary elements: their size and corner support, the spacing of
 * supported bars, the tie spacing along the wall height and the steel area across the core.
 * Umbrella equations mostly run their parts in order and return 0.0, leaving verdicts to those
 * parts. A shared flag tells the bar spacing check whether the element is special, so the special
 * umbrella sets it before running the common subset. The spacing and area checks likewise run a
 * small equation first, for so and Ach, and then use its result.
 */
#include "equations/aci318/aci318_14/BoundaryElementTransverseEqns.h"

#include "equations/aci318/ACI14FormulaSteps.h"
#include "equations/aci318/ACI19Provisions.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "framework/util/Numbers.h"

namespace {

// 1.0 where the subset of 18.7.5.2 serves a special boundary element, 0.0 an ordinary one.
constexpr double kOrdinaryOrSpecialBoundary[] = {0.0, 1.0};

} // namespace

C18_7_5_3soEqnEqn_ACI14::C18_7_5_3soEqnEqn_ACI14()
{
    // hx is the sole input: 14 gives so = 4 and 8 gives 4 + 6/3 = 6. The result is not held to a
    // range here; the spacing check does that.
    DeclareCells({
        {m_so, VAR_SO, CELL_PUBLISHED},
        {m_hx, VAR_HX, CELL_REQUIRED_INPUT},
    });
}

CString C18_7_5_3soEqnEqn_ACI14::GetFormulaText() const
{
    return FillFormula("s\xBBo=4+({14-h\xBBx}\xF7" "3) = 4+[{14-(%s)}\xF7" "3] = %s", {Q(m_hx, BAR_SPACING), Q(m_so, BAR_SPACING)});
}

C18_10_6_4fEqn_ACI14::C18_10_6_4fEqn_ACI14()
{
    // The product of the two core widths, for example 10·20 = 200, is the core area that the tie
    // area check needs for its first term.
    DeclareCells({
        {m_ach, VAR_ACH, CELL_PUBLISHED},
        {m_bc1, VAR_BC1, CELL_REQUIRED_INPUT},
        {m_bc2, VAR_BC2, CELL_REQUIRED_INPUT},
    });
}

CString C18_10_6_4fEqn_ACI14::GetFormulaText() const
{
    return FillFormula("A\xBB" "c\xBBh=b\xBB" "c\xBB" "1*b\xBB" "c\xBB" "2 = (%s)*(%s) = %s",
                       {Q(m_bc1, SECTION_WIDTH), Q(m_bc2, SECTION_WIDTH), Q(m_ach, AREA)});
}

CString C18_10_6_4fEqn_ACI14::GetCodeNote() const
{
    return "Taken from the commentary to 18.10.6.4(f).";
}

C18_7_5_2dvia18_10_6_4eSBECommonTieChecksEqn_ACI14::C18_7_5_2dvia18_10_6_4eSBECommonTieChecksEqn_ACI14()
{
    // The bar and tie diameters are plain inputs because this equation computes nothing with them;
    // its parts do.
    DeclareCells({
        {m_tieMinimum, VAR_D_TIE_MIN, CELL_BOUND},
        {m_db, VAR_DB, CELL_INPUT},
        {m_tieDiameter, VAR_D_TIE, CELL_INPUT},
    });
}

double C18_7_5_2dvia18_10_6_4eSBECommonTieChecksEqn_ACI14::Compute()
{
    // The size check is shown first, then the two on bar support; each part reaches its own
    // verdict.
    ShowEach({m_tieSize, m_cornerSupport, m_sixInchSupport});
    return 0.0;
}

C18_7_5_2evia18_10_6_4eSBESupportedLongitudinalBarSpacingCheckEqn_ACI14::
    C18_7_5_2evia18_10_6_4eSBESupportedLongitudinalBarSpacingCheckEqn_ACI14()
{
    // The maximum is first and hx second, as the at-most test expects. The thickness is a plain
    // input since an ordinary boundary element is checked without it.
    DeclareCells({
        {m_maximum, VAR_HX_MAX, CELL_BOUND | CELL_PUBLISHED},
        {m_hx, VAR_HX, CELL_REQUIRED_INPUT},
        {m_thickness, VAR_T_BE, CELL_INPUT},
        {m_special, VAR_SBE_CONTEXT, CELL_REQUIRED_INPUT, kOrdinaryOrSpecialBoundary},
    });
}

CString C18_7_5_2evia18_10_6_4eSBESupportedLongitudinalBarSpacingCheckEqn_ACI14::GetCodeNote() const
{
    return "18.10.6.4(e) adds the limit of two thirds of the boundary element thickness.";
}

double C18_7_5_2evia18_10_6_4eSBESupportedLongitudinalBarSpacingCheckEqn_ACI14::Compute()
{
    // This is the whole limit for an ordinary element and the ceiling for a special one.
    m_maximum = 14.0;
    if (m_special == 1.0) {
        // Demanded within this branch, so a missing thickness stops just the special case that
        // uses it.
        RequireInput(m_thickness);
        AddNote(IsACI19Mode() ? "Per 18.10.6.4f, h\xBBx is limited to 14 in. and two thirds of the boundary element thickness."
                                      : "Per 18.10.6.4e, h\xBBx is also limited to two thirds of the boundary element thickness.");
        // A thickness of 18 gives 12, which replaces 14; a thickness of 24 gives 16, so 14 stays.
        // The two limits meet at 21.
        TFormulaStep twoThirds = TwoThirdsBoundaryThickness(m_thickness);
        AddNote(std::move(twoThirds.line));
        if (twoThirds.value < 14.0)
            m_maximum = twoThirds.value;
    }
    AddNote("h\xBBx\xBB_\xBBm\xBB" "a\xBBx = " + Q(m_maximum, BAR_SPACING));
    const bool passed = ConcludeCheck(IsSecondValueAtMostFirst(*this), {m_hx, m_maximum});
    SetFormulaText(ComparisonText("h\xBBx = " + Q(m_hx, BAR_SPACING), EComparisonSense::AT_MOST, passed,
                                  "h\xBBx\xBB_\xBBm\xBB" "a\xBBx = " + Q(m_maximum, BAR_SPACING)));
    return 0.0;
}

C18_7_5_2SubsetForBoundaryElementsEqn_ACI14::C18_7_5_2SubsetForBoundaryElementsEqn_ACI14()
{
    // The limits for tie diameter and hx are bound here although Compute sets neither; the parts
    // that work them out do. The flag accepts just the two listed values.
    DeclareCells({
        {m_tieMinimum, VAR_D_TIE_MIN, CELL_BOUND},
        {m_hxMaximum, VAR_HX_MAX, CELL_BOUND},
        {m_db, VAR_DB, CELL_INPUT},
        {m_tieDiameter, VAR_D_TIE, CELL_INPUT},
        {m_hx, VAR_HX, CELL_INPUT},
        {m_thickness, VAR_T_BE, CELL_INPUT},
        {m_special, VAR_SBE_CONTEXT, CELL_INPUT, kOrdinaryOrSpecialBoundary},
    });
}

// (e) runs for special boundary elements too, where it checks two thirds of the thickness.
double C18_7_5_2SubsetForBoundaryElementsEqn_ACI14::Compute()
{
    // The tie type, bends and crossties come before the numeric checks on ties and hx.
    ShowEach({m_type, m_bends, m_crossties, m_ties, m_hxCheck});
    return 0.0;
}

C18_7_5_3SBEMaxTieSpacingCheckEqn_ACI14::C18_7_5_3SBEMaxTieSpacingCheckEqn_ACI14()
{
    // The order serves the at-most test, which compares the third cell, the spacing provided, with
    // the first. fy is a plain input because it is needed in one edition mode alone.
    DeclareCells({
        {m_maximum, VAR_S_TIE_MAX, CELL_BOUND | CELL_PUBLISHED},
        {m_so, VAR_SO, CELL_BOUND},
        {m_spacing, VAR_S_TIE, CELL_REQUIRED_INPUT},
        {m_leastDimension, VAR_LEAST_DIMENSION, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
        {m_hx, VAR_HX, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
    });
}

CString C18_7_5_3SBEMaxTieSpacingCheckEqn_ACI14::GetCodeNote() const
{
    return "18.10.6.4(e) puts one third of the least boundary element dimension in place of one quarter of the least "
           "column dimension.";
}

// Without a limit of the table, 999999 in stands for none.
double C18_7_5_3SBEMaxTieSpacingCheckEqn_ACI14::Compute()
{
    // so must be calculated before the two clamps below, which work on m_so in place.
    ShowEach({m_hxEcho, m_soEqn});
    // Holds so between 4 and 6: hx = 17 would give 3 and is raised to 4, while hx = 5 would give 7
    // and is cut to 6.
    if (4.0 > m_so)
        m_so = 4.0;
    if (m_so > 6.0)
        m_so = 6.0;
    // Any real limit lies far below this figure, so without a table the first branch further down
    // cannot be taken.
    double tableLimit = 999999.0;
    const char* table = "";
    if (IsACI19Mode()) {
        // fy matters for the table limit alone, so it is demanded in this mode and not in the
        // other.
        RequireInput(m_fy);
        const TSpacingLimit limit =
            BoundaryTransverseSpacingLimit(m_fy, m_db, *GetConcDesnVarDefsQuantities()->GetBarDiameterQuantity(), true);
        AddNote(limit.text);
        tableLimit = limit.limit;
        table = "Table 18.10.6.5b, ";
    }
    const double ofDimension = m_leastDimension / 3.0;
    const double ofBar = 6.0 * m_db;
    CString reason;
    // The branches pick the smallest limit and name it in the reason. With a least dimension of
    // 24, db = 0.75 and so = 6 the limits are 8, 4.5 and 6, so the bar limit controls. A dimension
    // of 12 gives 4 instead, which then controls. The comparisons are strict, so a tie falls
    // through to a later branch holding the same value, and just the wording depends on the order.
    if (ofBar > tableLimit && m_so > tableLimit && ofDimension > tableLimit) {
        m_maximum = tableLimit;
        reason = "(Table 18.10.6.4e, controlled over 1/3 least dimension, 6d\xBB" "b, and s\xBBo)";
    } else if (ofBar > ofDimension && m_so > ofDimension) {
        m_maximum = ofDimension;
        reason = FormatString("(1/3 least dimension, controlled over %s6d\xBB" "b and s\xBBo)", table);
    } else if (m_so > ofBar) {
        m_maximum = ofBar;
        reason = FormatString("(6d\xBB" "b, controlled over %s1/3 least dimension and s\xBBo)", table);
    } else {
        // Reached when so is not above either of the other two limits, ties included.
        m_maximum = m_so;
        reason = FormatString("(s\xBBo, controlled over %s1/3 least dimension and 6d\xBB" "b)", table);
    }
    AddNote(FormatString("%s     %s", ("s\xBBt\xBBi\xBB" "e\xBB_\xBBm\xBB" "a\xBBx = " + Q(m_maximum, BAR_SPACING)).GetString(),
                         reason.GetString()));
    // The provided spacing may equal the maximum and still pass.
    const bool passed = ConcludeCheck(IsThirdValueAtMostFirst(*this), {m_spacing, m_maximum});
    SetFormulaText(ComparisonText("s\xBBt\xBBi\xBB" "e = " + Q(m_spacing, BAR_SPACING), EComparisonSense::AT_MOST, passed,
                                  "s\xBBt\xBBi\xBB" "e\xBB_\xBBm\xBB" "a\xBBx = " + Q(m_maximum, BAR_SPACING)));
    return 0.0;
}

C18_10_6_4eSBETransverseReinforcementChecksEqn_ACI14::C18_10_6_4eSBETransverseReinforcementChecksEqn_ACI14()
{
    // The flag is published, not read as an input, because this equation decides it for the parts
    // below.
    DeclareCells({
        {m_special, VAR_SBE_CONTEXT, CELL_BOUND | CELL_PUBLISHED},
        {m_tieMinimum, VAR_D_TIE_MIN, CELL_BOUND},
        {m_hxMaximum, VAR_HX_MAX, CELL_BOUND},
        {m_db, VAR_DB, CELL_INPUT},
        {m_tieDiameter, VAR_D_TIE, CELL_INPUT},
        {m_hx, VAR_HX, CELL_INPUT},
        {m_thickness, VAR_T_BE, CELL_INPUT},
    });
}

// The flag is set before the subset reads it.
double C18_10_6_4eSBETransverseReinforcementChecksEqn_ACI14::Compute()
{
    // Without this the hx check would not apply its limit of two thirds of the thickness.
    m_special = 1.0;
    ShowEach({m_subset});
    return 0.0;
}

C18_10_6_4fSBETransverseReinforcementAreaCheckEqn_ACI14::C18_10_6_4fSBETransverseReinforcementAreaCheckEqn_ACI14()
{
    // The area provided must stay third and the area required first for the final test. bc1 and
    // bc2 are plain inputs, since the core equation requires them itself.
    DeclareCells({
        {m_required, VAR_ASH_REQUIRED, CELL_BOUND | CELL_PUBLISHED},
        {m_ach, VAR_ACH, CELL_BOUND},
        {m_provided, VAR_ASH_PROVIDED, CELL_REQUIRED_INPUT},
        {m_ag, VAR_AG, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_fyt, VAR_FYT, CELL_REQUIRED_INPUT},
        {m_s, VAR_S, CELL_REQUIRED_INPUT},
        {m_bc, VAR_BC, CELL_REQUIRED_INPUT},
        {m_bc1, VAR_BC1, CELL_INPUT},
        {m_bc2, VAR_BC2, CELL_INPUT},
    });
}

CString C18_10_6_4fSBETransverseReinforcementAreaCheckEqn_ACI14::GetCodeNote() const
{
    return "Shown with s*bc moved to the side of the expressions, so that a least area is compared with the area provided "
           "rather than two ratios; the code keeps the ratio because bc depends on the bar size.";
}

// A term that is not finite (no core, no fyt) fails the check rather than letting the other decide.
double C18_10_6_4fSBETransverseReinforcementAreaCheckEqn_ACI14::Compute()
{
    // Fills m_ach, which the first term needs, so it has to run before either term is built.
    CalculateSubEquation(m_core, true);
    TFormulaStep first = AshFirstTerm(m_ag, m_ach, m_fc, m_fyt, m_s, m_bc);
    TFormulaStep second = AshSecondTerm(m_fc, m_fyt, m_s, m_bc);
    AddNote(std::move(first.line));
    AddNote(std::move(second.line));
    // The test takes the whole equation, not the two steps, so it works from the cells, and those
    // must be filled by now. Terms of 1.2 and 0.9, for example, make 1.2 the area required.
    m_required = IsFirstAshTermAtLeastSecond(*this) ? first.value : second.value;
    AddNote(FormatString("%s     (greater of the two)", ("A\xBBs\xBBh = " + Q(m_required, BAR_AREA)).GetString()));
    // Both terms are handed over, not just the larger, because the choice above could leave a term
    // that is not a number unnoticed.
    const bool passed = ConcludeCheck(IsThirdValueAtLeastFirst(*this), {m_provided, first.value, second.value});
    SetFormulaText(AshCheckText(*this, passed));
    return 0.0;
}
