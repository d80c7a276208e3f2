/*
 * Sets up the punching shear equations: their cells, their formula texts and the αs constants by
 * column location. The arithmetic is in the header, where one Compute multiplies the Coefficient
 * of each strength by √f'c·bo·d. The constants and expression (b) share VAR_ALPHA_S. Each formula
 * text needs its values in the order of its %s marks.
 */
#include "equations/aci318/aci318_02/TwoWayShearEqns.h"

// A βc of 2 gives 4/2 + 2 = 4, the coefficient of (c), so a larger ratio makes (a) the smaller of
// the two.
C11_12_2_1aPunchingShearCapacityEqn1Eqn_ACI02::C11_12_2_1aPunchingShearCapacityEqn1Eqn_ACI02()
    : CPunchingStrengthByColumnRatioEqn("V\xBB" "c=(2+{4\xF7\xA7" "b\xBB" "c})*\xA5" "F'\xBB" "c*b\xBBo*d = [2+{4\xF7(%s)}]*\xA5(%s)*(%s)*(%s) = %s")
{
}

C11_12_2_1bPunchingShearCapacityEqn2Eqn_ACI02::C11_12_2_1bPunchingShearCapacityEqn2Eqn_ACI02() : CPunchingStrengthEqn("(b)")
{
    DeclareStrengthCells({m_alphaS, VAR_ALPHA_S, CELL_REQUIRED_INPUT});
}

CString C11_12_2_1bPunchingShearCapacityEqn2Eqn_ACI02::GetFormulaText() const
{
    // bo and d are each passed twice, first for the coefficient and then for the product bo·d.
    return FillFormula("V\xBB" "c=({{\xA7" "a\xBBs*d}\xF7" "b\xBBo}+2)*\xA5" "F'\xBB" "c*b\xBBo*d = [{{(%s)*(%s)}\xF7(%s)}+2]*\xA5(%s)*(%s)*(%s) = %s",
                       {F4(m_alphaS), Q(m_d, DEPTH), Q(m_bo, SECTION_WIDTH), Q(m_fc, STRESS), Q(m_bo, SECTION_WIDTH), Q(m_d, DEPTH),
                        Q(m_vc, SHEAR_FORCE)});
}

C11_12_2_1cPunchingShearCapacityEqn3Eqn_ACI02::C11_12_2_1cPunchingShearCapacityEqn3Eqn_ACI02() : CPunchingStrengthEqn("(c)")
{
    // This expression has no input of its own, so it bypasses DeclareStrengthCells, which takes
    // one.
    DeclareCells({{m_vc, VAR_VC, CELL_PUBLISHED}});
    DeclareSectionCells();
}

CString C11_12_2_1cPunchingShearCapacityEqn3Eqn_ACI02::GetFormulaText() const
{
    return FillFormula("V\xBB" "c=4*\xA5" "F'\xBB" "c*b\xBBo*d = 4*\xA5(%s)*(%s)*(%s) = %s",
                       {Q(m_fc, STRESS), Q(m_bo, SECTION_WIDTH), Q(m_d, DEPTH), Q(m_vc, SHEAR_FORCE)});
}

// With αs = 40, αs·d/bo + 2 drops below the 4 of (c) once bo exceeds 20·d; 30 and 20 move that
// point to 15·d and 10·d.
C11_12_2_1bPunchingInteriorColumnLocationValueEqn_ACI02::C11_12_2_1bPunchingInteriorColumnLocationValueEqn_ACI02()
    : CFixedValueEqn({VAR_ALPHA_S, 40.0, "\xA7" "a\xBBs = %s", "(interior column)"})
{
}

C11_12_2_1bPunchingEdgeColumnLocationValueEqn_ACI02::C11_12_2_1bPunchingEdgeColumnLocationValueEqn_ACI02()
    : CFixedValueEqn({VAR_ALPHA_S, 30.0, "\xA7" "a\xBBs = %s", "(edge column)"})
{
}

C11_12_2_1bPunchingCornerColumnLocationValueEqn_ACI02::C11_12_2_1bPunchingCornerColumnLocationValueEqn_ACI02()
    : CFixedValueEqn({VAR_ALPHA_S, 20.0, "\xA7" "a\xBBs = %s", "(corner column)"})
{
}

C11_12_6_2aShearStressCapacityEqn_ACI02::C11_12_6_2aShearStressCapacityEqn_ACI02()
{
    DeclareCells({
        {m_phiVn, VAR_PHI_VN_STRESS, CELL_PUBLISHED},
        {m_phiVnForce, VAR_PHI_VN, CELL_REQUIRED_INPUT},
        {m_bo, VAR_BO, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
    });
}

CString C11_12_6_2aShearStressCapacityEqn_ACI02::GetFormulaText() const
{
    // The force is divided by an area, so the result is formatted as a stress: 100000/(200·10) =
    // 50.
    return FillFormula("\xA7" "fv\xBBn=\xA7" "fV\xBBn/(b\xBBo*d) = (%s)/[(%s)*(%s)] = %s",
                       {Q(m_phiVnForce, SHEAR_FORCE), Q(m_bo, SECTION_WIDTH), Q(m_d, DEPTH), Q(m_phiVn, SHEAR_STRESS)});
}
