/*
 * Builds the punching shear strength φvn in layers. Three expressions each give a stress vc; the
 * equation above them supplies αs, λ and λs, runs all three and keeps the least; the outermost
 * sets the φ factors and multiplies by the one for shear. Values pass through cells, so each
 * supplier has to run before its users. The formula texts only display the results, whose
 * arithmetic sits in the header, and they change with the ACI 318-19 mode just as it does.
 */
#include "equations/aci318/aci318_14/TwoWayShearEqns.h"

namespace {

// The λs operand of the ACI 318-19 lines.
CString SizeEffectOperand(double lambdaS)
{
    return FormatOperand(lambdaS, 3);
}

// One text serves both moment directions, so that the two notes cannot drift apart.
const char kShearTransferFractionNote[] =
    "The simplified fraction of 8.4.2.3.4 applies only under some conditions, so the general expression is used and the "
    "option ignored.";

} // namespace

CString C8_4_4_2_2and8_4_2_3_2PunchingShearStressFactorXEqn_ACI14::GetCodeNote() const
{
    return kShearTransferFractionNote;
}

CString C8_4_4_2_2and8_4_2_3_2PunchingShearStressFactorZEqn_ACI14::GetCodeNote() const
{
    return kShearTransferFractionNote;
}

C22_6_5_2aPunchingShearCapacityEqn1Eqn_ACI14::C22_6_5_2aPunchingShearCapacityEqn1Eqn_ACI14()
    : CPunchingStressExpressionEqn("(a)")
{
    // The result cell and the expression's own cells are declared first, then the shared λ, λs and
    // f'c, which all three expressions add in the same way.
    DeclareCells({{m_vc, VAR_VC_STRESS, CELL_PUBLISHED}});
    DeclareFactorCells();
}

CString C22_6_5_2aPunchingShearCapacityEqn1Eqn_ACI14::GetFormulaText() const
{
    // The mode is read when the line is asked for. It must still be the one Compute ran in, or the
    // line would show a λs that the result does not contain, or leave out one that it does.
    if (IsACI19Mode())
        return FillFormula("v\xBB" "c=4*\xA7l\xBBs*\xA7l*\xA5" "F'\xBB" "c = 4*(%s)*(%s)*\xA5(%s) = %s",
                           {SizeEffectOperand(m_lambdaS), F4(m_lambda), Q(m_fc, STRESS), Q(m_vc, SHEAR_STRESS)});
    return FillFormula("v\xBB" "c=4*\xA7l*\xA5" "F'\xBB" "c = 4*(%s)*\xA5(%s) = %s", {F4(m_lambda), Q(m_fc, STRESS), Q(m_vc, SHEAR_STRESS)});
}

C22_6_5_2bPunchingShearCapacityEqn2Eqn_ACI14::C22_6_5_2bPunchingShearCapacityEqn2Eqn_ACI14()
    : CPunchingStressExpressionEqn("(b)")
{
    // β is required because the coefficient divides by it.
    DeclareCells({
        {m_vc, VAR_VC_STRESS, CELL_PUBLISHED},
        {m_beta, VAR_BETA, CELL_REQUIRED_INPUT},
    });
    DeclareFactorCells();
}

CString C22_6_5_2bPunchingShearCapacityEqn2Eqn_ACI14::GetFormulaText() const
{
    if (IsACI19Mode())
        return FillFormula("v\xBB" "c=(2+{4\xF7\xA7" "b})*\xA7l\xBBs*\xA7l*\xA5" "F'\xBB" "c = [2+{4\xF7(%s)}]*(%s)*(%s)*\xA5(%s) = %s",
                           {F4(m_beta), SizeEffectOperand(m_lambdaS), F4(m_lambda), Q(m_fc, STRESS), Q(m_vc, SHEAR_STRESS)});
    return FillFormula("v\xBB" "c=(2+{4\xF7\xA7" "b})*\xA7l*\xA5" "F'\xBB" "c = [2+{4\xF7(%s)}]*(%s)*\xA5(%s) = %s",
                       {F4(m_beta), F4(m_lambda), Q(m_fc, STRESS), Q(m_vc, SHEAR_STRESS)});
}

