/*
 * Works out the tension development length of straight bars as a chain of sub-equations that hand
 * values on through cells. The factors, cb and Ktr come first, then one of two forms gives the
 * unmodified length, and the modifiers turn it into the final one. One wrapper runs this chain
 * with the excess-reinforcement reduction switched off, the other follows it with the check
 * against the length provided. The order inside each calculation matters, because later steps read
 * cells that earlier ones fill.
 */
#include "equations/aci318/aci318_14/StraightDevelopmentEqns.h"

#include "equations/aci318/ACI14FormulaSteps.h"
#include "framework/util/Numbers.h"

C25_4_2_3StraightDevelopmentLengthNormalEqn_ACI14::C25_4_2_3StraightDevelopmentLengthNormalEqn_ACI14()
{
    DeclareFactorCells({
        {m_cb, VAR_CB, CELL_REQUIRED_INPUT},
        {m_ktr, VAR_KTR, CELL_INPUT},
    });
}

CString C25_4_2_3StraightDevelopmentLengthNormalEqn_ACI14::GetFormulaText() const
{
    const TPsiGParts psiG = PsiGParts();
    // The operands follow the order of the %s marks: one for the symbols, then the numbers. db is
    // passed twice, as the divisor of the confinement term and as the final multiplier. Outside
    // ACI 318-19 mode both ψg parts are empty, so their marks leave no trace. The literals are
    // split after escapes such as \xBB because a following b, c, d, e or digit would be read as
    // part of the hex code.
    return FillFormula("l\xBB" "d=({3.\xF7" "40}*{f\xBBy\xF7{\xA7l*\xA5" "F'\xBB" "c}}*{{\xA7y\xBBt*\xA7y\xBB" "e*\xA7y\xBBs%s}\xF7({c\xBB" "b+K\xBBt\xBBr}\xF7" "d\xBB" "b)})*d\xBB" "b = "
                       "[{3.\xF7" "40}*{(%s)\xF7{(%s)*\xA5(%s)}}*{{(%s)*(%s)*(%s)%s}\xF7[{(%s)+(%s)}\xF7(%s)]}]*(%s) = %s",
                       {psiG.symbol, Q(m_fy, STRESS), F4(m_lambda), Q(RootLimitedConcreteStrength(m_fc), STRESS), F4(m_psiT),
                        F4(m_psiE), F4(m_psiS),
                        psiG.value, Q(m_cb, COVER), F4(m_ktr), Q(m_db, BAR_DIAMETER), Q(m_db, BAR_DIAMETER),
                        Q(m_ld, BAR_LENGTH)});
}

C25_4_2_3StraightDevelopmentLengthLimitedEqn_ACI14::C25_4_2_3StraightDevelopmentLengthLimitedEqn_ACI14()
{
    // The list is empty because the confinement term is the constant 2.5 here, so cb and Ktr are
    // not asked for.
    DeclareFactorCells({});
}

CString C25_4_2_3StraightDevelopmentLengthLimitedEqn_ACI14::GetFormulaText() const
{
    const TPsiGParts psiG = PsiGParts();
    // The 2.5 is part of the text, so db is needed only once, as the multiplier.
    return FillFormula("l\xBB" "d=({3.\xF7" "40}*{f\xBBy\xF7{\xA7l*\xA5" "F'\xBB" "c}}*{{\xA7y\xBBt*\xA7y\xBB" "e*\xA7y\xBBs%s}\xF7" "2.5})*d\xBB" "b = "
                       "[{3.\xF7" "40}*{(%s)\xF7{(%s)*\xA5(%s)}}*{{(%s)*(%s)*(%s)%s}\xF7" "2.5}]*(%s) = %s",
                       {psiG.symbol, Q(m_fy, STRESS), F4(m_lambda), Q(RootLimitedConcreteStrength(m_fc), STRESS), F4(m_psiT),
                        F4(m_psiE), F4(m_psiS),
                        psiG.value, Q(m_db, BAR_DIAMETER), Q(m_ld, BAR_LENGTH)});
}

