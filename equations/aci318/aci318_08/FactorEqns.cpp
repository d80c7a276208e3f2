#include "equations/aci318/aci318_08/FactorEqns.h"

C8_6_1LightWeightConcreteLambdaEqn_ACI08::C8_6_1LightWeightConcreteLambdaEqn_ACI08()
    : CFixedValueEqn({VAR_LAMBDA, 1.0, "\xA7l = %s", "(normal weight concrete)"})
{
}

C9_3_2_2aPhiCSpiralEqn_ACI08::C9_3_2_2aPhiCSpiralEqn_ACI08() : CFixedValueEqn({VAR_PHI_CS, 0.75, "\xA7" "f~cs = %s", ""}) {}

C9_3_5PhiPlainConcreteEqn_ACI08::C9_3_5PhiPlainConcreteEqn_ACI08() : CFixedValueEqn({VAR_PHI_U, 0.60, "\xA7" "f~u = %s", ""}) {}
