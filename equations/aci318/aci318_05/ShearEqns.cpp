#include "equations/aci318/aci318_05/ShearEqns.h"

C2_1RhoTDefinitionEqn_ACI05::C2_1RhoTDefinitionEqn_ACI05()
    : CQuotientEqn({VAR_RHO_T, VAR_AS_TRANS, VAR_AG_TRANS,
                    "\xA7r\xBBt={A\xBBs\xBB_\xBBt\xBBr\xBB" "a\xBBn\xBBs\xF7" "A\xBBg\xBB_\xBBt\xBBr\xBB" "a\xBBn\xBBs} = {(%s)\xF7(%s)} = %s",
                    BAR_AREA, AREA, kBareNumber})
{
}

C11_5_7_2SteelShearCapacityEqn_ACI05::C11_5_7_2SteelShearCapacityEqn_ACI05()
    : CSteelShearStrengthEqn({VAR_FYT, "\xA7" "fV\xBBs=\xA7" "f~v*{{A\xBBv*f\xBBy\xBBt*d}\xF7s} = (%s)*{{(%s)*(%s)*(%s)}\xF7(%s)} = %s"})
{
}

C11_12_2_1aPunchingShearCapacityEqn1Eqn_ACI05::C11_12_2_1aPunchingShearCapacityEqn1Eqn_ACI05()
    : CPunchingStrengthByColumnRatioEqn("V\xBB" "c=(2+{4\xF7\xA7" "b})*\xA5" "F'\xBB" "c*b\xBBo*d = [2+{4\xF7(%s)}]*\xA5(%s)*(%s)*(%s) = %s")
{
}
