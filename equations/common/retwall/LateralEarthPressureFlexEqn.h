#pragma once
// The lateral earth pressure of one soil layer: above the water table, or submerged (φsat for
// φ, γeff for γ), under the soil's theory, with the overburden of the layer above added as a
// uniform pressure. The analysis calculates each layer in a first pass and a repeated pass that
// shows only what changes.

#include "equations/common/retwall/AtRestAndFluidEqns.h"
#include "equations/common/retwall/CoulombEqns.h"
#include "equations/common/retwall/RankineEqns.h"

class CLateralEarthPressureFlexEqn_RW final : public CRetainingWallEquation<13044> {
public:
    CLateralEarthPressureFlexEqn_RW();
    CString GetFormulaText() const override { return GetStoredFormulaText(); }
    double Compute() override;

private:
    bool IsFirstPass() const { return m_pass == 0.0; }
    void NoteLayerSoil();
    // Each shows the theory's lines and answers the coefficient that the overburden takes.
    double ShowRankineActive();
    double ShowRankinePassive();
    double ShowCoulombActive();
    double ShowCoulombPassive();
    double ShowAtRest();
    double ShowEquivalentFluid();
    // Shows the coefficient on the first pass; works it out on every pass.
    double Coefficient(CEquation* coefficient);
    void AddOverburden(double coefficient);

    CGuardedDouble m_zc, m_gammaDry, m_Ka, m_Kp, m_sigmaP, m_Pa, m_Ko, m_sigmaH, m_alphaP, m_sigmaTop, m_K,
        m_sigmaBottom, m_sigmaA, m_Pp, m_gammaEff, m_qob;
    CGuardedDouble m_phi, m_belowWater, m_phiSat, m_pass, m_layer, m_theory, m_alpha, m_noTensionCrack,
        m_gammaFluid, m_gammaSat, m_gammaW, m_H, m_c, m_beta, m_delta, m_HAbove, m_gammaAbove, m_gamma;
    CSubEquation<CGammaFromGamma_effEqn_RW> m_submergedGamma;
    CSubEquation<CRankineKaNoSlopeEqn_RW> m_rankineKaNoSlope;
    CSubEquation<CRankineKaWithSlopeEqn_RW> m_rankineKaWithSlope;
    CSubEquation<CRankineSigma_aEqn_RW> m_rankineSigmaA;
    CSubEquation<CRankinezcEqn_RW> m_rankineZc;
    CSubEquation<CRankinePaResultantAngleEqn_RW> m_rankineAngle;
    CSubEquation<CRankineKpEqn_RW> m_rankineKp;
    CSubEquation<CRankineSigma_pEqn_RW> m_rankineSigmaP;
    CSubEquation<CCoulombSigma_aEqn_RW> m_coulombSigmaA;
    CSubEquation<CCoulombPaEqn_RW> m_coulombPa;
    CSubEquation<CCoulombPaResultantAngleEqn_RW> m_coulombPaAngle;
    CSubEquation<CCoulombKpEqn_RW> m_coulombKp;
    CSubEquation<CCoulombSigma_pEqn_RW> m_coulombSigmaP;
    CSubEquation<CCoulombPpEqn_RW> m_coulombPp;
    CSubEquation<CCoulombPpResultantAngleEqn_RW> m_coulombPpAngle;
    CSubEquation<CAtRestKoNormallyConsolidatedSoilEqn_RW> m_atRestKo;
    CSubEquation<CAtRestSigma_hEqn_RW> m_atRestSigmaH;
    CSubEquation<CGamma_effEqn_RW> m_effectiveGamma;
    CSubEquation<CEFPSigma_hSaturatedEqn_RW> m_fluidSigmaHSaturated;
    CSubEquation<CEFPSigma_hEqn_RW> m_fluidSigmaH;
    CSubEquation<COverburdenPressureEqn_RW> m_overburden;
    CSubEquation<CCoulombKaEqn_RW> m_coulombKa;
};
