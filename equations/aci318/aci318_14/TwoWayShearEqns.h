/*
 * Declares the equations that lead from the applied punching stress and the concrete strength to
 * the check between them. Many classes only hand a shared base their cells, formula text and
 * units, and the base does the work. The strength side is nested: three expressions built on one
 * template sit inside the equation that takes the least, which sits inside the one for φvn. The
 * check reads both stresses from cells, so the applied side and the strength side must be
 * calculated before it.
 */
#pragma once
// Two-way (punching) shear of ACI 318-14: the fractions of the unbalanced moments carried by
// shear (8.4.4.2.2), the factored stress on the critical section (R8.4.4.2.3), the concrete
// stress of Table 22.6.5.2 with αs by column location (22.6.5.3), φvn (22.6.1.2) and the check
// (8.5.1.1d).

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/aci318_14/StrengthReductionFactorEqns.h"
#include "equations/aci318/aci318_19/OneWayShearEqns_ACI19.h"
#include "equations/aci318/ShearKinds.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/EchoEqn.h"
#include "equations/common/FixedValueEqn.h"
#include "equations/common/ProductEqn.h"
#include "equations/common/TwoCellCheckEqn.h"

#include <cmath>

// γv about x and about z
class C8_4_4_2_2and8_4_2_3_2PunchingShearStressFactorXEqn_ACI14 final
    : public CShearTransferFractionEqn<CACI14Equation<4010>> {
public:
    // The result cell comes first, then the two widths, whose positions decide their roles. The x
    // equation passes bz before bx and the z equation the reverse, so for equal widths both give
    // the same fraction.
    C8_4_4_2_2and8_4_2_3_2PunchingShearStressFactorXEqn_ACI14()
        : CShearTransferFractionEqn({VAR_GAMMA_VX, VAR_BZ, VAR_BX, kShearTransferFractionXFormula})
    {
    }
    CString GetCodeNote() const override;
};

class C8_4_4_2_2and8_4_2_3_2PunchingShearStressFactorZEqn_ACI14 final
    : public CShearTransferFractionEqn<CACI14Equation<4011>> {
public:
    // The widths trade places against the x equation, and the formula text must change with them
    // to match the value.
    C8_4_4_2_2and8_4_2_3_2PunchingShearStressFactorZEqn_ACI14()
        : CShearTransferFractionEqn({VAR_GAMMA_VZ, VAR_BX, VAR_BZ, kShearTransferFractionZFormula})
    {
    }
    CString GetCodeNote() const override;
};

// vu = |Vu/(bo·d) + γvx·Mux·ez/Jx + γvz·Muz·ex/Jz|
class CR8_4_4_2_3PunchingShearAppliedStressEqn_ACI14 final : public CPunchingAppliedStressEqn<CACI14Equation<4012>> {};

// As an inline constant it is one object for all the source files that include this header. Both J
// equations return it.
inline constexpr char kPolarPropertyEchoNote[] =
    "The commentary's J holds for an interior column; callers must pass the value that fits edge and corner columns.";

// Shows a Jx that the caller has worked out. The column location plays no part here, so an
// interior-column value would be shown for an edge column just the same.
class CR8_4_4_2_3JxEchoEqn_ACI14 final : public CEchoEqn<CACI14Equation<4092>> {
public:
    CR8_4_4_2_3JxEchoEqn_ACI14()
        : CEchoEqn({VAR_JX, "J\xBBx = ", POLAR_MOMENT_OF_INERTIA, "(calculated from ACI 318 R8.4.2.2.3)"})
    {
    }
    CString GetDeveloperNote() const override { return kPolarPropertyEchoNote; }
};

// The counterpart for Jz, a class of its own because cell, label and equation id are fixed per
// class.
class CR8_4_4_2_3JzEchoEqn_ACI14 final : public CEchoEqn<CACI14Equation<4093>> {
public:
    CR8_4_4_2_3JzEchoEqn_ACI14()
        : CEchoEqn({VAR_JZ, "J\xBBz = ", POLAR_MOMENT_OF_INERTIA, "(calculated from ACI 318 R8.4.2.2.3)"})
    {
    }
    CString GetDeveloperNote() const override { return kPolarPropertyEchoNote; }
};

