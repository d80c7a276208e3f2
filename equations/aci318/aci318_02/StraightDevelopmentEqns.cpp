#include "equations/aci318/aci318_02/StraightDevelopmentEqns.h"

#include <cmath>

namespace {

// (3/40)·fy/√f'c, the part of eqn 12-1 both forms share.
double StraightDevelopmentBase(double fy, double fc)
{
    return fy / std::sqrt(fc) * 0.075;
}

} // namespace

C12_2_3StraightDevelopmentLengthNormalEqn_ACI02::C12_2_3StraightDevelopmentLengthNormalEqn_ACI02()
{
    DeclareCells({
        {m_ld, VAR_LD, CELL_PUBLISHED},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_alpha, VAR_PSI_T, CELL_REQUIRED_INPUT},
        {m_beta, VAR_PSI_E, CELL_REQUIRED_INPUT},
        {m_gamma, VAR_PSI_S, CELL_REQUIRED_INPUT},
        {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
        {m_cb, VAR_CB, CELL_REQUIRED_INPUT},
        {m_ktr, VAR_KTR, CELL_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT | CELL_POSITIVE},
    });
}

CString C12_2_3StraightDevelopmentLengthNormalEqn_ACI02::GetFormulaText() const
{
    return FillFormula("l\xBB" "d=({3.\xF7" "40}*{f\xBBy\xF7\xA5" "F'\xBB" "c}*{{\xA7" "a*\xA7" "b*\xA7g*\xA7l}\xF7({c\xBB" "b+K\xBBt\xBBr}\xF7" "d\xBB" "b)})*d\xBB" "b = "
                       "[{3.\xF7" "40}*{(%s)\xF7\xA5(%s)}*{{(%s)*(%s)*(%s)*(%s)}\xF7[{(%s)+(%s)}\xF7(%s)]}]*(%s) = %s",
                       {Q(m_fy, STRESS), Q(m_fc, STRESS), F4(m_alpha), F4(m_beta), F4(m_gamma), F4(m_lambda), Q(m_cb, COVER),
                        F4(m_ktr), Q(m_db, BAR_DIAMETER), Q(m_db, BAR_DIAMETER), Q(m_ld, BAR_LENGTH)});
}

double C12_2_3StraightDevelopmentLengthNormalEqn_ACI02::Compute()
{
    const double factors = m_beta * m_alpha * m_gamma * m_lambda;
    return m_ld = m_db * (factors / ((m_cb + m_ktr) / m_db) * StraightDevelopmentBase(m_fy, m_fc));
}

C12_2_3StraightDevelopmentLengthLimitedEqn_ACI02::C12_2_3StraightDevelopmentLengthLimitedEqn_ACI02()
{
    DeclareCells({
        {m_ld, VAR_LD, CELL_PUBLISHED},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_alpha, VAR_PSI_T, CELL_REQUIRED_INPUT},
        {m_beta, VAR_PSI_E, CELL_REQUIRED_INPUT},
        {m_gamma, VAR_PSI_S, CELL_REQUIRED_INPUT},
        {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT | CELL_POSITIVE},
    });
}

CString C12_2_3StraightDevelopmentLengthLimitedEqn_ACI02::GetFormulaText() const
{
    return FillFormula("l\xBB" "d=({3.\xF7" "40}*{f\xBBy\xF7\xA5" "F'\xBB" "c}*{{\xA7" "a*\xA7" "b*\xA7g*\xA7l}\xF7" "2.5})*d\xBB" "b = "
                       "[{3.\xF7" "40}*{(%s)\xF7\xA5(%s)}*{{(%s)*(%s)*(%s)*(%s)}\xF7" "2.5}]*(%s) = %s",
                       {Q(m_fy, STRESS), Q(m_fc, STRESS), F4(m_alpha), F4(m_beta), F4(m_gamma), F4(m_lambda),
                        Q(m_db, BAR_DIAMETER), Q(m_ld, BAR_LENGTH)});
}

double C12_2_3StraightDevelopmentLengthLimitedEqn_ACI02::Compute()
{
    return m_ld = m_db * (m_lambda * (m_beta * m_alpha * m_gamma) / 2.5 * StraightDevelopmentBase(m_fy, m_fc));
}

C12_2_3StraightDevelopmentLengthEqn_ACI02::C12_2_3StraightDevelopmentLengthEqn_ACI02()
{
    DeclareResultCells(CELL_BOUND | CELL_PUBLISHED);
    DeclareBarInputs();
    DeclareCells({
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_INPUT},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_INPUT},
    });
}

// A confinement term that is not a number takes the limited form.
double C12_2_3StraightDevelopmentLengthEqn_ACI02::Compute()
{
    ShowEach({m_alphaEqn, m_betaEqn, m_gammaEqn, m_lambdaEqn, m_cbEqn, m_ktrEqn});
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

C12_2_3StraightDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI02::
    C12_2_3StraightDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI02()
{
    DeclareResultCells(CELL_BOUND);
    DeclareCells({
        {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_BOUND},
        {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_BOUND},
    });
    DeclareBarInputs();
}

double C12_2_3StraightDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI02::Compute()
{
    CalculateSubEquation(m_disable, false);
    CalculateSubEquation(m_straight, true);
    return 0.0;
}
