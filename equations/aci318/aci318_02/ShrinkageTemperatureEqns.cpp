/*
 * Finds the least shrinkage and temperature steel from the yield strength, and holds the steel
 * ratio, footing steel and bar spacing provided against their limits. Small classes give one case
 * of the formula; the larger ones choose a case, take its result through ShowChosen, apply the
 * 0.0014 floor and only then conclude a check. The comparison helpers receive just the equation
 * and speak of its first and second value, so the order of the cells in DeclareCells matters.
 */
#include "equations/aci318/aci318_02/ShrinkageTemperatureEqns.h"

#include "equations/aci318/ACI14FormulaSteps.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"

namespace {

// The lower limit of the ratio for bars above Grade 60 (7.12.2.1c).
constexpr double kLeastShrinkageRatio = 0.0014;

const char kRhoSTMinLabel[] = "\xA7r\xBBS\xBBT\xBB_\xBBm\xBBi\xBBn";

// The case of 7.12.2.1 by the yield strength: below Grade 60 case (a), above it case (c);
// exactly Grade 60, or a yield strength that is not a number, case (b). Only the case chosen is
// made.
template <class TCaseA, class TCaseB, class TCaseC>
CEquation* ShrinkageRatioCase(double fy, const TCaseA& caseA, const TCaseB& caseB, const TCaseC& caseC)
{
    // Case (c) joins case (b) without a jump, as 108 / 60000 = 0.0018, while just below 60000 the
    // ratio steps up to 0.002. Both comparisons are strict, which leaves Grade 60 itself to the
    // last return.
    if (fy < 60000.0)
        return caseA.get();
    if (fy > 60000.0)
        return caseC.get();
    return caseB.get();
}

// The ratio of its case, raised to the 0.0014 that 7.12.2.1 keeps for every case.
void HoldToLeastShrinkageRatio(CEquation& eqn, CGuardedDouble& rhoMin)
{
    // The floor starts to govern where 108 / fy drops under 0.0014, near 77,143 psi: 75000 gives
    // 0.00144 and stays, 80000 gives 0.00135 and is raised. Cases (a) and (b) lie above the floor
    // and pass through unchanged.
    if (kLeastShrinkageRatio > rhoMin) {
        eqn.AddNote("0.0014 lower limit governs");
        rhoMin = kLeastShrinkageRatio;
    }
}

} // namespace

C7_12_2_1ShrinkTemp40or50Eqn_ACI02::C7_12_2_1ShrinkTemp40or50Eqn_ACI02()
    : CAreaRatioSteelEqn({VAR_AG, 0.002, "A\xBBs\xBBm\xBBi\xBBn=0.002*A\xBBg = 0.002*(%s) = %s"})
{
}

C7_12_2_1ShrinkTemp60Eqn_ACI02::C7_12_2_1ShrinkTemp60Eqn_ACI02()
    : CAreaRatioSteelEqn({VAR_AG, 0.0018, "A\xBBs\xBBm\xBBi\xBBn=0.0018*A\xBBg = 0.0018*(%s) = %s"})
{
}

C7_12_2_1ShrinkTempOver60Eqn_ACI02::C7_12_2_1ShrinkTempOver60Eqn_ACI02()
{
    DeclareCells({
        {m_asMin, VAR_AS_MIN, CELL_PUBLISHED},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_ag, VAR_AG, CELL_REQUIRED_INPUT},
    });
}

CString C7_12_2_1ShrinkTempOver60Eqn_ACI02::GetFormulaText() const
{
    return FillFormula("A\xBBs\xBBm\xBBi\xBBn=0.0018*{60000\xF7" "f\xBBy}*A\xBBg = 0.0018*{60000\xF7(%s)}*(%s) = %s",
                       {Q(m_fy, STRESS), Q(m_ag, AREA), Q(m_asMin, BAR_AREA)});
}

C7_12_2_1cMinRhoSTEqn_ACI02::C7_12_2_1cMinRhoSTEqn_ACI02()
{
    DeclareCells({
        {m_rhoMin, VAR_RHO_ST_MIN, CELL_PUBLISHED},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
    });
}

CString C7_12_2_1cMinRhoSTEqn_ACI02::GetFormulaText() const
{
    // The line is built afresh from fy, not from the stored ratio, so a floor applied later by a
    // caller does not show in it.
    return CString(kRhoSTMinLabel) + "=" + ShrinkageRatioForFy(m_fy).line.Text();
}

C7_12_2MinimumSteelSlabEqn_ACI02::C7_12_2MinimumSteelSlabEqn_ACI02()
{
    // The yield strength has to stay the second cell, since the choice in Compute tests the second
    // value against 60000.
    DeclareCells({
        {m_asMin, VAR_AS_MIN, CELL_BOUND | CELL_PUBLISHED},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_ag, VAR_AG, CELL_REQUIRED_INPUT},
    });
}

// A yield strength that is not a number takes the case below Grade 60. Above about 77,000 psi
// the formula falls below the 0.0014 that the ratio of 7.12.2.1(c) keeps, so the area keeps it
// too; the case's own line still shows the formula.
double C7_12_2MinimumSteelSlabEqn_ACI02::Compute()
{
    // Exactly 60000 goes to the formula for higher grades, which then gives 0.0018·Ag, so Grade 60
    // needs no branch of its own.
    if (IsSecondValueAtLeast60000(*this))
        ShowChosen(m_over60, m_asMin);
    else
        ShowChosen(m_below60, m_asMin);
    // With Ag = 100 and fy = 80000 the formula gives 0.135, the floor 0.14, and the area becomes
    // 0.14.
    const double floor = kLeastShrinkageRatio * m_ag;
    if (floor > m_asMin) {
        m_asMin = floor;
        AddNote("0.0014 lower limit governs");
        AddNote("A\xBBs\xBBm\xBBi\xBBn = " + Q(m_asMin, BAR_AREA));
    }
    return 0.0;
}

