#pragma once
// The modification factors of the straight-bar development length (ACI 318-14 25.4.2.4): the
// casting position ψt, the coating ψe with its judgement of coated bars by cover and by
// spacing, the bar size ψs, and the 3·db and 6·db they are judged against.

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/DevelopmentKinds.h"
#include "equations/common/FixedValueEqn.h"

// 3·db and 6·db
class C25_4_2_4ThreedbEqn_ACI14 final : public CMultipleOfDbEqn<CACI14Equation<4066>> {
public:
    C25_4_2_4ThreedbEqn_ACI14();
};

class C25_4_2_4SixdbEqn_ACI14 final : public CMultipleOfDbEqn<CACI14Equation<4067>> {
public:
    C25_4_2_4SixdbEqn_ACI14();
};

// ψe = 1.0, 1.2, 1.5 and ψs = 1.0, 0.8
class C25_4_2_4PsiEUncoatedEqn_ACI14 final : public CFixedValueEqn<CACI14Equation<4192>> {
public:
    C25_4_2_4PsiEUncoatedEqn_ACI14();
};

class C25_4_2_4PsiECoatedIsolatedEqn_ACI14 final : public CFixedValueEqn<CACI14Equation<4193>> {
public:
    C25_4_2_4PsiECoatedIsolatedEqn_ACI14();
};

class C25_4_2_4PsiECoatedCrowdedEqn_ACI14 final : public CFixedValueEqn<CACI14Equation<4194>> {
public:
    C25_4_2_4PsiECoatedCrowdedEqn_ACI14();
};

class C25_4_2_4PsiSLargeBarsEqn_ACI14 final : public CFixedValueEqn<CACI14Equation<4199>> {
public:
    C25_4_2_4PsiSLargeBarsEqn_ACI14();
};

class C25_4_2_4PsiSSmallBarsEqn_ACI14 final : public CFixedValueEqn<CACI14Equation<4200>> {
public:
    C25_4_2_4PsiSSmallBarsEqn_ACI14();
};

// ψe of a coated bar by its clear cover against 3·db
class C25_4_2_4PsiECoatedfromCoverEqn_ACI14 final
    : public CCoatedBarJudgementEqn<CACI14Equation<4195>, C25_4_2_4ThreedbEqn_ACI14, C25_4_2_4PsiECoatedIsolatedEqn_ACI14,
                                    C25_4_2_4PsiECoatedCrowdedEqn_ACI14> {
public:
    C25_4_2_4PsiECoatedfromCoverEqn_ACI14() : CCoatedBarJudgementEqn(VAR_THREE_DB, VAR_COVER) {}
};

// ψe of a coated bar by its clear spacing against 6·db
class C25_4_2_4PsiECoatedfromSpacingEqn_ACI14 final
    : public CCoatedBarJudgementEqn<CACI14Equation<4196>, C25_4_2_4SixdbEqn_ACI14, C25_4_2_4PsiECoatedIsolatedEqn_ACI14,
                                    C25_4_2_4PsiECoatedCrowdedEqn_ACI14> {
public:
    C25_4_2_4PsiECoatedfromSpacingEqn_ACI14() : CCoatedBarJudgementEqn(VAR_SIX_DB, VAR_S_CLEAR) {}
};

// ψe of a coated bar: the larger of the two judgements, shown (by cover when they are equal).
class C25_4_2_4PsiECoatedEqn_ACI14 final
    : public CCoatedBarFactorEqn<CACI14Equation<4197>, C25_4_2_4PsiECoatedfromCoverEqn_ACI14,
                                 C25_4_2_4PsiECoatedfromSpacingEqn_ACI14> {};

// ψe of a straight bar by the coating flag: 1.0 uncoated (0), the coated judgement (1); any
// other flag is outside its list.
class C25_4_2_4PsiEForStraightBarsEqn_ACI14 final
    : public CStraightBarCoatingFactorEqn<CACI14Equation<4198>, C25_4_2_4PsiEUncoatedEqn_ACI14, C25_4_2_4PsiECoatedEqn_ACI14> {
public:
    CString GetDeveloperNote() const override;
};

// ψs: 1.0 for bars of 0.8 in diameter and more (No. 7 and larger), else 0.8.
class C25_4_2_4PsiSEqn_ACI14 final
    : public CBarSizeFactorEqn<CACI14Equation<4201>, C25_4_2_4PsiSLargeBarsEqn_ACI14, C25_4_2_4PsiSSmallBarsEqn_ACI14> {};

// ψt: 1.0 for bars that are not horizontal or have at most 12 in of fresh concrete cast below
// them, else 1.3; a depth of −1 means it cannot be assumed (1.3).
class C25_4_2_4PsiTEqn_ACI14 final : public CCastingPositionFactorEqn<CACI14Equation<4202>> {
public:
    C25_4_2_4PsiTEqn_ACI14() : CCastingPositionFactorEqn("\xA7y\xBBt = ") {}
    CString GetDeveloperNote() const override;
};
