/*
 * Checks factored shear against φ·Vn. The sub-equations for φ, Av and dv run first, then Vm is
 * chosen by M/(V·dv), Vs and Vn follow, and Vn is held to its upper limit before φ is applied.
 */
#include "equations/msjc/StrengthShearEqns.h"

#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"

C3_2_4_1_2and3_1_3ShearCheckEqn_MSJC02::C3_2_4_1_2and3_1_3ShearCheckEqn_MSJC02()
{
    DeclareCells({
        {m_vm, MVAR_VM, CELL_BOUND | CELL_PUBLISHED},
        {m_phiVn, MVAR_PHI_VN, CELL_PUBLISHED},
        {m_vn, MVAR_VN, CELL_BOUND | CELL_PUBLISHED},
        {m_vu, MVAR_VU, CELL_PUBLISHED},
        {m_vs, MVAR_VS, CELL_BOUND},
        {m_phi, MVAR_PHI_SHEAR, CELL_BOUND},
        {m_av, MVAR_AV, CELL_BOUND},
        {m_dv, MVAR_DV, CELL_BOUND},
        {m_m, MVAR_M, CELL_REQUIRED_INPUT},
        {m_v, MVAR_V, CELL_REQUIRED_INPUT},
        {m_an, MVAR_AN, CELL_REQUIRED_INPUT},
        {m_fpm, MVAR_FPM, CELL_REQUIRED_INPUT},
        {m_p, MVAR_P, CELL_INPUT},
        {m_s, MVAR_S, CELL_REQUIRED_INPUT},
        {m_fy, MVAR_FY, CELL_REQUIRED_INPUT},
        {m_avProvided, MVAR_AV_PROVIDED, CELL_REQUIRED_INPUT},
        {m_d, MVAR_D_TOTAL, CELL_REQUIRED_INPUT},
    });
}

double C3_2_4_1_2and3_1_3ShearCheckEqn_MSJC02::Compute()
{
    CalculateSubEquation(m_phiEqn, false);
    CalculateSubEquation(m_avEqn, false);
    CalculateSubEquation(m_dvEqn, false);
    m_vu = m_v;
    const double ratio = m_m / (m_v * m_dv);
    AddNote(FillFormula("M/{V*d\xBBv} = (%s)/{(%s)*(%s)} = %s",
                        {Q(m_m, MOMENT), Q(m_v, SHEAR_FORCE), Q(m_dv, SECTION_DIMENSION), F4(ratio)}));
    // With neither moment nor shear the ratio is 0/0, which is not greater than 1.0, so zero shear
    // needs its own test. At exactly 1.0 both equations give the factor 2.25.
    ShowChosen(ratio > 1.0 || m_vu == 0.0 ? m_vmLimitedEqn : m_vmEqn, m_vm);
    ShowEach({m_vsEqn, m_vnEqn});
    // This may lower Vn in place, so it must stand between the sum and φ·Vn. A ratio of 0.625 lies
    // midway and caps Vn at 5·An·√f'm.
    HoldNominalShear(m_vn, ratio);
    const double phiVn = m_phi * m_vn;
    const bool passed = ConcludeCheck(phiVn >= m_vu, {m_vu, phiVn});
    SetFormulaText(ComparisonText(Labelled(MVAR_VU, m_vu), EComparisonSense::AT_MOST, passed,
                                  FactoredStrengthLine("\xA7" "f~s*V\xBBn = (%s)*(%s) = %s", m_phi, m_vn, SHEAR_FORCE)));
    m_phiVn = phiVn;
    return 0.0;
}
