/*
 * Finds the minimum flexural steel of a one-way slab as a share of the gross area.
 * C7_6_1_1MinimumSteelEqn_ACI14 picks one of three cases from fy and shows that sub-equation,
 * which supplies the value. Two cases are fixed ratios handled by their base class, while the
 * third scales with fy. The beam minimum has only its notes here.
 */
#include "equations/aci318/aci318_14/MinimumSteelEqns.h"

#include "equations/aci318/ACI14FormulaSteps.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"

#include <cmath>

// The ratio is given twice, as the number used and inside the printed formula, so both must change
// together.
C7_6_1_1MinimumStrainForLowerFyEqn_ACI14::C7_6_1_1MinimumStrainForLowerFyEqn_ACI14()
    : CAreaRatioSteelEqn({VAR_AG, 0.002, "A\xBBs\xBBm\xBBi\xBBn=0.0020*A\xBBg = 0.0020*(%s) = %s"})
{
}

C7_6_1_1MinimumStrainForHigherFyUnlimitedEqn_ACI14::C7_6_1_1MinimumStrainForHigherFyUnlimitedEqn_ACI14()
{
    DeclareCells({
        {m_asMin, VAR_AS_MIN, CELL_PUBLISHED},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_ag, VAR_AG, CELL_REQUIRED_INPUT},
    });
}

CString C7_6_1_1MinimumStrainForHigherFyUnlimitedEqn_ACI14::GetFormulaText() const
{
    return FillFormula("A\xBBs\xBBm\xBBi\xBBn={{0.0018*(60000)}\xF7" "f\xBBy}*A\xBBg = {{0.0018*(60000)}\xF7(%s)}*(%s) = %s",
                       {Q(m_fy, STRESS), Q(m_ag, AREA), Q(m_asMin, BAR_AREA)});
}

double C7_6_1_1MinimumStrainForHigherFyUnlimitedEqn_ACI14::Compute()
{
    // The chooser below calls the same function for its test, so the case picked and the value
    // shown agree. With fy = 75000 and Ag = 144 the steel is 0.00144*144 = 0.207.
    return m_asMin = ShrinkageSteelForFy(m_fy, m_ag);
}

C7_6_1_1MinimumStrainForHigherFyLimitedEqn_ACI14::C7_6_1_1MinimumStrainForHigherFyLimitedEqn_ACI14()
    : CAreaRatioSteelEqn({VAR_AG, 0.0014, "A\xBBs\xBBm\xBBi\xBBn=0.0014*A\xBBg = 0.0014*(%s) = %s"})
{
}

C7_6_1_1MinimumSteelEqn_ACI14::C7_6_1_1MinimumSteelEqn_ACI14()
{
    DeclareCells({
        {m_asMin, VAR_AS_MIN, CELL_BOUND | CELL_PUBLISHED},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_ag, VAR_AG, CELL_REQUIRED_INPUT},
    });
}

CString C7_6_1_1MinimumSteelEqn_ACI14::GetDeveloperNote() const
{
    return "The numbers are those of the shrinkage and temperature ratio of 24.4.3.2, kept apart because "
           "the symbols and the form differ: change both together.";
}

// A yield strength that is not a number takes the case below Grade 60.
double C7_6_1_1MinimumSteelEqn_ACI14::Compute()
{
    // Exactly 60000 psi belongs to the higher-strength cases, where the ratio starts at 0.0018.
    if (!IsSecondValueAtLeast60000(*this)) {
        ShowChosen(m_lowerFy, m_asMin);
        AddNote("   ...f\xBBy < 60000 psi");
        return 0.0;
    }
    // The lower limit takes over above about 77143 psi, where 0.0018*60000/fy drops under 0.0014.
    // At 80000 psi the ratio would be 0.00135, so 0.0014 is shown; a tie goes to the unlimited
    // case.
    if (0.0014 * m_ag > ShrinkageSteelForFy(m_fy, m_ag)) {
        ShowChosen(m_limited, m_asMin);
        AddNote("...lower limit of 0.0014A\xBBg controls");
        return 0.0;
    }
    ShowChosen(m_unlimited, m_asMin);
    return 0.0;
}

CString C9_6_1MinReinfCheckForFlexuralMemberEqn_ACI14::GetCodeNote() const
{
    return "The beam minimum is applied to the stem and the footing cantilevers, strictly walls and slabs, "
           "as textbooks and retaining-wall design guides recommend for a stem that acts as a major beam.";
}

// The two expressions meet where 3*√f'c equals 200, at f'c of about 4444 psi; below that 200*d/fy
// is the greater.
CString C9_6_1MinReinfCheckForFlexuralMemberEqn_ACI14::GetDeveloperNote() const
{
    return "200*d/fy is applied as a limit on 9.6.1.2(a); the code arranges it as a sibling expression (b). "
           "The outcome is the same.";
}
