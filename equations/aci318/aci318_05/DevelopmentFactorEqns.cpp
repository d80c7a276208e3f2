#include "equations/aci318/aci318_05/DevelopmentFactorEqns.h"

C12_2_4PsiEUncoatedEqn_ACI05::C12_2_4PsiEUncoatedEqn_ACI05()
    : CFixedValueEqn({VAR_PSI_E, 1.0, kPsiEFormula, kUncoatedBarQualifier})
{
}

C12_2_4PsiECoatedIsolatedEqn_ACI05::C12_2_4PsiECoatedIsolatedEqn_ACI05()
    : CFixedValueEqn({VAR_PSI_E, 1.2, kPsiEFormula, kCoatedIsolatedBarQualifier})
{
}

C12_2_4PsiECoatedCrowdedEqn_ACI05::C12_2_4PsiECoatedCrowdedEqn_ACI05()
    : CFixedValueEqn({VAR_PSI_E, 1.5, kPsiEFormula, kCoatedCrowdedBarQualifier})
{
}

C12_2_4PsiSLargeBarsEqn_ACI05::C12_2_4PsiSLargeBarsEqn_ACI05()
    : CFixedValueEqn({VAR_PSI_S, 1.0, kPsiSFormula, kLargeBarsQualifier})
{
}

C12_2_4PsiSSmallBarsEqn_ACI05::C12_2_4PsiSSmallBarsEqn_ACI05()
    : CFixedValueEqn({VAR_PSI_S, 0.8, kPsiSFormula, kSmallBarsQualifier})
{
}
