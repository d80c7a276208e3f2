#pragma once
// The explanation of the lateral pressure of a line load ql or of a strip load q at a distance
// b' behind the wall: the governing expression of the stress at depth z, the factors it uses
// and a note that the distribution is found by integration over the backfill height (the
// analysis integrates it).

#include "equations/common/retwall/RetainingWallEquationsBase.h"

// a = b'/H
class CLineSurchargeaFactorEqn_RW final : public CRetainingWallEquation<13037> {
public:
    CLineSurchargeaFactorEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_a, m_offset, m_H;
};

// α = ½·(atan((b' + a')/z) + atan(b'/z))
class CStripSurchargeAlphaFactorEqn_RW final : public CRetainingWallEquation<13038> {
public:
    CStripSurchargeAlphaFactorEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_alpha, m_width, m_offset, m_z;
};

// β = atan((b' + a')/z) − atan(b'/z)
class CStripSurchargeBetaFactorEqn_RW final : public CRetainingWallEquation<13039> {
public:
    CStripSurchargeBetaFactorEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_beta, m_width, m_offset, m_z;
};

class CLineSurchargeEqn_RW final : public CRetainingWallEquation<13048> {
public:
    CLineSurchargeEqn_RW();
    CString GetFormulaText() const override { return GetStoredFormulaText(); }
    double Compute() override;

private:
    CGuardedDouble m_pi, m_b, m_a, m_qLine, m_H, m_offset;
    CSubEquation<CLineSurchargeaFactorEqn_RW> m_aFactor;
};

class CStripSurchargeEqn_RW final : public CRetainingWallEquation<13049> {
public:
    CStripSurchargeEqn_RW();
    CString GetFormulaText() const override { return GetStoredFormulaText(); }
    double Compute() override;

private:
    CGuardedDouble m_pi, m_z, m_alpha, m_beta, m_q, m_width, m_offset;
    CSubEquation<CStripSurchargeAlphaFactorEqn_RW> m_alphaFactor;
    CSubEquation<CStripSurchargeBetaFactorEqn_RW> m_betaFactor;
};
