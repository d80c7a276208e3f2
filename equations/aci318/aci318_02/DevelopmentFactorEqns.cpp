/*
 * Supplies the constants and bar-diameter multiples from which the factor choosers in the header
 * pick. There is no calculation here: each constructor hands its base a cell, a number and the
 * text to show. Alternatives for one factor name the same cell, so later equations need not know
 * which was chosen.
 */
#include "equations/aci318/aci318_02/DevelopmentFactorEqns.h"

C12_2_4BetaUncoatedEqn_ACI02::C12_2_4BetaUncoatedEqn_ACI02()
    : CFixedValueEqn({VAR_PSI_E, 1.0, "\xA7" "b = %s", kUncoatedBarQualifier})
{
}

C12_2_4BetaCoatedIsolatedEqn_ACI02::C12_2_4BetaCoatedIsolatedEqn_ACI02()
    : CFixedValueEqn({VAR_PSI_E, 1.2, "\xA7" "b = %s", kCoatedIsolatedBarQualifier})
{
}

C12_2_4BetaCoatedCrowdedEqn_ACI02::C12_2_4BetaCoatedCrowdedEqn_ACI02()
    : CFixedValueEqn({VAR_PSI_E, 1.5, "\xA7" "b = %s", kCoatedCrowdedBarQualifier})
{
}

C12_2_4ThreedbEqn_ACI02::C12_2_4ThreedbEqn_ACI02() : CMultipleOfDbEqn(VAR_THREE_DB, 3.0, "three_db=3*d\xBB" "b = 3*(%s) = %s") {}

C12_2_4SixdbEqn_ACI02::C12_2_4SixdbEqn_ACI02() : CMultipleOfDbEqn(VAR_SIX_DB, 6.0, "six_db=6*d\xBB" "b = 6*(%s) = %s") {}

// The literal needs no split after \xA7 here, since g is not a hex digit; before b it would be
// read into the escape.
C12_2_4GammaLargeBarsEqn_ACI02::C12_2_4GammaLargeBarsEqn_ACI02()
    : CFixedValueEqn({VAR_PSI_S, 1.0, "\xA7g = %s", kLargeBarsQualifier})
{
}

C12_2_4GammaSmallBarsEqn_ACI02::C12_2_4GammaSmallBarsEqn_ACI02()
    : CFixedValueEqn({VAR_PSI_S, 0.8, "\xA7g = %s", kSmallBarsQualifier})
{
}

C12_2_4LambdaEqn_ACI02::C12_2_4LambdaEqn_ACI02() : CFixedValueEqn({VAR_LAMBDA, 1.0, "\xA7l = %s", "(normal weight concrete)"}) {}

C12_2_4KtrCalculationEqn_ACI02::C12_2_4KtrCalculationEqn_ACI02()
    : CFixedValueEqn({VAR_KTR, 0.0, "K\xBBt\xBBr = %s", "(no transverse reinforcement)"})
{
}
