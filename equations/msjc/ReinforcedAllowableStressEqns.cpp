#include "equations/msjc/ReinforcedAllowableStressEqns.h"

C2_3_3_2_1ZeroAstEqn_MSJC02::C2_3_3_2_1ZeroAstEqn_MSJC02()
{
    DeclareCells({
        {m_ast, MVAR_AST, CELL_BOUND | CELL_PUBLISHED},
        {m_astPerLength, MVAR_AST_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
        {m_tied, MVAR_BARS_TIED, CELL_INPUT, kSwitchValues},
    });
}

double C2_3_3_2_1ZeroAstEqn_MSJC02::Compute()
{
    if (!IsSwitchOn(m_tied)) {
        m_ast = 0.0;
        m_astPerLength = 0.0;
        SetFormulaText(Labelled(MVAR_AST_PER_LENGTH, m_astPerLength));
        SetQualifier("(bars are not tied)");
    } else {
        m_ast.SetIfUnset(0.0);
        m_astPerLength.SetIfUnset(0.0);
    }
    return 0.0;
}

C2_3_3_2_2and2_3_2_1FlexureCheckEqn_MSJC02::C2_3_3_2_2and2_3_2_1FlexureCheckEqn_MSJC02()
{
    DeclareCells({{m_mAllow, MVAR_M_ALLOW, CELL_REQUIRED_INPUT}, {m_m, MVAR_M, CELL_REQUIRED_INPUT}});
}

double C2_3_3_2_2and2_3_2_1FlexureCheckEqn_MSJC02::Compute()
{
    AddNote(Labelled(MVAR_M_ALLOW, m_mAllow));
    const bool passed = ConcludeCheck(IsSecondValueAtMostFirst(*this), {m_m, m_mAllow});
    SetFormulaText(ComparisonText(Labelled(MVAR_M, m_m), EComparisonSense::AT_MOST, passed, Labelled(MVAR_M_ALLOW, m_mAllow)));
    return 0.0;
}

C2_3_3_3EffectiveCompressiveWidthEqn_MSJC02::C2_3_3_3EffectiveCompressiveWidthEqn_MSJC02()
{
    DeclareCells({
        {m_bEff, MVAR_B_EFF, CELL_BOUND | CELL_PUBLISHED},
        {m_s, MVAR_S, CELL_INPUT},
        {m_t, MVAR_T_WALL, CELL_INPUT},
        {m_runningBond, MVAR_RUNNING_BOND, CELL_INPUT, kSwitchValues},
        {m_otherBondWidth, MVAR_B_EFF_OTHER_BOND, CELL_INPUT},
    });
}

double C2_3_3_3EffectiveCompressiveWidthEqn_MSJC02::Compute()
{
    if (!IsSwitchOn(m_runningBond)) {
        RequireInput(m_otherBondWidth);
        m_bEff = m_otherBondWidth;
    } else {
        RequireInput(m_s);
        RequireInput(m_t);
        const double sixT = SixTimesThirdValue(*this);
        AddNote(FillFormula("6*t = 6*(%s) = %s", {Q(m_t, SECTION_DIMENSION), Q(sixT, SECTION_DIMENSION)}));
        AddNote(Labelled(MVAR_S, m_s));
        const double lesser = sixT >= m_s ? static_cast<double>(m_s) : sixT;
        if (72.0 >= lesser) {
            m_bEff = lesser;
        } else {
            m_bEff = 72.0;
            SetQualifier("(72 inch limit controlled)");
        }
    }
    SetFormulaText(Labelled(MVAR_B_EFF, m_bEff));
    return 0.0;
}
