/*
 * Finds the least strain required of the tension steel and checks the actual strain against it.
 * The check runs the limit equation first; that one picks one of three owned formula equations by
 * R and the kind of member. The limit travels through the bound strain cell, since neither Compute
 * assigns it or returns it.
 */
#include "equations/msjc/StrengthDevelopmentEqns.h"

#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"

C3_2_3_5MinStrainLimitCalcEqn_MSJC02::C3_2_3_5MinStrainLimitCalcEqn_MSJC02()
{
    DeclareCells({
        {m_strainMin, MVAR_STRAIN_MIN, CELL_BOUND | CELL_PUBLISHED},
        {m_strain, MVAR_STRAIN, CELL_INPUT},
        {m_r, MVAR_R_FACTOR, CELL_REQUIRED_INPUT},
        {m_wallOutOfPlane, MVAR_WALL_OUT_OF_PLANE, CELL_INPUT},
        {m_fy, MVAR_FY, CELL_REQUIRED_INPUT},
        {m_es, MVAR_ES, CELL_REQUIRED_INPUT},
    });
}

double C3_2_3_5MinStrainLimitCalcEqn_MSJC02::Compute()
{
    AddNote("The analysis below is based on special parameters in MSJC-02 3.2.3.5.");
    AddNote("It is used to obtain \xA7" "e (strain) and is not a calculation of flexural capacity.");
    CEquation* chosen = m_lowREqn;
    const char* line = "                    (R \xA7\xA3 1.5)";
    // R of exactly 1.5 stays with the low-R equation. With fy/Es = 60/29000 = 0.00207 the limit is
    // 0.0041 there, and above 1.5 it is 0.0027 for the wall and 0.0103 for other members.
    if (m_r > 1.5) {
        // A flag that is not a number counts as a wall.
        const bool wall = m_wallOutOfPlane != 0.0;
        chosen = wall ? m_wallEqn : m_otherMemberEqn;
        line = wall ? "                    (R > 1.5, wall loaded out of plane)"
                    : "                    (R > 1.5, not a wall loaded out of plane)";
    }
    ShowChosen(chosen, m_strainMin);
    SetFormulaText(line);
    return 0.0;
}

C3_2_3_5MinStrainCheckEqn_MSJC02::C3_2_3_5MinStrainCheckEqn_MSJC02()
{
    // The test in Compute takes its operands by position, so the limit must stay first and the
    // strain second.
    DeclareCells({
        {m_strainMin, MVAR_STRAIN_MIN, CELL_BOUND},
        {m_strain, MVAR_STRAIN, CELL_REQUIRED_INPUT},
        {m_r, MVAR_R_FACTOR, CELL_REQUIRED_INPUT},
        {m_wallOutOfPlane, MVAR_WALL_OUT_OF_PLANE, CELL_INPUT},
        {m_fy, MVAR_FY, CELL_REQUIRED_INPUT},
        {m_es, MVAR_ES, CELL_REQUIRED_INPUT},
    });
}

double C3_2_3_5MinStrainCheckEqn_MSJC02::Compute()
{
    CalculateSubEquation(m_limitEqn, false);
    const bool passed = ConcludeCheck(IsSecondValueAtLeastFirst(*this), {m_strain, m_strainMin});
    SetFormulaText(ComparisonText(Labelled(MVAR_STRAIN, m_strain), EComparisonSense::AT_LEAST, passed,
                                  Labelled(MVAR_STRAIN_MIN, m_strainMin)));
    return 0.0;
}
