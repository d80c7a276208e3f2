#include "equations/aci318/aci318_05/DevelopmentLengthEqns.h"

C12_2_3StraightDevelopmentLengthNormalEqn_ACI05::C12_2_3StraightDevelopmentLengthNormalEqn_ACI05()
    : CStraightDevelopmentNormalFormEqn(
          "l\xBB" "d=({3.\xF7" "40}*{f\xBBy\xF7\xA5" "F'\xBB" "c}*{{\xA7y\xBBt*\xA7y\xBB" "e*\xA7y\xBBs*\xA7l}\xF7({c\xBB" "b+K\xBBt\xBBr}\xF7" "d\xBB" "b)})*d\xBB" "b = "
          "[{3.\xF7" "40}*{(%s)\xF7\xA5(%s)}*{{(%s)*(%s)*(%s)*(%s)}\xF7[{(%s)+(%s)}\xF7(%s)]}]*(%s) = %s")
{
}

C12_2_3StraightDevelopmentLengthLimitedEqn_ACI05::C12_2_3StraightDevelopmentLengthLimitedEqn_ACI05()
    : CStraightDevelopmentLimitedFormEqn(
          "l\xBB" "d=({3.\xF7" "40}*{f\xBBy\xF7\xA5" "F'\xBB" "c}*{{\xA7y\xBBt*\xA7y\xBB" "e*\xA7y\xBBs*\xA7l}\xF7" "2.5})*d\xBB" "b = "
          "[{3.\xF7" "40}*{(%s)\xF7\xA5(%s)}*{{(%s)*(%s)*(%s)*(%s)}\xF7" "2.5}]*(%s) = %s")
{
}

C12_5_2HookDevelopmentLengthEqnEqn_ACI05::C12_5_2HookDevelopmentLengthEqnEqn_ACI05()
    : CBasicHookDevelopmentLengthEqn("l\xBB" "d\xBBh=0.02*\xA7y\xBB" "e*\xA7l*{f\xBBy\xF7\xA5" "F'\xBB" "c}*d\xBB" "b = 0.02*(%s)*(%s)*{(%s)\xF7\xA5(%s)}*(%s) = %s")
{
}
