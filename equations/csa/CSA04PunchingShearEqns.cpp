/*
 * Sets the coefficients and formula texts of three two-way shear stress resistances and reduces
 * the least of them for deep sections. The controlling sub-equation fills the shared MPa cell, the
 * modifier fills the size factor from d in mm, and the last Compute multiplies the two and
 * converts to psi, so the controlling value has to come first.
 */
#include "equations/csa/CSA04PunchingShearEqns.h"

// The literals are split after escapes such as \xBB because a hex escape takes in all hex digits
// that follow, so an attached b, c or f would change the character. At βc = 2 the bracket gives
// 2·0.19 = 0.38, equal to (c); βc = 4 gives 0.285 and falls below it.
C13_3_4_1aPunchingShearCapacityEqn1Eqn_CSA04::C13_3_4_1aPunchingShearCapacityEqn1Eqn_CSA04()
    : CPunchingShearResistanceEqn_CSA({EForm::COLUMN_SHAPE, 0.19, "(a)",
                                       "v\xBB" "c~M~P~a=(1+{2\xF7\xA7" "b\xBB" "c})*0.19*\xA7l*\xA7" "f\xBB" "c*\xA5"
                                       "f'\xBB" "c~M~P~a = [1+{2\xF7(%s)}]*0.19*(%s)*(%s)*\xA5(%s) = %s"})
{
}

// A long perimeter lets this one govern: αs = 4, d = 10 and bo = 240 give 0.167 + 0.19 = 0.357,
// under the 0.38 of (c).
C13_3_4_1bPunchingShearCapacityEqn2Eqn_CSA04::C13_3_4_1bPunchingShearCapacityEqn2Eqn_CSA04()
    : CPunchingShearResistanceEqn_CSA({EForm::PERIMETER, 0.19, "(b)",
                                       "v\xBB" "c~M~P~a=({{\xA7" "a\xBBs*d}\xF7" "b\xBBo}+0.19)*\xA7l*\xA7" "f\xBB" "c*\xA5"
                                       "f'\xBB" "c~M~P~a = [{{(%s)*(%s)}\xF7(%s)}+0.19]*(%s)*(%s)*\xA5(%s) = %s"})
{
}

C13_3_4_1cPunchingShearCapacityEqn3Eqn_CSA04::C13_3_4_1cPunchingShearCapacityEqn3Eqn_CSA04()
    : CPunchingShearResistanceEqn_CSA({EForm::PLAIN, 0.38, "(c)",
                                       "v\xBB" "c~M~P~a=0.38*\xA7l*\xA7" "f\xBB" "c*\xA5" "f'\xBB" "c~M~P~a = "
                                       "0.38*(%s)*(%s)*\xA5(%s) = %s"})
{
}

C13_3_4_3PunchingShearCapacityModifierEqn_CSA04::C13_3_4_3PunchingShearCapacityModifierEqn_CSA04()
{
    DeclareCells({
        {m_factor, VAR_PUNCHING_SIZE_FACTOR, CELL_PUBLISHED},
        {m_dMM, VAR_D_MM, CELL_REQUIRED_INPUT},
    });
}

CString C13_3_4_3PunchingShearCapacityModifierEqn_CSA04::GetFormulaText() const
{
    return FillFormula("factor={1300\xF7(1000+d~m~m)} = {1300\xF7[1000+(%s)]} = %s", {F4(m_dMM) + " mm", F4(m_factor)});
}

C13_3_4_3ModifiedPunchingShearCapacityEqn_CSA04::C13_3_4_3ModifiedPunchingShearCapacityEqn_CSA04()
{
    DeclareCells({
        {m_dMM, VAR_D_MM, CELL_INPUT},
        {m_bo, VAR_BO, CELL_INPUT},
        {m_betaC, VAR_BETA, CELL_INPUT},
        {m_location, VAR_COLUMN_LOCATION, CELL_INPUT},
        {m_lambda, VAR_LAMBDA_DENSITY, CELL_INPUT},
        {m_phiC, VAR_PHI_CONCRETE, CELL_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
        {m_vr, VAR_PHI_VN_STRESS, CELL_BOUND | CELL_PUBLISHED},
        {m_vcMPa, VAR_VC_STRESS_MPA, CELL_BOUND | CELL_PUBLISHED},
        {m_alphaS, VAR_ALPHA_S, CELL_BOUND},
        {m_factor, VAR_PUNCHING_SIZE_FACTOR, CELL_BOUND},
    });
}

// d of exactly 300 mm takes no factor.
double C13_3_4_3ModifiedPunchingShearCapacityEqn_CSA04::Compute()
{
    CalculateSubEquation(m_controlling, true);
    // At 300 mm the factor is 1300/1300 = 1, so the result has no jump there. Below that it would
    // exceed 1 and raise the resistance, as 200 mm gives 1.083.
    if (m_dMM > 300.0) {
        AddNote("d~m~m = " + F4(m_dMM) + " mm    >    300");
        AddNote("Modify value based on 13.3.4.3");
        CalculateSubEquation(m_modifier, true);
        const double modified = m_factor * m_vcMPa;
        AddNote(FillFormula("(factor)*v\xBB" "c~M~P~a = ((%s))*(%s) = %s",
                            {F4(m_factor), F4(m_vcMPa) + " MPa", F4(modified)}));
        // Overwriting the cell makes the published MPa value carry the factor as well; d = 400 mm
        // scales it by 0.929.
        m_vcMPa = modified;
        SetFormulaText("v\xBB" "c~M~P~a = " + F4(m_vcMPa) + " MPa");
    }
    return m_vr = m_vcMPa / kMPaPerPsi;
}
