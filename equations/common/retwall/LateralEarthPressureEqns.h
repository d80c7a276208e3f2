#pragma once
// The lateral earth pressure of a soil by its theory (RWV_THEORY: Rankine active or passive,
// Coulomb active or passive, at-rest, equivalent fluid), shown with its coefficient, pressure
// and, where the theory has them, resultant and direction; and the additional calculation,
// which shows only pressure, resultant and direction and works with the coefficients given.

#include "equations/common/retwall/AtRestAndFluidEqns.h"
#include "equations/common/retwall/CoulombEqns.h"
#include "equations/common/retwall/RankineEqns.h"

class CLateralEarthPressureEqn_RW final : public CRetainingWallEquation<13042> {
public:
    CLateralEarthPressureEqn_RW();
    CString GetFormulaText() const override { return GetStoredFormulaText(); }
    double Compute() override;

private:
    void ShowRankineActive();
    void ShowRankinePassive();
    void ShowCoulombActive();
    void ShowCoulombPassive();
    void ShowAtRest();
    void ShowEquivalentFluid();

    CGuardedDouble m_K, m_zc, m_Ka, m_sigmaA, m_Kp, m_sigmaP, m_Pa, m_Ko, m_sigmaH, m_alphaP, m_Pp;
    CGuardedDouble m_theory, m_alpha, m_phi, m_gamma, m_H, m_c, m_delta, m_beta, m_gammaFluid;
    CRankineKaNoSlopeEqn_RW* const m_rankineKaNoSlope = Own(new CRankineKaNoSlopeEqn_RW);
    CRankineKaWithSlopeEqn_RW* const m_rankineKaWithSlope = Own(new CRankineKaWithSlopeEqn_RW);
    CRankineSigma_aEqn_RW* const m_rankineSigmaA = Own(new CRankineSigma_aEqn_RW);
    CRankinePaResultantAngleEqn_RW* const m_rankineAngle = Own(new CRankinePaResultantAngleEqn_RW);
    CRankineKpEqn_RW* const m_rankineKp = Own(new CRankineKpEqn_RW);
    CRankineSigma_pEqn_RW* const m_rankineSigmaP = Own(new CRankineSigma_pEqn_RW);
    CCoulombKaEqn_RW* const m_coulombKa = Own(new CCoulombKaEqn_RW);
    CCoulombSigma_aEqn_RW* const m_coulombSigmaA = Own(new CCoulombSigma_aEqn_RW);
    CCoulombPaEqn_RW* const m_coulombPa = Own(new CCoulombPaEqn_RW);
    CCoulombPaResultantAngleEqn_RW* const m_coulombPaAngle = Own(new CCoulombPaResultantAngleEqn_RW);
    CCoulombKpEqn_RW* const m_coulombKp = Own(new CCoulombKpEqn_RW);
    CCoulombSigma_pEqn_RW* const m_coulombSigmaP = Own(new CCoulombSigma_pEqn_RW);
    CCoulombPpEqn_RW* const m_coulombPp = Own(new CCoulombPpEqn_RW);
    CCoulombPpResultantAngleEqn_RW* const m_coulombPpAngle = Own(new CCoulombPpResultantAngleEqn_RW);
    CAtRestKoNormallyConsolidatedSoilEqn_RW* const m_atRestKo = Own(new CAtRestKoNormallyConsolidatedSoilEqn_RW);
    CAtRestSigma_hEqn_RW* const m_atRestSigmaH = Own(new CAtRestSigma_hEqn_RW);
    CEFPSigma_hEqn_RW* const m_fluidSigmaH = Own(new CEFPSigma_hEqn_RW);
};

class CLateralEarthPressureAddlCalcEqn_RW final : public CRetainingWallEquation<13043> {
public:
    CLateralEarthPressureAddlCalcEqn_RW();
    CString GetFormulaText() const override { return GetStoredFormulaText(); }
    double Compute() override;

private:
    void ShowRankineActive();
    void ShowRankinePassive();
    void ShowCoulombActive();
    void ShowCoulombPassive();
    void ShowAtRest();
    void ShowEquivalentFluid();

    CGuardedDouble m_sigmaH, m_alphaP, m_Pp;
    CGuardedDouble m_theory, m_alpha, m_phi, m_delta, m_beta, m_gamma, m_H, m_c, m_gammaFluid;
    CGuardedDouble m_Kp, m_sigmaP, m_Pa, m_Ko, m_Ka, m_sigmaA;
    CRankineKaNoSlopeEqn_RW* const m_rankineKaNoSlope = Own(new CRankineKaNoSlopeEqn_RW);
    CRankineKaWithSlopeEqn_RW* const m_rankineKaWithSlope = Own(new CRankineKaWithSlopeEqn_RW);
    CRankineKpEqn_RW* const m_rankineKp = Own(new CRankineKpEqn_RW);
    CCoulombKaEqn_RW* const m_coulombKa = Own(new CCoulombKaEqn_RW);
    CCoulombKpEqn_RW* const m_coulombKp = Own(new CCoulombKpEqn_RW);
    CAtRestKoNormallyConsolidatedSoilEqn_RW* const m_atRestKo = Own(new CAtRestKoNormallyConsolidatedSoilEqn_RW);
    CRankineSigma_aEqn_RW* const m_rankineSigmaA = Own(new CRankineSigma_aEqn_RW);
    CRankinePaResultantAngleEqn_RW* const m_rankineAngle = Own(new CRankinePaResultantAngleEqn_RW);
    CRankineSigma_pEqn_RW* const m_rankineSigmaP = Own(new CRankineSigma_pEqn_RW);
    CCoulombSigma_aEqn_RW* const m_coulombSigmaA = Own(new CCoulombSigma_aEqn_RW);
    CCoulombPaEqn_RW* const m_coulombPa = Own(new CCoulombPaEqn_RW);
    CCoulombPaResultantAngleEqn_RW* const m_coulombPaAngle = Own(new CCoulombPaResultantAngleEqn_RW);
    CCoulombSigma_pEqn_RW* const m_coulombSigmaP = Own(new CCoulombSigma_pEqn_RW);
    CCoulombPpEqn_RW* const m_coulombPp = Own(new CCoulombPpEqn_RW);
    CCoulombPpResultantAngleEqn_RW* const m_coulombPpAngle = Own(new CCoulombPpResultantAngleEqn_RW);
    CAtRestSigma_hEqn_RW* const m_atRestSigmaH = Own(new CAtRestSigma_hEqn_RW);
    CEFPSigma_hEqn_RW* const m_fluidSigmaH = Own(new CEFPSigma_hEqn_RW);
};
