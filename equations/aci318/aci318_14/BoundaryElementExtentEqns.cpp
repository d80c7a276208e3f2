/*
 * Works out how far a special boundary element must reach up the wall, along it, across its
 * thickness and into flange and web, and judges the provided sizes. Apart from the flange, which
 * is stated as met, a check first settles its minimum, then concludes against the provided value.
 * The vertical minimum comes from a separate equation that the check owns, and the compression
 * zone width leans on the aspect-ratio test shared with the need for boundary elements. Results
 * leave through published cells and text lines, so the checks themselves return 0.0.
 */
#include "equations/aci318/aci318_14/BoundaryElementExtentEqns.h"

#include "equations/aci318/ACI14FormulaSteps.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "framework/util/Numbers.h"

#include <cmath>

C18_10_6_2bControllingVertExtentEqn_ACI14::C18_10_6_2bControllingVertExtentEqn_ACI14()
{
    DeclareCells({
        {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
        {m_mu, VAR_MU, CELL_REQUIRED_INPUT},
        {m_vu, VAR_VU, CELL_REQUIRED_INPUT},
        {m_hw, VAR_HW, CELL_REQUIRED_INPUT},
    });
}

CString C18_10_6_2bControllingVertExtentEqn_ACI14::GetDeveloperNote() const
{
    return "A class of its own so that 18.10.6.2(b) and 18.10.6.5(a) can share it.";
}

// Mu/(4·Vu) that is not a number (no moment, no shear) leaves lw; an infinite one gives hw.
double C18_10_6_2bControllingVertExtentEqn_ACI14::Compute()
{
    // With Mu = 120000 and Vu = 100 the quotient is 120000/400 = 300. Against lw = 240 the greater
    // is 300, and a wall height of 280 would then cut the result to 280.
    const double ofMoment = MomentOverFourShear(m_mu, m_vu);
    const double greater = ofMoment > m_lw ? ofMoment : static_cast<double>(m_lw);
    const CString momentLine = FillFormula("{M\xBBu\xF7{4*V\xBBu}} = {(%s)\xF7{4*(%s)}} = %s",
                                           {Q(m_mu, MOMENT), Q(m_vu, SHEAR_FORCE), Q(ofMoment, MEMBER_LENGTH)});
    AddNote(ComparisonText("l\xBBw = " + Q(m_lw, MEMBER_LENGTH), EComparisonSense::AT_LEAST, m_lw >= ofMoment, momentLine) +
            "     ...greatest = " + Q(greater, MEMBER_LENGTH));
    // The cap comes last, so it also holds where lw itself is more than the wall height.
    return m_hw < greater ? static_cast<double>(m_hw) : greater;
}

C18_10_6_2bMinVertExtentEqn_ACI14::C18_10_6_2bMinVertExtentEqn_ACI14()
{
    // The wall values are plain inputs here because the owned equation, which does the arithmetic,
    // already requires them. The minimum stands first and the provided extent second, matching the
    // test used in Compute.
    DeclareCells({
        {m_minimum, VAR_H_BE_MIN, CELL_BOUND | CELL_PUBLISHED},
        {m_provided, VAR_H_BE, CELL_REQUIRED_INPUT},
        {m_lw, VAR_LW, CELL_INPUT},
        {m_mu, VAR_MU, CELL_INPUT},
        {m_vu, VAR_VU, CELL_INPUT},
        {m_hw, VAR_HW, CELL_INPUT},
    });
}

double C18_10_6_2bMinVertExtentEqn_ACI14::Compute()
{
    // Fills m_minimum from the owned equation; the note, the check and the formula text below all
    // read it, so this must come first.
    ShowChosen(m_controlling, m_minimum);
    AddNote(FormatString("%s    (larger of l\xBBw and M\xBBu/{4*V\xBBu}, \xA7\xA3 wall height)",
                         ("h\xBB" "B\xBB" "E\xBB_\xBBm\xBBi\xBBn = " + Q(m_minimum, MEMBER_LENGTH)).GetString()));
    // The verdict is kept and passed to the text, so the comparison sign shown cannot disagree
    // with the check's result.
    const bool passed = ConcludeCheck(IsSecondValueAtLeastFirst(*this), {m_provided, m_minimum});
    SetFormulaText(ComparisonText("h\xBB" "B\xBB" "E = " + Q(m_provided, MEMBER_LENGTH), EComparisonSense::AT_LEAST, passed,
                                  "h\xBB" "B\xBB" "E\xBB_\xBBm\xBBi\xBBn = " + Q(m_minimum, MEMBER_LENGTH)));
    return 0.0;
}

C18_10_6_4aMinHorzExtentEqn_ACI14::C18_10_6_4aMinHorzExtentEqn_ACI14()
{
    DeclareCells({
        {m_minimum, VAR_L_BE_MIN, CELL_BOUND | CELL_PUBLISHED},
        {m_provided, VAR_L_BE, CELL_REQUIRED_INPUT},
        {m_c, VAR_C_NA, CELL_REQUIRED_INPUT},
        {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
    });
}

double C18_10_6_4aMinHorzExtentEqn_ACI14::Compute()
{
    // The two limits meet at c = 0.2·lw. For lw = 240 that is c = 48, where both give 24; c = 40
    // gives 16 and 20, so c/2 governs, while c = 60 gives 36 and 30, so the first does.
    const double beyondTenthOfLength = m_c - 0.1 * m_lw;
    m_minimum = beyondTenthOfLength > 0.5 * m_c ? beyondTenthOfLength : 0.5 * m_c;
    AddNote(FormatString("%s    (larger of c-0.1*l\xBBw and c/2)",
                         ("l\xBB" "B\xBB" "E\xBB_\xBBm\xBBi\xBBn = " + Q(m_minimum, MEMBER_LENGTH)).GetString()));
    const bool passed = ConcludeCheck(IsSecondValueAtLeastFirst(*this), {m_provided, m_minimum});
    CString line = ComparisonText("l\xBB" "B\xBB" "E = " + Q(m_provided, MEMBER_LENGTH), EComparisonSense::AT_LEAST, passed,
                                  "l\xBB" "B\xBB" "E\xBB_\xBBm\xBBi\xBBn = " + Q(m_minimum, MEMBER_LENGTH));
    if (!passed)
        line += "   !!! Confined boundary element not provided !!!";
    SetFormulaText(line);
    return 0.0;
}

C18_10_6_4bcComprZoneWidthEqn_ACI14::C18_10_6_4bcComprZoneWidthEqn_ACI14()
{
    // Positions matter: c and lw are fourth and fifth for the 3/8 test, and the minimum and
    // provided width first and second for the final check. The neutral-axis depth is a plain input
    // because many walls are judged without it.
    DeclareCells({
        {m_minimum, VAR_B_ZONE_MIN, CELL_BOUND | CELL_PUBLISHED},
        {m_provided, VAR_B_ZONE, CELL_REQUIRED_INPUT},
        {m_hu, VAR_HU, CELL_REQUIRED_INPUT},
        {m_c, VAR_C_NA, CELL_INPUT},
        {m_lw, VAR_LW, CELL_INPUT},
        {m_hw, VAR_HW, CELL_INPUT},
    });
}

// The lines of the 12 in limit keep their wording ("apples" included): they are the program's own.
double C18_10_6_4bcComprZoneWidthEqn_ACI14::Compute()
{
    TFormulaStep sixteenth = UnsupportedHeightOverSixteen(m_hu);
    AddNote(std::move(sixteenth.line));
    // Set before the 12 in. question is put, so that the paths where that limit does not apply
    // keep hu/16.
    m_minimum = sixteenth.value;
    CalculateSubEquation(m_aspectRatio, true);
    // Exact comparison works because the test returns the literals 1.0 and 0.0, not a computed
    // number.
    if (m_aspectRatio->GetValue() != 1.0) {
        AddNote("\xA7\\ 12 in. limit does not apply");
    } else {
        // Asked for at this point because c matters once the wall is slender enough; a missing c
        // does not hold up a squat wall. lw needs no such call, as the aspect-ratio test requires
        // it.
        RequireInput(m_c);
        const bool deepNeutralAxis = IsFourthOverFifthAtLeastThreeEighths(*this);
        AddNote(ComparisonText(FillFormula("c~N~A/l\xBBw = (%s)/(%s) = %s",
                                           {Q(m_c, SECTION_WIDTH), Q(m_lw, MEMBER_LENGTH), F4(m_c / m_lw)}),
                               EComparisonSense::AT_LEAST, deepNeutralAxis, "0.375"));
        // A ratio of exactly 0.375 counts as deep, for example c = 90 with lw = 240. Then hu = 160
        // gives 10, raised to 12, while hu = 240 gives 15 and stays.
        if (!deepNeutralAxis) {
            AddNote("\xA7\\ 12 in. limit does not apply");
        } else if (m_minimum < 12.0) {
            m_minimum = 12.0;
            AddNote("12 in. limit apples, and controls here");
        } else {
            AddNote("12 in. limit apples.  Does not control here.");
        }
    }
    ConcludeCheck(IsSecondValueAtLeastFirst(*this), {m_provided, m_minimum});
    return 0.0;
}

C18_10_6_4dSBEFlangeExtensionCheckEqn_ACI14::C18_10_6_4dSBEFlangeExtensionCheckEqn_ACI14()
{
    DeclareCells({
        {m_included, VAR_FLANGE_EXTENSION_COPY, CELL_BOUND | CELL_PUBLISHED},
        {m_webExtension, VAR_WEB_EXTENSION, CELL_INPUT},
        {m_flangeWidth, VAR_FLANGE_EXTENSION, CELL_INPUT},
    });
}

CString C18_10_6_4dSBEFlangeExtensionCheckEqn_ACI14::GetDeveloperNote() const
{
    return "Comparing with an effective flange width served no purpose: the boundary element is always detailed over "
           "the whole flange, and confining less is not offered.";
}

double C18_10_6_4dSBEFlangeExtensionCheckEqn_ACI14::Compute()
{
    // The flange width is published again under a second variable, so the included width can be
    // read apart from the input.
    m_included = m_flangeWidth;
    SetFormulaText("Boundary elements are detailed to include the full flange width");
    // No value is handed over, since the verdict does not depend on one.
    ConcludeCheck(true, {});
    return 0.0;
}

C18_10_6_4dSBEWebExtensionCheckEqn_ACI14::C18_10_6_4dSBEWebExtensionCheckEqn_ACI14()
{
    DeclareCells({
        {m_minimum, VAR_WEB_EXTENSION_MIN, CELL_BOUND | CELL_PUBLISHED},
        {m_webExtension, VAR_WEB_EXTENSION, CELL_REQUIRED_INPUT},
    });
}

CString C18_10_6_4dSBEWebExtensionCheckEqn_ACI14::GetDeveloperNote() const
{
    return "The code gives the web extension no symbol, so the line says it in words.";
}

// The extension is shown in inches whatever the units chosen.
double C18_10_6_4dSBEWebExtensionCheckEqn_ACI14::Compute()
{
    m_minimum = 12.0;
    // The minimum is a constant, so the extension is the one value handed over with the verdict.
    const bool passed = ConcludeCheck(IsSecondValueAtLeastFirst(*this), {m_webExtension});
    // Both texts take the same single number. The cast is needed because a class object cannot
    // stand for a double in a printf-style argument list.
    SetFormulaText(FormatString(passed ? "Boundary element extension into web (%0.1lf in.) is at least 12 in."
                                       : "Boundary element extension into web (%0.1lf in.) is less than 12 in.",
                                static_cast<double>(m_webExtension)));
    return 0.0;
}
