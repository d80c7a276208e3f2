#pragma once
// The development length of standard hooks in tension (ACI 318-14 25.4.3): the equation of
// 25.4.3.1 with its factors ψe, ψc and ψr of 25.4.3.2, the calculation that assembles them, the
// modifiers (the excess-reinforcement ratio and the least length, 8·db and 6 in), the wrapper
// without the reduction, and the checks. In ACI 318-19 mode the equation is that of ACI 318-19
// 25.4.3.1, with ψo, ψc and ψr of its Table 25.4.3.2 and without the reduction for excess
// reinforcement.

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/aci318_14/StraightDevelopmentEqns.h"
#include "equations/aci318/aci318_14/StrengthReductionFactorEqns.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/TwoCellCheckEqn.h"

// ldh = (fy·ψe·ψc·ψr/(50·λ·√f'c))·db; in ACI 318-19 mode (fy·ψe·ψc·ψr·ψo/(55·λ·√f'c))·db^1.5
// with ψo, ψc and ψr of ACI 318-19 worked out here.
class C25_4_3_1HookDevelopmentLengthEqnEqn_ACI14 final : public CACI14Equation<4068> {
public:
    C25_4_3_1HookDevelopmentLengthEqnEqn_ACI14();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return CString(); }
    CString GetCodeNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_ldh, m_fy, m_psiE, m_psiC, m_psiR, m_psiO, m_lambda, m_fc, m_db, m_spacing;
};

// ψe of a hooked bar: 1.0 uncoated, 1.2 epoxy-coated; any other flag is outside its list.
class C25_4_3_2PsiEForHookedBarsEqn_ACI14 final : public CACI14Equation<4208> {
public:
    C25_4_3_2PsiEForHookedBarsEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_psiE, m_coated;
};

// ψc of a hooked bar: 0.7 for a No. 11 bar or smaller with side cover of 2.5 in and extension
// cover of 2 in (−2: taken as met), else 1.0 (−1: not stated).
class C25_4_3_2PsiCForHookedBarsEqn_ACI14 final : public CACI14Equation<4209> {
public:
    C25_4_3_2PsiCForHookedBarsEqn_ACI14();
    CString GetCodeNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_psiC, m_extensionCover, m_sideCover, m_db;
};

// ψr = 1.0, no confining reinforcement. A hook's ψr in ACI 318-19 mode is that of ACI 318-19
// Table 25.4.3.2 (1.0, or 1.6 for a spacing below 6·db or a bar larger than No. 11), the
// factor the hook equation uses.
class C25_4_3_2PsiRForHookedBarsEqn_ACI14 final : public CACI14Equation<4210> {
public:
    C25_4_3_2PsiRForHookedBarsEqn_ACI14();
    CString GetCodeNote() const override;
    double Compute() override;
    // Set by the hooked-bar calculation; the compression length keeps 1.0 in either mode.
    void ForHooks() { m_forHooks = true; }

private:
    CGuardedDouble m_psiR, m_db, m_spacing;
    bool m_forHooks = false;
};

// ldh after the modifiers: the excess-reinforcement ratio of 25.4.10 (outside ACI 318-19 mode,
// where allowed and below 1), then the least length, 8·db or 6 in.
class C25_4_3HookDevelopmentLengthModifiersEqn_ACI14 final : public CACI14Equation<4213> {
public:
    C25_4_3HookDevelopmentLengthModifiersEqn_ACI14();
    CString GetDeveloperNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_ldh, m_db, m_ldhUnmodified, m_reductionAllowed, m_ratio;
};

// What the hooked development length and the classes that hold it share: the cells of its
// sub-equations' results (ldh before the modifiers first), then the hook's inputs.
template <int Id>
class CHookDevelopmentEquation : public CACI14Equation<Id> {
protected:
    void DeclareResultCells(unsigned unmodifiedRoles)
    {
        this->DeclareCells({
            {m_ldhUnmodified, VAR_LDH_UNMODIFIED, unmodifiedRoles},
            {m_psiE, VAR_PSI_E, CELL_BOUND},
            {m_psiC, VAR_PSI_C, CELL_BOUND},
            {m_psiR, VAR_PSI_R, CELL_BOUND},
            {m_lambda, VAR_LAMBDA, CELL_BOUND},
            {m_ldh, VAR_LDH, CELL_BOUND},
        });
    }
    // Each is required by the sub-equation that uses it on the path taken.
    void DeclareHookInputs()
    {
        this->DeclareCells({
            {m_coated, VAR_EPOXY_COATED, CELL_INPUT},
            {m_extensionCover, VAR_HOOK_EXTENSION_COVER, CELL_INPUT},
            {m_sideCover, VAR_HOOK_SIDE_COVER, CELL_INPUT},
            {m_fy, VAR_FY, CELL_INPUT},
            {m_fc, VAR_FC, CELL_INPUT},
            {m_db, VAR_DB, CELL_INPUT},
        });
    }

    CGuardedDouble m_ldhUnmodified, m_psiE, m_psiC, m_psiR, m_lambda, m_ldh, m_coated, m_extensionCover, m_sideCover,
        m_fy, m_fc, m_db, m_spacing;
};

// The hooked development length: ψe, ψc (not shown in ACI 318-19 mode), ψr, λ, the equation,
// then the modifiers.
class C25_4_3HookDevelopmentLengthEqn_ACI14 final : public CHookDevelopmentEquation<4211> {
public:
    C25_4_3HookDevelopmentLengthEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_reductionAllowed, m_ratio;
    CSubEquation<C25_4_3_2PsiEForHookedBarsEqn_ACI14> m_psiEEqn;
    CSubEquation<C25_4_3_2PsiCForHookedBarsEqn_ACI14> m_psiCEqn;
    CSubEquation<C25_4_3_2PsiRForHookedBarsEqn_ACI14> m_psiREqn;
    CSubEquation<C19_2_4LightWeightConcreteLambdaEqn_ACI14> m_lambdaEqn;
    CSubEquation<C25_4_3_1HookDevelopmentLengthEqnEqn_ACI14> m_equation;
    CSubEquation<C25_4_3HookDevelopmentLengthModifiersEqn_ACI14> m_modifiers;
};

// The hooked development length without the reduction of 25.4.10.
class C25_4_3HookDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI14 final
    : public CHookDevelopmentEquation<4212> {
public:
    C25_4_3HookDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI14();
    CString GetDeveloperNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_reductionAllowed, m_ratio;
    CSubEquation<C25_4_3HookDevelopmentLengthEqn_ACI14> m_hooked;
    CSubEquation<C25_4_10DisableExcessReinforcementReductionEqn_ACI14> m_disable;
};

// The embedment provided against ldh
class C25_4_3HookDevelopmentLengthCheckEqn_ACI14 final : public CTwoCellCheckEqn<CACI14Equation<4215>> {
public:
    C25_4_3HookDevelopmentLengthCheckEqn_ACI14()
        : CTwoCellCheckEqn({VAR_LDH_PROVIDED, VAR_LDH, IsFirstValueAtLeastSecond, HookDevelopmentCheckText})
    {
    }
};

// The hooked development length, then its check.
class C25_4_3HookDevelopmentCalcAndCheckEqn_ACI14 final : public CHookDevelopmentEquation<4214> {
public:
    C25_4_3HookDevelopmentCalcAndCheckEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_reductionAllowed, m_ratio, m_provided;
    CSubEquation<C25_4_3HookDevelopmentLengthEqn_ACI14> m_hooked;
    CSubEquation<C25_4_3HookDevelopmentLengthCheckEqn_ACI14> m_check;
};
