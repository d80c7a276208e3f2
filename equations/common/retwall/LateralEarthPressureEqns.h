/*
 * Declares two equations that gather the single-formula equations of all six theories as
 * sub-equation members and run the few that the chosen theory needs. Compute() hands over to one
 * private handler, which shows its sub-equations and copies their values into the cells. The
 * classes share no base beyond the common equation template, so a change to a theory's handling
 * usually has to be made in both.
 */
#pragma once
// The lateral earth pressure of a soil by its theory (RWV_THEORY: Rankine active or passive,
// Coulomb active or passive, at-rest, equivalent fluid), shown with its coefficient, pressure
// and, where the theory has them, resultant and direction; and the additional calculation,
// which shows only pressure, resultant and direction and works with the coefficients given.

#include "equations/common/retwall/AtRestAndFluidEqns.h"
#include "equations/common/retwall/CoulombEqns.h"
#include "equations/common/retwall/RankineEqns.h"

// Publishes coefficient, pressure, resultant and direction; results that the chosen theory does
// not have read 0.0.
class CLateralEarthPressureEqn_RW final : public CRetainingWallEquation<13042> {
public:
    CLateralEarthPressureEqn_RW();
    // There is no formula of its own to build: the visible lines come from the sub-equations.
    CString GetFormulaText() const override { return GetStoredFormulaText(); }
    // Returns 0.0 whatever the theory; the results must be read from the cells.
    double Compute() override;

private:
    // The handlers share one signature because Compute() calls them through a table of member
    // pointers. They rely on the results having been cleared just before.
    void ShowRankineActive();
    void ShowRankinePassive();
    void ShowCoulombActive();
    void ShowCoulombPassive();
    void ShowAtRest();
    void ShowEquivalentFluid();

    // Results. Pa also carries the passive resultant, so its meaning follows the theory.
    CGuardedDouble m_K, m_zc, m_Ka, m_sigmaA, m_Kp, m_sigmaP, m_Pa, m_Ko, m_sigmaH, m_alphaP, m_Pp;
    CGuardedDouble m_theory, m_alpha, m_phi, m_gamma, m_H, m_c, m_delta, m_beta, m_gammaFluid;
    // Just one of these two runs, chosen by whether α is exactly zero.
    CSubEquation<CRankineKaNoSlopeEqn_RW> m_rankineKaNoSlope;
    CSubEquation<CRankineKaWithSlopeEqn_RW> m_rankineKaWithSlope;
    CSubEquation<CRankineSigma_aEqn_RW> m_rankineSigmaA;
    CSubEquation<CRankinePaResultantAngleEqn_RW> m_rankineAngle;
    CSubEquation<CRankineKpEqn_RW> m_rankineKp;
    CSubEquation<CRankineSigma_pEqn_RW> m_rankineSigmaP;
    CSubEquation<CCoulombKaEqn_RW> m_coulombKa;
    CSubEquation<CCoulombSigma_aEqn_RW> m_coulombSigmaA;
    CSubEquation<CCoulombPaEqn_RW> m_coulombPa;
    CSubEquation<CCoulombPaResultantAngleEqn_RW> m_coulombPaAngle;
    CSubEquation<CCoulombKpEqn_RW> m_coulombKp;
    CSubEquation<CCoulombSigma_pEqn_RW> m_coulombSigmaP;
    CSubEquation<CCoulombPpEqn_RW> m_coulombPp;
    CSubEquation<CCoulombPpResultantAngleEqn_RW> m_coulombPpAngle;
    CSubEquation<CAtRestKoNormallyConsolidatedSoilEqn_RW> m_atRestKo;
    CSubEquation<CAtRestSigma_hEqn_RW> m_atRestSigmaH;
    CSubEquation<CEFPSigma_hEqn_RW> m_fluidSigmaH;
};

// Takes the coefficients as inputs and keeps what it was given when the theory selects nothing,
// where the full equation would leave zeros.
class CLateralEarthPressureAddlCalcEqn_RW final : public CRetainingWallEquation<13043> {
public:
    CLateralEarthPressureAddlCalcEqn_RW();
    CString GetFormulaText() const override { return GetStoredFormulaText(); }
    double Compute() override;

private:
    // Apart from Rankine active, these show their lines before they assign the coefficient; that
    // order lets the given coefficient appear in them.
    void ShowRankineActive();
    void ShowRankinePassive();
    void ShowCoulombActive();
    void ShowCoulombPassive();
    void ShowAtRest();
    void ShowEquivalentFluid();

    CGuardedDouble m_sigmaH, m_alphaP, m_Pp;
    CGuardedDouble m_theory, m_alpha, m_phi, m_delta, m_beta, m_gamma, m_H, m_c, m_gammaFluid;
    // Inputs that the handlers also overwrite with values worked out from the sub-equations,
    // without publishing them.
    CGuardedDouble m_Kp, m_sigmaP, m_Pa, m_Ko, m_Ka, m_sigmaA;
    // The coefficient equations are held for their values alone; their lines are not shown.
    CSubEquation<CRankineKaNoSlopeEqn_RW> m_rankineKaNoSlope;
    CSubEquation<CRankineKaWithSlopeEqn_RW> m_rankineKaWithSlope;
    CSubEquation<CRankineKpEqn_RW> m_rankineKp;
    CSubEquation<CCoulombKaEqn_RW> m_coulombKa;
    CSubEquation<CCoulombKpEqn_RW> m_coulombKp;
    CSubEquation<CAtRestKoNormallyConsolidatedSoilEqn_RW> m_atRestKo;
    CSubEquation<CRankineSigma_aEqn_RW> m_rankineSigmaA;
    CSubEquation<CRankinePaResultantAngleEqn_RW> m_rankineAngle;
    CSubEquation<CRankineSigma_pEqn_RW> m_rankineSigmaP;
    CSubEquation<CCoulombSigma_aEqn_RW> m_coulombSigmaA;
    CSubEquation<CCoulombPaEqn_RW> m_coulombPa;
    CSubEquation<CCoulombPaResultantAngleEqn_RW> m_coulombPaAngle;
    CSubEquation<CCoulombSigma_pEqn_RW> m_coulombSigmaP;
    CSubEquation<CCoulombPpEqn_RW> m_coulombPp;
    CSubEquation<CCoulombPpResultantAngleEqn_RW> m_coulombPpAngle;
    CSubEquation<CAtRestSigma_hEqn_RW> m_atRestSigmaH;
    CSubEquation<CEFPSigma_hEqn_RW> m_fluidSigmaH;
};
