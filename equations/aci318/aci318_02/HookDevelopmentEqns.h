#pragma once
// The development length of a hooked bar in tension by ACI 318-02 12.5: the basic length of
// 12.5.2 with β and λ, the modifiers of 12.5.3 (0.7 for side and extension cover, the
// excess-reinforcement ratio) and the minimums 8·db and 6 in, with the check of the embedment
// provided. The 0.8 of 12.5.3(b) for hooks enclosed in ties is not taken (conservative).

#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "equations/aci318/aci318_02/DevelopmentFactorEqns.h"
#include "equations/aci318/aci318_02/StraightDevelopmentEqns.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/TwoCellCheckEqn.h"

// ldh = 0.02·β·λ·fy/√f'c·db (12.5.2)
class C12_5_2HookDevelopmentLengthEqnEqn_ACI02 final : public CACI02Equation<62> {
public:
    C12_5_2HookDevelopmentLengthEqnEqn_ACI02();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_ldh, m_beta, m_lambda, m_fy, m_fc, m_db;
};

// β of a hooked bar: 1.0 uncoated, 1.2 epoxy-coated; any other coating flag is outside its list.
class C12_5_2BetaForHookedBarsEqn_ACI02 final : public CACI02Equation<169> {
public:
    C12_5_2BetaForHookedBarsEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_beta, m_coated;
};

// ldh after 12.5.3: 0.7 where the side cover is at least 2.5 in and the cover on the extension
// at least 2 in (−2 counts as met, −1 as not available), the excess-reinforcement ratio, then
// the greater of 8·db and 6 in as its least value.
class C12_5HookDevelopmentLengthModifiersEqn_ACI02 final : public CACI02Equation<181> {
public:
    C12_5HookDevelopmentLengthModifiersEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_ldh, m_db, m_extensionCover, m_sideCover, m_ldhUnmodified, m_reductionAllowed, m_ratio;
};

// The embedment provided against ldh
class CHookDevelopmentLengthCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<253>> {
public:
    CHookDevelopmentLengthCheckEqn_ACI02()
        : CTwoCellCheckEqn({VAR_LDH_PROVIDED, VAR_LDH, IsFirstValueAtLeastSecond, HookDevelopmentCheckText})
    {
    }
};

// What the hooked development length and the classes that hold it share: ldh before and after
// the modifiers, β and λ, then the hook's inputs, each required by the sub-equation that uses it.
template <int Id>
class CHookDevelopmentEqn_ACI02 : public CACI02Equation<Id> {
protected:
    void DeclareResultCells(unsigned lengthRoles)
    {
        this->DeclareCells({
            {m_ldhUnmodified, VAR_LDH_UNMODIFIED, lengthRoles},
            {m_ldh, VAR_LDH, lengthRoles},
            {m_beta, VAR_PSI_E, CELL_BOUND},
            {m_lambda, VAR_LAMBDA, CELL_BOUND},
        });
    }
    void DeclareHookInputs()
    {
        this->DeclareCells({
            {m_extensionCover, VAR_HOOK_EXTENSION_COVER, CELL_INPUT},
            {m_sideCover, VAR_HOOK_SIDE_COVER, CELL_INPUT},
            {m_coated, VAR_EPOXY_COATED, CELL_INPUT},
            {m_fy, VAR_FY, CELL_INPUT},
            {m_fc, VAR_FC, CELL_INPUT},
            {m_db, VAR_DB, CELL_INPUT},
        });
    }

    CGuardedDouble m_ldhUnmodified, m_ldh, m_beta, m_lambda, m_extensionCover, m_sideCover, m_coated, m_fy, m_fc, m_db;
};

// The hooked development length: β, λ, the basic length of 12.5.2, then the modifiers;
// publishes ldh before and after them.
class C12_5HookDevelopmentLengthEqn_ACI02 final : public CHookDevelopmentEqn_ACI02<179> {
public:
    C12_5HookDevelopmentLengthEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_reductionAllowed, m_ratio;
    CSubEquation<C12_5_2BetaForHookedBarsEqn_ACI02> m_betaEqn;
    CSubEquation<C12_2_4LambdaEqn_ACI02> m_lambdaEqn;
    CSubEquation<C12_5_2HookDevelopmentLengthEqnEqn_ACI02> m_equation;
    CSubEquation<C12_5HookDevelopmentLengthModifiersEqn_ACI02> m_modifiers;
};

// The hooked development length without the reduction of 12.5.3(d)
class C12_5HookDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI02 final
    : public CHookDevelopmentEqn_ACI02<180> {
public:
    C12_5HookDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_reductionAllowed, m_ratio;
    CSubEquation<C12_5HookDevelopmentLengthEqn_ACI02> m_hook;
    CSubEquation<C12DisableExcessReinforcementReductionEqn_ACI02> m_disable;
};

// The hooked development length, then its check.
class C12_5HookDevelopmentCalcAndCheckEqn_ACI02 final : public CHookDevelopmentEqn_ACI02<182> {
public:
    C12_5HookDevelopmentCalcAndCheckEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_reductionAllowed, m_ratio, m_provided;
    CSubEquation<C12_5HookDevelopmentLengthEqn_ACI02> m_hook;
    CSubEquation<CHookDevelopmentLengthCheckEqn_ACI02> m_check;
};
