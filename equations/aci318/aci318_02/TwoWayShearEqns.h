#pragma once
// Two-way (punching) shear of ACI 318-02: the three concrete strengths of 11.12.2.1 and the one
// that controls, αs by column location, the fractions γv of 11.12.6.1, the factored stress of
// R11.12.6.2, the design stress φvn, the echoes of Jx and Jz, and the stress check.

#include "equations/aci318/ShearKinds.h"
#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/EchoEqn.h"
#include "equations/common/FixedValueEqn.h"
#include "equations/common/TwoCellCheckEqn.h"

#include <cmath>

// Vc = k·√f'c·bo·d, k by the expression of 11.12.2.1 that the class is.
template <class TBase>
class CPunchingStrengthEqn : public TBase {
public:
    CString GetEquationNumber() const override { return m_number; }
    double Compute() override { return m_vc = Coefficient() * std::sqrt(m_fc) * m_bo * m_d; }

protected:
    explicit CPunchingStrengthEqn(const char* number) : m_number(number) {}
    // The expression's own input, then f'c, bo and d.
    void DeclareStrengthCells(const TCellDeclaration& own)
    {
        this->DeclareCells({{m_vc, VAR_VC, CELL_PUBLISHED}});
        this->DeclareCells({own});
        DeclareSectionCells();
    }
    void DeclareSectionCells()
    {
        this->DeclareCells({
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
            {m_bo, VAR_BO, CELL_REQUIRED_INPUT},
            {m_d, VAR_D, CELL_REQUIRED_INPUT},
        });
    }
    virtual double Coefficient() const = 0;

    const char* const m_number;
    CGuardedDouble m_vc, m_fc, m_bo, m_d;
};

// Vc = (2 + 4/βc)·√f'c·bo·d, (a); the formula names βc as the edition does (βc, f'c, bo, d, Vc).
template <class TBase>
class CPunchingStrengthByColumnRatioEqn : public CPunchingStrengthEqn<TBase> {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula(m_formula, {this->F4(m_betaC), this->Q(this->m_fc, ERole::STRESS), this->Q(this->m_bo, ERole::SECTION_WIDTH),
                                       this->Q(this->m_d, ERole::DEPTH), this->Q(this->m_vc, ERole::SHEAR_FORCE)});
    }

protected:
    explicit CPunchingStrengthByColumnRatioEqn(const char* formula) : CPunchingStrengthEqn<TBase>("(a)"), m_formula(formula)
    {
        this->DeclareStrengthCells({m_betaC, VAR_BETA, CELL_REQUIRED_INPUT});
    }

private:
    double Coefficient() const override { return 4.0 / m_betaC + 2.0; }

    const char* const m_formula;
    CGuardedDouble m_betaC;
};

// Vc = (2 + 4/βc)·√f'c·bo·d
class C11_12_2_1aPunchingShearCapacityEqn1Eqn_ACI02 final : public CPunchingStrengthByColumnRatioEqn<CACI02Equation<49>> {
public:
    C11_12_2_1aPunchingShearCapacityEqn1Eqn_ACI02();
};

// Vc = (αs·d/bo + 2)·√f'c·bo·d
class C11_12_2_1bPunchingShearCapacityEqn2Eqn_ACI02 final : public CPunchingStrengthEqn<CACI02Equation<50>> {
public:
    C11_12_2_1bPunchingShearCapacityEqn2Eqn_ACI02();
    CString GetFormulaText() const override;

private:
    double Coefficient() const override { return m_d * m_alphaS / m_bo + 2.0; }

    CGuardedDouble m_alphaS;
};

// Vc = 4·√f'c·bo·d
class C11_12_2_1cPunchingShearCapacityEqn3Eqn_ACI02 final : public CPunchingStrengthEqn<CACI02Equation<51>> {
public:
    C11_12_2_1cPunchingShearCapacityEqn3Eqn_ACI02();
    CString GetFormulaText() const override;

private:
    double Coefficient() const override { return 4.0; }
};

// αs of an interior (40), edge (30) or corner (20) column
class C11_12_2_1bPunchingInteriorColumnLocationValueEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<142>> {
public:
    C11_12_2_1bPunchingInteriorColumnLocationValueEqn_ACI02();
};

class C11_12_2_1bPunchingEdgeColumnLocationValueEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<143>> {
public:
    C11_12_2_1bPunchingEdgeColumnLocationValueEqn_ACI02();
};

class C11_12_2_1bPunchingCornerColumnLocationValueEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<144>> {
public:
    C11_12_2_1bPunchingCornerColumnLocationValueEqn_ACI02();
};

// Shows αs of the column location: 0 interior, 1 edge, 2 corner.
class C11_12_2_1bPunchingColumnLocationValueEchoEqn_ACI02 final
    : public CColumnLocationEchoEqn<CACI02Equation<145>, C11_12_2_1bPunchingInteriorColumnLocationValueEqn_ACI02,
                                    C11_12_2_1bPunchingEdgeColumnLocationValueEqn_ACI02,
                                    C11_12_2_1bPunchingCornerColumnLocationValueEqn_ACI02> {};

