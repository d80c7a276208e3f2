/*
 * Supplies the fixed multiples of db and the coating and bar size factors for development length,
 * handing a variable, a value and display text to shared base classes. These constructors test no
 * condition: each class stands for one case, and its qualifier only states when that case applies.
 */
#include "equations/aci318/aci14/DevelopmentFactorEqns.h"

#include "framework/util/Numbers.h"

C25_4_2_4ThreedbEqn_ACI14::C25_4_2_4ThreedbEqn_ACI14() : CMultipleOfDbEqn(VAR_THREE_DB, 3.0, "three_db=3*d\xBB" "b = 3*(%s) = %s") {}

C25_4_2_4SixdbEqn_ACI14::C25_4_2_4SixdbEqn_ACI14() : CMultipleOfDbEqn(VAR_SIX_DB, 6.0, "six_db=6*d\xBB" "b = 6*(%s) = %s") {}

C25_4_2_4PsiEUncoatedEqn_ACI14::C25_4_2_4PsiEUncoatedEqn_ACI14()
    : CFixedValueEqn({VAR_PSI_E, 1.0, "\xA7y\xBB" "e = %s", "(bar not epoxy coated)"})
{
}

C25_4_2_4PsiECoatedIsolatedEqn_ACI14::C25_4_2_4PsiECoatedIsolatedEqn_ACI14()
    : CFixedValueEqn({VAR_PSI_E, 1.2, "\xA7y\xBB" "e = %s", "(bar is epoxy coated, cover\xA7\xB3" "3d\xBB" "b, s\xA7\xB3" "6d\xBB" "b)"})
{
}

// Missing either limit is enough for 1.5. With db = 1.0, a cover of 3.5 passes 3db = 3, but a
// spacing of 5 is below 6db = 6, so 1.2 does not apply.
C25_4_2_4PsiECoatedCrowdedEqn_ACI14::C25_4_2_4PsiECoatedCrowdedEqn_ACI14()
    : CFixedValueEqn({VAR_PSI_E, 1.5, "\xA7y\xBB" "e = %s", "(bar is epoxy coated, cover<3d\xBB" "b or s<6d\xBB" "b)"})
{
}

C25_4_2_4PsiSLargeBarsEqn_ACI14::C25_4_2_4PsiSLargeBarsEqn_ACI14()
    : CFixedValueEqn({VAR_PSI_S, 1.0, "\xA7y\xBBs = %s", "(bars are #7 or larger)"})
{
}

C25_4_2_4PsiSSmallBarsEqn_ACI14::C25_4_2_4PsiSSmallBarsEqn_ACI14()
    : CFixedValueEqn({VAR_PSI_S, 0.8, "\xA7y\xBBs = %s", "(bars are #6 or smaller)"})
{
}

CString C25_4_2_4PsiEForStraightBarsEqn_ACI14::GetDeveloperNote() const
{
    return "The logic of the constituent classes should some day be gathered into this class.";
}

CString C25_4_2_4PsiTEqn_ACI14::GetDeveloperNote() const
{
    return "The depth of fresh concrete below the bars is hard to state exactly (the horizontal bars of a wall each have "
           "their own), so -1 stands for: assume more than 12 in (the conservative case), without a further flag.";
}
