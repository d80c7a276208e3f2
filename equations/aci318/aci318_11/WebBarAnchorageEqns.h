#pragma once
// The anchorage of horizontal web bars at a special boundary element by ACI 318-11 21.9.6.4(e),
// in three parts: the bar end within 6 in of the wall end, the bars developed in the confined
// core (the ACI 318-08 development length without the excess-reinforcement reduction), and hooks
// or heads unless the boundary's transverse bars develop the web bars' force.

#include "equations/aci318/WebBarAnchorageKinds.h"
#include "equations/aci318/aci318_08/DevelopmentEqns.h"
#include "equations/aci318/aci318_11/ACI11EquationsBase.h"

// The distance from the web bar end to the wall end, at most 6 in.
class C21_9_6_4eSBEHorzWebBarAnchorageCheckFirstPartEqn_ACI11 final : public CWebBarEndDistanceCheckEqn<CACI11Equation<0>> {
public:
    C21_9_6_4eSBEHorzWebBarAnchorageCheckFirstPartEqn_ACI11() : CWebBarEndDistanceCheckEqn("") {}
};

// The web bars develop fy in the confined core: ldh of hooked bars (315 = 1) or ld of straight
// ones against the embedment available there. The development length takes its own road by
// the anchorage flag (307).
class C21_9_6_4eSBEHorzWebBarAnchorageCheckSecondPartEqn_ACI11 final : public CGeneralDevelopmentCells<CACI11Equation<1>> {
public:
    C21_9_6_4eSBEHorzWebBarAnchorageCheckSecondPartEqn_ACI11();
    double Compute() override;

private:
    CGuardedDouble m_hookProvided, m_straightProvided, m_webBarsHooked;
    CSubEquation<C12DevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI08> m_development;
};

// Hooks or heads, unless Ash·fyt/st of the boundary element is at least Av·fy/s of the web bars.
class C21_9_6_4eSBEHorzWebBarAnchorageCheckThirdPartEqn_ACI11 final : public CWebBarHookOrHeadCheckEqn<CACI11Equation<2>> {
public:
    C21_9_6_4eSBEHorzWebBarAnchorageCheckThirdPartEqn_ACI11() : CWebBarHookOrHeadCheckEqn("") {}
};

// The three parts of 21.9.6.4(e), each after its note and with its own verdict.
class C21_9_6_4eSBEHorzWebBarDevelopmentCheckEqn_ACI11 final : public CGeneralDevelopmentCells<CACI11Equation<3>> {
public:
    C21_9_6_4eSBEHorzWebBarDevelopmentCheckEqn_ACI11();
    double Compute() override;

private:
    CGuardedDouble m_endDistanceMax, m_endDistance, m_hookProvided, m_straightProvided, m_webBarsHooked, m_av, m_ash, m_fyt, m_st;
    CSubEquation<C21_9_6_4eSBEHorzWebBarAnchorageCheckFirstPartEqn_ACI11> m_endPart;
    CSubEquation<C21_9_6_4eSBEHorzWebBarAnchorageCheckSecondPartEqn_ACI11> m_developmentPart;
    CSubEquation<C21_9_6_4eSBEHorzWebBarAnchorageCheckThirdPartEqn_ACI11> m_hookPart;
};
