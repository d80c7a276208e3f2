#pragma once
// The development length of a straight bar in tension by CSA A23.3-94 12.2.2,
// ld = 1.15·k1·k2·k3·k4/(dcs + Ktr)·(fy/√f'c)·Ab with dcs + Ktr at most 2.5·db, reduced by Mf/Mr
// where 12.2.5 allows and at least 300 mm; fy and f'c in MPa, lengths in inches.

#include "equations/csa/DevelopmentFactorEqns.h"
#include "framework/equations/SubEquation.h"

class C12_2_2StraightDevelopmentLengthLimitedEqn_CSA94 final
    : public CStraightDevelopmentLimitedEqn_CSA<CCSA94Equation<5033>> {};

class C12_2_2StraightDevelopmentLengthNormalEqn_CSA94 final
    : public CStraightDevelopmentNormalEqn_CSA<CCSA94Equation<5034>> {};

// The inputs of the straight development length, which the classes that work it as a
// sub-equation fetch for it; with the moments of a section (24, 20) or per length (36, 35).
template <int Id>
class CStraightDevelopmentInputsEqn_CSA94 : public CCSA94Equation<Id> {
protected:
    CStraightDevelopmentInputsEqn_CSA94(int mfId, int mrId);

    CGuardedDouble m_db, m_mf, m_mr, m_reduction, m_castBelow, m_horizontal, m_cover, m_clearSpacing, m_epoxy, m_hooked,
        m_spacing, m_fyMPa, m_fcMPa, m_ab;
};

// ld of 12.2.2 in full: the factors, the form, the reduction of 12.2.5 and the 300 mm minimum;
// published, its own value 0.0.
template <int Id>
class CStraightDevelopmentLengthEqn_CSA94 : public CStraightDevelopmentInputsEqn_CSA94<Id> {
public:
    double Compute() override;

protected:
    struct TMoments {
        int mfId;
        int mrId;
        const char* ratioFormula; // Mf, Mr, Mf/Mr
        CConcDesnVarDefsQuantities::ERole role;
    };
    explicit CStraightDevelopmentLengthEqn_CSA94(const TMoments& moments);

private:
    const TMoments m_moments;
    CGuardedDouble m_ld, m_k1, m_k2, m_k3, m_k4, m_dcs, m_ktr;
    CSubEquation<C12_2_4k1Eqn_CSA94> m_k1Eqn;
    CSubEquation<C12_2_4k2Eqn_CSA94> m_k2Eqn;
    CSubEquation<C12_2_4k3Eqn_CSA94> m_k3Eqn;
    CSubEquation<C12_2_4k4Eqn_CSA94> m_k4Eqn;
    CSubEquation<C12_0dcsCalculationEqn_CSA94> m_dcsEqn;
    CSubEquation<C12_2_2KtrCalculationEqn_CSA94> m_ktrEqn;
    CSubEquation<C12_2_2StraightDevelopmentLengthLimitedEqn_CSA94> m_limited;
    CSubEquation<C12_2_2StraightDevelopmentLengthNormalEqn_CSA94> m_normal;
};

class C12_2_2StraightDevelopmentLengthEqn_CSA94 final : public CStraightDevelopmentLengthEqn_CSA94<5093> {
public:
    C12_2_2StraightDevelopmentLengthEqn_CSA94();
};

class C12_2_2StraightDevelopmentLengthPerLengthEqn_CSA94 final : public CStraightDevelopmentLengthEqn_CSA94<5094> {
public:
    C12_2_2StraightDevelopmentLengthPerLengthEqn_CSA94();
};
