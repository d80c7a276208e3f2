#include "equations/aci318/aci318_02/ShrinkageTemperatureEqns.h"

#include "equations/aci318/ACI14FormulaSteps.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"

namespace {

// The lower limit of the ratio for bars above Grade 60 (7.12.2.1c).
constexpr double kLeastShrinkageRatio = 0.0014;

const char kRhoSTMinLabel[] = "\xA7r\xBBS\xBBT\xBB_\xBBm\xBBi\xBBn";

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
    return CString(kRhoSTMinLabel) + "=" + ShrinkageRatioForFy(m_fy).line.Text();
}

C7_12_2MinimumSteelSlabEqn_ACI02::C7_12_2MinimumSteelSlabEqn_ACI02()
{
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
    if (IsSecondValueAtLeast60000(*this))
        ShowChosen(m_over60, m_asMin);
    else
        ShowChosen(m_below60, m_asMin);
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
    DeclareCells({
        {m_rhoMin, VAR_RHO_ST_MIN, CELL_BOUND | CELL_PUBLISHED},
        {m_rhoProvided, VAR_RHO_ST_PROVIDED, CELL_BOUND},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_area, VAR_AST_ST, CELL_REQUIRED_INPUT},
        {m_t, VAR_T_ST, CELL_REQUIRED_INPUT},
        {m_spacing, VAR_S_ST, CELL_REQUIRED_INPUT},
    });
}

// Below Grade 60 case (a), above it case (c); exactly Grade 60, or a yield strength that is not
// a number, case (b).
double C7_12_2_1MinRhoSTEqn_ACI02::Compute()
{
    ShowEach({m_provided});
    if (m_fy < 60000.0)
        ShowChosen(m_caseA, m_rhoMin);
    else if (m_fy > 60000.0)
        ShowChosen(m_caseC, m_rhoMin);
    else
        ShowChosen(m_caseB, m_rhoMin);
    if (kLeastShrinkageRatio > m_rhoMin) {
        AddNote("0.0014 lower limit governs");
        m_rhoMin = kLeastShrinkageRatio;
    }
    AddNote(CString(kRhoSTMinLabel) + " = " + F4(m_rhoMin));
    const bool passed = ConcludeCheck(IsSecondValueAtLeastFirst(*this), {m_rhoProvided, m_rhoMin});
    SetFormulaText(MinRhoSTCheckText(*this, passed));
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
    if (IsFiveTimesThicknessAtMost18(*this)) {
        m_sMax = 5.0 * m_t;
    } else {
        AddNote("18 inch limit governs");
        m_sMax = 18.0;
    }
    AddNote("s\xBBS\xBBT\xBB_\xBBm\xBB" "a\xBBx = " + Q(m_sMax, BAR_SPACING));
    const bool passed = ConcludeCheck(IsSecondValueAtMostFirst(*this), {m_sMax, m_spacing});
    SetFormulaText(MaxSTSpacingCheckText(*this, passed));
    return 0.0;
}
