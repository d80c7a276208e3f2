#include "equations/aci318/aci14/StraightDevelopmentEqns.h"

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
    return FillFormula("l\xBB" "d=({3.\xF7" "40}*{f\xBBy\xF7{\xA7l*\xA5" "F'\xBB" "c}}*{{\xA7y\xBBt*\xA7y\xBB" "e*\xA7y\xBBs%s}\xF7({c\xBB" "b+K\xBBt\xBBr}\xF7" "d\xBB" "b)})*d\xBB" "b = "
                       "[{3.\xF7" "40}*{(%s)\xF7{(%s)*\xA5(%s)}}*{{(%s)*(%s)*(%s)%s}\xF7[{(%s)+(%s)}\xF7(%s)]}]*(%s) = %s",
                       {psiG.symbol, Q(m_fy, STRESS), F4(m_lambda), Q(m_fc, STRESS), F4(m_psiT), F4(m_psiE), F4(m_psiS),
                        psiG.value, Q(m_cb, COVER), F4(m_ktr), Q(m_db, BAR_DIAMETER), Q(m_db, BAR_DIAMETER),
                        Q(m_ld, BAR_LENGTH)});
}

C25_4_2_3StraightDevelopmentLengthLimitedEqn_ACI14::C25_4_2_3StraightDevelopmentLengthLimitedEqn_ACI14()
{
    DeclareFactorCells({});
}

CString C25_4_2_3StraightDevelopmentLengthLimitedEqn_ACI14::GetFormulaText() const
{
    const TPsiGParts psiG = PsiGParts();
    return FillFormula("l\xBB" "d=({3.\xF7" "40}*{f\xBBy\xF7{\xA7l*\xA5" "F'\xBB" "c}}*{{\xA7y\xBBt*\xA7y\xBB" "e*\xA7y\xBBs%s}\xF7" "2.5})*d\xBB" "b = "
                       "[{3.\xF7" "40}*{(%s)\xF7{(%s)*\xA5(%s)}}*{{(%s)*(%s)*(%s)%s}\xF7" "2.5}]*(%s) = %s",
                       {psiG.symbol, Q(m_fy, STRESS), F4(m_lambda), Q(m_fc, STRESS), F4(m_psiT), F4(m_psiE), F4(m_psiS),
                        psiG.value, Q(m_db, BAR_DIAMETER), Q(m_ld, BAR_LENGTH)});
}

C25_4_2_3cbCalculationEqn_ACI14::C25_4_2_3cbCalculationEqn_ACI14()
{
    DeclareCells({
        {m_cb, VAR_CB, CELL_PUBLISHED},
        {m_spacing, VAR_S, CELL_REQUIRED_INPUT},
        {m_cover, VAR_COVER, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
    });
}

// A tie, or a comparison with a value that is not a number, takes the cover to the bar centre.
double C25_4_2_3cbCalculationEqn_ACI14::Compute()
{
    const TFormulaStep half = HalfSpacing(m_spacing);
    const TFormulaStep edge = CoverToBarCentre(m_cover, m_db);
    m_cb = edge.value > half.value ? half.value : edge.value;
    SetFormulaText("c\xBB" "b = " + Q(m_cb, COVER));
    SetQualifier("(lesser of half spacing, ctr to surface)");
    AddNote(half.line);
    AddNote(edge.line);
    return m_cb;
}

C25_4_2_3KtrCalculationEqn_ACI14::C25_4_2_3KtrCalculationEqn_ACI14()
    : CFixedValueEqn({VAR_KTR, 0.0, "K\xBBt\xBBr = %s", "(no transverse reinforcement)"})
{
}

CString C25_4_2_3KtrCalculationEqn_ACI14::GetDeveloperNote() const
{
    return "Ktr is always zero: the members designed have no transverse reinforcement.";
}

C25_4_2StraightDevelopmentLengthModifiersEqn_ACI14::C25_4_2StraightDevelopmentLengthModifiersEqn_ACI14()
{
    DeclareCells({
        {m_ld, VAR_LD, CELL_PUBLISHED},
        {m_ldUnmodified, VAR_LD_UNMODIFIED, CELL_REQUIRED_INPUT},
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_INPUT},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_INPUT},
    });
}

