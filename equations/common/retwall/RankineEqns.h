#pragma once
// Rankine's earth-pressure coefficients, active and passive pressures with cohesion, the depth
// of the tension crack and the direction of the active resultant.

#include "equations/common/retwall/RetainingWallEquationsBase.h"

// Ka = tan²(45° − φ/2)
class CRankineKaNoSlopeEqn_RW final : public CRetainingWallEquation<13007> {
public:
    CRankineKaNoSlopeEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_Ka, m_phi;
};

// Ka = cos α·(cos α − √(cos²α − cos²φ))/(cos α + √(cos²α − cos²φ)), for a backfill sloping at α
class CRankineKaWithSlopeEqn_RW final : public CRetainingWallEquation<13008> {
public:
    CRankineKaWithSlopeEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_Ka, m_alpha, m_phi;
};

// σa = γ·H·Ka − 2·c·√Ka
class CRankineSigma_aEqn_RW final : public CRetainingWallEquation<13009> {
public:
    CRankineSigma_aEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_sigmaA, m_gamma, m_H, m_c, m_Ka;
};

// αP = α: the active resultant is parallel to the backfill surface
class CRankinePaResultantAngleEqn_RW final : public CRetainingWallEquation<13010> {
public:
    CRankinePaResultantAngleEqn_RW();
    CString GetFormulaText() const override;
    CString GetQualifier() const override;
    double Compute() override;

private:
    CGuardedDouble m_alphaP, m_alpha;
};

// zc = 2·c/(γ·√Ka)
class CRankinezcEqn_RW final : public CRetainingWallEquation<13011> {
public:
    CRankinezcEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_zc, m_c, m_gamma, m_Ka;
};

// Kp = tan²(45° + φ/2)
class CRankineKpEqn_RW final : public CRetainingWallEquation<13012> {
public:
    CRankineKpEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_Kp, m_phi;
};

// σp = γ·H·Kp + 2·c·√Kp
class CRankineSigma_pEqn_RW final : public CRetainingWallEquation<13013> {
public:
    CRankineSigma_pEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_sigmaP, m_gamma, m_H, m_c, m_Kp;
};
