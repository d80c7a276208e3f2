/*
 * Sets up two checks for horizontal wall bars, one of their spacing and one of their area, by
 * handing identifiers, factors and texts to shared bases that do the work. The area check takes
 * the minimum-area equation as a template argument, so the limit it tests against is the one that
 * equation works out.
 */
#pragma once
// The horizontal reinforcement of a wall by CSA A23.3-04: spaced at most 3·t and 500 mm
// (14.1.8.4), at least 0.002·Ag (14.1.8.6).

#include "equations/common/ScaledValueEqn.h"
#include "equations/csa/CSA04EquationsBase.h"
#include "equations/csa/MaxSpacingByThicknessEqn.h"
#include "equations/csa/ProvidedAreaCheckEqn.h"

class C14_1_8_4MaxWallHorzReinfSpacingEqn_CSA04 final : public CMaxSpacingByThicknessEqn<CCSA04Equation<6087>> {
public:
    // The identifiers name the maximum before the provided spacing, but the two labels at the end
    // run provided first, then maximum.
    C14_1_8_4MaxWallHorzReinfSpacingEqn_CSA04()
        : CMaxSpacingByThicknessEqn({VAR_S_MAX, VAR_S_HORZ, VAR_T_ST, 3.0, "3*t = 3*(%s) = %s",
                                     "s\xBBh\xBBo\xBBr\xBBz = ", "s\xBBh\xBBo\xBBr\xBBz\xBB_\xBBm\xBB" "a\xBBx = "})
    {
    }
};

// As,horz,min = 0.002·Ag per length
class C14_1_8_6WallHorzReinfMinAreaPerLengthEqn_CSA04 final : public CScaledValueEqn<CCSA04Equation<6022>> {
public:
    // With Ag of 96 in²/ft, an 8 in wall, the factor gives 0.192 in²/ft.
    C14_1_8_6WallHorzReinfMinAreaPerLengthEqn_CSA04()
        : CScaledValueEqn({VAR_AS_HORZ_MIN_PER_LENGTH, VAR_AG_PER_LENGTH, 0.002,
                           "A\xBBs\xBB_\xBBh\xBBo\xBBr\xBBz\xBB_\xBBm\xBBi\xBBn~p~l=0.002*A\xBBg~p~l = 0.002*(%s) = %s",
                           AREA_PER_LENGTH, BAR_AREA_PER_LENGTH})
    {
    }
};

class C14_1_8_6WallHorzReinfMinAreaCheckPerLengthEqn_CSA04 final
    : public CProvidedAreaCheckEqn<CCSA04Equation<6088>, C14_1_8_6WallHorzReinfMinAreaPerLengthEqn_CSA04> {
public:
    // Ag is listed because the minimum is derived from it.
    C14_1_8_6WallHorzReinfMinAreaCheckPerLengthEqn_CSA04()
        : CProvidedAreaCheckEqn({VAR_AS_HORZ_MIN_PER_LENGTH, VAR_AS_HORZ_PER_LENGTH, VAR_AG_PER_LENGTH,
                                 "A\xBBs\xBB_\xBBh\xBBo\xBBr\xBBz~p~l = ",
                                 "A\xBBs\xBB_\xBBh\xBBo\xBBr\xBBz\xBB_\xBBm\xBBi\xBBn~p~l = "})
    {
    }
};
