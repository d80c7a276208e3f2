#pragma once
// Coulomb's wedge theory for a back face inclined at β, wall friction δ and a backfill sloping
// at α: coefficients, pressures at a depth, resultant forces and their directions.

#include "equations/common/retwall/RetainingWallEquationsBase.h"

// Ka = sin²(β + φ)/[sin²β·sin(β − δ)·(1 + √(sin(φ + δ)·sin(φ − α)/(sin(β − δ)·sin(α + β))))²]
class CCoulombKaEqn_RW final : public CRetainingWallEquation<13015> {
public:
    CCoulombKaEqn_RW();
    CString GetFormulaText() const override;
    bool IsLongFormula() const override { return true; }
    bool FitsOnOneLine() const override { return false; }
    double Compute() override;

private:
    CGuardedDouble m_Ka, m_phi, m_delta, m_alpha, m_beta;
};

// Pa = ½·Ka·γ·H²
class CCoulombPaEqn_RW final : public CRetainingWallEquation<13016> {
public:
    CCoulombPaEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_Pa, m_Ka, m_gamma, m_H;
};

// σa = γ·H·Ka
class CCoulombSigma_aEqn_RW final : public CRetainingWallEquation<13017> {
public:
    CCoulombSigma_aEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_sigmaA, m_gamma, m_H, m_Ka;
};

// αP = 90° − β + δ
class CCoulombPaResultantAngleEqn_RW final : public CRetainingWallEquation<13018> {
public:
    CCoulombPaResultantAngleEqn_RW();
    CString GetFormulaText() const override;
    CString GetQualifier() const override;
    double Compute() override;

private:
    CGuardedDouble m_alphaP, m_beta, m_delta;
};

// Kp = sin²(β − φ)/[sin²β·sin(β + δ)·(1 − √(sin(φ + δ)·sin(φ + α)/(sin(β + δ)·sin(β + α))))²]
class CCoulombKpEqn_RW final : public CRetainingWallEquation<13019> {
public:
    CCoulombKpEqn_RW();
    CString GetFormulaText() const override;
    bool IsLongFormula() const override { return true; }
    bool FitsOnOneLine() const override { return false; }
    double Compute() override;

private:
    CGuardedDouble m_Kp, m_phi, m_delta, m_beta, m_alpha;
};

// Pp = ½·γ·H²·Kp
class CCoulombPpEqn_RW final : public CRetainingWallEquation<13020> {
public:
    CCoulombPpEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_Pp, m_gamma, m_H, m_Kp;
};

// σp = γ·H·Kp
class CCoulombSigma_pEqn_RW final : public CRetainingWallEquation<13021> {
public:
    CCoulombSigma_pEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_sigmaP, m_gamma, m_H, m_Kp;
};

// αP = 90° − β − δ
class CCoulombPpResultantAngleEqn_RW final : public CRetainingWallEquation<13022> {
public:
    CCoulombPpResultantAngleEqn_RW();
    CString GetFormulaText() const override;
    CString GetQualifier() const override;
    double Compute() override;

private:
    CGuardedDouble m_alphaP, m_beta, m_delta;
};