C22_6_5_2cPunchingShearCapacityEqn3Eqn_ACI14::C22_6_5_2cPunchingShearCapacityEqn3Eqn_ACI14()
    : CPunchingStressExpressionEqn("(c)")
{
    // αs comes from the column-location equation, so that one has to run before this expression.
    DeclareCells({
        {m_vc, VAR_VC_STRESS, CELL_PUBLISHED},
        {m_alphaS, VAR_ALPHA_S, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
        {m_bo, VAR_BO, CELL_REQUIRED_INPUT},
    });
    DeclareFactorCells();
}

CString C22_6_5_2cPunchingShearCapacityEqn3Eqn_ACI14::GetFormulaText() const
{
    // d and bo enter as a ratio, so both must be in the same length unit for the coefficient to be
    // a pure number.
    if (IsACI19Mode())
        return FillFormula("v\xBB" "c=(2+{{\xA7" "a\xBBs*d}\xF7" "b\xBBo})*\xA7l\xBBs*\xA7l*\xA5" "F'\xBB" "c = "
                           "[2+{{(%s)*(%s)}\xF7(%s)}]*(%s)*(%s)*\xA5(%s) = %s",
                           {F4(m_alphaS), Q(m_d, DEPTH), Q(m_bo, SECTION_WIDTH), SizeEffectOperand(m_lambdaS), F4(m_lambda),
                            Q(m_fc, STRESS), Q(m_vc, SHEAR_STRESS)});
    return FillFormula("v\xBB" "c=(2+{{\xA7" "a\xBBs*d}\xF7" "b\xBBo})*\xA7l*\xA5" "F'\xBB" "c = [2+{{(%s)*(%s)}\xF7(%s)}]*(%s)*\xA5(%s) = %s",
                       {F4(m_alphaS), Q(m_d, DEPTH), Q(m_bo, SECTION_WIDTH), F4(m_lambda), Q(m_fc, STRESS), Q(m_vc, SHEAR_STRESS)});
}

C22_6_5_2AllowablePunchingShearStressEqn_ACI14::C22_6_5_2AllowablePunchingShearStressEqn_ACI14()
{
    // The bound cells are filled by the sub-equations or by Compute itself; the caller supplies
    // only the location, f'c, β, d and bo.
    DeclareCells({
        {m_vc, VAR_VC_STRESS, CELL_BOUND | CELL_PUBLISHED},
        {m_alphaS, VAR_ALPHA_S, CELL_BOUND},
        {m_lambda, VAR_LAMBDA, CELL_BOUND},
        {m_lambdaS, VAR_LAMBDA_S, CELL_BOUND},
        {m_location, VAR_COLUMN_LOCATION, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_beta, VAR_BETA, CELL_INPUT},
        {m_d, VAR_D, CELL_INPUT},
        {m_bo, VAR_BO, CELL_INPUT},
    });
}

// The least of (a), (b) and (c); of equal values the later one is taken.
double C22_6_5_2AllowablePunchingShearStressEqn_ACI14::Compute()
{
    // All three expressions read λ, and (c) also reads αs, so these two go first.
    ShowEach({m_locationEqn, m_lambdaEqn});
    if (IsACI19Mode())
        CalculateSubEquation(m_sizeEffect, true);
    else
        m_lambdaS = 1.0;
    // Each expression is shown, not only the one that governs, so that the choice can be followed.
    ShowEach({m_a, m_b, m_c});
    // With αs = 40, β = 1, d = 20 in and bo = 160 in the coefficients are 4, 6 and 7, so (a)
    // governs. With β = 2 both (a) and (b) give 4 and (b) is taken, which is why the arguments
    // must keep this order.
    m_vc = LeastPunchingStrength(m_a->GetValue(), m_b->GetValue(), m_c->GetValue());
    return 0.0;
}

C22_6_5PunchingShearCapacityControllingValueEqn_ACI14::C22_6_5PunchingShearCapacityControllingValueEqn_ACI14()
{
    // All five fixed φ cells are bound although only the shear factor is used, because the
    // sub-equation sets them together.
    DeclareCells({
        {m_vc, VAR_VC_STRESS, CELL_BOUND},
        {m_alphaS, VAR_ALPHA_S, CELL_BOUND},
        {m_lambda, VAR_LAMBDA, CELL_BOUND},
        {m_phiVn, VAR_PHI_VN_STRESS, CELL_BOUND},
        {m_phiMoment, VAR_PHI_M, CELL_BOUND},
        {m_phiShear, VAR_PHI_V, CELL_BOUND},
        {m_phiTension, VAR_PHI_T, CELL_BOUND},
        {m_phiBearing, VAR_PHI_B, CELL_BOUND},
        {m_phiPlain, VAR_PHI_U, CELL_BOUND},
        {m_location, VAR_COLUMN_LOCATION, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_beta, VAR_BETA, CELL_INPUT},
        {m_d, VAR_D, CELL_INPUT},
        {m_bo, VAR_BO, CELL_INPUT},
    });
}

CString C22_6_5PunchingShearCapacityControllingValueEqn_ACI14::GetCodeNote() const
{
    return "The basic shear phi is always taken; the seismic factor of 21.2.4 might be considered later.";
}

double C22_6_5PunchingShearCapacityControllingValueEqn_ACI14::Compute()
{
    // Runs first and hidden: the product φv·vc below needs the shear factor in its cell.
    CalculateSubEquation(m_phiFactors, false);
    // vc must precede the product. A vc of 253 psi gives φvn = 0.75·253 = 190 psi.
    ShowEach({m_allowable, m_phiVnEqn});
    return 0.0;
}
