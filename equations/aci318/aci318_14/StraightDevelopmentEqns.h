#pragma once
// The development length of straight bars in tension (ACI 318-14 25.4.2): the equation of
// 25.4.2.3 in its general form and with the confinement term at its limit 2.5, cb and Ktr, the
// calculation that assembles the factors and chooses the form, the modifiers (the
// excess-reinforcement ratio of 25.4.10 and the 12 in minimum), the checks, and the excess
// reinforcement ratio with the class that switches it off. In ACI 318-19 mode the length takes
// the grade factor ψg (ACI 318-19 25.4.2.5).

#include "equations/aci318/ACI19Provisions.h"
#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/aci318_14/DevelopmentFactorEqns.h"
#include "equations/aci318/aci318_14/StrengthReductionFactorEqns.h"
#include "equations/aci318/aci318_19/ReinforcementEqns_ACI19.h"
#include "equations/aci318/DevelopmentKinds.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/FixedValueEqn.h"
#include "equations/common/TwoCellCheckEqn.h"

#include "equations/aci318/RootFcLimit.h"

#include <cmath>

// ld = (3/40)·(fy/(λ√f'c))·(ψt·ψe·ψs·ψg/confinement)·db, ψg 1.0 outside ACI 318-19 mode:
// what the general and the limited form share.
template <int Id>
class CStraightDevelopmentFormEqn : public CACI14Equation<Id> {
public:
    CString GetQualifier() const override { return CString(); }
    double Compute() override
    {
        m_psiG = this->IsACI19Mode() ? PsiGradeFactor(m_fy) : 1.0;
        const double rootFc = std::sqrt(RootLimitedConcreteStrength(*this, m_fc, "25.4.1.4"));
        return m_ld = m_db * (m_psiE * m_psiT * m_psiS * m_psiG / Confinement()) * (0.075 * m_fy / (m_lambda * rootFc));
    }

protected:
    // The cells of both forms; the general one adds cb and Ktr before db.
    void DeclareFactorCells(std::initializer_list<TCellDeclaration> confinementCells)
    {
        this->DeclareCells({
            {m_ld, VAR_LD, CELL_PUBLISHED},
            {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
            {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
            {m_psiT, VAR_PSI_T, CELL_REQUIRED_INPUT},
            {m_psiE, VAR_PSI_E, CELL_REQUIRED_INPUT},
            {m_psiS, VAR_PSI_S, CELL_REQUIRED_INPUT},
            {m_psiG, -1, CELL_LOCAL},
        });
        this->DeclareCells(confinementCells);
        this->DeclareCells({{m_db, VAR_DB, CELL_REQUIRED_INPUT}});
    }
    virtual double Confinement() const = 0;

    // The parts that show ψg in the line, in ACI 318-19 mode only (the mode when the line is
    // asked for): "*§y»g" after ψs in symbols, "*(ψg)" after its value.
    struct TPsiGParts {
        CString symbol;
        CString value;
    };
    TPsiGParts PsiGParts() const
    {
        if (!this->IsACI19Mode())
            return {};
        return {"*\xA7y\xBBg", "*(" + this->F4(m_psiG) + ")"};
    }

    CGuardedDouble m_ld, m_fy, m_lambda, m_fc, m_psiT, m_psiE, m_psiS, m_psiG, m_db;
};

// The general form with (cb + Ktr)/db.
class C25_4_2_3StraightDevelopmentLengthNormalEqn_ACI14 final : public CStraightDevelopmentFormEqn<4064> {
public:
    C25_4_2_3StraightDevelopmentLengthNormalEqn_ACI14();
    CString GetFormulaText() const override;

private:
    double Confinement() const override { return (m_cb + m_ktr) / m_db; }

    CGuardedDouble m_cb, m_ktr;
};

// The form with (cb + Ktr)/db at its limit 2.5.
class C25_4_2_3StraightDevelopmentLengthLimitedEqn_ACI14 final : public CStraightDevelopmentFormEqn<4065> {
public:
    C25_4_2_3StraightDevelopmentLengthLimitedEqn_ACI14();
    CString GetFormulaText() const override;

private:
    double Confinement() const override { return 2.5; }
};

// cb: the lesser of half the spacing and the cover to the bar centre, with both lines.
class C25_4_2_3cbCalculationEqn_ACI14 final : public CSpacingOrCoverEqn<CACI14Equation<4190>> {};

// Ktr = 0: no transverse reinforcement is counted.
class C25_4_2_3KtrCalculationEqn_ACI14 final : public CFixedValueEqn<CACI14Equation<4191>> {
public:
    C25_4_2_3KtrCalculationEqn_ACI14();
    CString GetDeveloperNote() const override;
};

// ld after the modifiers kept outside the equation: the excess-reinforcement ratio of 25.4.10
// (where allowed and below 1) and the 12 in minimum.
class C25_4_2StraightDevelopmentLengthModifiersEqn_ACI14 final
    : public CStraightDevelopmentModifiersEqn<CACI14Equation<4205>> {
public:
    C25_4_2StraightDevelopmentLengthModifiersEqn_ACI14() : CStraightDevelopmentModifiersEqn("25.4.10") {}
    CString GetDeveloperNote() const override;
};

// The excess reinforcement ratio Mu/φMn per length (the reinforcement required over the
// reinforcement provided), where the reduction is allowed.
class C25_4_10ExcessReinforcementRatioPerLengthEqn_ACI14 final
    : public CExcessReinforcementRatioEqn<CACI14Equation<4217>> {
public:
    CString GetUsageNote() const override;
    CString GetDeveloperNote() const override;
};

// Switches the reduction of 25.4.10 off for the equations calculated after it.
class C25_4_10DisableExcessReinforcementReductionEqn_ACI14 final
    : public CDisableExcessReinforcementReductionEqn<CACI14Equation<4218>> {
public:
    CString GetDeveloperNote() const override;
};

// What the straight development length and the classes that hold it share: the cells of its
// sub-equations' results (ld before and after the modifiers first), then the bar's inputs.
template <int Id>
class CStraightDevelopmentEquation : public CACI14Equation<Id> {
protected:
    void DeclareResultCells(unsigned lengthRoles)
    {
        this->DeclareCells({
            {m_ldUnmodified, VAR_LD_UNMODIFIED, lengthRoles},
            {m_ld, VAR_LD, lengthRoles},
            {m_psiT, VAR_PSI_T, CELL_BOUND},
            {m_psiE, VAR_PSI_E, CELL_BOUND},
            {m_threeDb, VAR_THREE_DB, CELL_BOUND},
            {m_sixDb, VAR_SIX_DB, CELL_BOUND},
            {m_psiS, VAR_PSI_S, CELL_BOUND},
            {m_lambda, VAR_LAMBDA, CELL_BOUND},
            {m_cb, VAR_CB, CELL_BOUND},
            {m_ktr, VAR_KTR, CELL_BOUND},
        });
    }
    // Each is required by the sub-equation that uses it on the path taken.
    void DeclareBarInputs()
    {
        this->DeclareCells({
            {m_db, VAR_DB, CELL_INPUT},
            {m_depthBelow, VAR_CAST_BELOW_DEPTH, CELL_INPUT},
            {m_horizontal, VAR_HORIZONTAL_BARS, CELL_INPUT},
            {m_coated, VAR_EPOXY_COATED, CELL_INPUT},
            {m_cover, VAR_COVER, CELL_INPUT},
            {m_clearSpacing, VAR_S_CLEAR, CELL_INPUT},
            {m_spacing, VAR_S, CELL_INPUT},
            {m_fy, VAR_FY, CELL_INPUT},
            {m_fc, VAR_FC, CELL_INPUT},
        });
    }

    CGuardedDouble m_ldUnmodified, m_ld, m_psiT, m_psiE, m_threeDb, m_sixDb, m_psiS, m_lambda, m_cb, m_ktr, m_db,
        m_depthBelow, m_horizontal, m_coated, m_cover, m_clearSpacing, m_spacing, m_fy, m_fc;
};

// The straight development length: ψt, ψe, ψs (ψg in ACI 318-19 mode), λ, cb and Ktr, the form
// chosen by (cb + Ktr)/db against 2.5, then the modifiers.
class C25_4_2StraightDevelopmentLengthEqn_ACI14 final : public CStraightDevelopmentEquation<4203> {
public:
    C25_4_2StraightDevelopmentLengthEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_reductionAllowed, m_ratio;
    CSubEquation<C25_4_2_4PsiTEqn_ACI14> m_psiTEqn;
    CSubEquation<C25_4_2_4PsiEForStraightBarsEqn_ACI14> m_psiEEqn;
    CSubEquation<C25_4_2_4PsiSEqn_ACI14> m_psiSEqn;
    CSubEquation<C25_4_2_5ReinforcementGradeFactorEqn_ACI19> m_psiGEqn;
    CSubEquation<C19_2_4LightWeightConcreteLambdaEqn_ACI14> m_lambdaEqn;
    CSubEquation<C25_4_2_3cbCalculationEqn_ACI14> m_cbEqn;
    CSubEquation<C25_4_2_3KtrCalculationEqn_ACI14> m_ktrEqn;
    CSubEquation<C25_4_2_3StraightDevelopmentLengthNormalEqn_ACI14> m_normal;
    CSubEquation<C25_4_2_3StraightDevelopmentLengthLimitedEqn_ACI14> m_limited;
    CSubEquation<C25_4_2StraightDevelopmentLengthModifiersEqn_ACI14> m_modifiers;
};

// The straight development length without the reduction of 25.4.10.
class C25_4_2StraightDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI14 final
    : public CStraightDevelopmentEquation<4204> {
public:
    C25_4_2StraightDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI14();
    CString GetDeveloperNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_reductionAllowed, m_ratio;
    CSubEquation<C25_4_2StraightDevelopmentLengthEqn_ACI14> m_straight;
    CSubEquation<C25_4_10DisableExcessReinforcementReductionEqn_ACI14> m_disable;
};

// The embedment provided against ld
class C25_4_2StraightDevelopmentLengthCheckEqn_ACI14 final : public CTwoCellCheckEqn<CACI14Equation<4207>> {
public:
    C25_4_2StraightDevelopmentLengthCheckEqn_ACI14()
        : CTwoCellCheckEqn({VAR_LD_PROVIDED, VAR_LD, IsFirstValueAtLeastSecond, StraightDevelopmentCheckText})
    {
    }
};

// The straight development length, then its check.
class C25_4_2StraightDevelopmentCalcAndCheckEqn_ACI14 final : public CStraightDevelopmentEquation<4206> {
public:
    C25_4_2StraightDevelopmentCalcAndCheckEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_reductionAllowed, m_ratio, m_provided;
    CSubEquation<C25_4_2StraightDevelopmentLengthEqn_ACI14> m_straight;
    CSubEquation<C25_4_2StraightDevelopmentLengthCheckEqn_ACI14> m_check;
};
