#include "equations/aci318/aci318_02/HookDevelopmentEqns.h"

#include "equations/aci318/HookLengthSteps.h"

#include <cmath>

namespace {

// A cover of the hook meets its limit (12.5.3(a)); −2 counts as met, −1 as not available.
bool HookCoverMeets(double cover, double limit)
{
    return cover == -2.0 || cover >= limit;
}

} // namespace

C12_5_2HookDevelopmentLengthEqnEqn_ACI02::C12_5_2HookDevelopmentLengthEqnEqn_ACI02()
{
    DeclareCells({
        {m_ldh, VAR_LDH, CELL_PUBLISHED},
        {m_beta, VAR_PSI_E, CELL_REQUIRED_INPUT},
        {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT | CELL_POSITIVE},
    });
}

CString C12_5_2HookDevelopmentLengthEqnEqn_ACI02::GetFormulaText() const
{
    return FillFormula("l\xBB" "d\xBBh=0.02*\xA7" "b*\xA7l*{f\xBBy\xF7\xA5" "F'\xBB" "c}*d\xBB" "b = 0.02*(%s)*(%s)*{(%s)\xF7\xA5(%s)}*(%s) = %s",
                       {F4(m_beta), F4(m_lambda), Q(m_fy, STRESS), Q(m_fc, STRESS), Q(m_db, BAR_DIAMETER), Q(m_ldh, BAR_LENGTH)});
}

double C12_5_2HookDevelopmentLengthEqnEqn_ACI02::Compute()
{
    return m_ldh = m_db * (m_lambda * (m_beta * 0.02) * (m_fy / std::sqrt(m_fc)));
}

C12_5_2BetaForHookedBarsEqn_ACI02::C12_5_2BetaForHookedBarsEqn_ACI02()
{
    static constexpr double kUncoatedOrCoated[] = {0.0, 1.0};
    DeclareCells({
        {m_beta, VAR_PSI_E, CELL_BOUND | CELL_PUBLISHED},
        {m_coated, VAR_EPOXY_COATED, CELL_INPUT, kUncoatedOrCoated},
    });
}

double C12_5_2BetaForHookedBarsEqn_ACI02::Compute()
{
    if (m_coated == 0.0) {
        m_beta = 1.0;
        SetQualifier("(uncoated hooked bars)");
    } else if (m_coated == 1.0) {
        m_beta = 1.2;
        SetQualifier("(epoxy-coated hooked bars)");
    }
    SetFormulaText("\xA7" "b = " + F4(m_beta));
    return 0.0;
}

C12_5HookDevelopmentLengthModifiersEqn_ACI02::C12_5HookDevelopmentLengthModifiersEqn_ACI02()
{
    DeclareCells({
        {m_ldh, VAR_LDH, CELL_PUBLISHED},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
        {m_extensionCover, VAR_HOOK_EXTENSION_COVER, CELL_INPUT},
        {m_sideCover, VAR_HOOK_SIDE_COVER, CELL_INPUT},
        {m_ldhUnmodified, VAR_LDH_UNMODIFIED, CELL_REQUIRED_INPUT},
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_INPUT},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_INPUT},
    });
}

// The minimums never raise a length that is not a number.
double C12_5HookDevelopmentLengthModifiersEqn_ACI02::Compute()
{
    m_ldh = m_ldhUnmodified;
    if (HookCoverMeets(m_sideCover, 2.5) && HookCoverMeets(m_extensionCover, 2.0)) {
        m_ldh = m_ldh * 0.7;
        AddNote("Factoring l\xBB" "d\xBBh by the 0.7 multiplier of 12.5.3(a):  l\xBB" "d\xBBh = " + Q(m_ldh, BAR_LENGTH));
    }
    m_ldh = HookLengthAfterExcessSteelAndMinimums(*this, m_ldh, m_db, m_reductionAllowed, m_ratio, "12.5.3(d)");
    return 0.0;
}

C12_5HookDevelopmentLengthEqn_ACI02::C12_5HookDevelopmentLengthEqn_ACI02()
{
    DeclareResultCells(CELL_BOUND | CELL_PUBLISHED);
    DeclareHookInputs();
    DeclareCells({
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_INPUT},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_INPUT},
    });
}

double C12_5HookDevelopmentLengthEqn_ACI02::Compute()
{
    ShowEach({m_betaEqn, m_lambdaEqn, m_equation});
    TakeValue(m_ldhUnmodified, m_ldh);
    CalculateSubEquation(m_modifiers, true);
    return 0.0;
}

C12_5HookDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI02::
    C12_5HookDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI02()
{
    DeclareResultCells(CELL_BOUND);
    DeclareCells({
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_BOUND},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_BOUND},
    });
    DeclareHookInputs();
}

double C12_5HookDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI02::Compute()
{
    CalculateSubEquation(m_disable, false);
    CalculateSubEquation(m_hook, true);
    return 0.0;
}

C12_5HookDevelopmentCalcAndCheckEqn_ACI02::C12_5HookDevelopmentCalcAndCheckEqn_ACI02()
{
    DeclareResultCells(CELL_BOUND);
    DeclareHookInputs();
    DeclareCells({
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_INPUT},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_INPUT},
        {m_provided, VAR_LDH_PROVIDED, CELL_INPUT},
    });
}

double C12_5HookDevelopmentCalcAndCheckEqn_ACI02::Compute()
{
    ShowEach({m_hook, m_check});
    return 0.0;
}
