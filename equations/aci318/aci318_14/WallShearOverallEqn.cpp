/*
 * Works out a wall's in-plane shear strength by running sub-equations in a fixed order, later
 * steps reading from the shared cells what earlier ones left there. The strength reduction factors
 * and λ come first for both editions. ACI 318-19 mode then follows its own route and returns,
 * while the ACI 318-14 route splits into special and other walls. The results stay in the cells;
 * the return value of Compute is 0.0 on either route.
 */
#include "equations/aci318/aci318_14/WallShearOverallEqn.h"


#include <cmath>

namespace {

constexpr double kSpecialWallKinds[] = {0.0, 1.0};

} // namespace

CWallShearCapacityOverallEqn_ACI14::CWallShearCapacityOverallEqn_ACI14()
{
    // Vc is the one bound cell also marked as published, and the one this class assigns directly,
    // in ComputeWallShearACI19.
    DeclareCells({
        {m_vc, VAR_VC, CELL_BOUND | CELL_PUBLISHED},
        {m_lambda, VAR_LAMBDA, CELL_BOUND},
        {m_d, VAR_D, CELL_BOUND},
        {m_vs, VAR_VS, CELL_BOUND},
        {m_vn, VAR_VN, CELL_BOUND},
        {m_alphaC, VAR_ALPHA_C, CELL_BOUND},
        {m_rhoT, VAR_RHO_T, CELL_BOUND},
        {m_vnMax, VAR_VN_MAX, CELL_BOUND},
        {m_vnMax2, VAR_VN_MAX2, CELL_BOUND},
        {m_phiVn, VAR_PHI_VN, CELL_BOUND},
        {m_phiVc, VAR_PHI_VC, CELL_BOUND},
        {m_phiVnMax, VAR_PHI_VN_MAX, CELL_BOUND},
        {m_phiShear, VAR_PHI_V, CELL_BOUND},
        {m_phiMoment, VAR_PHI_M, CELL_BOUND},
        {m_phiTension, VAR_PHI_T, CELL_BOUND},
        {m_phiBearing, VAR_PHI_B, CELL_BOUND},
        {m_phiPlain, VAR_PHI_U, CELL_BOUND},
        {m_muCritical, VAR_MU_CRITICAL, CELL_INPUT},
        {m_mu, VAR_MU, CELL_INPUT},
        {m_specialWall, VAR_SPECIAL_WALL, CELL_INPUT, kSpecialWallKinds},
        {m_lw, VAR_LW, CELL_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_h, VAR_H, CELL_INPUT},
        {m_nu, VAR_NU, CELL_INPUT},
        {m_vuCritical, VAR_VU_CRITICAL, CELL_INPUT},
        {m_av, VAR_AV, CELL_INPUT},
        {m_fyt, VAR_FYT, CELL_INPUT},
        {m_s2, VAR_S2, CELL_INPUT},
        {m_hw, VAR_HW, CELL_INPUT},
        {m_asTrans, VAR_AS_TRANS, CELL_INPUT},
        {m_agTrans, VAR_AG_TRANS, CELL_INPUT},
        {m_acv, VAR_ACV, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_firstCondition, VAR_SEISMIC_SHEAR_FIRST, CELL_INPUT},
        {m_secondCondition, VAR_SEISMIC_SHEAR_SECOND, CELL_INPUT},
        {m_ag, VAR_AG, CELL_INPUT},
    });
}

CString CWallShearCapacityOverallEqn_ACI14::GetDeveloperNote() const
{
    return "Belongs both to sectional strength (chapter 22) and to the seismic chapter (chapter 18).";
}

double CWallShearCapacityOverallEqn_ACI14::Compute()
{
    CalculateSubEquation(m_phiFactors, false);
    CalculateSubEquation(m_lambdaEqn, true);
    if (IsACI19Mode()) {
        ComputeWallShearACI19();
        return 0.0;
    }
    // Demanded only here because the ACI 318-19 route never reads the indicator.
    RequireInput(m_specialWall);
    ShowEach({m_dEqn, m_vcD, m_vcE});
    if (!(m_muCritical == m_mu))
        CalculateSubEquation(m_muNote, true);
    ShowEach({m_vcLesser, m_vsEqn});
    // A special wall needs Vn on its own so that it can be cut before φ is applied; other walls go
    // straight to φVn.
    if (m_specialWall != 0.0) {
        ShowEach({m_vnEqn, m_specialLimit, m_specialLimit2});
        LimitNominalStrength();
        CalculateSubEquation(m_phiVnFromVn, true);
    } else {
        CalculateSubEquation(m_phiVnTotal, true);
    }
    // The upper limit acts on φVn, so it has to follow both branches.
    ShowEach({m_phiVcEqn, m_upperLimit});
    return 0.0;
}

// The limits of 18.10.4 are upper limits of Vn: φVn is formed from the least.
void CWallShearCapacityOverallEqn_ACI14::LimitNominalStrength()
{
    // The second test sees the Vn already cut by the first, which leaves the least of the three:
    // 500 with limits 450 and 400 becomes 450, then 400.
    if (m_vnMax < m_vn)
        TakeValue(m_vn, m_vnMax);
    if (m_vnMax2 < m_vn)
        TakeValue(m_vn, m_vnMax2);
}

void CWallShearCapacityOverallEqn_ACI14::ComputeWallShearACI19()
{
    // Negative Nu is tension and takes the αc equation for tension; zero and compression take the
    // general one.
    CalculateSubEquation(m_nu < 0.0 ? static_cast<CEquation*>(m_alphaCTension) : m_alphaCEqn, true);
    ShowEach({m_rhoTEqn, m_vnACI19, m_vnMaxACI19});
    // Decided before Vn is overwritten: 900 against 800 is true, but after the cut 800 > 800 would
    // be false and the limit's line would deny that it governed.
    const bool limitControls = m_vn > m_vnMax;
    if (limitControls)
        TakeValue(m_vn, m_vnMax);
    m_vnMaxACI19->ShowWhetherControlled(limitControls);
    // No sub-equation gives Vc on this route, so it must be set before φVc is formed. With αc = 2,
    // λ = 1, f'c = 4000 psi and Acv = 1440 in², Vc is about 182,100 lb.
    m_vc = m_alphaC * m_lambda * std::sqrt(m_fc) * m_acv;
    CalculateSubEquation(m_phiVcEqn, false);
    CalculateSubEquation(m_phiVnFromVn, true);
}
