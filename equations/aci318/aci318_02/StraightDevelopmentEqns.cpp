/*
 * Gives the two forms of eqn 12-1 their display text. The base class fills the (%s) places in a
 * fixed order, so each string must keep their number and sequence.
 */
#include "equations/aci318/aci318_02/StraightDevelopmentEqns.h"

C12_2_3StraightDevelopmentLengthNormalEqn_ACI02::C12_2_3StraightDevelopmentLengthNormalEqn_ACI02()
    : CStraightDevelopmentNormalFormEqn(
          "l\xBB" "d=({3.\xF7" "40}*{f\xBBy\xF7\xA5" "F'\xBB" "c}*{{\xA7" "a*\xA7" "b*\xA7g*\xA7l}\xF7({c\xBB" "b+K\xBBt\xBBr}\xF7" "d\xBB" "b)})*d\xBB" "b = "
          "[{3.\xF7" "40}*{(%s)\xF7\xA5(%s)}*{{(%s)*(%s)*(%s)*(%s)}\xF7[{(%s)+(%s)}\xF7(%s)]}]*(%s) = %s")
{
}

// Eight places instead of eleven, since 2.5 replaces c, Ktr and the first db.
C12_2_3StraightDevelopmentLengthLimitedEqn_ACI02::C12_2_3StraightDevelopmentLengthLimitedEqn_ACI02()
    : CStraightDevelopmentLimitedFormEqn(
          "l\xBB" "d=({3.\xF7" "40}*{f\xBBy\xF7\xA5" "F'\xBB" "c}*{{\xA7" "a*\xA7" "b*\xA7g*\xA7l}\xF7" "2.5})*d\xBB" "b = "
          "[{3.\xF7" "40}*{(%s)\xF7\xA5(%s)}*{{(%s)*(%s)*(%s)*(%s)}\xF7" "2.5}]*(%s) = %s")
{
}
