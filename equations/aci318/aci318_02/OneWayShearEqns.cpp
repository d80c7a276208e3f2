#include "equations/aci318/aci318_02/OneWayShearEqns.h"

#include "equations/aci318/RootFcLimit.h"

#include <cmath>

C11_1_1ShearCapacityVnFromVcEqn_ACI02::C11_1_1ShearCapacityVnFromVcEqn_ACI02()
    : CProductEqn({VAR_PHI_VN, VAR_PHI_V, VAR_VC, "\xA7" "fV\xBBn=\xA7" "f~v*V\xBB" "c = (%s)*(%s) = %s", kBareNumber, SHEAR_FORCE,
                   SHEAR_FORCE})
{
}

C11_1_1ShearCapacityphiVcFromVcEqn_ACI02::C11_1_1ShearCapacityphiVcFromVcEqn_ACI02()
    : CProductEqn({VAR_PHI_VC, VAR_PHI_V, VAR_VC, "\xA7" "fV\xBB" "c=\xA7" "f~v*V\xBB" "c = (%s)*(%s) = %s", kBareNumber,
                   SHEAR_FORCE, SHEAR_FORCE})
{
}

C11_1_1phiVnfromVcPerLengthEqn_ACI02::C11_1_1phiVnfromVcPerLengthEqn_ACI02()
    : CProductEqn({VAR_PHI_VN_PER_LENGTH, VAR_PHI_V, VAR_VC_PER_LENGTH,
                   "\xA7" "fV\xBBn~p~l=\xA7" "f~v*V\xBB" "c~p~l = (%s)*(%s) = %s", kBareNumber, SHEAR_FORCE_PER_LENGTH,
                   SHEAR_FORCE_PER_LENGTH})
{
}

C11_3_1ConcreteShearCapacityVcPerLengthEqn_ACI02::C11_3_1ConcreteShearCapacityVcPerLengthEqn_ACI02()
{
    DeclareCells({
        {m_vc, VAR_VC_PER_LENGTH, CELL_PUBLISHED},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
    });
}

// The line shows the strength √f'c was taken of.
CString C11_3_1ConcreteShearCapacityVcPerLengthEqn_ACI02::GetFormulaText() const
{
    return FillFormula("V\xBB" "c~p~l=2*\xA5" "F'\xBB" "c*d = 2*\xA5(%s)*(%s) = %s",
                       {Q(RootLimitedConcreteStrength(m_fc), STRESS), Q(m_d, DEPTH), Q(m_vc, SHEAR_FORCE_PER_LENGTH)});
}

double C11_3_1ConcreteShearCapacityVcPerLengthEqn_ACI02::Compute()
{
    const double fc = RootLimitedConcreteStrength(*this, m_fc, "11.1.2");
    return m_vc = 2.0 * std::sqrt(fc) * m_d;
}

C11_3_1_1ConcreteShearCapacityEqn_ACI02::C11_3_1_1ConcreteShearCapacityEqn_ACI02()
{
    DeclareCells({
        {m_phiVc, VAR_PHI_VC, CELL_PUBLISHED},
        {m_phi, VAR_PHI_V, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_bw, VAR_BW, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
    });
}

CString C11_3_1_1ConcreteShearCapacityEqn_ACI02::GetFormulaText() const
{
    return FillFormula("\xA7" "fV\xBB" "c=\xA7" "f~v*2*\xA5" "F'\xBB" "c*b\xBBw*d = (%s)*2*\xA5(%s)*(%s)*(%s) = %s",
                       {F4(m_phi), Q(m_fc, STRESS), Q(m_bw, SECTION_WIDTH), Q(m_d, DEPTH), Q(m_phiVc, SHEAR_FORCE)});
}

double C11_3_1_1ConcreteShearCapacityEqn_ACI02::Compute()
{
    return m_phiVc = (m_phi + m_phi) * std::sqrt(m_fc) * m_bw * m_d;
}

C11_3_1_2ConcreteShearCapacityWithAxialEqn_ACI02::C11_3_1_2ConcreteShearCapacityWithAxialEqn_ACI02()
{
    DeclareCells({
        {m_phiVc, VAR_PHI_VC, CELL_PUBLISHED},
        {m_phi, VAR_PHI_V, CELL_REQUIRED_INPUT},
        {m_nu, VAR_NU, CELL_INPUT},
        {m_ag, VAR_AG, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_bw, VAR_BW, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
    });
}

CString C11_3_1_2ConcreteShearCapacityWithAxialEqn_ACI02::GetFormulaText() const
{
    return FillFormula("\xA7" "fV\xBB" "c=\xA7" "f~v*2*[1+{N\xBBu\xF7{2000*A\xBBg}}]*\xA5" "F'\xBB" "c*b\xBBw*d = "
                       "(%s)*2*[1+{(%s)\xF7{2000*(%s)}}]*\xA5(%s)*(%s)*(%s) = %s",
                       {F4(m_phi), Q(m_nu, AXIAL_FORCE), Q(m_ag, AREA), Q(m_fc, STRESS), Q(m_bw, SECTION_WIDTH), Q(m_d, DEPTH),
                        Q(m_phiVc, SHEAR_FORCE)});
}

double C11_3_1_2ConcreteShearCapacityWithAxialEqn_ACI02::Compute()
{
    const double axial = 1.0 + m_nu / (2000.0 * m_ag);
    return m_phiVc = (m_phi + m_phi) * axial * std::sqrt(m_fc) * m_bw * m_d;
}

C11_5_6_2SteelShearCapacityEqn_ACI02::C11_5_6_2SteelShearCapacityEqn_ACI02()
    : CSteelShearStrengthEqn({VAR_FYV, "\xA7" "fV\xBBs=\xA7" "f~v*{{A\xBBv*f\xBBy\xBBv*d}\xF7s} = (%s)*{{(%s)*(%s)*(%s)}\xF7(%s)} = %s"})
{
}

CPhiVnFromVnEqn_ACI02::CPhiVnFromVnEqn_ACI02()
    : CProductEqn({VAR_PHI_VN, VAR_PHI_V, VAR_VN, "\xA7" "fV\xBBn=\xA7" "f~v*V\xBBn = (%s)*(%s) = %s", kBareNumber, SHEAR_FORCE,
                   SHEAR_FORCE})
{
}
