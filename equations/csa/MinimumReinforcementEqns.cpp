/*
 * Computes the least flexural steel per length and checks the steel provided against it. The check
 * first compares Mr with four thirds of Mf, and on a waiver it passes without running a
 * sub-equation. Otherwise it runs either the slab and footing minimum or the flexural one, then
 * compares the steel with that result.
 */
#include "equations/csa/MinimumReinforcementEqns.h"

#include "equations/common/ComparisonLines.h"

#include <cmath>

namespace {

// Compute reads 0.0 as a flexural member and any other value as a slab or footing.
constexpr double kSlabOrFlexural[] = {0.0, 1.0};

} // namespace

C10_5_1_2MinReinfForFlexuralMemberPerLengthEqn_CSA94::C10_5_1_2MinReinfForFlexuralMemberPerLengthEqn_CSA94()
{
    DeclareCells({
        {m_asMin, VAR_AS_MIN_PER_LENGTH, CELL_PUBLISHED},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_h, VAR_H_OVERALL, CELL_REQUIRED_INPUT},
    });
}

CString C10_5_1_2MinReinfForFlexuralMemberPerLengthEqn_CSA94::GetFormulaText() const
{
    return FillFormula("A\xBBs\xBB_\xBBm\xBBi\xBBn~p~l={{0.2*sqrt(f'\xBB" "c)}\xF7" "f\xBBy}*h = {{0.2*\xA5((%s))}\xF7(%s)}*(%s) = %s",
                       {Q(m_fc, STRESS), Q(m_fy, STRESS), Q(m_h, DEPTH), Q(m_asMin, BAR_AREA_PER_LENGTH)});
}

// f'c and fy in MPa, h in inches: in² per inch of wall.
double C10_5_1_2MinReinfForFlexuralMemberPerLengthEqn_CSA94::Compute()
{
    // For 25 MPa concrete and 400 MPa steel, 0.2*5/400 = 0.0025, so h = 10 in needs 0.025 in² per
    // inch.
    return m_asMin = 0.2 * std::sqrt(PsiToMPa(m_fc)) / PsiToMPa(m_fy) * m_h;
}

C10_5_1MinReinfCheckForFlexuralMemberPerLengthEqn_CSA94::C10_5_1MinReinfCheckForFlexuralMemberPerLengthEqn_CSA94()
{
    DeclareCells({
        {m_asMin, VAR_AS_MIN_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
        {m_mr, VAR_PHI_MN_PER_LENGTH, CELL_REQUIRED_INPUT},
        {m_as, VAR_AS_PER_LENGTH, CELL_INPUT},
        {m_mf, VAR_MU_PER_LENGTH, CELL_REQUIRED_INPUT},
        {m_slabOrFooting, VAR_SLAB_OR_FOOTING, CELL_INPUT, kSlabOrFlexural},
        {m_ag, VAR_AG_PER_LENGTH, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_h, VAR_H_OVERALL, CELL_INPUT},
        {m_slabMinimum, VAR_AS_MIN_SLAB_PER_LENGTH, CELL_BOUND},
    });
}

// Mr and Mf decide the waiver; the rest is needed only where the check is made.
double C10_5_1MinReinfCheckForFlexuralMemberPerLengthEqn_CSA94::Compute()
{
    const double fourThirdsMf = kFourThirds * m_mf;
    // With Mf = 30 the threshold is 40, so Mr = 41 waives the check and Mr = 39 does not.
    const bool waived = m_mr >= fourThirdsMf;
    AddNote(ComparisonText("M\xBBr~p~l = " + Q(m_mr, MOMENT_PER_LENGTH), EComparisonSense::AT_LEAST, waived,
                           FillFormula("{{4\xF7" "3}*M\xBB" "f~p~l} = {{4\xF7" "3}*(%s)} = %s",
                                       {Q(m_mf, MOMENT_PER_LENGTH), Q(fourThirdsMf, MOMENT_PER_LENGTH)})));
    if (waived) {
        // The minimum is a published cell, so a waived check gives it zero instead of leaving it
        // unset.
        m_asMin = 0.0;
        SetFormulaText("Check is waived per 10.5.1.3");
        ConcludeCheck(true, {m_mr, m_mf});
        return 0.0;
    }
    RequireInput(m_as);
    RequireInput(m_slabOrFooting);
    // The cast gives both branches the common type CEquation*, so the steps below serve either
    // minimum.
    CEquation* const minimum = m_slabOrFooting != 0.0 ? static_cast<CEquation*>(m_slabEqn) : m_flexuralEqn;
    CalculateSubEquation(minimum, true);
    // Taken from the equation's own value because the slab minimum is published under a different
    // variable id from this cell.
    m_asMin = minimum->GetValue();
    const bool passed = ConcludeCheck(m_as >= m_asMin, {m_as, m_asMin});
    SetFormulaText(ComparisonText("A\xBBs~p~l = " + Q(m_as, BAR_AREA_PER_LENGTH), EComparisonSense::AT_LEAST, passed,
                                  "A\xBBs\xBB_\xBBm\xBBi\xBBn~p~l = " + Q(m_asMin, BAR_AREA_PER_LENGTH)));
    return 0.0;
}
