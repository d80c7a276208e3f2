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
    CSubEquation<CAtRestKoNormallyConsolidatedSoilEqn_RW> m_atRestKo;
    CSubEquation<CCoulombKaEqn_RW> m_coulombKa;
    CSubEquation<CSurchargeqFromAddlDepthEqn_RW> m_qFromDepthEqn;
    CSubEquation<CRankineKaNoSlopeEqn_RW> m_rankineKaNoSlope;
    CSubEquation<CRankineKaWithSlopeEqn_RW> m_rankineKaWithSlope;
    CSubEquation<CRankineSurchargePressureEqn_RW> m_rankineSurcharge;
    CSubEquation<CCoulombSurchargePressureEqn_RW> m_coulombSurcharge;
    CSubEquation<CAtRestSurchargePressureEqn_RW> m_atRestSurcharge;
    CSubEquation<CEFPBackCalculatedKEqn_RW> m_fluidK;
    CSubEquation<CEFPSurchargePressureEqn_RW> m_fluidSurcharge;
};
