#include "equations/aci318/aci318_02/PlainConcreteEqns.h"

#include <cmath>

C22_5_1MnEqn22_2PerLengthEqn_ACI02::C22_5_1MnEqn22_2PerLengthEqn_ACI02()
{
    DeclareCells({
        {m_mn, VAR_MN_PER_LENGTH, CELL_PUBLISHED},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_sm, VAR_SM_PLAIN_PER_LENGTH, CELL_REQUIRED_INPUT},
    });
}

CString C22_5_1MnEqn22_2PerLengthEqn_ACI02::GetFormulaText() const
{
    return FillFormula("M\xBBn~p~l=5*sqrt(F'\xBB" "c)*S~m~o~d~p~l = 5*\xA5((%s))*(%s) = %s",
                       {Q(m_fc, STRESS), Q(m_sm, SECTION_MODULUS_PER_LENGTH), Q(m_mn, MOMENT_PER_LENGTH)});
}

double C22_5_1MnEqn22_2PerLengthEqn_ACI02::Compute()
{
    return m_mn = m_sm * (std::sqrt(m_fc) * 5.0);
}

C22_5_1MnEqn22_3PerLengthEqn_ACI02::C22_5_1MnEqn22_3PerLengthEqn_ACI02()
{
    DeclareCells({
        {m_mn, VAR_MN_PER_LENGTH, CELL_PUBLISHED},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_sm, VAR_SM_PLAIN_PER_LENGTH, CELL_REQUIRED_INPUT},
    });
}

CString C22_5_1MnEqn22_3PerLengthEqn_ACI02::GetFormulaText() const
{
    return FillFormula("M\xBBn~p~l=0.85*F'\xBB" "c*S~m~o~d~p~l = 0.85*(%s)*(%s) = %s",
                       {Q(m_fc, STRESS), Q(m_sm, SECTION_MODULUS_PER_LENGTH), Q(m_mn, MOMENT_PER_LENGTH)});
}

C22_5_1phiMnFromMnPerLengthEqn_ACI02::C22_5_1phiMnFromMnPerLengthEqn_ACI02()
    : CProductEqn({VAR_PHI_MN_PER_LENGTH, VAR_PHI_U, VAR_MN_PER_LENGTH, "\xA7" "fM\xBBn~p~l=\xA7" "f~u*M\xBBn~p~l = (%s)*(%s) = %s",
                   kBareNumber, MOMENT_PER_LENGTH, MOMENT_PER_LENGTH})
{
}

C22_5_4VnEqn22_9PerLengthEqn_ACI02::C22_5_4VnEqn22_9PerLengthEqn_ACI02()
{
    DeclareCells({
        {m_vn, VAR_VN_PER_LENGTH, CELL_PUBLISHED},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_h, VAR_H_PLAIN, CELL_REQUIRED_INPUT},
    });
}

CString C22_5_4VnEqn22_9PerLengthEqn_ACI02::GetFormulaText() const
{
    return FillFormula("V\xBBn~p~l={4\xF7" "3}*sqrt(F'\xBB" "c)*h~m~o~d = {4\xF7" "3}*\xA5((%s))*(%s) = %s",
                       {Q(m_fc, STRESS), Q(m_h, DEPTH), Q(m_vn, SHEAR_FORCE_PER_LENGTH)});
}

double C22_5_4VnEqn22_9PerLengthEqn_ACI02::Compute()
{
    return m_vn = m_h * (std::sqrt(m_fc) * (4.0 / 3.0));
}

C22_5_4VnPerLengthEqn_ACI02::C22_5_4VnPerLengthEqn_ACI02()
{
    DeclareCells({
        {m_hPlain, VAR_H_PLAIN, CELL_BOUND},
        {m_smPlain, VAR_SM_PLAIN_PER_LENGTH, CELL_BOUND},
        {m_vn, VAR_VN_PER_LENGTH, CELL_BOUND},
        {m_s, VAR_SM, CELL_INPUT},
        {m_h, VAR_H, CELL_INPUT},
        {m_castOnSoil, VAR_CAST_AGAINST_SOIL, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
    });
}

double C22_5_4VnPerLengthEqn_ACI02::Compute()
{
    ShowEach({m_thickness, m_vnEqn});
    return 0.0;
}

C22_5_4phiVnFromVnPerLengthEqn_ACI02::C22_5_4phiVnFromVnPerLengthEqn_ACI02()
    : CProductEqn({VAR_PHI_VN_PER_LENGTH, VAR_PHI_U, VAR_VN_PER_LENGTH, "\xA7" "fV\xBBn~p~l=\xA7" "f~u*V\xBBn~p~l = (%s)*(%s) = %s",
                   kBareNumber, SHEAR_FORCE_PER_LENGTH, SHEAR_FORCE_PER_LENGTH})
{
}
