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

C25_4_2_4PsiEForStraightBarsEqn_ACI14::C25_4_2_4PsiEForStraightBarsEqn_ACI14()
{
    static constexpr double kUncoatedOrCoated[] = {0.0, 1.0};
    DeclareCells({
        {m_psiE, VAR_PSI_E, CELL_BOUND | CELL_PUBLISHED},
        {m_threeDb, VAR_THREE_DB, CELL_BOUND},
        {m_sixDb, VAR_SIX_DB, CELL_BOUND},
        {m_db, VAR_DB, CELL_INPUT},
        {m_coated, VAR_EPOXY_COATED, CELL_INPUT, kUncoatedOrCoated},
        {m_cover, VAR_COVER, CELL_INPUT},
        {m_clearSpacing, VAR_S_CLEAR, CELL_INPUT},
    });
}

CString C25_4_2_4PsiEForStraightBarsEqn_ACI14::GetDeveloperNote() const
{
    return "The logic of the constituent classes should some day be gathered into this class.";
}

double C25_4_2_4PsiEForStraightBarsEqn_ACI14::Compute()
{
    if (m_coated == 0.0)
        CalculateSubEquation(m_uncoated, true);
    else if (m_coated == 1.0)
        CalculateSubEquation(m_coatedEqn, true);
    return 0.0;
}

C25_4_2_4PsiSEqn_ACI14::C25_4_2_4PsiSEqn_ACI14()
{
    DeclareCells({
        {m_psiS, VAR_PSI_S, CELL_BOUND | CELL_PUBLISHED},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
    });
}

// A diameter that is not a number takes the small bars' factor.
double C25_4_2_4PsiSEqn_ACI14::Compute()
{
    ShowChosen(m_db >= 0.8 ? static_cast<CEquation*>(m_large) : m_small, m_psiS);
    return 0.0;
}

CString C25_4_2_4PsiTEqn_ACI14::GetDeveloperNote() const
{
    return "The depth of fresh concrete below the bars is hard to state exactly (the horizontal bars of a wall each have "
           "their own), so -1 stands for: assume more than 12 in (the conservative case), without a further flag.";
}
