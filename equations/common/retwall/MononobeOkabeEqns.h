#pragma once
// The seismic earth force by Mononobe-Okabe: the seismic coefficients tilt gravity by
// θ' = atan(kh/(1 − kv)), Coulomb's Ka is worked out again for that tilt (Kae), and the net
// dynamic force ΔPae = Pae − Pa acts as a trapezoid 1.6·ΔPae/H at the top and 0.4·ΔPae/H at
// the base, with its resultant at 0.6·H above the base.

#include "equations/common/retwall/CoulombEqns.h"

// θ' = atan(kh/(1 − kv))
class CSeismicThetaPrimeEqn_RW final : public CRetainingWallEquation<13028> {
public:
    CSeismicThetaPrimeEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_theta, m_kh, m_kv;
};

// S = sin(φ + δ)·sin(φ − θ' − α)/(sin(α + β)·sin(β − δ − θ')), the operand of Kae's root
class CSeismicMononobeOkabeKaeSqrtOperandEqn_RW final : public CRetainingWallEquation<13029> {
public:
    CSeismicMononobeOkabeKaeSqrtOperandEqn_RW();
    CString GetFormulaText() const override;
    bool IsLongFormula() const override { return true; }
    bool FitsOnOneLine() const override { return false; }
    double Compute() override;

private:
    CGuardedDouble m_S, m_phi, m_delta, m_theta, m_alpha, m_beta;
};

// Kae = sin²(φ + β − θ')/(sin(β − θ' − δ)·cos θ'·sin²β·(1 + √S)²)
class CSeismicMononobeOkabeKaeEqn_RW final : public CRetainingWallEquation<13030> {
public:
    CSeismicMononobeOkabeKaeEqn_RW();
    CString GetFormulaText() const override;
    bool IsLongFormula() const override { return true; }
    bool FitsOnOneLine() const override { return false; }
    double Compute() override;

private:
    CGuardedDouble m_Kae, m_phi, m_delta, m_theta, m_alpha, m_beta;
};

// Kae with the root term set to zero, where S is not positive
class CSeismicMononobeOkabeKaeZeroSqrtOperandEqn_RW final : public CRetainingWallEquation<13031> {
public:
    CSeismicMononobeOkabeKaeZeroSqrtOperandEqn_RW();
    CString GetFormulaText() const override;
    bool IsLongFormula() const override { return true; }
    bool FitsOnOneLine() const override { return false; }
    double Compute() override;

private:
    CGuardedDouble m_Kae, m_phi, m_beta, m_theta, m_delta;
};

// Pae = ½·Kae·γ·H²·(1 − kv)
class CSeismicMononobeOkabePaeEqn_RW final : public CRetainingWallEquation<13032> {
public:
    CSeismicMononobeOkabePaeEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_Pae, m_Kae, m_gamma, m_H, m_kv;
};

// ΔPae = Pae − Pa
class CSeismicMononobeOkabeNetDynamicForceEqn_RW final : public CRetainingWallEquation<13033> {
public:
    CSeismicMononobeOkabeNetDynamicForceEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_deltaPae, m_Pae, m_Pa;
};

// σe,top = 1.6·ΔPae/H
class CSeismicMononobeOkabeTopPressureEqn_RW final : public CRetainingWallEquation<13034> {
public:
    CSeismicMononobeOkabeTopPressureEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_sigma, m_deltaPae, m_H;
};

// σe,bot = 0.4·ΔPae/H
class CSeismicMononobeOkabeBottomPressureEqn_RW final : public CRetainingWallEquation<13035> {
public:
    CSeismicMononobeOkabeBottomPressureEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_sigma, m_deltaPae, m_H;
};

// Kae by the full formula where its root's operand is positive, else with the root term zero.
class CSeismicForceGoverningKaeEqn_RW final : public CRetainingWallEquation<13046> {
public:
    CSeismicForceGoverningKaeEqn_RW();
    CString GetFormulaText() const override { return GetStoredFormulaText(); }
    double Compute() override;

private:
    CGuardedDouble m_Kae, m_theta, m_phi, m_delta, m_alpha, m_beta, m_kh, m_kv;
    CSubEquation<CSeismicThetaPrimeEqn_RW> m_thetaPrime;
    CSubEquation<CSeismicMononobeOkabeKaeEqn_RW> m_fullKae;
    CSubEquation<CSeismicMononobeOkabeKaeZeroSqrtOperandEqn_RW> m_zeroRootKae;
};

// The whole chain, with its explanation: dynamic and static force, static force alone, the net
// dynamic force and the pressures that carry it.
class CSeismicForceMononobeOkabeEqn_RW final : public CRetainingWallEquation<13047> {
public:
    CSeismicForceMononobeOkabeEqn_RW();
    CString GetFormulaText() const override { return GetStoredFormulaText(); }
    double Compute() override;

private:
    CGuardedDouble m_Kae, m_theta, m_Pae, m_Ka, m_Pa, m_deltaPae, m_alphaP, m_sigmaTop, m_sigmaBottom;
    CGuardedDouble m_phi, m_delta, m_alpha, m_beta, m_kh, m_kv, m_gamma, m_H;
    CSubEquation<CSeismicForceGoverningKaeEqn_RW> m_governingKae;
    CSubEquation<CSeismicMononobeOkabePaeEqn_RW> m_paeEqn;
    CSubEquation<CCoulombKaEqn_RW> m_coulombKa;
    CSubEquation<CCoulombPaEqn_RW> m_coulombPa;
    CSubEquation<CSeismicMononobeOkabeNetDynamicForceEqn_RW> m_netForce;
    CSubEquation<CCoulombPaResultantAngleEqn_RW> m_coulombAngle;
    CSubEquation<CSeismicMononobeOkabeTopPressureEqn_RW> m_topPressure;
    CSubEquation<CSeismicMononobeOkabeBottomPressureEqn_RW> m_bottomPressure;
};
