#pragma once
// The at-rest coefficient and pressure, the pressure of an equivalent fluid above and below the
// water table and the coefficient it implies, the unit weights of submerged soil, and the
// overburden pressure of the layer above.

#include "equations/common/retwall/RetainingWallEquationsBase.h"

// Ko = 1 − sin φ (Jaky)
class CAtRestKoNormallyConsolidatedSoilEqn_RW final : public CRetainingWallEquation<13003> {
public:
    CAtRestKoNormallyConsolidatedSoilEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_Ko, m_phi;
};

// Ko = 0.95 − sin φ
class CAtRestKoNormallyConsolidatedClayEqn_RW final : public CRetainingWallEquation<13004> {
public:
    CAtRestKoNormallyConsolidatedClayEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_Ko, m_phi;
};

// σh = Ko·γ·H
class CAtRestSigma_hEqn_RW final : public CRetainingWallEquation<13005> {
public:
    CAtRestSigma_hEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_sigmaH, m_Ko, m_gamma, m_H;
};

// σh = H·γfluid
class CEFPSigma_hEqn_RW final : public CRetainingWallEquation<13024> {
public:
    CEFPSigma_hEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_sigmaH, m_H, m_gammaFluid;
};

// σh = H·γfluid·(γeff/γdry): the equivalent fluid below the water table
class CEFPSigma_hSaturatedEqn_RW final : public CRetainingWallEquation<13025> {
public:
    CEFPSigma_hSaturatedEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_sigmaH, m_H, m_gammaFluid, m_gammaEff, m_gammaDry;
};

// K = γfluid/γ: the coefficient an equivalent fluid implies
class CEFPBackCalculatedKEqn_RW final : public CRetainingWallEquation<13026> {
public:
    CEFPBackCalculatedKEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_K, m_gammaFluid, m_gamma;
};

// γeff = γsat − γw
class CGamma_effEqn_RW final : public CRetainingWallEquation<13001> {
public:
    CGamma_effEqn_RW();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_gammaEff, m_gammaSat, m_gammaW;
};

// γ of a layer: γeff below the water table (flag set), shown as its γeff line.
class CGammaFromGamma_effEqn_RW final : public CRetainingWallEquation<13041> {
public:
    CGammaFromGamma_effEqn_RW();
    CString GetFormulaText() const override { return GetStoredFormulaText(); }
    double Compute() override;

private:
    CGuardedDouble m_gamma, m_belowWater, m_gammaSat, m_gammaW, m_gammaEff;
    CSubEquation<CGamma_effEqn_RW> m_effective;
};

// qob = Habove·γabove
class COverburdenPressureEqn_RW final : public CRetainingWallEquation<13000> {
public:
    COverburdenPressureEqn_RW();
    CString GetFormulaText() const override;
    CString GetQualifier() const override;
    double Compute() override;

private:
    CGuardedDouble m_qob, m_HAbove, m_gammaAbove;
};
