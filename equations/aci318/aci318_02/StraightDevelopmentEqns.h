#pragma once
// The development length of a straight bar in tension by ACI 318-02 12.2: eqn 12-1 in its
// normal form and with (c + Ktr)/db at its limit 2.5, the calculation that assembles the
// factors of 12.2.4 and chooses the form, the modifiers (the excess-reinforcement ratio of
// 12.2.5 and the 12 in minimum), the ratio itself and the class that switches it off.

#include "equations/aci318/DevelopmentKinds.h"
#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "equations/aci318/aci318_02/DevelopmentFactorEqns.h"

// ld = (3/40)·(fy/√f'c)·(α·β·γ·λ/((c + Ktr)/db))·db
class C12_2_3StraightDevelopmentLengthNormalEqn_ACI02 final : public CACI02Equation<56> {
public:
    C12_2_3StraightDevelopmentLengthNormalEqn_ACI02();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_ld, m_fy, m_fc, m_alpha, m_beta, m_gamma, m_lambda, m_cb, m_ktr, m_db;
};

// ld = (3/40)·(fy/√f'c)·(α·β·γ·λ/2.5)·db
class C12_2_3StraightDevelopmentLengthLimitedEqn_ACI02 final : public CACI02Equation<57> {
public:
    C12_2_3StraightDevelopmentLengthLimitedEqn_ACI02();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_ld, m_fy, m_fc, m_alpha, m_beta, m_gamma, m_lambda, m_db;
};

// ld after the excess-reinforcement ratio of 12.2.5 and the 12 in minimum
class C12_2StraightDevelopmentLengthModifiersEqn_ACI02 final : public CStraightDevelopmentModifiersEqn<CACI02Equation<161>> {
public:
    C12_2StraightDevelopmentLengthModifiersEqn_ACI02() : CStraightDevelopmentModifiersEqn("12.2.5") {}
};

// The excess-reinforcement ratio Mu/φMn per length (12.2.5, and 12.5.3(d) for hooks)
class C12_2_5ExcessReinforcementRatioPerLengthAlso12_5_3dEqn_ACI02 final
    : public CExcessReinforcementRatioEqn<CACI02Equation<177>> {};

// Switches the reduction of 12.2.5 off for the equations calculated after it.
class C12DisableExcessReinforcementReductionEqn_ACI02 final
    : public CDisableExcessReinforcementReductionEqn<CACI02Equation<154>> {};

// What the straight development length and the classes that hold it share: the cells of its
// sub-equations' results (ld before and after the modifiers first), then the bar's inputs, each
// required by the sub-equation that uses it.
template <int Id>
class CStraightDevelopmentEqn_ACI02 : public CACI02Equation<Id> {
protected:
    void DeclareResultCells(unsigned lengthRoles)
    {
        this->DeclareCells({
            {m_ldUnmodified, VAR_LD_UNMODIFIED, lengthRoles},
            {m_ld, VAR_LD, lengthRoles},
            {m_alpha, VAR_PSI_T, CELL_BOUND},
            {m_threeDb, VAR_THREE_DB, CELL_BOUND},
            {m_sixDb, VAR_SIX_DB, CELL_BOUND},
            {m_beta, VAR_PSI_E, CELL_BOUND},
            {m_gamma, VAR_PSI_S, CELL_BOUND},
            {m_lambda, VAR_LAMBDA, CELL_BOUND},
            {m_cb, VAR_CB, CELL_BOUND},
            {m_ktr, VAR_KTR, CELL_BOUND},
        });
    }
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

    CGuardedDouble m_ldUnmodified, m_ld, m_alpha, m_threeDb, m_sixDb, m_beta, m_gamma, m_lambda, m_cb, m_ktr, m_db,
        m_depthBelow, m_horizontal, m_coated, m_cover, m_clearSpacing, m_spacing, m_fy, m_fc;
};

// The straight development length: α, β, γ, λ, c and Ktr, the form of eqn 12-1 chosen by
// (c + Ktr)/db against 2.5, then the modifiers; publishes ld before and after them.
class C12_2_3StraightDevelopmentLengthEqn_ACI02 final : public CStraightDevelopmentEqn_ACI02<158> {
public:
    C12_2_3StraightDevelopmentLengthEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_reductionAllowed, m_ratio;
    CSubEquation<C12_2_4AlphaEqn_ACI02> m_alphaEqn;
    CSubEquation<C12_2_4BetaForStraightBarsEqn_ACI02> m_betaEqn;
    CSubEquation<C12_2_4GammaEqn_ACI02> m_gammaEqn;
    CSubEquation<C12_2_4LambdaEqn_ACI02> m_lambdaEqn;
    CSubEquation<C12_2_4cCalculationEqn_ACI02> m_cbEqn;
    CSubEquation<C12_2_4KtrCalculationEqn_ACI02> m_ktrEqn;
    CSubEquation<C12_2_3StraightDevelopmentLengthNormalEqn_ACI02> m_normal;
    CSubEquation<C12_2_3StraightDevelopmentLengthLimitedEqn_ACI02> m_limited;
    CSubEquation<C12_2StraightDevelopmentLengthModifiersEqn_ACI02> m_modifiers;
};

// The straight development length without the reduction of 12.2.5; leaves the switch and the
// ratio 0.0 in its caller.
class C12_2_3StraightDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI02 final
    : public CStraightDevelopmentEqn_ACI02<159> {
public:
    C12_2_3StraightDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_reductionAllowed, m_ratio;
    CSubEquation<C12_2_3StraightDevelopmentLengthEqn_ACI02> m_straight;
    CSubEquation<C12DisableExcessReinforcementReductionEqn_ACI02> m_disable;
};
