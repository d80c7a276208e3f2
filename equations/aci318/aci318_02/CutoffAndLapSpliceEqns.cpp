/*
 * Checks the lap provided against a class B lap built on the straight development length, working
 * through sub-equations that share cells with the check.
 */
#include "equations/aci318/aci318_02/CutoffAndLapSpliceEqns.h"

// The lap provided is the check's own demand; the rest is the straight development length's.
C12_15_2TensionLapSpliceLengthCheckEqn_ACI02::C12_15_2TensionLapSpliceLengthCheckEqn_ACI02()
{
    DeclareResultCells(CELL_BOUND);
    DeclareCells({
        {m_lap, VAR_L_LAP, CELL_BOUND},
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_BOUND},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_BOUND},
        {m_provided, VAR_L_LAP_PROVIDED, CELL_REQUIRED_INPUT},
    });
    DeclareBarInputs();
}

double C12_15_2TensionLapSpliceLengthCheckEqn_ACI02::Compute()
{
    // This must run before the straight length is worked, so that the lap is based on a length
    // without the excess-reinforcement reduction.
    CalculateSubEquation(m_disable, false);
    ShowEach({m_straight, m_classB});
    const bool passed = ConcludeCheck(IsFourteenthValueAtLeastEleventh(*this), {m_provided, m_lap});
    SetFormulaText(TensionLapSpliceCheckText(*this, passed));
    return 0.0;
}
