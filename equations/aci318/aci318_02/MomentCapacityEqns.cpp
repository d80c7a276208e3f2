/*
 * Finds the design moment strength per length of a reinforced or plain concrete member, and in the
 * second class checks it against the applied moment. The m_unreinforced flag picks the road: 0.0
 * goes through the stress block, 1.0 through the plain concrete sub-equations after a note saying
 * so. Both roads end by storing the strength in m_phiMn.
 */
#include "equations/aci318/aci318_02/MomentCapacityEqns.h"

namespace {

constexpr double kReinforcedOrPlain[] = {0.0, 1.0};
constexpr const char* kUnreinforcedNote = "Unreinforced, use plain concrete provisions:  ACI 22.5.1";

} // namespace

CMomentCapacityFullCalcPerLengthEqn_ACI02::CMomentCapacityFullCalcPerLengthEqn_ACI02()
{
    // None of these is marked required, since each road uses only some of them; the plain one, for
    // instance, has no need of steel.
    DeclareCells({
        {m_unreinforced, VAR_UNREINFORCED, CELL_INPUT, kReinforcedOrPlain},
        {m_as, VAR_AS_PER_LENGTH, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_d, VAR_D, CELL_INPUT},
        {m_s, VAR_SM, CELL_INPUT},
        {m_h, VAR_H, CELL_INPUT},
        {m_castOnSoil, VAR_CAST_AGAINST_SOIL, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
    });
}

// The reinforced road shows the stress block and one φMn line; the value is that of the
// unshown twin, which works the same formula from the same cells.
double CMomentCapacityFullCalcPerLengthEqn_ACI02::Compute()
{
    if (m_unreinforced == 0.0) {
        CalculateSubEquation(m_phiMomentEqn, false);
        CalculateSubEquation(m_stressBlock, true);
        CalculateSubEquation(m_shownPhiMn, true);
        // Must follow the factor and the stress block, whose results the formula uses.
        m_phiMn = GetSubEquationValue(m_reinforcedPhiMn);
        return 0.0;
    }
    AddNote(kUnreinforcedNote);
    ShowEach({m_plainMn, m_phiPlainEqn, m_plainPhiMn});
    // Readable only now that ShowEach has calculated m_plainPhiMn.
    m_phiMn = m_plainPhiMn->GetValue();
    return 0.0;
}

CMomentCheckPerLengthEqn_ACI02::CMomentCheckPerLengthEqn_ACI02()
{
    DeclareCells({
        {m_mu, VAR_MU_PER_LENGTH, CELL_REQUIRED_INPUT},
        {m_unreinforced, VAR_UNREINFORCED, CELL_INPUT, kReinforcedOrPlain},
        {m_s, VAR_SM, CELL_INPUT},
        {m_h, VAR_H, CELL_INPUT},
        {m_castOnSoil, VAR_CAST_AGAINST_SOIL, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_as, VAR_AS_PER_LENGTH, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_d, VAR_D, CELL_INPUT},
    });
}

double CMomentCheckPerLengthEqn_ACI02::Compute()
{
    CalculateSubEquation(m_phiMomentEqn, false);
    // Starts as the reinforced strength and is swapped on the plain road, so both roads share the
    // calculation, check and text below.
    CEquation* strength = m_reinforcedPhiMn;
    if (m_unreinforced == 0.0) {
        CalculateSubEquation(m_stressBlock, true);
    } else {
        AddNote(kUnreinforcedNote);
        ShowEach({m_plainMn, m_phiPlainEqn});
        strength = m_plainPhiMn;
    }
    // Runs last because the chosen strength depends on what the branch above has calculated; its
    // value is read only afterwards. A strength exactly equal to m_mu passes.
    CalculateSubEquation(strength, true);
    m_phiMn = strength->GetValue();
    const bool passed = ConcludeCheck(m_phiMn >= m_mu, {m_phiMn, m_mu});
    SetFormulaText(ComparisonText("\xA7" "fM\xBBn~p~l = " + Q(m_phiMn, MOMENT_PER_LENGTH), EComparisonSense::AT_LEAST, passed,
                                  "M\xBBu~p~l = " + Q(m_mu, MOMENT_PER_LENGTH)));
    return 0.0;
}
