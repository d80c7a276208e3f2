#include "equations/aci318/aci318_02/SeismicDevelopmentEqns.h"

C21_5_4_1HookDevelopmentLengthCh21UnlimitedEqn_ACI02::C21_5_4_1HookDevelopmentLengthCh21UnlimitedEqn_ACI02()
{
    DeclareCells({
        {m_ldh, VAR_LDH_SEISMIC, CELL_PUBLISHED},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT | CELL_POSITIVE},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
    });
}

CString C21_5_4_1HookDevelopmentLengthCh21UnlimitedEqn_ACI02::GetFormulaText() const
{
    return FillFormula("l\xBB" "d\xBBh~s={{f\xBBy*d\xBB" "b}\xF7{65*\xA5" "F'\xBB" "c}} = {{(%s)*(%s)}\xF7{65*\xA5(%s)}} = %s",
                       {Q(m_fy, STRESS), Q(m_db, BAR_DIAMETER), Q(m_fc, STRESS), Q(m_ldh, BAR_LENGTH)});
}

double C21_5_4_1HookDevelopmentLengthCh21UnlimitedEqn_ACI02::Compute()
{
    return m_ldh = SeismicHookLength(m_fy, m_db, m_fc);
}

C21_5_4_1HookDevelopmentLengthCh218dbLimitEqn_ACI02::C21_5_4_1HookDevelopmentLengthCh218dbLimitEqn_ACI02()
{
    DeclareCells({
        {m_ldh, VAR_LDH_SEISMIC, CELL_INPUT | CELL_PUBLISHED},
        {m_db, VAR_DB, CELL_INPUT},
    });
}

// A length that is not a number is left alone.
double C21_5_4_1HookDevelopmentLengthCh218dbLimitEqn_ACI02::Compute()
{
    const double least = LeastSeismicHookLength(m_db);
    if (least > m_ldh) {
        m_ldh = least;
        SetFormulaText("l\xBB" "d\xBBh~s = " + Q(m_ldh, BAR_LENGTH));
        SetQualifier(8.0 * m_db >= 6.0 ? "(enforce minimum of 8d\xBB" "b)" : "(enforce minimum of 6 in)");
    }
    return 0.0;
}

C21_5_4_1HookDevelopmentLengthCh21Eqn_ACI02::C21_5_4_1HookDevelopmentLengthCh21Eqn_ACI02()
{
    DeclareCells({
        {m_ldh, VAR_LDH_SEISMIC, CELL_BOUND},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_db, VAR_DB, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
    });
}

double C21_5_4_1HookDevelopmentLengthCh21Eqn_ACI02::Compute()
{
    ShowEach({m_unlimited, m_limit});
    return 0.0;
}
