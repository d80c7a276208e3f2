#pragma once
// The terms of ACI 318-02 eqn 12-1 that 12.2.4 defines: the location factor α, the coating
// factor β (coated bars judged by cover against 3·db and by clear spacing against 6·db), the
// size factor γ, λ, the spacing-or-cover dimension c and Ktr. Each choice shows the constant
// it chose with the reason.

#include "equations/aci318/DevelopmentKinds.h"
#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "equations/common/FixedValueEqn.h"

// α: 1.3 for horizontal bars with more than 12 in of fresh concrete cast below them (or an
// unstated depth), else 1.0
class C12_2_4AlphaEqn_ACI02 final : public CCastingPositionFactorEqn<CACI02Equation<174>> {
public:
    C12_2_4AlphaEqn_ACI02() : CCastingPositionFactorEqn("\xA7" "a = ") {}
};

// β = 1.0, 1.2 and 1.5
class C12_2_4BetaUncoatedEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<162>> {
public:
    C12_2_4BetaUncoatedEqn_ACI02();
};

class C12_2_4BetaCoatedIsolatedEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<163>> {
public:
    C12_2_4BetaCoatedIsolatedEqn_ACI02();
};

class C12_2_4BetaCoatedCrowdedEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<164>> {
public:
    C12_2_4BetaCoatedCrowdedEqn_ACI02();
};

// 3·db and 6·db
class C12_2_4ThreedbEqn_ACI02 final : public CMultipleOfDbEqn<CACI02Equation<58>> {
public:
    C12_2_4ThreedbEqn_ACI02();
};

class C12_2_4SixdbEqn_ACI02 final : public CMultipleOfDbEqn<CACI02Equation<59>> {
public:
    C12_2_4SixdbEqn_ACI02();
};

// β of a coated bar by its clear cover against 3·db
class C12_2_4BetaCoatedfromCoverEqn_ACI02 final
    : public CCoatedBarJudgementEqn<CACI02Equation<165>, C12_2_4ThreedbEqn_ACI02, C12_2_4BetaCoatedIsolatedEqn_ACI02,
                                    C12_2_4BetaCoatedCrowdedEqn_ACI02> {
public:
    C12_2_4BetaCoatedfromCoverEqn_ACI02() : CCoatedBarJudgementEqn(VAR_THREE_DB, VAR_COVER) {}
};

// β of a coated bar by its clear spacing against 6·db
class C12_2_4BetaCoatedfromSpacingEqn_ACI02 final
    : public CCoatedBarJudgementEqn<CACI02Equation<166>, C12_2_4SixdbEqn_ACI02, C12_2_4BetaCoatedIsolatedEqn_ACI02,
                                    C12_2_4BetaCoatedCrowdedEqn_ACI02> {
public:
    C12_2_4BetaCoatedfromSpacingEqn_ACI02() : CCoatedBarJudgementEqn(VAR_SIX_DB, VAR_S_CLEAR) {}
};

// β of a coated bar: the larger of the two judgements, shown (by cover when they are equal)
class C12_2_4BetaCoatedEqn_ACI02 final
    : public CCoatedBarFactorEqn<CACI02Equation<167>, C12_2_4BetaCoatedfromCoverEqn_ACI02,
                                 C12_2_4BetaCoatedfromSpacingEqn_ACI02> {};

// β of a straight bar by the coating flag: uncoated (0) or coated (1); any other flag is
// outside its list.
class C12_2_4BetaForStraightBarsEqn_ACI02 final
    : public CStraightBarCoatingFactorEqn<CACI02Equation<168>, C12_2_4BetaUncoatedEqn_ACI02, C12_2_4BetaCoatedEqn_ACI02> {};

// γ = 1.0 and 0.8
class C12_2_4GammaLargeBarsEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<170>> {
public:
    C12_2_4GammaLargeBarsEqn_ACI02();
};

class C12_2_4GammaSmallBarsEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<171>> {
public:
    C12_2_4GammaSmallBarsEqn_ACI02();
};

// γ: 1.0 for bars of 0.8 in diameter and more (No. 7 and larger), else 0.8
class C12_2_4GammaEqn_ACI02 final
    : public CBarSizeFactorEqn<CACI02Equation<172>, C12_2_4GammaLargeBarsEqn_ACI02, C12_2_4GammaSmallBarsEqn_ACI02> {};

// λ = 1.0: all concrete is taken as normal weight.
class C12_2_4LambdaEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<175>> {
public:
    C12_2_4LambdaEqn_ACI02();
};

// c: the lesser of half the spacing and the cover to the bar centre
class C12_2_4cCalculationEqn_ACI02 final : public CSpacingOrCoverEqn<CACI02Equation<173>> {};

// Ktr = 0: no transverse reinforcement is counted.
class C12_2_4KtrCalculationEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<176>> {
public:
    C12_2_4KtrCalculationEqn_ACI02();
};
