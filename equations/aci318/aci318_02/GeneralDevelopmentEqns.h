#pragma once
// The development of a bar in tension, straight or hooked as the anchorage flag (307) says: the
// development length, the same without the excess-reinforcement reduction, and the checks of
// the embedment provided.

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

// The straight development length, then the embedment provided against it.
class CStraightDevelopmentCalcAndCheckEqn_ACI02 final : public CStraightDevelopmentEqn_ACI02<160> {
public:
    CStraightDevelopmentCalcAndCheckEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_provided, m_reductionAllowed, m_ratio;
    CSubEquation<C12_2_3StraightDevelopmentLengthEqn_ACI02> m_straight;
};

// What the general development classes share: ld first, the cells of both roads' results, then
// the anchorage flag and the bar's inputs, each required by the sub-equation that uses it.
template <int Id>
class CGeneralDevelopmentEqn_ACI02 : public CACI02Equation<Id> {
protected:
    void DeclareResultCells(unsigned ldRoles)
    {
        this->DeclareCells({
            {m_ld, VAR_LD, ldRoles},
            {m_ldUnmodified, VAR_LD_UNMODIFIED, CELL_BOUND},
            {m_alpha, VAR_PSI_T, CELL_BOUND},
            {m_threeDb, VAR_THREE_DB, CELL_BOUND},
            {m_sixDb, VAR_SIX_DB, CELL_BOUND},
            {m_gamma, VAR_PSI_S, CELL_BOUND},
            {m_cb, VAR_CB, CELL_BOUND},
            {m_ktr, VAR_KTR, CELL_BOUND},
            {m_ldhUnmodified, VAR_LDH_UNMODIFIED, CELL_BOUND},
            {m_ldh, VAR_LDH, CELL_BOUND},
            {m_beta, VAR_PSI_E, CELL_BOUND},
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
    bool IsStraight() const { return m_hooked == 0.0; }

    CGuardedDouble m_ld, m_ldUnmodified, m_alpha, m_threeDb, m_sixDb, m_gamma, m_cb, m_ktr, m_ldhUnmodified, m_ldh, m_beta,
        m_lambda, m_hooked, m_db, m_depthBelow, m_horizontal, m_coated, m_cover, m_clearSpacing, m_spacing, m_fy, m_fc,
        m_reductionAllowed, m_ratio, m_extensionCover, m_sideCover;
};

// ld of a straight bar (12.2) or ldh of a hooked one (12.5), published as ld.
class C12DevelopmentLengthEqn_ACI02 final : public CGeneralDevelopmentEqn_ACI02<155> {
public:
    C12DevelopmentLengthEqn_ACI02();
    double Compute() override;

private:
    CSubEquation<C12_2_3StraightDevelopmentLengthEqn_ACI02> m_straight;
    CSubEquation<C12_5HookDevelopmentLengthEqn_ACI02> m_hook;
};

// ld of a straight or hooked bar without the excess-reinforcement reduction; leaves the switch
// and the ratio 0.0 in its caller.
class C12DevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI02 final : public CGeneralDevelopmentEqn_ACI02<156> {
public:
    C12DevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI02();
    double Compute() override;

private:
    CSubEquation<C12DevelopmentLengthEqn_ACI02> m_development;
    CSubEquation<C12DisableExcessReinforcementReductionEqn_ACI02> m_disable;
};

// The development of a straight or hooked bar and the check of its embedment; the verdict is
// the line of the check it shows.
class C12GeneralDevelopmentCheckEqn_ACI02 final : public CGeneralDevelopmentEqn_ACI02<157> {
public:
    C12GeneralDevelopmentCheckEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_straightProvided, m_hookProvided;
    CSubEquation<CStraightDevelopmentCalcAndCheckEqn_ACI02> m_straight;
    CSubEquation<C12_5HookDevelopmentCalcAndCheckEqn_ACI02> m_hook;
};
