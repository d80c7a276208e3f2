/*
 * Turns concrete and bar areas and strengths into design axial capacities and sets these against
 * the loads. Po feeds the tied and spiral forms, which differ in a constant and a format string
 * and so share one template for their arithmetic. An umbrella equation owns both forms together
 * with the equations for Po and φc, and the member kind settles which form applies. The checks
 * hold no arithmetic here: their constructors give two variables, a test and a text to a common
 * base.
 */
#pragma once
// Axial strength of ACI 318-14 22.4: Po, the largest design strength of tied and spiral members,
// the tensile strength of the bars, and the two checks; and the column values that carry no
// clause (biaxial unity value, ρg, x = a/β1, the bar-layout ratios).

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/aci318_14/StrengthReductionFactorEqns.h"
#include "equations/aci318/ColumnKinds.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/QuotientEqn.h"
#include "equations/common/TwoCellCheckEqn.h"

// Po = 0.85·f'c·(Ag − Ast) + fy·Ast
class C22_4_2_2CompressionCapacityZeroEccEqn_ACI14 final : public CACI14Equation<4048> {
public:
    C22_4_2_2CompressionCapacityZeroEccEqn_ACI14();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return CString(); }
    bool IsLongFormula() const override { return true; }
    bool FitsOnOneLine() const override { return false; }
    // The assignment stores the result in its member and returns the same number. With f'c = 4, Ag
    // = 400, Ast = 8 and fy = 60 the concrete gives 0.85·4·392 = 1332.8 and the bars 480, so Po =
    // 1812.8. Taking Ast off Ag keeps the bar area from counting as concrete too.
    double Compute() override { return m_po = 0.85 * m_fc * (m_ag - m_ast) + m_fy * m_ast; }

private:
    CGuardedDouble m_po, m_fc, m_ag, m_fy, m_ast;
};

// φPn,max = factor·φc·Po: 0.80 for tied, 0.85 for spiral members (22.4.2.1).
template <int Id>
class CMaxAxialStrengthEqn : public CACI14Equation<Id> {
public:
    CString GetFormulaText() const override
    {
        // The values follow the placeholders of the derived class's format, result last, not the
        // order in which the cells are declared. The this-> is needed because the base depends on
        // Id, so its members are not found by their plain names.
        return FillFormula(m_formula, {this->F4(m_phi), this->Q(m_po, ERole::AXIAL_FORCE), this->Q(m_phiPnMax, ERole::AXIAL_FORCE)});
    }
    CString GetQualifier() const override { return CString(); }
    // Po = 1812.8 with φc = 0.65 and a factor of 0.80 gives 942.7. Po is an input here and is not
    // worked out again, so it must be known first.
    double Compute() override { return m_phiPnMax = m_factor * m_phi * m_po; }

protected:
    using ERole = CConcDesnVarDefsQuantities::ERole;

    // Protected, so the template serves as a base alone; a derived class supplies its factor and
    // format and inherits the cells declared here.
    CMaxAxialStrengthEqn(double factor, const char* formula) : m_factor(factor), m_formula(formula)
    {
        this->DeclareCells({
            {m_phiPnMax, VAR_PHI_PN_MAX, CELL_PUBLISHED},
            {m_phi, VAR_PHI_C, CELL_REQUIRED_INPUT},
            {m_po, VAR_PO, CELL_REQUIRED_INPUT},
        });
    }

private:
    const double m_factor;
    // Just the pointer is kept, so the text must live as long as the equation does; a string
    // literal meets that.
    const char* const m_formula; // φc, Po, φPn,max
    CGuardedDouble m_phiPnMax, m_phi, m_po;
};

class C22_4_2_1CompressionCapacityTiedEqn_ACI14 final : public CMaxAxialStrengthEqn<4046> {
public:
    C22_4_2_1CompressionCapacityTiedEqn_ACI14();
};

class C22_4_2_1CompressionCapacitySpiralEqn_ACI14 final : public CMaxAxialStrengthEqn<4047> {
public:
    C22_4_2_1CompressionCapacitySpiralEqn_ACI14();
};