// φvn against vu.
class C8_5_1_1dShearStressCheckEqn_ACI14 final : public CTwoCellCheckEqn<CACI14Equation<4094>> {
public:
    // Strength comes first and demand second, since the test asks whether the first is at least
    // the second. Swapping them would reverse the verdict.
    C8_5_1_1dShearStressCheckEqn_ACI14()
        : CTwoCellCheckEqn({VAR_PHI_VN_STRESS, VAR_VU_STRESS, IsFirstValueAtLeastSecond, PunchingStressCheckText})
    {
    }
};

// φvn = φv·vc
class C22_6_1_2ShearCapacityphivnFromvcEqn_ACI14 final : public CProductEqn<CACI14Equation<4058>> {
public:
    // The kinds at the end belong to the %s marks in turn: φv is a bare number, while vc and φvn
    // are stresses.
    C22_6_1_2ShearCapacityphivnFromvcEqn_ACI14()
        : CProductEqn({VAR_PHI_VN_STRESS, VAR_PHI_V, VAR_VC_STRESS, "\xA7" "fv\xBBn=\xA7" "f~v*v\xBB" "c = (%s)*(%s) = %s",
                       kBareNumber, SHEAR_STRESS, SHEAR_STRESS})
    {
    }
};

// One expression of Table 22.6.5.2, vc = k·λ·√f'c (in ACI 318-19 mode k·λs·λ·√f'c); the
// expression gives k and the line.
template <int Id>
class CPunchingStressExpressionEqn : public CACI14Equation<Id> {
public:
    CString GetQualifier() const override { return CString(); }
    // The letter of the expression, such as "(a)", stands as its equation number.
    CString GetEquationNumber() const override { return m_number; }
    // λs (1.0, neglected for footings) enters only under ACI 318-19.
    double Compute() override
    {
        // λs is declared as a plain input and demanded only in ACI 318-19 mode, so a calculation
        // in the other mode does not fail for want of it.
        double sizeEffect = 1.0;
        if (this->IsACI19Mode()) {
            this->RequireInput(m_lambdaS);
            sizeEffect = m_lambdaS;
        }
        // f'c goes in and vc comes out in psi: k = 4, λ = 1.0 and f'c = 4000 psi give 4·63.2 = 253
        // psi.
        return m_vc = Coefficient() * sizeEffect * m_lambda * std::sqrt(m_fc);
    }

protected:
    // Keeps the pointer, not a copy of the text, so the argument must outlive the equation, as a
    // string literal does.
    explicit CPunchingStressExpressionEqn(const char* number) : m_number(number) {}
    // vc is not in this list. A new expression has to declare it along with its own cells and also
    // call this method.
    void DeclareFactorCells()
    {
        this->DeclareCells({
            {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
            {m_lambdaS, VAR_LAMBDA_S, CELL_INPUT},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        });
    }
    // Returns k alone. Compute applies λ, λs and the root of f'c, so an override that included one
    // of them would count it twice.
    virtual double Coefficient() const = 0;

    CGuardedDouble m_vc, m_lambda, m_lambdaS, m_fc;

private:
    const char* const m_number;
};

// (a) vc = 4·λ·√f'c
class C22_6_5_2aPunchingShearCapacityEqn1Eqn_ACI14 final : public CPunchingStressExpressionEqn<4059> {
public:
    C22_6_5_2aPunchingShearCapacityEqn1Eqn_ACI14();
    CString GetFormulaText() const override;

private:
    // This constant does not depend on the column, so it caps the least of the three at 4·λ·√f'c,
    // times λs where that applies.
    double Coefficient() const override { return 4.0; }
};

// (b) vc = (2 + 4/β)·λ·√f'c
class C22_6_5_2bPunchingShearCapacityEqn2Eqn_ACI14 final : public CPunchingStressExpressionEqn<4060> {
public:
    C22_6_5_2bPunchingShearCapacityEqn2Eqn_ACI14();
    CString GetFormulaText() const override;

private:
    // Gives 6 for β = 1 and 3 for β = 4, and drops below the 4 of (a) once β exceeds 2. β must not
    // be zero.
    double Coefficient() const override { return 2.0 + 4.0 / m_beta; }

    CGuardedDouble m_beta;
};

// (c) vc = (2 + αs·d/bo)·λ·√f'c
class C22_6_5_2cPunchingShearCapacityEqn3Eqn_ACI14 final : public CPunchingStressExpressionEqn<4061> {
public:
    C22_6_5_2cPunchingShearCapacityEqn3Eqn_ACI14();
    CString GetFormulaText() const override;

private:
    // Drops below the 4 of (a) once bo exceeds αs·d/2. With αs = 40 and d = 20 in that is 400 in:
    // bo = 160 in gives 7, and bo = 600 in gives 3.33. bo must not be zero.
    double Coefficient() const override { return 2.0 + m_alphaS * m_d / m_bo; }

