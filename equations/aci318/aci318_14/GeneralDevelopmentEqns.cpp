/*
 * Works out bar development lengths by running smaller equations in order and passing values
 * between them through shared cells. The compression length takes the greater of two expressions
 * and then a floor. The general classes send a bar down a straight or a hooked path according to
 * its flag, and leave the result in the ld cell whichever path ran. The factors have to be
 * calculated before the expressions that require them.
 */
#include "equations/aci318/aci318_14/GeneralDevelopmentEqns.h"

#include "equations/aci318/RootFcLimit.h"

#include <cmath>

C25_4_9_2CompressionDevelopmentLength1Eqn_ACI14::C25_4_9_2CompressionDevelopmentLength1Eqn_ACI14()
{
    DeclareCells({
        {m_ldc, VAR_LDC, CELL_PUBLISHED},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_psiR, VAR_PSI_R, CELL_REQUIRED_INPUT},
        {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
    });
}

CString C25_4_9_2CompressionDevelopmentLength1Eqn_ACI14::GetFormulaText() const
{
    // The strength shown is the limited one that Compute uses, so the printed numbers reproduce
    // the printed length.
    return FillFormula("l\xBB" "d\xBB" "c=([{f\xBBy*\xA7y\xBBr}/{50*\xA7l*\xA5" "F'\xBB" "c}])*d\xBB" "b = [[{(%s)*(%s)}/{50*(%s)*\xA5(%s)}]]*(%s) = %s",
                       {Q(m_fy, STRESS), F4(m_psiR), F4(m_lambda), Q(RootLimitedConcreteStrength(m_fc), STRESS),
                        Q(m_db, BAR_DIAMETER), Q(m_ldc, BAR_LENGTH)});
}

double C25_4_9_2CompressionDevelopmentLength1Eqn_ACI14::Compute()
{
    // With fy = 60000 psi, f'c = 4000 psi, both factors 1.0 and db = 1 in, this gives
    // 60000/(50·63.25) = 18.97 in, against 18 in from the second expression.
    const double rootFc = std::sqrt(RootLimitedConcreteStrength(*this, m_fc, "25.4.1.4"));
    return m_ldc = m_db * m_fy * m_psiR / (m_lambda * 50.0 * rootFc);
}

C25_4_9_2CompressionDevelopmentLength2Eqn_ACI14::C25_4_9_2CompressionDevelopmentLength2Eqn_ACI14()
{
    DeclareCells({
        {m_ldc, VAR_LDC, CELL_PUBLISHED},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_psiR, VAR_PSI_R, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
    });
}

CString C25_4_9_2CompressionDevelopmentLength2Eqn_ACI14::GetFormulaText() const
{
    return FillFormula("l\xBB" "d\xBB" "c=0.0003*f\xBBy*\xA7y\xBBr*d\xBB" "b = 0.0003*(%s)*(%s)*(%s) = %s",
                       {Q(m_fy, STRESS), F4(m_psiR), Q(m_db, BAR_DIAMETER), Q(m_ldc, BAR_LENGTH)});
}

C25_4_9_1CompressionDevelopmentLengthEqn_ACI14::C25_4_9_1CompressionDevelopmentLengthEqn_ACI14()
{
    DeclareCells({
        {m_ldc, VAR_LDC, CELL_BOUND | CELL_PUBLISHED},
        {m_psiR, VAR_PSI_R, CELL_BOUND},
        {m_lambda, VAR_LAMBDA, CELL_BOUND},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_db, VAR_DB, CELL_INPUT},
    });
}

// The second expression when the two are equal.
double C25_4_9_1CompressionDevelopmentLengthEqn_ACI14::Compute()
{
    // ψr and λ come first because the two length expressions require them as inputs. This ψr
    // equation is not switched to hooks, so it stays 1.0 in either mode.
    ShowEach({m_psiREqn, m_lambdaEqn, m_first, m_second});
    // Both expressions publish to the same ldc cell, so each length is read from its own equation.
    const double first = m_first->GetValue();
    const double second = m_second->GetValue();
    m_ldc = first > second ? first : second;
    // The floor comes after the choice of the greater value: a 0.375 in bar with lengths of 7.12
    // and 6.75 in ends at 8 in. A length of exactly 8 in gets no note.
    if (m_ldc < 8.0) {
        AddNote("8 inch minimum controls");
        m_ldc = 8.0;
    }
    // Set last, so that the text shows the length after the floor.
    SetFormulaText("l\xBB" "d\xBB" "c = " + Q(m_ldc, BAR_LENGTH));
    SetQualifier("(max value governs)");
    return m_ldc;
}

C25_4DevelopmentLengthEqn_ACI14::C25_4DevelopmentLengthEqn_ACI14()
{
    DeclareResultCells(CELL_BOUND | CELL_PUBLISHED);
    DeclareBarInputs();
    DeclareCells({
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_INPUT},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_INPUT},
        {m_extensionCover, VAR_HOOK_EXTENSION_COVER, CELL_INPUT},
        {m_sideCover, VAR_HOOK_SIDE_COVER, CELL_INPUT},
    });
}

double C25_4DevelopmentLengthEqn_ACI14::Compute()
{
    // The length is delivered in the ld cell; the 0.0 returned below is not the length.
    CalculateForBarEnd(m_straight, m_hookedEqn);
    return 0.0;
}

C25_4DevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI14::
    C25_4DevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI14()
{
    DeclareResultCells(CELL_BOUND);
    // These two are bound here, not inputs as in the wrapped equation, because m_disable supplies
    // them.
    DeclareCells({
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_BOUND},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_BOUND},
    });
    DeclareBarInputs();
    DeclareCells({
        {m_extensionCover, VAR_HOOK_EXTENSION_COVER, CELL_INPUT},
        {m_sideCover, VAR_HOOK_SIDE_COVER, CELL_INPUT},
    });
}

CString C25_4DevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI14::GetDeveloperNote() const
{
    return "Wraps the regular development length so that the caller need not handle the excess-reinforcement inputs.";
}

double C25_4DevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI14::Compute()
{
    // Must run before m_general, which reads the reduction cells as inputs. The false keeps this
    // step out of the displayed calculation.
    CalculateSubEquation(m_disable, false);
    CalculateSubEquation(m_general, true);
    return 0.0;
}

C25_4GeneralDevelopmentCheckEqn_ACI14::C25_4GeneralDevelopmentCheckEqn_ACI14()
{
    DeclareResultCells(CELL_BOUND | CELL_PUBLISHED);
    DeclareBarInputs();
    DeclareCells({
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_INPUT},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_INPUT},
        {m_ldProvided, VAR_LD_PROVIDED, CELL_INPUT},
        {m_extensionCover, VAR_HOOK_EXTENSION_COVER, CELL_INPUT},
        {m_sideCover, VAR_HOOK_SIDE_COVER, CELL_INPUT},
        {m_ldhProvided, VAR_LDH_PROVIDED, CELL_INPUT},
    });
}

CString C25_4GeneralDevelopmentCheckEqn_ACI14::GetUsageNote() const
{
    return "This general check handles either hooked or straight bars.";
}

double C25_4GeneralDevelopmentCheckEqn_ACI14::Compute()
{
    // The sub-equations here calculate and also check, so the comparison with the provided
    // embedment happens inside the path taken. On the hooked path, ldh is copied to ld only
    // afterwards.
    CalculateForBarEnd(m_straight, m_hookedEqn);
    return 0.0;
}
