#pragma once
// Members in axial load (ACI 318-02 10.3.6): the largest design strength of spiral and tied
// members and the choice by the member's kind, the tensile strength of the bars, the two checks;
// and the column values that carry no clause (biaxial unity value, ρg, the bar-layout ratios).

#include "equations/aci318/ColumnKinds.h"
#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "equations/aci318/aci318_02/StrengthReductionFactorEqns.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/QuotientEqn.h"
#include "equations/common/TwoCellCheckEqn.h"
#include "framework/equations/SubEquation.h"

// φPn,max = factor·φ·(0.85·f'c·(Ag − As) + fy·As): 0.85 for spiral, 0.80 for tied members.
template <int Id>
class CMaxAxialStrengthEqn_ACI02 : public CACI02Equation<Id> {
public:
    CString GetFormulaText() const override;
    bool IsLongFormula() const override { return true; }
    bool FitsOnOneLine() const override { return false; }
    double Compute() override
    {
        return m_phiPnMax = m_factor * m_phi * (0.85 * m_fc * (m_ag - m_as) + m_as * m_fy);
    }

protected:
    CMaxAxialStrengthEqn_ACI02(double factor, const char* formula);

private:
    const double m_factor;
    const char* const m_formula; // φ, f'c, Ag, As, fy, As, φPn,max
    CGuardedDouble m_phiPnMax, m_phi, m_fc, m_ag, m_fy, m_as;
};

class C10_3_6_1CompressionCapacitySpiralEqn_ACI02 final : public CMaxAxialStrengthEqn_ACI02<15> {
public:
    C10_3_6_1CompressionCapacitySpiralEqn_ACI02();
};

class C10_3_6_2CompressionCapacityTiedEqn_ACI02 final : public CMaxAxialStrengthEqn_ACI02<16> {
public:
    C10_3_6_2CompressionCapacityTiedEqn_ACI02();
};

// φPn,max of a tied (kind 0) or spiral (kind 1) member, with the φ of its kind.
class C10_3_6CompressionCapacityEqn_ACI02 final : public CACI02Equation<128> {
public:
    C10_3_6CompressionCapacityEqn_ACI02();
    bool IsLongFormula() const override { return true; }
    bool FitsOnOneLine() const override { return false; }
    double Compute() override;

private:
    CGuardedDouble m_phiPnMax, m_phi, m_phiOfKind, m_kind, m_fc, m_ag, m_fy, m_as;
    CSubEquation<C10_3_6_2CompressionCapacityTiedEqn_ACI02> m_tied;
    CSubEquation<C10_3_6_1CompressionCapacitySpiralEqn_ACI02> m_spiral;
    CSubEquation<C9_3_2_2PhiCEqn_ACI02> m_phiEqn;
};

// φPn,max against Pu
class CCompressionCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<248>> {
public:
    CCompressionCheckEqn_ACI02() : CTwoCellCheckEqn({VAR_PHI_PN_MAX, VAR_PU, IsFirstValueAtLeastSecond, CompressionCheckText}) {}
};

// φTn = As·φ·fy
class CRebarTensileCapacityEqn_ACI02 final : public CACI02Equation<2> {
public:
    CRebarTensileCapacityEqn_ACI02();
    CString GetFormulaText() const override;
    double Compute() override { return m_phiTn = m_as * m_phi * m_fy; }

private:
    CGuardedDouble m_phiTn, m_phi, m_as, m_fy;
};

// φTn against Tu
class CTensionCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<247>> {
public:
    CTensionCheckEqn_ACI02() : CTwoCellCheckEqn({VAR_PHI_PNT, VAR_PUT, IsFirstValueAtLeastSecond, TensileStrengthCheckText}) {}
};

// Mny/M0y + (Mnx/M0x)·(1 − β)/β
class CBiaxialBending1Eqn_ACI02 final : public CBiaxialBendingUnityEqn<CACI02Equation<0>> {
public:
    CBiaxialBending1Eqn_ACI02() : CBiaxialBendingUnityEqn(VAR_PSI_E) {}
};

// ρg = As/Ag
class CColumnRhoEqn_ACI02 final : public CQuotientEqn<CACI02Equation<1>> {
public:
    CColumnRhoEqn_ACI02();
};

// The bar-layout ratios of the column (extreme bar distance over width)
class CColumnGammaXEqn_ACI02 final : public CColumnGammaEqn<CACI02Equation<95>> {
public:
    CColumnGammaXEqn_ACI02() : CColumnGammaEqn(VAR_GAMMA_X_AXIS, kColumnGammaXLabel, kColumnGammaXQualifier) {}
};

class CColumnGammaZEqn_ACI02 final : public CColumnGammaEqn<CACI02Equation<96>> {
public:
    CColumnGammaZEqn_ACI02() : CColumnGammaEqn(VAR_GAMMA_Z_AXIS, kColumnGammaZLabel, kColumnGammaZQualifier) {}
};
