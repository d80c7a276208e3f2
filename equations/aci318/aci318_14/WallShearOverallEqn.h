/*
 * Declares a block that owns its sub-equations as members and shares one set of guarded cells with
 * them. Compute decides which of them run: some serve only special walls, some only ACI 318-19
 * mode, while the φ factors and λ serve every route. The order of the calls is fixed in Compute,
 * not by the order of the members here.
 */
#pragma once
// The whole in-plane shear strength of a wall as one block: ACI 318-14 11.5.4 with the limits of
// 18.10.4 for a special wall, or in ACI 318-19 mode the route of ACI 318-19 11.5.4.

#include "equations/aci318/aci318_14/SectionShearEqns.h"
#include "equations/aci318/aci318_14/SpecialWallShearEqns.h"
#include "equations/aci318/aci318_14/StrengthReductionFactorEqns.h"
#include "equations/aci318/aci318_14/WallReinforcementRatioEqns.h"
#include "equations/aci318/aci318_14/WallShearEqns.h"
#include "equations/aci318/aci318_19/WallShearEqns_ACI19.h"

class CWallShearCapacityOverallEqn_ACI14 final : public CACI14Equation<4226> {
public:
    CWallShearCapacityOverallEqn_ACI14();
    CString GetDeveloperNote() const override;
    double Compute() override;

private:
    // ACI 318-19 11.5.4: αc, ρt, Vn limited to 8·√f'c·Acv, Vc, φVn.
    void ComputeWallShearACI19();
    // The least of Vn and the limits of 18.10.4.1 and 18.10.4.4.
    void LimitNominalStrength();

    // Vn may be lowered after its equation has run, so φVn must be formed from this cell only
    // after the limits are applied.
    CGuardedDouble m_vc, m_lambda, m_d, m_vs, m_vn, m_alphaC, m_rhoT, m_vnMax, m_vnMax2, m_phiVn, m_phiVc, m_phiVnMax, m_phiShear,
        m_phiMoment, m_phiTension, m_phiBearing, m_phiPlain, m_muCritical, m_mu, m_specialWall, m_lw, m_fc, m_h, m_nu,
        m_vuCritical, m_av, m_fyt, m_s2, m_hw, m_asTrans, m_agTrans, m_acv, m_fy, m_firstCondition, m_secondCondition, m_ag;
    CSubEquation<C19_2_4LightWeightConcreteLambdaEqn_ACI14> m_lambdaEqn;
    CSubEquation<C11_5_4_2ShearWalldEqn_ACI14> m_dEqn;
    CSubEquation<C11_5_4_6dWallShearCapacityEqn_ACI14> m_vcD;
    // With Mu/Vu = 40 in and lw = 120 in, 40 − 60 is negative; (e) then yields the largest double
    // and m_vcLesser settles on (d).
    CSubEquation<C11_5_4_6eWallShearCapacityEqn_ACI14> m_vcE;
    CSubEquation<C11_5_4_6eMuNoteEqn_ACI14> m_muNote;
    CSubEquation<C11_5_4_6WallConcreteShearCapacityEqn_ACI14> m_vcLesser;
    CSubEquation<C11_5_4_8WallSteelShearCapacityEqn_ACI14> m_vsEqn;
    CSubEquation<C11_5_4_4TotalShearCapacityNoPhiEqn_ACI14> m_vnEqn;
    CSubEquation<C18_10_4_1WallMaxShearCapacityLimitedEqn_ACI14> m_specialLimit;
    CSubEquation<C18_10_4_4WallMaxShearCapacityLimitedEqn_ACI14> m_specialLimit2;
    // Shared by the special-wall branch and the ACI 318-19 route, in both cases after Vn has been
    // limited.
    CSubEquation<CPhiVnFromVnEqn_ACI14> m_phiVnFromVn;
    // Runs only for a wall that is not special, in place of m_vnEqn, the two special limits and
    // m_phiVnFromVn.
    CSubEquation<C22_5_1_1TotalShearCapacity2Eqn_ACI14> m_phiVnTotal;
    CSubEquation<C22_5_1_1ShearCapacityphiVcFromVcEqn_ACI14> m_phiVcEqn;
    CSubEquation<C11_5_4_3WallShearCapacityLimitEqn_ACI14> m_upperLimit;
    CSubEquation<C21_2_4PhiFactorsForSeismicStructuresEqn_ACI14> m_phiFactors;
    CSubEquation<C18_10_4_1AlphacEqn_ACI14> m_alphaCEqn;
    CSubEquation<C2_1RhoTDefinitionEqn_ACI14> m_rhoTEqn;
    CSubEquation<C11_5_4_3WallMaxShearCapacityEqn_ACI19> m_vnACI19;
    // Stands in for m_alphaCEqn when Nu is negative; just one of the two runs in a calculation.
    CSubEquation<C11_5_4_4AlphaCFactorWithAxialTensionEqn_ACI19> m_alphaCTension;
    CSubEquation<C11_5_4_2WallShearCapacityLimitValueEqn_ACI19> m_vnMaxACI19;
};
