#include "equations/aci318/aci318_02/DevelopmentFactorEqns.h"

C12_2_4BetaUncoatedEqn_ACI02::C12_2_4BetaUncoatedEqn_ACI02()
    : CFixedValueEqn({VAR_PSI_E, 1.0, "\xA7" "b = %s", "(bar not epoxy coated)"})
{
}

C12_2_4BetaCoatedIsolatedEqn_ACI02::C12_2_4BetaCoatedIsolatedEqn_ACI02()
    : CFixedValueEqn({VAR_PSI_E, 1.2, "\xA7" "b = %s", "(bar is epoxy coated, cover\xA7\xB3" "3d\xBB" "b, s\xA7\xB3" "6d\xBB" "b)"})
{
}

C12_2_4BetaCoatedCrowdedEqn_ACI02::C12_2_4BetaCoatedCrowdedEqn_ACI02()
    : CFixedValueEqn({VAR_PSI_E, 1.5, "\xA7" "b = %s", "(bar is epoxy coated, cover<3d\xBB" "b or s<6d\xBB" "b)"})
{
}

C12_2_4ThreedbEqn_ACI02::C12_2_4ThreedbEqn_ACI02() : CMultipleOfDbEqn(VAR_THREE_DB, 3.0, "three_db=3*d\xBB" "b = 3*(%s) = %s") {}

C12_2_4SixdbEqn_ACI02::C12_2_4SixdbEqn_ACI02() : CMultipleOfDbEqn(VAR_SIX_DB, 6.0, "six_db=6*d\xBB" "b = 6*(%s) = %s") {}

C12_2_4BetaForStraightBarsEqn_ACI02::C12_2_4BetaForStraightBarsEqn_ACI02()
{
    static constexpr double kUncoatedOrCoated[] = {0.0, 1.0};
    DeclareCells({
        {m_threeDb, VAR_THREE_DB, CELL_BOUND},
        {m_sixDb, VAR_SIX_DB, CELL_BOUND},
        {m_beta, VAR_PSI_E, CELL_BOUND},
        {m_coated, VAR_EPOXY_COATED, CELL_INPUT, kUncoatedOrCoated},
        {m_cover, VAR_COVER, CELL_INPUT},
        {m_db, VAR_DB, CELL_INPUT},
        {m_clearSpacing, VAR_S_CLEAR, CELL_INPUT},
    });
}

double C12_2_4BetaForStraightBarsEqn_ACI02::Compute()
{
    if (m_coated == 0.0)
        CalculateSubEquation(m_uncoated, true);
    else if (m_coated == 1.0)
        CalculateSubEquation(m_coatedEqn, true);
    return 0.0;
}

C12_2_4GammaLargeBarsEqn_ACI02::C12_2_4GammaLargeBarsEqn_ACI02()
    : CFixedValueEqn({VAR_PSI_S, 1.0, "\xA7g = %s", "(bars are #7 or larger)"})
{
}

C12_2_4GammaSmallBarsEqn_ACI02::C12_2_4GammaSmallBarsEqn_ACI02()
    : CFixedValueEqn({VAR_PSI_S, 0.8, "\xA7g = %s", "(bars are #6 or smaller)"})
{
}

C12_2_4GammaEqn_ACI02::C12_2_4GammaEqn_ACI02()
{
    DeclareCells({
        {m_gamma, VAR_PSI_S, CELL_BOUND},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
    });
}

// A diameter that is not a number takes the small bars' factor.
double C12_2_4GammaEqn_ACI02::Compute()
{
    CalculateSubEquation(m_db >= 0.8 ? static_cast<CEquation*>(m_large) : m_small, true);
    return 0.0;
}

C12_2_4LambdaEqn_ACI02::C12_2_4LambdaEqn_ACI02() : CFixedValueEqn({VAR_LAMBDA, 1.0, "\xA7l = %s", "(normal weight concrete)"}) {}

C12_2_4KtrCalculationEqn_ACI02::C12_2_4KtrCalculationEqn_ACI02()
    : CFixedValueEqn({VAR_KTR, 0.0, "K\xBBt\xBBr = %s", "(no transverse reinforcement)"})
{
}