    CGuardedDouble m_alphaS, m_d, m_bo;
};

// αs of an interior (40), edge (30) or corner (20) column.
class C22_6_5_3PunchingInteriorColumnLocationValueEqn_ACI14 final : public CFixedValueEqn<CACI14Equation<4174>> {
public:
    // αs acts only through expression (c).
    C22_6_5_3PunchingInteriorColumnLocationValueEqn_ACI14()
        : CFixedValueEqn({VAR_ALPHA_S, 40.0, "\xA7" "a\xBBs = %s", "(interior column)"})
    {
    }
};

class C22_6_5_3PunchingEdgeColumnLocationValueEqn_ACI14 final : public CFixedValueEqn<CACI14Equation<4175>> {
public:
    C22_6_5_3PunchingEdgeColumnLocationValueEqn_ACI14() : CFixedValueEqn({VAR_ALPHA_S, 30.0, "\xA7" "a\xBBs = %s", "(edge column)"}) {}
};

// With the same d and bo the coefficient of (c) is down to 4.5.
class C22_6_5_3PunchingCornerColumnLocationValueEqn_ACI14 final : public CFixedValueEqn<CACI14Equation<4176>> {
public:
    C22_6_5_3PunchingCornerColumnLocationValueEqn_ACI14()
        : CFixedValueEqn({VAR_ALPHA_S, 20.0, "\xA7" "a\xBBs = %s", "(corner column)"})
    {
    }
};

// Shows αs of the column location: 0 interior, 1 edge, 2 corner.
class C22_6_5_3PunchingColumnLocationValueEchoEqn_ACI14 final
    : public CColumnLocationEchoEqn<CACI14Equation<4177>, C22_6_5_3PunchingInteriorColumnLocationValueEqn_ACI14,
                                    C22_6_5_3PunchingEdgeColumnLocationValueEqn_ACI14,
                                    C22_6_5_3PunchingCornerColumnLocationValueEqn_ACI14> {};

// vc, the least of the three expressions.
class C22_6_5_2AllowablePunchingShearStressEqn_ACI14 final : public CACI14Equation<4173> {
public:
    C22_6_5_2AllowablePunchingShearStressEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_vc, m_alphaS, m_lambda, m_lambdaS, m_location, m_fc, m_beta, m_d, m_bo;
    CSubEquation<C22_6_5_3PunchingColumnLocationValueEchoEqn_ACI14> m_locationEqn;
    CSubEquation<C19_2_4LightWeightConcreteLambdaEqn_ACI14> m_lambdaEqn;
    // Used in ACI 318-19 mode only. It is the factor for footings, where the size effect is
    // neglected, so a slab that must count the effect would need another λs.
    CSubEquation<C13_2_6_2NeglectedSizeEffectModificationFactorForFootingsEqn_ACI19> m_sizeEffect;
    CSubEquation<C22_6_5_2aPunchingShearCapacityEqn1Eqn_ACI14> m_a;
    CSubEquation<C22_6_5_2bPunchingShearCapacityEqn2Eqn_ACI14> m_b;
    CSubEquation<C22_6_5_2cPunchingShearCapacityEqn3Eqn_ACI14> m_c;
};

// φvn from the least vc.
class C22_6_5PunchingShearCapacityControllingValueEqn_ACI14 final : public CACI14Equation<4178> {
public:
    C22_6_5PunchingShearCapacityControllingValueEqn_ACI14();
    CString GetCodeNote() const override;
    double Compute() override;

private:
    // Of the five φ values only the shear one enters φvn; the others are here for the fixed set to
    // fill.
    CGuardedDouble m_vc, m_alphaS, m_lambda, m_phiVn, m_phiMoment, m_phiShear, m_phiTension, m_phiBearing, m_phiPlain,
        m_location, m_fc, m_beta, m_d, m_bo;
    // The order of these members is not the order of calculation: Compute runs m_phiFactors first,
    // then the least vc, then the product.
    CSubEquation<C22_6_5_2AllowablePunchingShearStressEqn_ACI14> m_allowable;
    CSubEquation<C22_6_1_2ShearCapacityphivnFromvcEqn_ACI14> m_phiVnEqn;
    CSubEquation<C21_1_1PhiFactorsSimpleEqn_ACI14> m_phiFactors;
};
