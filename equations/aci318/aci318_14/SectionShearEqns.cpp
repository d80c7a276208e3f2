#include "equations/aci318/aci318_14/SectionShearEqns.h"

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

CString C22_5_6_1ConcreteShearCapacityWithAxialEqn_ACI14::GetCodeNote() const
{
    return kPhiIncludedNote;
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