// φPnt = φt·fy·Ast
class C22_4_3_1RebarTensileCapacityEqn_ACI14 final : public CACI14Equation<4049> {
public:
    C22_4_3_1RebarTensileCapacityEqn_ACI14();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return CString(); }
    CString GetCodeNote() const override;
    // The concrete has no term in tension: φt = 0.9, fy = 60 and Ast = 8 give 432 from the bars
    // alone.
    double Compute() override { return m_phiPnt = m_phi * m_fy * m_ast; }

private:
    CGuardedDouble m_phiPnt, m_phi, m_fy, m_ast;
};

// φPn,max of a tied (kind 0) or spiral (kind 1) member.
class C22_4_2CompressionCapacityEqn_ACI14 final : public CACI14Equation<4166> {
public:
    C22_4_2CompressionCapacityEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_phiPnMax, m_po, m_phi, m_kind, m_fc, m_ag, m_fy, m_ast;
    CSubEquation<C22_4_2_2CompressionCapacityZeroEccEqn_ACI14> m_zeroEccentricity;
    // Both forms take Po and φc as required inputs, so these two must be available before either
    // form runs.
    CSubEquation<C22_4_2_1CompressionCapacityTiedEqn_ACI14> m_tied;
    CSubEquation<C22_4_2_1CompressionCapacitySpiralEqn_ACI14> m_spiral;
    CSubEquation<C21_1_1PhiFactorAxialCompressionControlledEqn_ACI14> m_phiEqn;
};

// φPn,max against Pu, and φPnt against Put.
class C22_4CompressionCheckEqn_ACI14 final : public CTwoCellCheckEqn<CACI14Equation<4167>> {
public:
    // Strength goes first and load second because the test asks whether the first is at least the
    // second; swapping them would turn the verdict round.
    C22_4CompressionCheckEqn_ACI14()
        : CTwoCellCheckEqn({VAR_PHI_PN_MAX, VAR_PU, IsFirstValueAtLeastSecond, CompressionCheckText})
    {
    }
};

class C22_4_3_1TensionCheckEqn_ACI14 final : public CTwoCellCheckEqn<CACI14Equation<4168>> {
public:
    C22_4_3_1TensionCheckEqn_ACI14() : CTwoCellCheckEqn({VAR_PHI_PNT, VAR_PUT, IsFirstValueAtLeastSecond, TensionCheckText}) {}
};

// Mny/M0y + (Mnx/M0x)·(1 − β)/β, the load-contour unity value
class CBiaxialBending1Eqn_ACI14 final : public CBiaxialBendingUnityEqn<CACI14Equation<4000>> {
public:
    // β weights the x-axis term: at β = 0.5 both ratios count fully, while at β = 0.65 the weight
    // is 0.35/0.65 = 0.538, so ratios of 0.6 for y and 0.5 for x give 0.869.
    CBiaxialBending1Eqn_ACI14() : CBiaxialBendingUnityEqn(VAR_BETA) {}
};

inline constexpr char kUnreferencedColumnValueNote[] =
    "No equation refers to this value: does it only show one used when the interaction diagram was made?";

// ρg = As/Ag
class CColumnRhoEqn_ACI14 final : public CQuotientEqn<CACI14Equation<4001>> {
public:
    CColumnRhoEqn_ACI14();
    CString GetDeveloperNote() const override { return kUnreferencedColumnValueNote; }
};

// x = a/β1
class CxCalculationEqn_ACI14 final : public CQuotientEqn<CACI14Equation<4002>> {
public:
    CxCalculationEqn_ACI14();
    CString GetDeveloperNote() const override { return "Still needed, now that its former use takes a and beta1 directly?"; }
};

// The bar-layout ratios of the column (extreme bar distance over width)
class CColumnGammaXEqn_ACI14 final : public CColumnGammaEqn<CACI14Equation<4081>> {
public:
    CColumnGammaXEqn_ACI14() : CColumnGammaEqn(VAR_GAMMA_X_AXIS, kColumnGammaXLabel, kColumnGammaXQualifier) {}
    CString GetDeveloperNote() const override { return kUnreferencedColumnValueNote; }
};

class CColumnGammaZEqn_ACI14 final : public CColumnGammaEqn<CACI14Equation<4082>> {
public:
    CColumnGammaZEqn_ACI14() : CColumnGammaEqn(VAR_GAMMA_Z_AXIS, kColumnGammaZLabel, kColumnGammaZQualifier) {}
    CString GetDeveloperNote() const override { return kUnreferencedColumnValueNote; }
};
