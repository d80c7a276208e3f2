#include "equations/aci318/aci14/SectionShearEqns.h"

#include <cmath>

namespace {

const char kPhiIncludedNote[] = "Phi is included, though the clause itself has none.";

} // namespace

CString C22_5_1_1TotalShearCapacityEqn_ACI14::GetCodeNote() const
{
    return kPhiIncludedNote;
}

CString C22_5_1_1TotalShearCapacity2Eqn_ACI14::GetCodeNote() const
{
    return kPhiIncludedNote;
}

C22_5_5_1ConcreteShearCapacityphiVcEqn_ACI14::C22_5_5_1ConcreteShearCapacityphiVcEqn_ACI14()
{
    DeclareCells({
        {m_phiVc, VAR_PHI_VC, CELL_PUBLISHED},
        {m_phi, VAR_PHI_V, CELL_REQUIRED_INPUT},
        {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_bw, VAR_BW, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
    });
}

CString C22_5_5_1ConcreteShearCapacityphiVcEqn_ACI14::GetFormulaText() const
{
    return FillFormula("\xA7" "fV\xBB" "c=\xA7" "f~v*2*\xA7l*\xA5" "F'\xBB" "c*b\xBBw*d = (%s)*2*(%s)*\xA5(%s)*(%s)*(%s) = %s",
                       {F4(m_phi), F4(m_lambda), Q(m_fc, STRESS), Q(m_bw, SECTION_WIDTH), Q(m_d, DEPTH), Q(m_phiVc, SHEAR_FORCE)});
}

double C22_5_5_1ConcreteShearCapacityphiVcEqn_ACI14::Compute()
{
    return m_phiVc = m_phi * 2.0 * m_lambda * std::sqrt(m_fc) * m_bw * m_d;
}

C22_5_6_1ConcreteShearCapacityWithAxialEqn_ACI14::C22_5_6_1ConcreteShearCapacityWithAxialEqn_ACI14()
{
    DeclareCells({
        {m_phiVc, VAR_PHI_VC, CELL_PUBLISHED},
        {m_phi, VAR_PHI_V, CELL_REQUIRED_INPUT},
        {m_nu, VAR_NU, CELL_INPUT},
        {m_ag, VAR_AG, CELL_REQUIRED_INPUT},
        {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_bw, VAR_BW, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
    });
}

CString C22_5_6_1ConcreteShearCapacityWithAxialEqn_ACI14::GetFormulaText() const
{
    return FillFormula("\xA7" "fV\xBB" "c=\xA7" "f~v*2*[1+{N\xBBu\xF7{2000*A\xBBg}}]*\xA7l*\xA5" "F'\xBB" "c*b\xBBw*d = "
                       "(%s)*2*[1+{(%s)\xF7{2000*(%s)}}]*(%s)*\xA5(%s)*(%s)*(%s) = %s",
                       {F4(m_phi), Q(m_nu, AXIAL_FORCE), Q(m_ag, AREA), F4(m_lambda), Q(m_fc, STRESS), Q(m_bw, SECTION_WIDTH),
                        Q(m_d, DEPTH), Q(m_phiVc, SHEAR_FORCE)});
}

CString C22_5_6_1ConcreteShearCapacityWithAxialEqn_ACI14::GetCodeNote() const
{
    return kPhiIncludedNote;
}

// A missing Nu is no axial load.
double C22_5_6_1ConcreteShearCapacityWithAxialEqn_ACI14::Compute()
{
    return m_phiVc = m_phi * 2.0 * (1.0 + m_nu / (2000.0 * m_ag)) * m_lambda * std::sqrt(m_fc) * m_bw * m_d;
}

C22_5_10_5_3SteelShearCapacityEqn_ACI14::C22_5_10_5_3SteelShearCapacityEqn_ACI14()
{
    DeclareCells({
        {m_phiVs, VAR_PHI_VS, CELL_PUBLISHED},
        {m_phi, VAR_PHI_V, CELL_REQUIRED_INPUT},
        {m_av, VAR_AV, CELL_REQUIRED_INPUT},
        {m_fyt, VAR_FYT, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
        {m_s, VAR_S, CELL_REQUIRED_INPUT},
    });
}

CString C22_5_10_5_3SteelShearCapacityEqn_ACI14::GetFormulaText() const
{
    return FillFormula("\xA7" "fV\xBBs=\xA7" "f~v*{{A\xBBv*f\xBBy\xBBt*d}\xF7s} = (%s)*{{(%s)*(%s)*(%s)}\xF7(%s)} = %s",
                       {F4(m_phi), Q(m_av, BAR_AREA), Q(m_fyt, STRESS), Q(m_d, DEPTH), Q(m_s, BAR_SPACING), Q(m_phiVs, SHEAR_FORCE)});
}
