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

C12_2_4GammaLargeBarsEqn_ACI02::C12_2_4GammaLargeBarsEqn_ACI02()
    : CFixedValueEqn({VAR_PSI_S, 1.0, "\xA7g = %s", "(bars are #7 or larger)"})
{
}

C12_2_4GammaSmallBarsEqn_ACI02::C12_2_4GammaSmallBarsEqn_ACI02()
    : CFixedValueEqn({VAR_PSI_S, 0.8, "\xA7g = %s", "(bars are #6 or smaller)"})
{
}

C12_2_4LambdaEqn_ACI02::C12_2_4LambdaEqn_ACI02() : CFixedValueEqn({VAR_LAMBDA, 1.0, "\xA7l = %s", "(normal weight concrete)"}) {}

C12_2_4KtrCalculationEqn_ACI02::C12_2_4KtrCalculationEqn_ACI02()
    : CFixedValueEqn({VAR_KTR, 0.0, "K\xBBt\xBBr = %s", "(no transverse reinforcement)"})
{
}
