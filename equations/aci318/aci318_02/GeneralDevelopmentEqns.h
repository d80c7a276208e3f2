#pragma once
// The development of a bar in tension, straight or hooked as the anchorage flag (307) says: the
// development length, the same without the excess-reinforcement reduction, and the checks of
// the embedment provided. The later editions that keep the choice reuse its kinds over their own
// straight and hooked lengths.

#include "equations/aci318/aci318_02/HookDevelopmentEqns.h"
#include "equations/aci318/aci318_02/StraightDevelopmentEqns.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/TwoCellCheckEqn.h"

// The straight embedment provided against ld, both given
class CDevelopmentLengthCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<251>> {
public:
    CDevelopmentLengthCheckEqn_ACI02()
        : CTwoCellCheckEqn({VAR_LD_PROVIDED, VAR_LD, IsFirstValueAtLeastSecond, StraightDevelopmentCheckText})
    {
    }
};

// A straight development length (TStraight), then the embedment provided against it.
template <class TBase, class TStraight>
class CStraightDevelopmentCalcAndCheckEqn : public CStraightDevelopmentCells<TBase> {
public:
    using ERole = typename TBase::ERole;

    double Compute() override
    {
        this->CalculateSubEquation(m_straight, true);
        const bool passed = this->ConcludeCheck(m_provided >= this->m_ld, {m_provided, this->m_ld});
        this->SetFormulaText(ComparisonText("l\xBB" "d\xBB_\xBBp\xBBr\xBBo\xBBv = " + this->Q(m_provided, ERole::BAR_LENGTH),
                                            EComparisonSense::AT_LEAST, passed,
                                            "l\xBB" "d = " + this->Q(this->m_ld, ERole::BAR_LENGTH)));
        return 0.0;
    }

protected:
    CStraightDevelopmentCalcAndCheckEqn()
    {
        this->DeclareResultCells(CELL_BOUND);
        this->DeclareCells({{m_provided, VAR_LD_PROVIDED, CELL_REQUIRED_INPUT}});
        this->DeclareBarInputs();
        this->DeclareCells({
            {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_INPUT},
            {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_INPUT},
        });
    }

private:
    CGuardedDouble m_provided, m_reductionAllowed, m_ratio;
    CSubEquation<TStraight> m_straight;
};

