#include "equations/aci318/aci318_14/PlainConcreteEqns.h"

#include <cmath>

C14_5_2_1MnEqnaPerLengthEqn_ACI14::C14_5_2_1MnEqnaPerLengthEqn_ACI14()
{
    DeclareCells({
        {m_mn, VAR_MN_PER_LENGTH, CELL_PUBLISHED},
        {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_sm, VAR_SM_PLAIN_PER_LENGTH, CELL_REQUIRED_INPUT},
    });
}

CString C14_5_2_1MnEqnaPerLengthEqn_ACI14::GetFormulaText() const
{
    return FillFormula("M\xBBn~p~l=5*\xA7l*sqrt(F'\xBB" "c)*S\xBBm~m~o~d~p~l = 5*(%s)*\xA5((%s))*(%s) = %s",
                       {F4(m_lambda), Q(m_fc, STRESS), Q(m_sm, SECTION_MODULUS_PER_LENGTH), Q(m_mn, MOMENT_PER_LENGTH)});
}

double C14_5_2_1MnEqnaPerLengthEqn_ACI14::Compute()
{
    return m_mn = 5.0 * m_lambda * std::sqrt(m_fc) * m_sm;
}

C14_5_2_1MnEqnbPerLengthEqn_ACI14::C14_5_2_1MnEqnbPerLengthEqn_ACI14()
{
    DeclareCells({
        {m_mn, VAR_MN_PER_LENGTH, CELL_PUBLISHED},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_sm, VAR_SM_PLAIN_PER_LENGTH, CELL_REQUIRED_INPUT},
    });
}

CString C14_5_2_1MnEqnbPerLengthEqn_ACI14::GetFormulaText() const
{
    return FillFormula("M\xBBn~p~l=0.85*F'\xBB" "c*S\xBBm~m~o~d~p~l = 0.85*(%s)*(%s) = %s",
                       {Q(m_fc, STRESS), Q(m_sm, SECTION_MODULUS_PER_LENGTH), Q(m_mn, MOMENT_PER_LENGTH)});
}

C14_5_2phiMnFromMnPerLengthEqn_ACI14::C14_5_2phiMnFromMnPerLengthEqn_ACI14()
    : CProductEqn({VAR_PHI_MN_PER_LENGTH, VAR_PHI_U, VAR_MN_PER_LENGTH, "\xA7" "fM\xBBn~p~l=\xA7" "f~u*M\xBBn~p~l = (%s)*(%s) = %s",
                   kBareNumber, MOMENT_PER_LENGTH, MOMENT_PER_LENGTH})
{
}

CString C14_5_5_1VnOneWayPerLengthEqn_ACI14::GetCodeNote() const
{
    return "The width b of the code's expression is left out to make the equation per unit width.";
}

C14_5_5phiVnFromVnPerLengthEqn_ACI14::C14_5_5phiVnFromVnPerLengthEqn_ACI14()
    : CProductEqn({VAR_PHI_VN_PER_LENGTH, VAR_PHI_U, VAR_VN_PER_LENGTH, "\xA7" "fV\xBBn~p~l=\xA7" "f~u*V\xBBn~p~l = (%s)*(%s) = %s",
                   kBareNumber, SHEAR_FORCE_PER_LENGTH, SHEAR_FORCE_PER_LENGTH})
{
}

// λ for the strength limited by tension.
C14_5_2_1ControllingMnPerLengthEqn_ACI14::C14_5_2_1ControllingMnPerLengthEqn_ACI14()
{
    DeclareCells({{m_lambda, VAR_LAMBDA, CELL_INPUT}});
}

CString C14_5_5_1VnPerLengthEqn_ACI14::GetDeveloperNote() const
{
    return "Exists to bring the reduced thickness of concrete cast against soil into the shear calculation.";
}
