#include "equations/aci318/aci318_19/WallShearEqns_ACI19.h"

#include <cmath>

C11_5_4_3WallMaxShearCapacityEqn_ACI19::C11_5_4_3WallMaxShearCapacityEqn_ACI19()
{
    DeclareCells({
        {m_vn, VAR_VN, CELL_PUBLISHED},
        {m_acv, VAR_ACV, CELL_REQUIRED_INPUT},
        {m_alphaC, VAR_ALPHA_C, CELL_REQUIRED_INPUT},
        {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_rhoT, VAR_RHO_T, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
    });
}

CString C11_5_4_3WallMaxShearCapacityEqn_ACI19::GetFormulaText() const
{
    return FillFormula("V\xBBn=(\xA7" "a\xBB" "c*\xA7l*\xA5" "F'\xBB" "c+\xA7r\xBBt*f\xBBy)*A\xBB" "c\xBBv = [(%s)*(%s)*\xA5(%s)+(%s)*(%s)]*(%s) = %s",
                       {F4(m_alphaC), F4(m_lambda), Q(m_fc, STRESS), F4(m_rhoT), Q(m_fy, STRESS), Q(m_acv, AREA), Q(m_vn, SHEAR_FORCE)});
}

double C11_5_4_3WallMaxShearCapacityEqn_ACI19::Compute()
{
    return m_vn = (m_lambda * m_alphaC * std::sqrt(m_fc) + m_rhoT * m_fy) * m_acv;
}

C11_5_4_4AlphaCFactorWithAxialTensionEqn_ACI19::C11_5_4_4AlphaCFactorWithAxialTensionEqn_ACI19()
{
    DeclareCells({
        {m_alphaC, VAR_ALPHA_C, CELL_PUBLISHED},
        {m_nu, VAR_NU, CELL_REQUIRED_INPUT},
        {m_ag, VAR_AG, CELL_REQUIRED_INPUT},
    });
}

double C11_5_4_4AlphaCFactorWithAxialTensionEqn_ACI19::Compute()
{
    m_alphaC = 2.0 * (1.0 + m_nu / (500.0 * m_ag));
    if (m_alphaC < 0.0) {
        m_alphaC = 0.0;
        AddNote("Lower limit of 0 controls; taken as 0.");
    }
    SetFormulaText(FillFormula("\xA7" "a\xBB" "c=2*(1+{N\xBBu\xF7{500*A\xBBg}}) = 2*(1+(%s)\xF7{500*(%s)}) = %s",
                               {Q(m_nu, AXIAL_FORCE), Q(m_ag, AREA), FormatOperand(m_alphaC, 3)}));
    return m_alphaC;
}

C11_5_4_2WallShearCapacityLimitValueEqn_ACI19::C11_5_4_2WallShearCapacityLimitValueEqn_ACI19()
{
    DeclareCells({
        {m_limit, VAR_VN_MAX, CELL_PUBLISHED},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_acv, VAR_ACV, CELL_REQUIRED_INPUT},
    });
}

CString C11_5_4_2WallShearCapacityLimitValueEqn_ACI19::GetFormulaText() const
{
    return FillFormula("V\xBBn\xBB_\xBBm\xBB" "a\xBBx=8*\xA5" "F'\xBB" "c*A\xBB" "c\xBBv = 8*\xA5(%s)*(%s) = %s",
                       {Q(m_fc, STRESS), Q(m_acv, AREA), Q(m_limit, SHEAR_FORCE)});
}

double C11_5_4_2WallShearCapacityLimitValueEqn_ACI19::Compute()
{
    return m_limit = 8.0 * std::sqrt(m_fc) * m_acv;
}
