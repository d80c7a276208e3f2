#pragma once
// The MSJC 2008 checks: the deflection of beams and lintels (1.13.3) behind either cracking
// moment, the largest reinforcement ratio of special shear walls (2.3.3.4), combined compression
// of unreinforced masonry with the moment magnified for P-delta (3.2.2), no net axial tension
// (3.2.3), the flexural cracking check with its over-strength exemption (3.3.4.2.2.2), and the
// vertical against the horizontal shear steel (3.3.6.2).

#include "equations/msjc/MSJC08ValueEqns.h"
#include "equations/msjc/StrengthMemberEqns.h"
#include "equations/msjc/StrengthUnreinforcedEqns.h"
#include "equations/msjc/StrengthWallEqns.h"

// δactual ≤ L/600, unless the span is at most 8·d or the user leaves beams unchecked.
class C1_13_3BeamDeflectionCheckEqn_MSJC08 final : public CMSJC08Equation<9012> {
public:
    C1_13_3BeamDeflectionCheckEqn_MSJC08();
    double Compute() override;

private:
    CGuardedDouble m_ma, m_deltaAllow, m_em, m_n, m_icr, m_ieff, m_ig, m_deltaActual, m_l, m_d, m_mser, m_checked, m_clay,
        m_fpm, m_es, m_b, m_as, m_k, m_in, m_mcr, m_dTotal;
    CEquation* const m_emEqn = Own(new C1_8_2_2_1EmEqn_MSJC02);
    CEquation* const m_nEqn = Own(new CModularRatioEqn_MSJC02);
    CEquation* const m_icrEqn = Own(new CIcrEqn_MSJC02);
    CEquation* const m_ieffEqn = Own(new C1_13_3_2IeffCalculationEqn_MSJC08);
    CEquation* const m_igEqn = Own(new CIgEqn_MSJC02);
    CEquation* const m_deflectionEqn = Own(new CBeamServiceDeflectionEqn_MSJC08);
};

// The cracking moment by the design method, then the beam deflection check.
template <class TBase, class TCrackingMoment>
class CBeamDeflectionByMethodEqn : public TBase {
public:
    double Compute() override
    {
        this->ShowEach({m_mcrEqn, m_checkEqn});
        return 0.0;
    }

protected:
    // crackingStressId: Fbt of allowable stresses, or fr of strength design.
    explicit CBeamDeflectionByMethodEqn(int crackingStressId)
    {
        this->DeclareCells({
            {m_mcr, MVAR_MCR, CELL_BOUND},
            {m_ma, MVAR_MA, CELL_BOUND},
            {m_deltaAllow, MVAR_DELTA_ALLOW, CELL_BOUND},
            {m_em, MVAR_EM, CELL_BOUND},
            {m_n, MVAR_N, CELL_BOUND},
            {m_icr, MVAR_ICR, CELL_BOUND},
            {m_ieff, MVAR_IEFF, CELL_BOUND},
            {m_ig, MVAR_IG, CELL_BOUND},
            {m_deltaActual, MVAR_DELTA_ACTUAL, CELL_BOUND},
            {m_sn, MVAR_SN, CELL_INPUT},
            {m_crackingStress, crackingStressId, CELL_INPUT},
            {m_l, MVAR_L, CELL_INPUT},
            {m_d, MVAR_D, CELL_INPUT},
            {m_mser, MVAR_MSER, CELL_INPUT},
            {m_checked, MVAR_CHECK_BEAM_DEFLECTION, CELL_INPUT},
            {m_clay, MVAR_CLAY_UNITS, CELL_INPUT},
            {m_fpm, MVAR_FPM, CELL_INPUT},
            {m_es, MVAR_ES, CELL_INPUT},
            {m_b, MVAR_B, CELL_INPUT},
            {m_as, MVAR_AS, CELL_INPUT},
            {m_k, MVAR_K, CELL_INPUT},
            {m_in, MVAR_IN, CELL_INPUT},
            {m_dTotal, MVAR_D_TOTAL, CELL_INPUT},
        });
    }

private:
    CGuardedDouble m_mcr, m_ma, m_deltaAllow, m_em, m_n, m_icr, m_ieff, m_ig, m_deltaActual, m_sn, m_crackingStress, m_l,
        m_d, m_mser, m_checked, m_clay, m_fpm, m_es, m_b, m_as, m_k, m_in, m_dTotal;
    CEquation* const m_mcrEqn = this->Own(new TCrackingMoment);
    CEquation* const m_checkEqn = this->Own(new C1_13_3BeamDeflectionCheckEqn_MSJC08);
};

class C1_13_3BeamDeflectionCheckForASDEqn_MSJC08 final
    : public CBeamDeflectionByMethodEqn<CMSJC08Equation<9010>, C1_13_3_2McrForASDEqn_MSJC08> {
public:
    C1_13_3BeamDeflectionCheckForASDEqn_MSJC08() : CBeamDeflectionByMethodEqn(MVAR_FBT_ALLOW) {}
};