C7_12_2_1aMinRhoSTEqn_ACI02::C7_12_2_1aMinRhoSTEqn_ACI02()
    : CFixedValueEqn({VAR_RHO_ST_MIN, 0.002, "\xA7r\xBBS\xBBT\xBB_\xBBm\xBBi\xBBn = %s", ""})
{
}

C7_12_2_1bMinRhoSTEqn_ACI02::C7_12_2_1bMinRhoSTEqn_ACI02()
    : CFixedValueEqn({VAR_RHO_ST_MIN, 0.0018, "\xA7r\xBBS\xBBT\xBB_\xBBm\xBBi\xBBn = %s", ""})
{
}

C7_12_2_1MinRhoSTEqn_ACI02::C7_12_2_1MinRhoSTEqn_ACI02()
{
    // The limit comes first and the ratio provided second, the order in which the check compares
    // them.
    DeclareCells({
        {m_rhoMin, VAR_RHO_ST_MIN, CELL_BOUND | CELL_PUBLISHED},
        {m_rhoProvided, VAR_RHO_ST_PROVIDED, CELL_BOUND},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_area, VAR_AST_ST, CELL_REQUIRED_INPUT},
        {m_t, VAR_T_ST, CELL_REQUIRED_INPUT},
        {m_spacing, VAR_S_ST, CELL_REQUIRED_INPUT},
    });
}

double C7_12_2_1MinRhoSTEqn_ACI02::Compute()
{
    ShowEach({m_provided});
    ShowChosen(ShrinkageRatioCase(m_fy, m_caseA, m_caseB, m_caseC), m_rhoMin);
    // This has to follow the choice of the case, which fills the ratio, and come before the check,
    // which would otherwise compare with an unraised limit.
    HoldToLeastShrinkageRatio(*this, m_rhoMin);
    AddNote(CString(kRhoSTMinLabel) + " = " + F4(m_rhoMin));
    const bool passed = ConcludeCheck(IsSecondValueAtLeastFirst(*this), {m_rhoProvided, m_rhoMin});
    SetFormulaText(MinRhoSTCheckText(*this, passed));
    return 0.0;
}

C10_5_4MinReinfCheckForFootingPerLengthEqn_ACI02::C10_5_4MinReinfCheckForFootingPerLengthEqn_ACI02()
{
    DeclareCells({
        {m_asMin, VAR_AS_MIN_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
        {m_as, VAR_AS_PER_LENGTH, CELL_REQUIRED_INPUT},
        {m_rhoMin, VAR_RHO_ST_MIN, CELL_BOUND | CELL_PUBLISHED},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_h, VAR_H, CELL_REQUIRED_INPUT},
    });
}

double C10_5_4MinReinfCheckForFootingPerLengthEqn_ACI02::Compute()
{
    AddNote("Footing of uniform thickness: A\xBBs\xBB_\xBBm\xBBi\xBBn of 7.12.2.1 (10.5.4), not waived by 10.5.3");
    ShowChosen(ShrinkageRatioCase(m_fy, m_caseA, m_caseB, m_caseC), m_rhoMin);
    HoldToLeastShrinkageRatio(*this, m_rhoMin);
    // The ratio times the depth is an area per unit length: 0.0018 with h = 12 gives 0.0216. It
    // uses the ratio after the floor.
    m_asMin = m_rhoMin * m_h;
    // The numbers are copied as plain doubles when the note is made, so text built later still
    // shows this calculation even if the cells have changed since.
    AddNote(CDeferredText([this, rho = double(m_rhoMin), h = double(m_h), asMin = double(m_asMin)] {
        return FillFormula("A\xBBs\xBB_\xBBm\xBBi\xBBn~p~l=\xA7r\xBBS\xBBT\xBB_\xBBm\xBBi\xBBn*h = (%s)*(%s) = %s",
                           {F4(rho), Q(h, DEPTH), Q(asMin, BAR_AREA_PER_LENGTH)});
    }));
    const bool passed = ConcludeCheck(IsSecondValueAtLeastFirst(*this), {m_as, m_asMin});
    SetFormulaText(MinFlexuralReinfCheckText(*this, passed));
    return 0.0;
}

C7_12_2_2MaxSTReinfSpacingEqn_ACI02::C7_12_2_2MaxSTReinfSpacingEqn_ACI02()
{
    DeclareCells({
        {m_sMax, VAR_S_ST_MAX, CELL_BOUND | CELL_PUBLISHED},
        {m_spacing, VAR_S_ST, CELL_REQUIRED_INPUT},
        {m_t, VAR_T_ST, CELL_REQUIRED_INPUT},
    });
}

double C7_12_2_2MaxSTReinfSpacingEqn_ACI02::Compute()
{
    // A thickness of 3 gives a limit of 15; a thickness of 4 would give 20 and is held to 18.
    if (IsFiveTimesThicknessAtMost18(*this)) {
        m_sMax = 5.0 * m_t;
    } else {
        AddNote("18 inch limit governs");
        m_sMax = 18.0;
    }
    AddNote("s\xBBS\xBBT\xBB_\xBBm\xBB" "a\xBBx = " + Q(m_sMax, BAR_SPACING));
    // The limit must be set by now, as the check reads it from the first cell; a spacing equal to
    // it passes.
    const bool passed = ConcludeCheck(IsSecondValueAtMostFirst(*this), {m_sMax, m_spacing});
    SetFormulaText(MaxSTSpacingCheckText(*this, passed));
    return 0.0;
}