// What the general development classes share: ld first, the cells of both roads' results, then
// the anchorage flag and the bar's inputs, each required by the sub-equation that uses it.
template <class TBase>
class CGeneralDevelopmentCells : public TBase {
protected:
    void DeclareResultCells(unsigned ldRoles)
    {
        this->DeclareCells({
            {m_ld, VAR_LD, ldRoles},
            {m_ldUnmodified, VAR_LD_UNMODIFIED, CELL_BOUND},
            {m_location, VAR_PSI_T, CELL_BOUND},
            {m_threeDb, VAR_THREE_DB, CELL_BOUND},
            {m_sixDb, VAR_SIX_DB, CELL_BOUND},
            {m_size, VAR_PSI_S, CELL_BOUND},
            {m_cb, VAR_CB, CELL_BOUND},
            {m_ktr, VAR_KTR, CELL_BOUND},
            {m_ldhUnmodified, VAR_LDH_UNMODIFIED, CELL_BOUND},
            {m_ldh, VAR_LDH, CELL_BOUND},
            {m_coating, VAR_PSI_E, CELL_BOUND},
            {m_lambda, VAR_LAMBDA, CELL_BOUND},
        });
    }
    void DeclareAnchorage()
    {
        static constexpr double kStraightOrHooked[] = {0.0, 1.0};
        this->DeclareCells({{m_hooked, VAR_HOOKED, CELL_INPUT, kStraightOrHooked}});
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
    void DeclareExcessReduction(unsigned roles)
    {
        this->DeclareCells({
            {m_reductionAllowed, VAR_EXCESS_REDUCTION, roles},
            {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, roles},
        });
    }
    void DeclareHookCovers()
    {
        this->DeclareCells({
            {m_extensionCover, VAR_HOOK_EXTENSION_COVER, CELL_INPUT},
            {m_sideCover, VAR_HOOK_SIDE_COVER, CELL_INPUT},
        });
    }
    // Shows the straight road's sub-equation or the hooked one's by the anchorage flag; a hooked
    // bar's ldh is its ld.
    void ShowRoad(CEquation* straight, CEquation* hooked)
    {
        if (m_hooked == 0.0) {
            this->CalculateSubEquation(straight, true);
            return;
        }
        this->CalculateSubEquation(hooked, true);
        this->TakeValue(m_ld, m_ldh);
    }

    CGuardedDouble m_ld, m_ldUnmodified, m_location, m_threeDb, m_sixDb, m_size, m_cb, m_ktr, m_ldhUnmodified, m_ldh, m_coating,
        m_lambda, m_hooked, m_db, m_depthBelow, m_horizontal, m_coated, m_cover, m_clearSpacing, m_spacing, m_fy, m_fc,
        m_reductionAllowed, m_ratio, m_extensionCover, m_sideCover;
};

// ld of a straight bar (TStraight) or ldh of a hooked one (THook), published as ld.
template <class TBase, class TStraight, class THook>
class CDevelopmentLengthEqn : public CGeneralDevelopmentCells<TBase> {
public:
    double Compute() override
    {
        this->ShowRoad(m_straight, m_hook);
        return 0.0;
    }

protected:
    CDevelopmentLengthEqn()
    {
        this->DeclareResultCells(CELL_BOUND | CELL_PUBLISHED);
        this->DeclareAnchorage();
        this->DeclareBarInputs();
        this->DeclareExcessReduction(CELL_INPUT);
        this->DeclareHookCovers();
    }

private:
    CSubEquation<TStraight> m_straight;
    CSubEquation<THook> m_hook;
};

// A development length (TDevelopment) without the excess-reinforcement reduction; leaves the
// switch and the ratio 0.0 in its caller.
template <class TBase, class TDevelopment>
class CDevelopmentLengthWithoutReductionEqn : public CGeneralDevelopmentCells<TBase> {
public:
    double Compute() override
    {
        this->CalculateSubEquation(m_disable, false);
        this->CalculateSubEquation(m_development, true);
        return 0.0;
    }

protected:
    CDevelopmentLengthWithoutReductionEqn()
    {
        this->DeclareResultCells(CELL_BOUND);
        this->DeclareExcessReduction(CELL_BOUND);
        this->DeclareAnchorage();
        this->DeclareBarInputs();
        this->DeclareHookCovers();
    }

private:
    CSubEquation<TDevelopment> m_development;
    CSubEquation<C12DisableExcessReinforcementReductionEqn_ACI02> m_disable;
};

// The development of a straight bar (TStraightCheck) or hooked bar (THookCheck) and the check of
// its embedment; the verdict is the line of the check it shows.
template <class TBase, class TStraightCheck, class THookCheck>
class CGeneralDevelopmentCheckEqn : public CGeneralDevelopmentCells<TBase> {
public:
    double Compute() override
    {
        this->ShowRoad(m_straight, m_hook);
        return 0.0;
    }

protected:
    CGeneralDevelopmentCheckEqn()
    {
        this->DeclareResultCells(CELL_BOUND | CELL_PUBLISHED);
        this->DeclareAnchorage();
        this->DeclareCells({{m_straightProvided, VAR_LD_PROVIDED, CELL_INPUT}});
        this->DeclareBarInputs();
        this->DeclareExcessReduction(CELL_INPUT);
        this->DeclareHookCovers();
        this->DeclareCells({{m_hookProvided, VAR_LDH_PROVIDED, CELL_INPUT}});
    }

private:
    CGuardedDouble m_straightProvided, m_hookProvided;
    CSubEquation<TStraightCheck> m_straight;
    CSubEquation<THookCheck> m_hook;
};

// The straight development length, then the embedment provided against it.
class CStraightDevelopmentCalcAndCheckEqn_ACI02 final
    : public CStraightDevelopmentCalcAndCheckEqn<CACI02Equation<160>, C12_2_3StraightDevelopmentLengthEqn_ACI02> {};

// ld of a straight bar (12.2) or ldh of a hooked one (12.5), published as ld.
class C12DevelopmentLengthEqn_ACI02 final
    : public CDevelopmentLengthEqn<CACI02Equation<155>, C12_2_3StraightDevelopmentLengthEqn_ACI02,
                                   C12_5HookDevelopmentLengthEqn_ACI02> {};

// ld of a straight or hooked bar without the excess-reinforcement reduction; leaves the switch
// and the ratio 0.0 in its caller.
class C12DevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI02 final
    : public CDevelopmentLengthWithoutReductionEqn<CACI02Equation<156>, C12DevelopmentLengthEqn_ACI02> {};

// The development of a straight or hooked bar and the check of its embedment; the verdict is
// the line of the check it shows.
class C12GeneralDevelopmentCheckEqn_ACI02 final
    : public CGeneralDevelopmentCheckEqn<CACI02Equation<157>, CStraightDevelopmentCalcAndCheckEqn_ACI02,
                                         C12_5HookDevelopmentCalcAndCheckEqn_ACI02> {};
