/*
 * Sets up the minimum area of horizontal wall steel, the check of the provided area against it and
 * the check of the bar spacing, each by passing ids, factors and texts to a shared template. The
 * minimum area and its check name the same result id, so a change of that id has to be made in
 * both.
 */
#pragma once
// The horizontal reinforcement of a wall by CSA A23.3-94: at least 0.002·Ag (14.3.3), spaced at
// most 3·t and 500 mm (14.3.5).

#include "equations/common/ScaledValueEqn.h"
#include "equations/csa/CSA94EquationsBase.h"
#include "equations/csa/MaxSpacingByThicknessEqn.h"
#include "equations/csa/ProvidedAreaCheckEqn.h"

// As,horz,min = 0.002·Ag per length
class C14_3_3WallHorzReinfMinAreaPerLengthEqn_CSA94 final : public CScaledValueEqn<CCSA94Equation<5054>> {
public:
    // With Ag of 8 in² per inch of wall the minimum is 0.002·8 = 0.016 in² per inch.
    C14_3_3WallHorzReinfMinAreaPerLengthEqn_CSA94()
        : CScaledValueEqn({VAR_AS_HORZ_MIN_PER_LENGTH, VAR_AG_PER_LENGTH, 0.002,
                           "A\xBBs\xBB_\xBBh\xBBo\xBBr\xBBz\xBB_\xBBm\xBBi\xBBn~p~l=0.002*A\xBBg~p~l = 0.002*(%s) = %s",
                           AREA_PER_LENGTH, BAR_AREA_PER_LENGTH})
    {
    }
};

class C14_3_3WallHorzReinfMinAreaCheckEqn_CSA94 final
    : public CProvidedAreaCheckEqn<CCSA94Equation<5121>, C14_3_3WallHorzReinfMinAreaPerLengthEqn_CSA94> {
public:
    C14_3_3WallHorzReinfMinAreaCheckEqn_CSA94()
        : CProvidedAreaCheckEqn({VAR_AS_HORZ_MIN_PER_LENGTH, VAR_AS_HORZ_PER_LENGTH, VAR_AG_PER_LENGTH,
                                 "A\xBBs\xBB_\xBBh\xBBo\xBBr\xBBz~p~l = ",
                                 "A\xBBs\xBB_\xBBh\xBBo\xBBr\xBBz\xBB_\xBBm\xBBi\xBBn~p~l = "})
    {
    }
};

class C14_3_5MaxWallHorzReinfSpacingEqn_CSA94 final : public CMaxSpacingByThicknessEqn<CCSA94Equation<5122>> {
public:
    // The factor 3.0 and the 3 in the text must change together. A 6 in wall gives 3·t = 18 in,
    // less than 500 mm (19.69 in); from about 6.56 in of thickness 500 mm is the smaller.
    C14_3_5MaxWallHorzReinfSpacingEqn_CSA94()
        : CMaxSpacingByThicknessEqn({VAR_S_MAX, VAR_S_HORZ, VAR_T_ST, 3.0, "3*t = 3*(%s) = %s",
                                     "s\xBBh\xBBo\xBBr\xBBz = ", "s\xBBh\xBBo\xBBr\xBBz\xBB_\xBBm\xBB" "a\xBBx = "})
    {
    }
};
