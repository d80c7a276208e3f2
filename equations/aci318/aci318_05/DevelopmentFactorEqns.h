#pragma once
// The factors of the development lengths of ACI 318-05 12.2.4 and 12.5.2: the location factor
// ψt, the coating factor ψe (of straight bars judged by cover against 3·db and by clear spacing
// against 6·db, and of hooked bars) and the size factor ψs. They are ACI 318-02's α, β and γ
// under their new symbols, published under the same variables.

#include "equations/aci318/DevelopmentKinds.h"
#include "equations/aci318/aci318_02/DevelopmentFactorEqns.h"
#include "equations/aci318/aci318_05/ACI05EquationsBase.h"
#include "equations/common/FixedValueEqn.h"

// ψe = 1.0, 1.2 and 1.5
class C12_2_4PsiEUncoatedEqn_ACI05 final : public CFixedValueEqn<CACI05Equation<1012>> {
public:
    C12_2_4PsiEUncoatedEqn_ACI05();
};

class C12_2_4PsiECoatedIsolatedEqn_ACI05 final : public CFixedValueEqn<CACI05Equation<1013>> {
public:
    C12_2_4PsiECoatedIsolatedEqn_ACI05();
};

class C12_2_4PsiECoatedCrowdedEqn_ACI05 final : public CFixedValueEqn<CACI05Equation<1014>> {
public:
    C12_2_4PsiECoatedCrowdedEqn_ACI05();
};

// ψe of a coated bar by its clear cover against 3·db
class C12_2_4PsiECoatedfromCoverEqn_ACI05 final
    : public CCoatedBarJudgementEqn<CACI05Equation<1015>, C12_2_4ThreedbEqn_ACI02, C12_2_4PsiECoatedIsolatedEqn_ACI05,
                                    C12_2_4PsiECoatedCrowdedEqn_ACI05> {
public:
    C12_2_4PsiECoatedfromCoverEqn_ACI05() : CCoatedBarJudgementEqn(VAR_THREE_DB, VAR_COVER) {}
};

// ψe of a coated bar by its clear spacing against 6·db
class C12_2_4PsiECoatedfromSpacingEqn_ACI05 final
    : public CCoatedBarJudgementEqn<CACI05Equation<1016>, C12_2_4SixdbEqn_ACI02, C12_2_4PsiECoatedIsolatedEqn_ACI05,
                                    C12_2_4PsiECoatedCrowdedEqn_ACI05> {
public:
    C12_2_4PsiECoatedfromSpacingEqn_ACI05() : CCoatedBarJudgementEqn(VAR_SIX_DB, VAR_S_CLEAR) {}
};

// ψe of a coated bar: the larger of the two judgements, shown (by cover when they are equal)
class C12_2_4PsiECoatedEqn_ACI05 final
    : public CCoatedBarFactorEqn<CACI05Equation<1017>, C12_2_4PsiECoatedfromCoverEqn_ACI05,
                                 C12_2_4PsiECoatedfromSpacingEqn_ACI05> {};

// ψe of a straight bar by the coating flag: uncoated (0) or coated (1); any other flag is
// outside its list.
class C12_2_4PsiEForStraightBarsEqn_ACI05 final
    : public CStraightBarCoatingFactorEqn<CACI05Equation<1018>, C12_2_4PsiEUncoatedEqn_ACI05, C12_2_4PsiECoatedEqn_ACI05> {};

// ψe of a hooked bar: 1.0 uncoated, 1.2 epoxy-coated; any other coating flag is outside its list.
class C12_5_2PsiEForHookedBarsEqn_ACI05 final : public CHookedBarCoatingFactorEqn<CACI05Equation<1019>> {
public:
    C12_5_2PsiEForHookedBarsEqn_ACI05() : CHookedBarCoatingFactorEqn("\xA7y\xBB" "e = ") {}
};

// ψs = 1.0 and 0.8
class C12_2_4PsiSLargeBarsEqn_ACI05 final : public CFixedValueEqn<CACI05Equation<1020>> {
public:
    C12_2_4PsiSLargeBarsEqn_ACI05();
};

class C12_2_4PsiSSmallBarsEqn_ACI05 final : public CFixedValueEqn<CACI05Equation<1021>> {
public:
    C12_2_4PsiSSmallBarsEqn_ACI05();
};

// ψs: 1.0 for bars of 0.8 in diameter and more (No. 7 and larger), else 0.8
class C12_2_4PsiSEqn_ACI05 final
    : public CBarSizeFactorEqn<CACI05Equation<1022>, C12_2_4PsiSLargeBarsEqn_ACI05, C12_2_4PsiSSmallBarsEqn_ACI05> {};

// ψt: 1.3 for horizontal bars with more than 12 in of fresh concrete cast below them (or an
// unstated depth), else 1.0
class C12_2_4PsiTEqn_ACI05 final : public CCastingPositionFactorEqn<CACI05Equation<1023>> {
public:
    C12_2_4PsiTEqn_ACI05() : CCastingPositionFactorEqn("\xA7y\xBBt = ") {}
};
