/*
 * Works out the development length of a straight or hooked bar in tension, with or without the
 * excess-reinforcement reduction, and checks the embedment provided. Constructors declare the
 * cells; each Compute then runs sub-equations that do the arithmetic and leave their results in
 * those cells. Whichever road is taken, the answer ends up in m_ld.
 */
#include "equations/aci318/aci318_02/GeneralDevelopmentEqns.h"

CStraightDevelopmentCalcAndCheckEqn_ACI02::CStraightDevelopmentCalcAndCheckEqn_ACI02()
{
    DeclareResultCells(CELL_BOUND);
    DeclareCells({{m_provided, VAR_LD_PROVIDED, CELL_REQUIRED_INPUT}});
    DeclareBarInputs();
    DeclareCells({
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_INPUT},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_INPUT},
    });
}

double CStraightDevelopmentCalcAndCheckEqn_ACI02::Compute()
{
    // Has to run before the check, which reads the m_ld it leaves. An embedment equal to m_ld
    // passes: 30 provided against 30 needed meets the >= test.
    CalculateSubEquation(m_straight, true);
    const bool passed = ConcludeCheck(m_provided >= m_ld, {m_provided, m_ld});
    SetFormulaText(ComparisonText("l\xBB" "d\xBB_\xBBp\xBBr\xBBo\xBBv = " + Q(m_provided, BAR_LENGTH), EComparisonSense::AT_LEAST,
                                  passed, "l\xBB" "d = " + Q(m_ld, BAR_LENGTH)));
    return 0.0;
}

C12DevelopmentLengthEqn_ACI02::C12DevelopmentLengthEqn_ACI02()
{
    DeclareResultCells(CELL_BOUND | CELL_PUBLISHED);
    DeclareAnchorage();
    DeclareBarInputs();
    DeclareExcessReduction(CELL_INPUT);
    DeclareHookCovers();
}

// A hooked bar's ldh is its ld.
double C12DevelopmentLengthEqn_ACI02::Compute()
{
    // Only one road runs. The straight one can return at once, while the hooked one still has to
    // carry m_ldh over into m_ld.
    if (IsStraight()) {
        CalculateSubEquation(m_straight, true);
        return 0.0;
    }
    CalculateSubEquation(m_hook, true);
    TakeValue(m_ld, m_ldh);
    return 0.0;
}

C12DevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI02::C12DevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI02()
{
    DeclareResultCells(CELL_BOUND);
    // Bound here, not an input as in the other classes, because Compute has a sub-equation set
    // both cells.
    DeclareExcessReduction(CELL_BOUND);
    DeclareAnchorage();
    DeclareBarInputs();
    DeclareHookCovers();
}

double C12DevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI02::Compute()
{
    // Sets the switch and the ratio to 0.0, so it must precede the development length that reads
    // them.
    CalculateSubEquation(m_disable, false);
    CalculateSubEquation(m_development, true);
    return 0.0;
}

C12GeneralDevelopmentCheckEqn_ACI02::C12GeneralDevelopmentCheckEqn_ACI02()
{
    DeclareResultCells(CELL_BOUND | CELL_PUBLISHED);
    DeclareAnchorage();
    // Not a required input at this level: a hooked bar has no use for it, and the straight
    // sub-equation requires it itself.
    DeclareCells({{m_straightProvided, VAR_LD_PROVIDED, CELL_INPUT}});
    DeclareBarInputs();
    DeclareExcessReduction(CELL_INPUT);
    DeclareHookCovers();
    DeclareCells({{m_hookProvided, VAR_LDH_PROVIDED, CELL_INPUT}});
}

double C12GeneralDevelopmentCheckEqn_ACI02::Compute()
{
    if (IsStraight()) {
        CalculateSubEquation(m_straight, true);
        return 0.0;
    }
    CalculateSubEquation(m_hook, true);
    TakeValue(m_ld, m_ldh);
    return 0.0;
}