class C1_13_3BeamDeflectionCheckForStrengthEqn_MSJC08 final
    : public CBeamDeflectionByMethodEqn<CMSJC08Equation<9011>, C1_13_3_2McrForStrengthDesignEqn_MSJC08> {
public:
    C1_13_3BeamDeflectionCheckForStrengthEqn_MSJC08() : CBeamDeflectionByMethodEqn(MVAR_FR) {}
};

// ρ ≤ ρmax of a special reinforced shear wall with P above 0.05·f'm·An and M/(V·d) at least 1.0.
class C2_3_3_4SpecialReinfdShearWallRhoMaxCheckEqn_MSJC08 final : public CMSJC08Equation<9013> {
public:
    C2_3_3_4SpecialReinfdShearWallRhoMaxCheckEqn_MSJC08();
    double Compute() override;

private:
    CGuardedDouble m_rhoMax, m_rho, m_em, m_n, m_p, m_fpm, m_an, m_m, m_v, m_d, m_specialWall, m_as, m_ag, m_clay, m_es, m_fy;
    CEquation* const m_rhoEqn = Own(new C2_3_3_4RhoEqn_MSJC08);
    CEquation* const m_emEqn = Own(new C1_8_2_2_1EmEqn_MSJC02);
    CEquation* const m_nEqn = Own(new CModularRatioEqn_MSJC02);
    CEquation* const m_rhoMaxEqn = Own(new C2_3_3_4SpecialReinfdShearWallRhoMaxEqn_MSJC08);
};

// Mu magnified for member curvature where h/r exceeds 45: Mc = δ·Mu.
class C3_2_2_4MomentMagnifiedForPDeltaEqn_MSJC08 final : public CMSJC08Equation<9015> {
public:
    C3_2_2_4MomentMagnifiedForPDeltaEqn_MSJC08();
    double Compute() override;

private:
    CGuardedDouble m_delta, m_mc, m_pu, m_mu, m_h, m_r, m_an, m_fpm, m_p, m_m;
    CEquation* const m_factorEqn = Own(new C3_2_2_4_2MomentMagnificationFactorEqn_MSJC08);
    CEquation* const m_mcEqn = Own(new C3_2_2_4_2MagnifiedMomentEqn_MSJC08);
    CEquation* const m_puEqn = Own(new CPufromPEqn_MSJC02);
    CEquation* const m_muEqn = Own(new CMufromMEqn_MSJC02);
};

// fa + fb ≤ φ·Fm, fb from the magnified moment.
class C3_2_2CombinedCompressionCheckEqn_MSJC08 final : public CMSJC08Equation<9014> {
public:
    C3_2_2CombinedCompressionCheckEqn_MSJC08();
    double Compute() override;

private:
    CGuardedDouble m_fm, m_delta, m_mc, m_fa, m_fb, m_fmAllow, m_phi, m_pu, m_mu, m_h, m_r, m_an, m_fpm, m_p, m_m, m_a, m_sc;
    CEquation* const m_pDeltaEqn = Own(new C3_2_2_4MomentMagnifiedForPDeltaEqn_MSJC08);
    CEquation* const m_faEqn = Own(new C3_3_2faEqnNotInCodeEqn_MSJC02);
    CEquation* const m_fbEqn = Own(new CfbBasedOnMcEqn_MSJC08);
    CEquation* const m_fmAllowEqn = Own(new C3_3_2FmEqn_MSJC02);
    CEquation* const m_phiEqn = Own(new C3_1_4_2phiAxPlusFlexUnreinfdEqn_MSJC02);
    CEquation* const m_puEqn = Own(new CPufromPEqn_MSJC02);
    CEquation* const m_muEqn = Own(new CMufromMEqn_MSJC02);
};

// Tu ≤ 0: no net factored tension.
class C3_2_3AxialTensionCheckEqn_MSJC08 final : public CMSJC08Equation<9016> {
public:
    C3_2_3AxialTensionCheckEqn_MSJC08();
    double Compute() override;

private:
    CGuardedDouble m_result, m_tu, m_t;
    CEquation* const m_tuEqn = Own(new CTufromTEqn_MSJC08);
};

// The cracking check of MSJC 2002 unless φ·Mn exceeds Mu by more than a third of Mu.
class C3_3_4_2_2FlexuralCrackingCheckEqn_MSJC08 final : public CMSJC08Equation<9017> {
public:
    C3_3_4_2_2FlexuralCrackingCheckEqn_MSJC08();
    double Compute() override;

private:
    CGuardedDouble m_limit, m_mcr, m_mu, m_phi, m_mn, m_sn, m_fr;
    CEquation* const m_crackingEqn = Own(new C3_2_4_2_2_2FlexuralCrackingCheckEqn_MSJC02);
};

class C3_3_6_2VertHorzShearReinfRatioEqn_MSJC08 final : public CVertHorzShearReinfRatioEqn<CMSJC08Equation<9018>> {
public:
    C3_3_6_2VertHorzShearReinfRatioEqn_MSJC08()
        : CVertHorzShearReinfRatioEqn(1.0 / 3.0, "{{1\xF7" "3}*A\xBBs\xBB_\xBBh\xBBo\xBBr\xBBz~p~l} = {{1\xF7" "3}*(%s)} = %s")
    {
    }
};
