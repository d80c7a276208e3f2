#include "equations/aci318/aci318_08/DevelopmentEqns.h"

#include "equations/aci318/RootFcLimit.h"

#include <cmath>

namespace {

// fy/(λ·√f'c), the stress term of eqn 12-1, the hooked length and the compression length, with
// √f'c at most 100 psi (12.1.2); the equation shows the limit where it governs.
double StressOverLambdaRootFc(CEquation& equation, double fy, double lambda, double fc)
{
    return fy / (lambda * std::sqrt(RootLimitedConcreteStrength(equation, fc, "12.1.2")));
}

} // namespace

C12_2_3StraightDevelopmentLengthNormalEqn_ACI08::C12_2_3StraightDevelopmentLengthNormalEqn_ACI08()
{
    DeclareCells({
        {m_ld, VAR_LD, CELL_PUBLISHED},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_location, VAR_PSI_T, CELL_REQUIRED_INPUT},
        {m_coating, VAR_PSI_E, CELL_REQUIRED_INPUT},
        {m_size, VAR_PSI_S, CELL_REQUIRED_INPUT},
        {m_cb, VAR_CB, CELL_REQUIRED_INPUT},
        {m_ktr, VAR_KTR, CELL_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT | CELL_POSITIVE},
    });
}

CString C12_2_3StraightDevelopmentLengthNormalEqn_ACI08::GetFormulaText() const
{
    return FillFormula("l\xBB" "d=({3.\xF7" "40}*{f\xBBy\xF7{\xA7l*\xA5" "F'\xBB" "c}}*{{\xA7y\xBBt*\xA7y\xBB" "e*\xA7y\xBBs}\xF7({c\xBB" "b+K\xBBt\xBBr}\xF7"
                       "d\xBB" "b)})*d\xBB" "b = [{3.\xF7" "40}*{(%s)\xF7{(%s)*\xA5(%s)}}*{{(%s)*(%s)*(%s)}\xF7[{(%s)+(%s)}\xF7(%s)]}]*(%s) = %s",
                       {Q(m_fy, STRESS), F4(m_lambda), Q(RootLimitedConcreteStrength(m_fc), STRESS), F4(m_location),
                        F4(m_coating), F4(m_size), Q(m_cb, COVER),
                        F4(m_ktr), Q(m_db, BAR_DIAMETER), Q(m_db, BAR_DIAMETER), Q(m_ld, BAR_LENGTH)});
}

double C12_2_3StraightDevelopmentLengthNormalEqn_ACI08::Compute()
{
    const double confinement = (m_cb + m_ktr) / m_db;
    const double factors = m_location * m_coating * m_size / confinement;
    return m_ld = 0.075 * StressOverLambdaRootFc(*this, m_fy, m_lambda, m_fc) * factors * m_db;
}

C12_2_3StraightDevelopmentLengthLimitedEqn_ACI08::C12_2_3StraightDevelopmentLengthLimitedEqn_ACI08()
{
    DeclareCells({
        {m_ld, VAR_LD, CELL_PUBLISHED},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_location, VAR_PSI_T, CELL_REQUIRED_INPUT},
        {m_coating, VAR_PSI_E, CELL_REQUIRED_INPUT},
        {m_size, VAR_PSI_S, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT | CELL_POSITIVE},
    });
}

CString C12_2_3StraightDevelopmentLengthLimitedEqn_ACI08::GetFormulaText() const
{
    return FillFormula("l\xBB" "d=({3.\xF7" "40}*{f\xBBy\xF7{\xA7l*\xA5" "F'\xBB" "c}}*{{\xA7y\xBBt*\xA7y\xBB" "e*\xA7y\xBBs}\xF7" "2.5})*d\xBB" "b = "
                       "[{3.\xF7" "40}*{(%s)\xF7{(%s)*\xA5(%s)}}*{{(%s)*(%s)*(%s)}\xF7" "2.5}]*(%s) = %s",
                       {Q(m_fy, STRESS), F4(m_lambda), Q(RootLimitedConcreteStrength(m_fc), STRESS), F4(m_location),
                        F4(m_coating), F4(m_size),
                        Q(m_db, BAR_DIAMETER), Q(m_ld, BAR_LENGTH)});
}

double C12_2_3StraightDevelopmentLengthLimitedEqn_ACI08::Compute()
{
    return m_ld = 0.075 * StressOverLambdaRootFc(*this, m_fy, m_lambda, m_fc) * (m_location * m_coating * m_size / 2.5) * m_db;
}

C12_3_2CompressionDevelopmentLength1Eqn_ACI08::C12_3_2CompressionDevelopmentLength1Eqn_ACI08()
{
    DeclareCells({
        {m_ldc, VAR_LDC, CELL_PUBLISHED},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT | CELL_POSITIVE},
    });
}

CString C12_3_2CompressionDevelopmentLength1Eqn_ACI08::GetFormulaText() const
{
    return FillFormula("l\xBB" "d\xBB" "c=0.02*[f\xBBy/{\xA7l*\xA5" "F'\xBB" "c}]*d\xBB" "b = 0.02*[(%s)/{(%s)*\xA5(%s)}]*(%s) = %s",
                       {Q(m_fy, STRESS), F4(m_lambda), Q(RootLimitedConcreteStrength(m_fc), STRESS), Q(m_db, BAR_DIAMETER),
                        Q(m_ldc, BAR_LENGTH)});
}

double C12_3_2CompressionDevelopmentLength1Eqn_ACI08::Compute()
{
    return m_ldc = 0.02 * StressOverLambdaRootFc(*this, m_fy, m_lambda, m_fc) * m_db;
}

C12_5_2HookDevelopmentLengthEqnEqn_ACI08::C12_5_2HookDevelopmentLengthEqnEqn_ACI08()
{
    DeclareCells({
        {m_ldh, VAR_LDH, CELL_PUBLISHED},
        {m_coating, VAR_PSI_E, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT | CELL_POSITIVE},
    });
}

CString C12_5_2HookDevelopmentLengthEqnEqn_ACI08::GetFormulaText() const
{
    return FillFormula("l\xBB" "d\xBBh=0.02*\xA7y\xBB" "e*{f\xBBy\xF7{\xA7l*\xA5" "F'\xBB" "c}}*d\xBB" "b = 0.02*(%s)*{(%s)\xF7{(%s)*\xA5(%s)}}*(%s) = %s",
                       {F4(m_coating), Q(m_fy, STRESS), F4(m_lambda), Q(RootLimitedConcreteStrength(m_fc), STRESS),
                        Q(m_db, BAR_DIAMETER), Q(m_ldh, BAR_LENGTH)});
}

double C12_5_2HookDevelopmentLengthEqnEqn_ACI08::Compute()
{
    return m_ldh = StressOverLambdaRootFc(*this, m_fy, m_lambda, m_fc) * (m_coating * 0.02) * m_db;
}

C12_3_2CompressionDevelopmentLengthEqn_ACI08::C12_3_2CompressionDevelopmentLengthEqn_ACI08()
{
    DeclareCells({{m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT}});
}