// With Ktr at 0 the confinement term comes down to cb/db: cb = 2.0 in and db = 0.75 in give 2.67,
// which leads to the limited form.
C25_4_2_3KtrCalculationEqn_ACI14::C25_4_2_3KtrCalculationEqn_ACI14()
    : CFixedValueEqn({VAR_KTR, 0.0, "K\xBBt\xBBr = %s", "(no transverse reinforcement)"})
{
}

CString C25_4_2_3KtrCalculationEqn_ACI14::GetDeveloperNote() const
{
    return "Ktr is always zero: the members designed have no transverse reinforcement.";
}

CString C25_4_2StraightDevelopmentLengthModifiersEqn_ACI14::GetDeveloperNote() const
{
    return "The modifiers meant are those not built into the main development equation but enforced outside it.";
}

CString C25_4_10ExcessReinforcementRatioPerLengthEqn_ACI14::GetUsageNote() const
{
    return "The moments come in per length; the ratio, having no unit, is the same either way.";
}

CString C25_4_10ExcessReinforcementRatioPerLengthEqn_ACI14::GetDeveloperNote() const
{
    return "Serves both the straight and the hooked provisions, hence its neutral wording.";
}

CString C25_4_10DisableExcessReinforcementReductionEqn_ACI14::GetDeveloperNote() const
{
    return "The development classes that do not use the reduction calculate this one, so that they need not ask for "
           "its variables.";
}

C25_4_2StraightDevelopmentLengthEqn_ACI14::C25_4_2StraightDevelopmentLengthEqn_ACI14()
{
    // The two lengths are published from here; the wrappers below only bind them.
    DeclareResultCells(CELL_BOUND | CELL_PUBLISHED);
    DeclareBarInputs();
    DeclareCells({
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_INPUT},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_INPUT},
    });
}

// A confinement term that is not a number takes the limited form.
double C25_4_2StraightDevelopmentLengthEqn_ACI14::Compute()
{
    ShowEach({m_psiTEqn, m_psiEEqn, m_psiSEqn});
    // This step shows the line of ψg. The forms do not read its result: they take ψg from fy
    // themselves.
    if (IsACI19Mode())
        CalculateSubEquation(m_psiGEqn, true);
    // cb and Ktr must be in their cells before the confinement term is formed from them.
    ShowEach({m_lambdaEqn, m_cbEqn, m_ktrEqn});
    TFormulaStep confinement = ConfinementTerm(m_cb, m_ktr, m_db);
    CEquation* form = m_normal;
    // A term of exactly 2.5 also goes to the limited form, where both forms give the same length.
    // The note with the term is added only here, to show why the limit was taken.
    if (!(confinement.value < 2.5)) {
        AddNote(std::move(confinement.line));
        form = m_limited;
    }
    CalculateSubEquation(form, true);
    // Must stand between the form and the modifiers, so that the form's result is kept as the
    // unmodified length.
    TakeValue(m_ldUnmodified, m_ld);
    CalculateSubEquation(m_modifiers, true);
    return 0.0;
}

C25_4_2StraightDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI14::
    C25_4_2StraightDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI14()
{
    DeclareResultCells(CELL_BOUND);
    DeclareCells({
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_BOUND},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_BOUND},
    });
    DeclareBarInputs();
}

CString C25_4_2StraightDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI14::GetDeveloperNote() const
{
    return "Wraps the regular development length so that the caller need not supply the excess-reinforcement variables.";
}

double C25_4_2StraightDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI14::Compute()
{
    // Has to run first: the length calculation takes the two reduction cells as inputs, and this
    // equation settles them in the caller's place.
    CalculateSubEquation(m_disable, false);
    CalculateSubEquation(m_straight, true);
    return 0.0;
}

C25_4_2StraightDevelopmentCalcAndCheckEqn_ACI14::C25_4_2StraightDevelopmentCalcAndCheckEqn_ACI14()
{
    DeclareResultCells(CELL_BOUND);
    DeclareBarInputs();
    DeclareCells({
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_INPUT},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_INPUT},
        {m_provided, VAR_LD_PROVIDED, CELL_INPUT},
    });
}

double C25_4_2StraightDevelopmentCalcAndCheckEqn_ACI14::Compute()
{
    // The length comes first because the check reads ld.
    ShowEach({m_straight, m_check});
    return 0.0;
}
