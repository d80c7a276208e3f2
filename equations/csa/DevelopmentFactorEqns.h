#pragma once
// The terms of the development length of CSA A23.3-94 12.2.2: dcs of 12.0, Ktr (no transverse
// reinforcement), the factors k1 to k4 of 12.2.4, and 3·db and 6·db.

#include "equations/common/FixedValueEqn.h"
#include "equations/common/ScaledValueEqn.h"
#include "equations/csa/CSA94EquationsBase.h"
#include "equations/csa/DevelopmentFactorKinds.h"

// dcs: the lesser of 2/3 of the spacing and the distance from the surface to the bar's centre
class C12_0dcsCalculationEqn_CSA94 final : public CCSA94Equation<5091> {
public:
    C12_0dcsCalculationEqn_CSA94();
    double Compute() override;

private:
    CGuardedDouble m_dcs, m_spacing, m_cover, m_db;
};

// Ktr = 0
class C12_2_2KtrCalculationEqn_CSA94 final : public CFixedValueEqn<CCSA94Equation<5092>> {
public:
    C12_2_2KtrCalculationEqn_CSA94()
        : CFixedValueEqn({VAR_KTR, 0.0, "K\xBBt\xBBr = %s", "(no transverse reinforcement)"})
    {
    }
};

class C12_2_4k1Eqn_CSA94 final : public CBarLocationFactorEqn_CSA<CCSA94Equation<5095>> {};

class C12_2_4k2Eqn_CSA94 final : public CCoatingFactorEqn_CSA<CCSA94Equation<5096>> {
public:
    C12_2_4k2Eqn_CSA94()
        : CCoatingFactorEqn_CSA({"(bar is epoxy-coated, cover<3d\xBB" "b or s<6d\xBB" "b)",
                                 "(bar is epoxy-coated, cover\xA7\xB3" "3d\xBB" "b, s\xA7\xB3" "6d\xBB" "b)"})
    {
    }
};

// k3 = 1.0, normal weight concrete
class C12_2_4k3Eqn_CSA94 final : public CFixedValueEqn<CCSA94Equation<5097>> {
public:
    C12_2_4k3Eqn_CSA94() : CFixedValueEqn({VAR_LAMBDA, 1.0, "k\xBB" "3 = %s", "(normal weight concrete)"}) {}
};

class C12_2_4k4Eqn_CSA94 final : public CBarSizeFactorEqn_CSA<CCSA94Equation<5098>> {};

class C12_2_4SixdbEqn_CSA94 final : public CScaledValueEqn<CCSA94Equation<5035>> {
public:
    C12_2_4SixdbEqn_CSA94()
        : CScaledValueEqn({VAR_SIX_DB, VAR_DB, 6.0, "six_db=6*d\xBB" "b = 6*(%s) = %s", BAR_DIAMETER, BAR_DIAMETER})
    {
    }
};

class C12_2_4ThreedbEqn_CSA94 final : public CScaledValueEqn<CCSA94Equation<5036>> {
public:
    C12_2_4ThreedbEqn_CSA94()
        : CScaledValueEqn({VAR_THREE_DB, VAR_DB, 3.0, "three_db=3*d\xBB" "b = 3*(%s) = %s", BAR_DIAMETER, BAR_DIAMETER})
    {
    }
};