// Vc, the least of (a), (b) and (c), the later one among equal values, after bo and βc (its note
// names βc as the edition does: the symbol and " = ") and αs of the column location (TLocation).
template <class TBase, class TLocation, class TA, class TB, class TC>
class CPunchingControllingStrengthEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    double Compute() override
    {
        this->AddNote("b\xBBo = " + this->Q(m_bo, ERole::SECTION_WIDTH) + "    (perimeter of critical section)");
        this->AddNote(m_betaLabel + this->F4(m_betaC) + "    (column width ratio)");
        this->CalculateSubEquation(m_locationEqn, true);
        ShowFactors();
        this->ShowEach({m_a, m_b, m_c});
        m_vc = LeastPunchingStrength(m_a->GetValue(), m_b->GetValue(), m_c->GetValue());
        return 0.0;
    }

protected:
    explicit CPunchingControllingStrengthEqn(const char* betaLabel) : m_betaLabel(betaLabel)
    {
        static constexpr double kColumnLocations[] = {0.0, 1.0, 2.0};
        this->DeclareCells({
            {m_vc, VAR_VC, CELL_BOUND | CELL_PUBLISHED},
            {m_alphaS, VAR_ALPHA_S, CELL_BOUND},
            {m_bo, VAR_BO, CELL_REQUIRED_INPUT},
            {m_betaC, VAR_BETA, CELL_REQUIRED_INPUT},
            {m_location, VAR_COLUMN_LOCATION, CELL_REQUIRED_INPUT, kColumnLocations},
            {m_fc, VAR_FC, CELL_INPUT},
            {m_d, VAR_D, CELL_REQUIRED_INPUT},
        });
    }

    // An edition's own factors, shown after αs (none here).
    virtual void ShowFactors() {}

private:
    const char* const m_betaLabel;
    CGuardedDouble m_vc, m_alphaS, m_bo, m_betaC, m_location, m_fc, m_d;
    CSubEquation<TLocation> m_locationEqn;
    CSubEquation<TA> m_a;
    CSubEquation<TB> m_b;
    CSubEquation<TC> m_c;
};

// Vc, the least of (a), (b) and (c), the later one among equal values.
class C11_12_2_1PunchingShearCapacityControllingValueEqn_ACI02 final
    : public CPunchingControllingStrengthEqn<CACI02Equation<146>, C11_12_2_1bPunchingColumnLocationValueEchoEqn_ACI02,
                                             C11_12_2_1aPunchingShearCapacityEqn1Eqn_ACI02, C11_12_2_1bPunchingShearCapacityEqn2Eqn_ACI02,
                                             C11_12_2_1cPunchingShearCapacityEqn3Eqn_ACI02> {
public:
    C11_12_2_1PunchingShearCapacityControllingValueEqn_ACI02() : CPunchingControllingStrengthEqn("\xA7" "b\xBB" "c = ") {}
};

// γv about x and about z (11.12.6.1)
class C11_12_6_1PunchingShearStressFactorXEqn_ACI02 final : public CShearTransferFractionEqn<CACI02Equation<53>> {
public:
    C11_12_6_1PunchingShearStressFactorXEqn_ACI02()
        : CShearTransferFractionEqn({VAR_GAMMA_VX, VAR_BZ, VAR_BX, kShearTransferFractionXFormula})
    {
    }
};

class C11_12_6_1PunchingShearStressFactorZEqn_ACI02 final : public CShearTransferFractionEqn<CACI02Equation<54>> {
public:
    C11_12_6_1PunchingShearStressFactorZEqn_ACI02()
        : CShearTransferFractionEqn({VAR_GAMMA_VZ, VAR_BX, VAR_BZ, kShearTransferFractionZFormula})
    {
    }
};

// vu = |Vu/(bo·d) + γvx·Mux·ez/Jx + γvz·Muz·ex/Jz|
class CR11_12_6_2PunchingShearAppliedStressEqn_ACI02 final : public CPunchingAppliedStressEqn<CACI02Equation<55>> {};

// φvn = φVn/(bo·d)
class C11_12_6_2aShearStressCapacityEqn_ACI02 final : public CACI02Equation<52> {
public:
    C11_12_6_2aShearStressCapacityEqn_ACI02();
    CString GetFormulaText() const override;
    double Compute() override { return m_phiVn = m_phiVnForce / (m_d * m_bo); }

private:
    CGuardedDouble m_phiVn, m_phiVnForce, m_bo, m_d;
};

// Jx and Jz, shown as given
class CR11_12_6_2JxEchoEqn_ACI02 final : public CEchoEqn<CACI02Equation<147>> {
public:
    CR11_12_6_2JxEchoEqn_ACI02() : CEchoEqn({VAR_JX, "J\xBBx = ", POLAR_MOMENT_OF_INERTIA, "(calculated from ACI R11.11.7.2)"}) {}
};

class CR11_12_6_2JzEchoEqn_ACI02 final : public CEchoEqn<CACI02Equation<148>> {
public:
    CR11_12_6_2JzEchoEqn_ACI02() : CEchoEqn({VAR_JZ, "J\xBBz = ", POLAR_MOMENT_OF_INERTIA, "(calculated from ACI R11.11.7.2)"}) {}
};

// φvn against vu
class CShearStressCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<245>> {
public:
    CShearStressCheckEqn_ACI02()
        : CTwoCellCheckEqn({VAR_PHI_VN_STRESS, VAR_VU_STRESS, IsFirstValueAtLeastSecond, PunchingStressCheckText})
    {
    }
};
