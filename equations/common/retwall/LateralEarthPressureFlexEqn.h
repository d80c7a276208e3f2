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
    CGammaFromGamma_effEqn_RW* const m_submergedGamma = Own(new CGammaFromGamma_effEqn_RW);
    CRankineKaNoSlopeEqn_RW* const m_rankineKaNoSlope = Own(new CRankineKaNoSlopeEqn_RW);
    CRankineKaWithSlopeEqn_RW* const m_rankineKaWithSlope = Own(new CRankineKaWithSlopeEqn_RW);
    CRankineSigma_aEqn_RW* const m_rankineSigmaA = Own(new CRankineSigma_aEqn_RW);
    CRankinezcEqn_RW* const m_rankineZc = Own(new CRankinezcEqn_RW);
    CRankinePaResultantAngleEqn_RW* const m_rankineAngle = Own(new CRankinePaResultantAngleEqn_RW);
    CRankineKpEqn_RW* const m_rankineKp = Own(new CRankineKpEqn_RW);
    CRankineSigma_pEqn_RW* const m_rankineSigmaP = Own(new CRankineSigma_pEqn_RW);
    CCoulombSigma_aEqn_RW* const m_coulombSigmaA = Own(new CCoulombSigma_aEqn_RW);
    CCoulombPaEqn_RW* const m_coulombPa = Own(new CCoulombPaEqn_RW);
    CCoulombPaResultantAngleEqn_RW* const m_coulombPaAngle = Own(new CCoulombPaResultantAngleEqn_RW);
    CCoulombKpEqn_RW* const m_coulombKp = Own(new CCoulombKpEqn_RW);
    CCoulombSigma_pEqn_RW* const m_coulombSigmaP = Own(new CCoulombSigma_pEqn_RW);
    CCoulombPpEqn_RW* const m_coulombPp = Own(new CCoulombPpEqn_RW);
    CCoulombPpResultantAngleEqn_RW* const m_coulombPpAngle = Own(new CCoulombPpResultantAngleEqn_RW);
    CAtRestKoNormallyConsolidatedSoilEqn_RW* const m_atRestKo = Own(new CAtRestKoNormallyConsolidatedSoilEqn_RW);
    CAtRestSigma_hEqn_RW* const m_atRestSigmaH = Own(new CAtRestSigma_hEqn_RW);
    CGamma_effEqn_RW* const m_effectiveGamma = Own(new CGamma_effEqn_RW);
    CEFPSigma_hSaturatedEqn_RW* const m_fluidSigmaHSaturated = Own(new CEFPSigma_hSaturatedEqn_RW);
    CEFPSigma_hEqn_RW* const m_fluidSigmaH = Own(new CEFPSigma_hEqn_RW);
    COverburdenPressureEqn_RW* const m_overburden = Own(new COverburdenPressureEqn_RW);
    CCoulombKaEqn_RW* const m_coulombKa = Own(new CCoulombKaEqn_RW);
};
