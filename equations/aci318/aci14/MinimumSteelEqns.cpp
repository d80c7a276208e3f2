#include "equations/aci318/aci14/MinimumSteelEqns.h"

#include "equations/aci318/ACI14FormulaSteps.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"

#include <cmath>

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
    if (!IsSecondValueAtLeast60000(*this)) {
        ShowChosen(m_lowerFy, m_asMin);
        AddNote("   ...f\xBBy < 60000 psi");
        return 0.0;
    }
    if (0.0014 * m_ag > ShrinkageSteelForFy(m_fy, m_ag)) {
        ShowChosen(m_limited, m_asMin);
        AddNote("...lower limit of 0.0014A\xBBg controls");
        return 0.0;
    }
    ShowChosen(m_unlimited, m_asMin);
    return 0.0;
}

C9_6_1_2MinReinfForFlexuralMemberPerLengthEqn_ACI14::C9_6_1_2MinReinfForFlexuralMemberPerLengthEqn_ACI14()
{
    DeclareCells({
        {m_asMin, VAR_AS_MIN_PER_LENGTH, CELL_PUBLISHED},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
    });
}

CString C9_6_1_2MinReinfForFlexuralMemberPerLengthEqn_ACI14::GetFormulaText() const
{
    return FillFormula("A\xBBs\xBB_\xBBm\xBBi\xBBn~p~l={{3*sqrt(F'\xBB" "c)}\xF7" "f\xBBy}*d = {{3*\xA5((%s))}\xF7(%s)}*(%s) = %s",
                       {Q(m_fc, STRESS), Q(m_fy, STRESS), Q(m_d, DEPTH), Q(m_asMin, BAR_AREA_PER_LENGTH)});
}

double C9_6_1_2MinReinfForFlexuralMemberPerLengthEqn_ACI14::Compute()
{
    return m_asMin = m_d * 3.0 * std::sqrt(m_fc) / m_fy;
}

// φMn and Mu decide the waiver; the rest is needed only where the check is made.
C9_6_1MinReinfCheckForFlexuralMemberEqn_ACI14::C9_6_1MinReinfCheckForFlexuralMemberEqn_ACI14()
{
    DeclareCells({
        {m_asMin, VAR_AS_MIN_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
        {m_as, VAR_AS_PER_LENGTH, CELL_INPUT},
        {m_phiMn, VAR_PHI_MN_PER_LENGTH, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_mu, VAR_MU_PER_LENGTH, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
    });
}

CString C9_6_1MinReinfCheckForFlexuralMemberEqn_ACI14::GetCodeNote() const
{
    return "The beam minimum is applied to the stem and the footing cantilevers, strictly walls and slabs, "
           "as textbooks and retaining-wall design guides recommend for a stem that acts as a major beam.";
}

CString C9_6_1MinReinfCheckForFlexuralMemberEqn_ACI14::GetDeveloperNote() const
{
    return "200*d/fy is applied as a limit on 9.6.1.2(a); the code arranges it as a sibling expression (b). "
           "The outcome is the same.";
}

double C9_6_1MinReinfCheckForFlexuralMemberEqn_ACI14::Compute()
{
    const bool waived = IsPhiMnAtLeastFourThirdsMu(*this);
    AddNote(FourThirdsMuWaiverText(*this, waived));
    if (waived) {
        m_asMin = 0.0;
        SetFormulaText("Check is waived per ACI 9.6.1.3");
        ConcludeCheck(true, {m_phiMn, m_mu});
        return 0.0;
    }
    RequireInput(m_as);
    CalculateSubEquation(m_rootFc, true);
    const TFormulaStep twoHundred = TwoHundredDOverFy(m_d, m_fy);
    AddNote(twoHundred.line);
    if (twoHundred.value > m_asMin) {
        m_asMin = twoHundred.value;
        AddNote("A\xBBs\xBB_\xBBm\xBBi\xBBn~p~l = " + Q(m_asMin, BAR_AREA_PER_LENGTH));
    }
    const bool passed = ConcludeCheck(IsSecondValueAtLeastFirst(*this), {m_as, m_asMin});
    SetFormulaText(MinFlexuralReinfCheckText(*this, passed));
    return 0.0;
}
