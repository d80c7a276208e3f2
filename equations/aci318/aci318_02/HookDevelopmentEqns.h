#pragma once
// The development length of a hooked bar in tension by ACI 318-02 12.5: the basic length of
// 12.5.2 with β and λ, the modifiers of 12.5.3 (0.7 for side and extension cover, the
// excess-reinforcement ratio) and the minimums 8·db and 6 in, with the check of the embedment
// provided. The 0.8 of 12.5.3(b) for hooks enclosed in ties is not taken (conservative). The
// later editions that keep the calculation and rename its factor reuse its kinds.

#include "equations/aci318/RootFcLimit.h"
#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "equations/aci318/aci318_02/DevelopmentFactorEqns.h"
#include "equations/aci318/aci318_02/StraightDevelopmentEqns.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/TwoCellCheckEqn.h"

#include <cmath>

// ldh = 0.02·(coating factor)·λ·fy/√f'c·db (12.5.2), √f'c at most 100 psi (12.1.2); the
// formula names the edition's factors (the coating factor, λ, fy, f'c, db, ldh).
template <class TBase>
class CBasicHookDevelopmentLengthEqn : public TBase {
public:
    using ERole = typename TBase::ERole;

    CString GetFormulaText() const override
    {
        return FillFormula(m_formula, {this->F4(m_coating), this->F4(m_lambda), this->Q(m_fy, ERole::STRESS),
                                       this->Q(RootLimitedConcreteStrength(m_fc), ERole::STRESS), this->Q(m_db,
ERole::BAR_DIAMETER),
                                       this->Q(m_ldh, ERole::BAR_LENGTH)});
    }
    double Compute() override
    {
        const double fc = RootLimitedConcreteStrength(*this, m_fc, "12.1.2");
        return m_ldh = m_db * (m_lambda * (m_coating * 0.02) * (m_fy / std::sqrt(fc)));
    }

protected:
    explicit CBasicHookDevelopmentLengthEqn(const char* formula) : m_formula(formula)
    {
        this->DeclareCells({
            {m_ldh, VAR_LDH, CELL_PUBLISHED},
            {m_coating, VAR_PSI_E, CELL_REQUIRED_INPUT},
            {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
            {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
            {m_db, VAR_DB, CELL_REQUIRED_INPUT | CELL_POSITIVE},
        });
    }

private:
    const char* const m_formula;
    CGuardedDouble m_ldh, m_coating, m_lambda, m_fy, m_fc, m_db;
};

// ldh = 0.02·β·λ·fy/√f'c·db (12.5.2)
class C12_5_2HookDevelopmentLengthEqnEqn_ACI02 final : public CBasicHookDevelopmentLengthEqn<CACI02Equation<62>> {
public:
    C12_5_2HookDevelopmentLengthEqnEqn_ACI02();
};

// β of a hooked bar: 1.0 uncoated, 1.2 epoxy-coated; any other coating flag is outside its list.
class C12_5_2BetaForHookedBarsEqn_ACI02 final : public CHookedBarCoatingFactorEqn<CACI02Equation<169>> {
public:
    C12_5_2BetaForHookedBarsEqn_ACI02() : CHookedBarCoatingFactorEqn("\xA7" "b = ") {}
};

// ldh after 12.5.3: 0.7 for a No. 11 bar or smaller where the side cover is at least 2.5 in and
// the cover on the extension at least 2 in (−2 counts as met, −1 as not available), the
// excess-reinforcement ratio, then the greater of 8·db and 6 in as its least value.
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
// the modifiers, the coating factor and λ, then the hook's inputs, each required by the
// sub-equation that uses it.
template <class TBase>
class CHookDevelopmentCells : public TBase {
protected:
    void DeclareResultCells(unsigned unmodifiedRoles, unsigned finalRoles)
    {
        this->DeclareCells({
            {m_ldhUnmodified, VAR_LDH_UNMODIFIED, unmodifiedRoles},
            {m_ldh, VAR_LDH, finalRoles},
            {m_coating, VAR_PSI_E, CELL_BOUND},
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

    CGuardedDouble m_ldhUnmodified, m_ldh, m_coating, m_lambda, m_extensionCover, m_sideCover, m_coated, m_fy, m_fc, m_db;
};

// The hooked development length: the coating factor, λ, the basic length of 12.5.2, then the
// modifiers; publishes ldh before them, and after them where the edition says so (the modifiers
// publish it anyway). The edition's classes:
//     struct TParts { using TCoating, TLambda, TEquation; };
template <class TBase, class TParts>
class CHookDevelopmentLengthEqn : public CHookDevelopmentCells<TBase> {
public:
    double Compute() override
    {
        this->ShowEach({m_coatingEqn, m_lambdaEqn, m_equation});
        this->TakeValue(this->m_ldhUnmodified, this->m_ldh);
        this->CalculateSubEquation(m_modifiers, true);
        return 0.0;
    }

protected:
    explicit CHookDevelopmentLengthEqn(unsigned finalLengthRoles = CELL_BOUND)
    {
        this->DeclareResultCells(CELL_BOUND | CELL_PUBLISHED, finalLengthRoles);
        this->DeclareHookInputs();
        this->DeclareCells({
            {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_INPUT},
            {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_INPUT},
        });
    }

private:
    CGuardedDouble m_reductionAllowed, m_ratio;
    CSubEquation<typename TParts::TCoating> m_coatingEqn;
    CSubEquation<typename TParts::TLambda> m_lambdaEqn;
    CSubEquation<typename TParts::TEquation> m_equation;
    CSubEquation<C12_5HookDevelopmentLengthModifiersEqn_ACI02> m_modifiers;
};

// A hooked development length (THook) without the reduction of 12.5.3(d)
template <class TBase, class THook>
class CHookDevelopmentWithoutReductionEqn : public CHookDevelopmentCells<TBase> {
public:
    double Compute() override
    {
        this->CalculateSubEquation(m_disable, false);
        this->CalculateSubEquation(m_hook, true);
        return 0.0;
    }

protected:
    CHookDevelopmentWithoutReductionEqn()
    {
        this->DeclareResultCells(CELL_BOUND, CELL_BOUND);
        this->DeclareCells({
            {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_BOUND},
            {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_BOUND},
        });
        this->DeclareHookInputs();
    }

private:
    CGuardedDouble m_reductionAllowed, m_ratio;
    CSubEquation<THook> m_hook;
    CSubEquation<C12DisableExcessReinforcementReductionEqn_ACI02> m_disable;
};

// A hooked development length (THook), then the check of the embedment provided.
template <class TBase, class THook>
class CHookDevelopmentCalcAndCheckEqn : public CHookDevelopmentCells<TBase> {
public:
    double Compute() override
    {
        this->ShowEach({m_hook, m_check});
        return 0.0;
    }

protected:
    CHookDevelopmentCalcAndCheckEqn()
    {
        this->DeclareResultCells(CELL_BOUND, CELL_BOUND);
        this->DeclareHookInputs();
        this->DeclareCells({
            {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_INPUT},
            {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_INPUT},
            {m_provided, VAR_LDH_PROVIDED, CELL_INPUT},
        });
    }

private:
    CGuardedDouble m_reductionAllowed, m_ratio, m_provided;
    CSubEquation<THook> m_hook;
    CSubEquation<CHookDevelopmentLengthCheckEqn_ACI02> m_check;
};

// The classes of the ACI 318-02 hooked development length.
struct TACI02HookDevelopmentParts {
    using TCoating = C12_5_2BetaForHookedBarsEqn_ACI02;
    using TLambda = C12_2_4LambdaEqn_ACI02;
    using TEquation = C12_5_2HookDevelopmentLengthEqnEqn_ACI02;
};

// The hooked development length: β, λ, the basic length of 12.5.2, then the modifiers;
// publishes ldh before and after them.
class C12_5HookDevelopmentLengthEqn_ACI02 final
    : public CHookDevelopmentLengthEqn<CACI02Equation<179>, TACI02HookDevelopmentParts> {
public:
    C12_5HookDevelopmentLengthEqn_ACI02() : CHookDevelopmentLengthEqn(CELL_BOUND | CELL_PUBLISHED) {}
};

// The hooked development length without the reduction of 12.5.3(d)
class C12_5HookDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI02 final
    : public CHookDevelopmentWithoutReductionEqn<CACI02Equation<180>, C12_5HookDevelopmentLengthEqn_ACI02> {};

// The hooked development length, then its check.
class C12_5HookDevelopmentCalcAndCheckEqn_ACI02 final
    : public CHookDevelopmentCalcAndCheckEqn<CACI02Equation<182>, C12_5HookDevelopmentLengthEqn_ACI02> {};
