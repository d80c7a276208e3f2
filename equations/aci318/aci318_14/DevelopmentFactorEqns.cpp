/*
 * Supplies the constants behind the bar-size and coating factors of straight-bar development. Each
 * constructor hands its base class a result cell, a number and the display text; the header
 * combines these small equations into the ones that choose between them.
 */
#include "equations/aci318/aci318_14/DevelopmentFactorEqns.h"

#include "framework/util/Numbers.h"

// A 1.0 in bar gives 3 in here and 6 in below, the limits for its clear cover and clear spacing.
C25_4_2_4ThreedbEqn_ACI14::C25_4_2_4ThreedbEqn_ACI14() : CMultipleOfDbEqn(VAR_THREE_DB, 3.0, "three_db=3*d\xBB" "b = 3*(%s) = %s") {}

C25_4_2_4SixdbEqn_ACI14::C25_4_2_4SixdbEqn_ACI14() : CMultipleOfDbEqn(VAR_SIX_DB, 6.0, "six_db=6*d\xBB" "b = 6*(%s) = %s") {}

C25_4_2_4PsiEUncoatedEqn_ACI14::C25_4_2_4PsiEUncoatedEqn_ACI14()
    : CFixedValueEqn({VAR_PSI_E, 1.0, kPsiEFormula, kUncoatedBarQualifier})
{
}

C25_4_2_4PsiECoatedIsolatedEqn_ACI14::C25_4_2_4PsiECoatedIsolatedEqn_ACI14()
    : CFixedValueEqn({VAR_PSI_E, 1.2, kPsiEFormula, kCoatedIsolatedBarQualifier})
{
}

C25_4_2_4PsiECoatedCrowdedEqn_ACI14::C25_4_2_4PsiECoatedCrowdedEqn_ACI14()
    : CFixedValueEqn({VAR_PSI_E, 1.5, kPsiEFormula, kCoatedCrowdedBarQualifier})
{
}

C25_4_2_4PsiSLargeBarsEqn_ACI14::C25_4_2_4PsiSLargeBarsEqn_ACI14()
    : CFixedValueEqn({VAR_PSI_S, 1.0, kPsiSFormula, kLargeBarsQualifier})
{
}

// This 0.8 is the factor itself, not the 0.8 in diameter that divides the sizes: a 0.75 in bar
// takes 0.8, a 0.875 in bar 1.0.
C25_4_2_4PsiSSmallBarsEqn_ACI14::C25_4_2_4PsiSSmallBarsEqn_ACI14()
    : CFixedValueEqn({VAR_PSI_S, 0.8, kPsiSFormula, kSmallBarsQualifier})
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
