#pragma once
// The horizontal web bars at a special boundary element (ACI 318-02 21.7.6.4(e)): developed
// within the confined core, hooked or straight, by the chapter 12 lengths without the reduction
// for excess reinforcement; where there is no confined core, ended with hooks or U-stirrups.

#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "equations/aci318/aci318_02/GeneralDevelopmentEqns.h"
#include "equations/aci318/aci318_02/HookDevelopmentEqns.h"
#include "equations/aci318/aci318_02/StraightDevelopmentEqns.h"
#include "equations/common/EchoEqn.h"
#include "framework/equations/SubEquation.h"

// The embedment available in the core, for a hook and for a straight bar.
class CSBEHorzWebBarHookMaxEmbedmentEchoEqn_ACI02 final : public CEchoEqn<CACI02Equation<226>> {
public:
    CSBEHorzWebBarHookMaxEmbedmentEchoEqn_ACI02()
        : CEchoEqn({VAR_LDH_PROVIDED, "l\xBB" "d\xBBh\xBB_\xBBp\xBBr\xBBo\xBBv = ", BAR_LENGTH, "(max available to embed hook in core)"})
    {
    }
};

class CSBEHorzWebBarMaxEmbedmentEchoEqn_ACI02 final : public CEchoEqn<CACI02Equation<227>> {
public:
    CSBEHorzWebBarMaxEmbedmentEchoEqn_ACI02()
        : CEchoEqn({VAR_LD_PROVIDED, "l\xBB" "d\xBB_\xBBp\xBBr\xBBo\xBBv = ", BAR_LENGTH, "(max available to embed bar in core)"})
    {
    }
};

// No confined core: the web bars end with hooks or U-stirrups around the edge bars; publishes
// ldh 0.0 where they do, 999.0 where they do not.
class C21_7_6_4eSBEHorzWebBarDevelopmentCheckNoColumnsEqn_ACI02 final : public CACI02Equation<228> {
public:
    C21_7_6_4eSBEHorzWebBarDevelopmentCheckNoColumnsEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_ldh, m_endAnchorage;
};

// 21.7.6.4(e): the case of the boundary element and the web bars, each shown with its chapter 12
// length and check: the hooked length and its check (THookCheck) after the switch that takes
// away the reduction for excess reinforcement, or the straight length without it
// (TStraightLength) and its check. A confined-core flag that is not a number counts as set.
template <class TBase, class THookCheck, class TStraightLength>
class CWebBarDevelopmentCheckEqn : public TBase {
public:
    double Compute() override
    {
        if (m_confinedCore == 0.0) {
            this->CalculateSubEquation(m_noCore, true);
            return 0.0;
        }
        this->RequireInput(m_hooked);
        if (m_hooked != 0.0) {
            this->CalculateSubEquation(m_hookEcho, true);
            this->CalculateSubEquation(m_disable, false);
            this->CalculateSubEquation(m_hookCheck, true);
        } else {
            this->ShowEach({m_straightEcho, m_straightLength, m_straightCheck});
        }
        return 0.0;
    }

protected:
    // The first cells take what the chapter 12 sub-equations publish; the others hold their inputs.
    CWebBarDevelopmentCheckEqn()
    {
        static constexpr double kHookedOrStraight[] = {0.0, 1.0};
        this->DeclareCells({
            {m_ldhUnmodified, VAR_LDH_UNMODIFIED, CELL_BOUND},
            {m_ldUnmodified, VAR_LD_UNMODIFIED, CELL_BOUND},
            {m_ld, VAR_LD, CELL_BOUND},
            {m_location, VAR_PSI_T, CELL_BOUND},
            {m_threeDb, VAR_THREE_DB, CELL_BOUND},
            {m_sixDb, VAR_SIX_DB, CELL_BOUND},
            {m_coating, VAR_PSI_E, CELL_BOUND},
            {m_size, VAR_PSI_S, CELL_BOUND},
            {m_lambda, VAR_LAMBDA, CELL_BOUND},
            {m_cb, VAR_CB, CELL_BOUND},
            {m_ktr, VAR_KTR, CELL_BOUND},
            {m_ldh, VAR_LDH, CELL_BOUND},
            {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_BOUND},
            {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_BOUND},
            {m_confinedCore, VAR_CONFINED_CORE, CELL_REQUIRED_INPUT},
            {m_hooked, VAR_WEB_BARS_HOOKED, CELL_INPUT, kHookedOrStraight},
            {m_ldhProvided, VAR_LDH_PROVIDED, CELL_INPUT},
            {m_extensionCover, VAR_HOOK_EXTENSION_COVER, CELL_INPUT},
            {m_sideCover, VAR_HOOK_SIDE_COVER, CELL_INPUT},
            {m_coated, VAR_EPOXY_COATED, CELL_INPUT},
            {m_fy, VAR_FY, CELL_INPUT},
            {m_fc, VAR_FC, CELL_INPUT},
            {m_db, VAR_DB, CELL_INPUT},
            {m_ldProvided, VAR_LD_PROVIDED, CELL_INPUT},
            {m_depthBelow, VAR_CAST_BELOW_DEPTH, CELL_INPUT},
            {m_horizontal, VAR_HORIZONTAL_BARS, CELL_INPUT},
            {m_cover, VAR_COVER, CELL_INPUT},
            {m_clearSpacing, VAR_S_CLEAR, CELL_INPUT},
            {m_spacing, VAR_S, CELL_INPUT},
            {m_endAnchorage, VAR_WEB_BAR_END_ANCHORAGE, CELL_INPUT},
        });
    }

private:
    CGuardedDouble m_ldhUnmodified, m_ldUnmodified, m_ld, m_location, m_threeDb, m_sixDb, m_coating, m_size, m_lambda, m_cb, m_ktr,
        m_ldh, m_reductionAllowed, m_ratio, m_confinedCore, m_hooked, m_ldhProvided, m_extensionCover, m_sideCover, m_coated, m_fy,
        m_fc, m_db, m_ldProvided, m_depthBelow, m_horizontal, m_cover, m_clearSpacing, m_spacing, m_endAnchorage;
    CSubEquation<CSBEHorzWebBarHookMaxEmbedmentEchoEqn_ACI02> m_hookEcho;
    CSubEquation<THookCheck> m_hookCheck;
    CSubEquation<CSBEHorzWebBarMaxEmbedmentEchoEqn_ACI02> m_straightEcho;
    CSubEquation<TStraightLength> m_straightLength;
    CSubEquation<CDevelopmentLengthCheckEqn_ACI02> m_straightCheck;
    CSubEquation<C21_7_6_4eSBEHorzWebBarDevelopmentCheckNoColumnsEqn_ACI02> m_noCore;
    CSubEquation<C12DisableExcessReinforcementReductionEqn_ACI02> m_disable;
};

// 21.7.6.4(e) with the ACI 318-02 hooked and straight lengths.
class C21_7_6_4eSBEHorzWebBarDevelopmentCheckEqn_ACI02 final
    : public CWebBarDevelopmentCheckEqn<CACI02Equation<229>, C12_5HookDevelopmentCalcAndCheckEqn_ACI02,
                                        C12_2_3StraightDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI02> {};
