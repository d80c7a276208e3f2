#pragma once
// The anchorage of horizontal web bars at a special boundary element (ACI 318-14 18.10.6.4(h)):
// the bar ends within 6 in of the wall end, and hooks or heads unless the boundary ties develop
// the bars' force.

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/WebBarAnchorageKinds.h"

// The distance from the web bar end to the wall end, at most 6 in.
class C18_10_6_4hSBEHorzWebBarAnchorageCheckFirstPartEqn_ACI14 final : public CWebBarEndDistanceCheckEqn<CACI14Equation<4145>> {
public:
    C18_10_6_4hSBEHorzWebBarAnchorageCheckFirstPartEqn_ACI14() : CWebBarEndDistanceCheckEqn("...") {}
};

// Hooks or heads, unless Ash·fyt/st of the boundary element is at least Av·fy/s of the web bars.
class C18_10_6_4hSBEHorzWebBarAnchorageCheckThirdPartEqn_ACI14 final : public CWebBarHookOrHeadCheckEqn<CACI14Equation<4147>> {
public:
    C18_10_6_4hSBEHorzWebBarAnchorageCheckThirdPartEqn_ACI14() : CWebBarHookOrHeadCheckEqn("...") {}
};