CString C25_4_2StraightDevelopmentLengthModifiersEqn_ACI14::GetDeveloperNote() const
{
    return "The modifiers meant are those not built into the main development equation but enforced outside it.";
}

double C25_4_2StraightDevelopmentLengthModifiersEqn_ACI14::Compute()
{
    m_ld = m_ldUnmodified;
    if (m_reductionAllowed != 0.0 && m_ratio < 1.0) {
        m_ld = m_ld * m_ratio;
        AddNote(FormatString("Factoring l\xBB" "d by the excess reinforcement ratio (%s) per 25.4.10:  %s",
                             FormatString("%0.4lf", static_cast<double>(m_ratio)).GetString(),
                             ("l\xBB" "d = " + Q(m_ld, BAR_LENGTH)).GetString()));
    }
    if (m_ld < 12.0) {
        AddNote("12 inch minimum controls");
        m_ld = 12.0;
    }
    return 0.0;
}

C25_4_10ExcessReinforcementRatioPerLengthEqn_ACI14::C25_4_10ExcessReinforcementRatioPerLengthEqn_ACI14()
{
    DeclareCells({
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_PUBLISHED},
        {m_mu, VAR_MU_PER_LENGTH, CELL_INPUT},
        {m_phiMn, VAR_PHI_MN_PER_LENGTH, CELL_INPUT},
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_INPUT},
    });
}

CString C25_4_10ExcessReinforcementRatioPerLengthEqn_ACI14::GetUsageNote() const
{
    return "The moments come in per length; the ratio, having no unit, is the same either way.";
}

CString C25_4_10ExcessReinforcementRatioPerLengthEqn_ACI14::GetDeveloperNote() const
{
    return "Serves both the straight and the hooked provisions, hence its neutral wording.";
}

// The moments are needed only where the reduction is allowed.
double C25_4_10ExcessReinforcementRatioPerLengthEqn_ACI14::Compute()
{
    if (m_reductionAllowed == 0.0)
        return 0.0;
    RequireInput(m_mu);
    RequireInput(m_phiMn);
    const TFormulaStep ratio = ExcessReinforcementRatio(m_mu, m_phiMn);
    SetFormulaText(ratio.line);
    SetQualifier("(ratio to represent excess reinforcement)");
    m_ratio = ratio.value;
    return 0.0;
}

C25_4_10DisableExcessReinforcementReductionEqn_ACI14::C25_4_10DisableExcessReinforcementReductionEqn_ACI14()
{
    DeclareCells({
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_PUBLISHED},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_PUBLISHED},
    });
}

CString C25_4_10DisableExcessReinforcementReductionEqn_ACI14::GetDeveloperNote() const
{
    return "The development classes that do not use the reduction calculate this one, so that they need not ask for "
           "its variables.";
}

double C25_4_10DisableExcessReinforcementReductionEqn_ACI14::Compute()
{
    m_reductionAllowed = 0.0;
    m_ratio = 0.0;
    return 0.0;
}

C25_4_2StraightDevelopmentLengthEqn_ACI14::C25_4_2StraightDevelopmentLengthEqn_ACI14()
{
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
    if (IsACI19ModeForACI14())
        CalculateSubEquation(m_psiGEqn, true);
    ShowEach({m_lambdaEqn, m_cbEqn, m_ktrEqn});
    const TFormulaStep confinement = ConfinementTerm(m_cb, m_ktr, m_db);
    CEquation* form = m_normal;
    if (!(confinement.value < 2.5)) {
        AddNote(confinement.line);
        form = m_limited;
    }
    CalculateSubEquation(form, true);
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
    ShowEach({m_straight, m_check});
    return 0.0;
}
