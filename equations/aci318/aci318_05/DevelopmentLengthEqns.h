#pragma once
// The development of bars in tension of ACI 318-05 12.2 and 12.5: eqn 12-1 and the hooked length
// of 12.5.2 with the factors ψt, ψe and ψs, the straight and hooked development lengths over
// them (with and without the excess-reinforcement reduction), the straight-or-hooked choice, the
// checks of the embedment provided and the check of a class B lap (12.15.2). The computations
// are ACI 318-02's, over the edition's own factors; the modifiers, λ, c, Ktr, the check of a
// hook and the class B length are ACI 318-02's classes.

#include "equations/aci318/aci318_02/CutoffAndLapSpliceEqns.h"
#include "equations/aci318/aci318_02/GeneralDevelopmentEqns.h"
#include "equations/aci318/aci318_05/ACI05EquationsBase.h"
#include "equations/aci318/aci318_05/DevelopmentFactorEqns.h"

// ld = (3/40)·(fy/√f'c)·(ψt·ψe·ψs·λ/((c + Ktr)/db))·db
class C12_2_3StraightDevelopmentLengthNormalEqn_ACI05 final : public CStraightDevelopmentNormalFormEqn<CACI05Equation<1003>> {
public:
    C12_2_3StraightDevelopmentLengthNormalEqn_ACI05();
};

// ld = (3/40)·(fy/√f'c)·(ψt·ψe·ψs·λ/2.5)·db
class C12_2_3StraightDevelopmentLengthLimitedEqn_ACI05 final : public CStraightDevelopmentLimitedFormEqn<CACI05Equation<1004>> {
public:
    C12_2_3StraightDevelopmentLengthLimitedEqn_ACI05();
};

// ldh = 0.02·ψe·λ·fy/√f'c·db (12.5.2)
class C12_5_2HookDevelopmentLengthEqnEqn_ACI05 final : public CBasicHookDevelopmentLengthEqn<CACI05Equation<1005>> {
public:
    C12_5_2HookDevelopmentLengthEqnEqn_ACI05();
};

// The classes of the ACI 318-05 straight development length.
struct TACI05StraightDevelopmentParts {
    using TLocation = C12_2_4PsiTEqn_ACI05;
    using TCoating = C12_2_4PsiEForStraightBarsEqn_ACI05;
    using TSize = C12_2_4PsiSEqn_ACI05;
    using TLambda = C12_2_4LambdaEqn_ACI02;
    using TNormal = C12_2_3StraightDevelopmentLengthNormalEqn_ACI05;
    using TLimited = C12_2_3StraightDevelopmentLengthLimitedEqn_ACI05;
};

// The straight development length: ψt, ψe, ψs, λ, c and Ktr, the form of eqn 12-1 chosen by
// (c + Ktr)/db against 2.5, then the modifiers; publishes ld before and after them.
class C12_2_3StraightDevelopmentLengthEqn_ACI05 final
    : public CStraightDevelopmentLengthEqn<CACI05Equation<1024>, TACI05StraightDevelopmentParts> {};

// The straight development length without the reduction of 12.2.5; leaves the switch and the
// ratio 0.0 in its caller.
class C12_2_3StraightDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI05 final
    : public CStraightDevelopmentWithoutReductionEqn<CACI05Equation<1025>, C12_2_3StraightDevelopmentLengthEqn_ACI05> {};

// The classes of the ACI 318-05 hooked development length.
struct TACI05HookDevelopmentParts {
    using TCoating = C12_5_2PsiEForHookedBarsEqn_ACI05;
    using TLambda = C12_2_4LambdaEqn_ACI02;
    using TEquation = C12_5_2HookDevelopmentLengthEqnEqn_ACI05;
};

// The hooked development length: ψe, λ, the basic length of 12.5.2, then the modifiers;
// publishes ldh before them (the modifiers publish it after them).
class C12_5_2HookDevelopmentLengthEqn_ACI05 final
    : public CHookDevelopmentLengthEqn<CACI05Equation<1027>, TACI05HookDevelopmentParts> {};

// The hooked development length without the reduction of 12.5.3(d)
class C12_5HookDevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI05 final
    : public CHookDevelopmentWithoutReductionEqn<CACI05Equation<1028>, C12_5_2HookDevelopmentLengthEqn_ACI05> {};

// The hooked development length, then its check.
class C12_5HookDevelopmentCalcAndCheckEqn_ACI05 final
    : public CHookDevelopmentCalcAndCheckEqn<CACI05Equation<1026>, C12_5_2HookDevelopmentLengthEqn_ACI05> {};

// The straight development length, then the embedment provided against it.
class CStraightDevelopmentCalcAndCheckEqn_ACI05 final
    : public CStraightDevelopmentCalcAndCheckEqn<CACI05Equation<1029>, C12_2_3StraightDevelopmentLengthEqn_ACI05> {};

// ld of a straight bar (12.2) or ldh of a hooked one (12.5), published as ld.
class C12DevelopmentLengthEqn_ACI05 final
    : public CDevelopmentLengthEqn<CACI05Equation<1009>, C12_2_3StraightDevelopmentLengthEqn_ACI05,
                                   C12_5_2HookDevelopmentLengthEqn_ACI05> {};

// ld of a straight or hooked bar without the excess-reinforcement reduction; leaves the switch
// and the ratio 0.0 in its caller.
class C12DevelopmentLengthWithoutExcessReinforcementReductionEqn_ACI05 final
    : public CDevelopmentLengthWithoutReductionEqn<CACI05Equation<1010>, C12DevelopmentLengthEqn_ACI05> {};

// The development of a straight or hooked bar and the check of its embedment; the verdict is
// the line of the check it shows.
class C12GeneralDevelopmentCheckEqn_ACI05 final
    : public CGeneralDevelopmentCheckEqn<CACI05Equation<1011>, CStraightDevelopmentCalcAndCheckEqn_ACI05,
                                         C12_5HookDevelopmentCalcAndCheckEqn_ACI05> {};

// The lap provided against 1.3·ld of the straight development length without the
// excess-reinforcement reduction (12.15.2, class B).
class C12_15_2TensionLapSpliceLengthCheckEqn_ACI05 final
    : public CTensionLapSpliceCheckEqn<CACI05Equation<1030>, C12_2_3StraightDevelopmentLengthEqn_ACI05> {};
