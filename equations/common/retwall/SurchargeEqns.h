#pragma once
// The lateral pressure of a uniform surcharge q (or of an added soil depth Hsur standing for
// it): the coefficient of the backfill's theory times q.

#include "equations/common/ProductEqn.h"
#include "equations/common/retwall/AtRestAndFluidEqns.h"
#include "equations/common/retwall/CoulombEqns.h"
#include "equations/common/retwall/RankineEqns.h"

// qcalcd = γ·Hsur
class CSurchargeqFromAddlDepthEqn_RW final : public CProductEqn<CRetainingWallEquation<13002>> {
public:
    CSurchargeqFromAddlDepthEqn_RW();
};

// σsur = Ko·q
class CAtRestSurchargePressureEqn_RW final : public CProductEqn<CRetainingWallEquation<13006>> {
public:
    CAtRestSurchargePressureEqn_RW();
};

// σsur = Ka·q by Rankine's Ka
class CRankineSurchargePressureEqn_RW final : public CProductEqn<CRetainingWallEquation<13014>> {
public:
    CRankineSurchargePressureEqn_RW();
};

// σsur = Ka·q by Coulomb's Ka
class CCoulombSurchargePressureEqn_RW final : public CProductEqn<CRetainingWallEquation<13023>> {
public:
    CCoulombSurchargePressureEqn_RW();
};

// σsur = K·q by the coefficient an equivalent fluid implies
class CEFPSurchargePressureEqn_RW final : public CProductEqn<CRetainingWallEquation<13027>> {
public:
    CEFPSurchargePressureEqn_RW();
};

// The surcharge pressure by the backfill's theory, with its heading; a passive theory is
// refused.
class CLateralSurchargePressureEqn_RW final : public CRetainingWallEquation<13045> {
public:
    CLateralSurchargePressureEqn_RW();
    CString GetFormulaText() const override { return GetStoredFormulaText(); }
    double Compute() override;

private:
    // Works out the coefficient of an active theory, showing what the theory shows; the
    // surcharge equation that uses it.
    CEquation* WorkOutCoefficient(int theory);

    CGuardedDouble m_Ka, m_Ko, m_sigmaSurcharge, m_sigmaH, m_alphaP, m_qFromDepth, m_K, m_q;
    CGuardedDouble m_fromDepth, m_theory, m_alpha, m_phi, m_delta, m_beta, m_gamma, m_HSurcharge, m_gammaFluid;
    CAtRestKoNormallyConsolidatedSoilEqn_RW* const m_atRestKo = Own(new CAtRestKoNormallyConsolidatedSoilEqn_RW);
    CCoulombKaEqn_RW* const m_coulombKa = Own(new CCoulombKaEqn_RW);
    CSurchargeqFromAddlDepthEqn_RW* const m_qFromDepthEqn = Own(new CSurchargeqFromAddlDepthEqn_RW);
    CRankineKaNoSlopeEqn_RW* const m_rankineKaNoSlope = Own(new CRankineKaNoSlopeEqn_RW);
    CRankineKaWithSlopeEqn_RW* const m_rankineKaWithSlope = Own(new CRankineKaWithSlopeEqn_RW);
    CRankineSurchargePressureEqn_RW* const m_rankineSurcharge = Own(new CRankineSurchargePressureEqn_RW);
    CCoulombSurchargePressureEqn_RW* const m_coulombSurcharge = Own(new CCoulombSurchargePressureEqn_RW);
    CAtRestSurchargePressureEqn_RW* const m_atRestSurcharge = Own(new CAtRestSurchargePressureEqn_RW);
    CEFPBackCalculatedKEqn_RW* const m_fluidK = Own(new CEFPBackCalculatedKEqn_RW);
    CEFPSurchargePressureEqn_RW* const m_fluidSurcharge = Own(new CEFPSurchargePressureEqn_RW);
};
