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
// length and check.
class C21_7_6_4eSBEHorzWebBarDevelopmentCheckEqn_ACI02 final : public CACI02Equation<229> {
public:
    C21_7_6_4eSBEHorzWebBarDevelopmentCheckEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_ldhUnmodified, m_ldUnmodified, m_ld, m_alpha, m_threeDb, m_sixDb, m_beta, m_gamma, m_lambda, m_cb, m_ktr,
        m_ldh, m_reductionAllowed, m_ratio, m_confinedCore, m_hooked, m_ldhProvided, m_extensionCover, m_sideCover, m_coated, m_fy,
        m_fc, m_db, m_ldProvided, m_depthBelow, m_horizontal, m_cover, m_clearSpacing, m_spacing, m_endAnchorage;
    CSubEquation<CSBEHorzWebBarHookMaxEmbedmentEchoEqn_ACI02> m_hookEcho;
    CSubEquation<C12_5HookDevelopmentCalcAndCheckEqn_ACI02> m_hookCheck;
    CSubEquation<CSBEHorzWebBarMaxEmbedmentEchoEqn_ACI02> m_straightEcho;
    CSubEquation<C12_2_3StraightDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI02> m_straightLength;
    CSubEquation<CDevelopmentLengthCheckEqn_ACI02> m_straightCheck;
    CSubEquation<C21_7_6_4eSBEHorzWebBarDevelopmentCheckNoColumnsEqn_ACI02> m_noCore;
    CSubEquation<C12DisableExcessReinforcementReductionEqn_ACI02> m_disable;
};
