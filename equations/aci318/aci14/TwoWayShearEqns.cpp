/*
 * Works out two-way shear around a column: the stress applied by the shear force and two moments,
 * and the stress the concrete can carry. Values travel between equations through declared cells,
 * which tie a member to a named variable. The capacity path starts in the controlling-value class,
 * which runs the phi factors, the allowable stress and then the phi-reduced stress. The allowable
 * stress needs αs, λ and λs settled before it evaluates expressions (a), (b) and (c) and keeps the
 * least.
 */
#include "equations/aci318/aci14/TwoWayShearEqns.h"

namespace {

// These values must stay in step with the branches of the column location Compute(): a value added
// here without a branch there would select no sub-equation.
constexpr double kColumnLocations[] = {0.0, 1.0, 2.0};

// The λs operand of the ACI 318-19 lines.
CString SizeEffectOperand(double lambdaS)
{
    return FormatOperand(lambdaS, 3);
}

} // namespace

// The literals are split after some hex escapes because an escape swallows every hex digit that
// follows, so the 3 or b would otherwise join it. For bz = bx the printed expression gives 1 -
// 1/(1 + 2/3) = 0.4.
C8_4_4_2_2and8_4_2_3_2PunchingShearStressFactorXEqn_ACI14::C8_4_4_2_2and8_4_2_3_2PunchingShearStressFactorXEqn_ACI14()
    : CShearTransferFractionEqn({VAR_GAMMA_VX, VAR_BZ, VAR_BX,
                                 "\xA7g\xBBv\xBBx=1-{1\xF7{1+{2\xF7" "3.}*\xA5{b\xBBz\xF7" "b\xBBx}}} = 1-{1\xF7{1+{2\xF7" "3.}*\xA5{(%s)\xF7(%s)}}} = %s"})
{
}

// Mirror of the X factor with bx and bz exchanged in both the variable list and the text; the two
// must be swapped together. For bx = 4bz the expression gives 1 - 1/(1 + 4/3), about 0.571.
C8_4_4_2_2and8_4_2_3_2PunchingShearStressFactorZEqn_ACI14::C8_4_4_2_2and8_4_2_3_2PunchingShearStressFactorZEqn_ACI14()
    : CShearTransferFractionEqn({VAR_GAMMA_VZ, VAR_BX, VAR_BZ,
                                 "\xA7g\xBBv\xBBz=1-{1\xF7{1+{2\xF7" "3.}*\xA5{b\xBBx\xF7" "b\xBBz}}} = 1-{1\xF7{1+{2\xF7" "3.}*\xA5{(%s)\xF7(%s)}}} = %s"})
{
}

// The moment terms are taken as given; a zero J leaves its term infinite.
CR8_4_4_2_3PunchingShearAppliedStressEqn_ACI14::CR8_4_4_2_3PunchingShearAppliedStressEqn_ACI14()
{
    DeclareCells({
        {m_vu, VAR_VU_STRESS, CELL_PUBLISHED},
        {m_shear, VAR_VU, CELL_REQUIRED_INPUT},
        {m_bo, VAR_BO, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
        {m_gammaX, VAR_GAMMA_VX, CELL_REQUIRED_INPUT},
        {m_mux, VAR_MUX, CELL_REQUIRED_INPUT},
        {m_ez, VAR_EZ, CELL_REQUIRED_INPUT},
        {m_jx, VAR_JX, CELL_REQUIRED_INPUT},
        {m_gammaZ, VAR_GAMMA_VZ, CELL_REQUIRED_INPUT},
        {m_muz, VAR_MUZ, CELL_REQUIRED_INPUT},
        {m_ex, VAR_EX, CELL_REQUIRED_INPUT},
        {m_jz, VAR_JZ, CELL_REQUIRED_INPUT},
    });
}

CString CR8_4_4_2_3PunchingShearAppliedStressEqn_ACI14::GetFormulaText() const
{
    // The twelve operands fill the placeholders strictly in order, with the result last, so a
    // reordered term needs the same move in the list.
    return FillFormula("v\xBBu={V\xBBu\xF7{b\xBBo*d}}+{{\xA7g\xBBv\xBBx*M\xBBu\xBBx*e\xBBz}\xF7J\xBBx}+{{\xA7g\xBBv\xBBz*M\xBBu\xBBz*e\xBBx}\xF7J\xBBz} = "
                       "{(%s)\xF7{(%s)*(%s)}}+{{(%s)*(%s)*(%s)}\xF7(%s)}+{{(%s)*(%s)*(%s)}\xF7(%s)} = %s",
                       {Q(m_shear, SHEAR_FORCE), Q(m_bo, SECTION_WIDTH), Q(m_d, DEPTH), F4(m_gammaX), Q(m_mux, MOMENT),
                        Q(m_ez, SECTION_WIDTH), Q(m_jx, POLAR_MOMENT_OF_INERTIA), F4(m_gammaZ), Q(m_muz, MOMENT),
                        Q(m_ex, SECTION_WIDTH), Q(m_jz, POLAR_MOMENT_OF_INERTIA), Q(m_vu, SHEAR_STRESS)});
}

// Moments that oppose the shear can make the sum negative: the stress is its size.
double CR8_4_4_2_3PunchingShearAppliedStressEqn_ACI14::Compute()
{
    // Mux goes with ez and Jx, Muz with ex and Jz. The absolute value is taken of the whole sum,
    // not of each term, so opposing moments still relieve the shear: 0.125 + 0.05 - 0.2 = -0.025
    // is stored as 0.025.
    return m_vu = std::fabs(m_shear / (m_bo * m_d) + m_gammaX * m_mux * m_ez / m_jx + m_gammaZ * m_muz * m_ex / m_jz);
}

C22_6_5_2aPunchingShearCapacityEqn1Eqn_ACI14::C22_6_5_2aPunchingShearCapacityEqn1Eqn_ACI14()
    : CPunchingStressExpressionEqn("(a)")
{
    // Lists just the result; the formula text also reads λs, λ and f'c, which this list does not
    // name.
    DeclareCells({{m_vc, VAR_VC_STRESS, CELL_PUBLISHED}});
    DeclareFactorCells();
}

CString C22_6_5_2aPunchingShearCapacityEqn1Eqn_ACI14::GetFormulaText() const
{
    // The ACI 318-19 text has one more placeholder than the other, so each text needs its own
    // operand list.
    if (IsACI19ModeForACI14())
        return FillFormula("v\xBB" "c=4*\xA7l\xBBs*\xA7l*\xA5" "F'\xBB" "c = 4*(%s)*(%s)*\xA5(%s) = %s",
                           {SizeEffectOperand(m_lambdaS), F4(m_lambda), Q(m_fc, STRESS), Q(m_vc, SHEAR_STRESS)});
    return FillFormula("v\xBB" "c=4*\xA7l*\xA5" "F'\xBB" "c = 4*(%s)*\xA5(%s) = %s", {F4(m_lambda), Q(m_fc, STRESS), Q(m_vc, SHEAR_STRESS)});
}

C22_6_5_2bPunchingShearCapacityEqn2Eqn_ACI14::C22_6_5_2bPunchingShearCapacityEqn2Eqn_ACI14()
    : CPunchingStressExpressionEqn("(b)")
{
    DeclareCells({
        {m_vc, VAR_VC_STRESS, CELL_PUBLISHED},
        {m_beta, VAR_BETA, CELL_REQUIRED_INPUT},
    });
    DeclareFactorCells();
}

CString C22_6_5_2bPunchingShearCapacityEqn2Eqn_ACI14::GetFormulaText() const
{
    // The bracket depends on β alone: β = 1 gives 2 + 4/1 = 6 and β = 2 gives 4, the coefficient
    // of (a). Above 2, (b) therefore falls below (a).
    if (IsACI19ModeForACI14())
        return FillFormula("v\xBB" "c=(2+{4\xF7\xA7" "b})*\xA7l\xBBs*\xA7l*\xA5" "F'\xBB" "c = [2+{4\xF7(%s)}]*(%s)*(%s)*\xA5(%s) = %s",
                           {F4(m_beta), SizeEffectOperand(m_lambdaS), F4(m_lambda), Q(m_fc, STRESS), Q(m_vc, SHEAR_STRESS)});
    return FillFormula("v\xBB" "c=(2+{4\xF7\xA7" "b})*\xA7l*\xA5" "F'\xBB" "c = [2+{4\xF7(%s)}]*(%s)*\xA5(%s) = %s",
                       {F4(m_beta), F4(m_lambda), Q(m_fc, STRESS), Q(m_vc, SHEAR_STRESS)});
}

C22_6_5_2cPunchingShearCapacityEqn3Eqn_ACI14::C22_6_5_2cPunchingShearCapacityEqn3Eqn_ACI14()
    : CPunchingStressExpressionEqn("(c)")
{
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
    // The bracket equals the 4 of (a) when αs*d/bo is 2, for instance 40*10/200. A longer
    // perimeter lowers it: with bo = 400 it is 2 + 1 = 3, and (c) falls below (a).
    if (IsACI19ModeForACI14())
        return FillFormula("v\xBB" "c=(2+{{\xA7" "a\xBBs*d}\xF7" "b\xBBo})*\xA7l\xBBs*\xA7l*\xA5" "F'\xBB" "c = "
                           "[2+{{(%s)*(%s)}\xF7(%s)}]*(%s)*(%s)*\xA5(%s) = %s",
                           {F4(m_alphaS), Q(m_d, DEPTH), Q(m_bo, SECTION_WIDTH), SizeEffectOperand(m_lambdaS), F4(m_lambda),
                            Q(m_fc, STRESS), Q(m_vc, SHEAR_STRESS)});
    return FillFormula("v\xBB" "c=(2+{{\xA7" "a\xBBs*d}\xF7" "b\xBBo})*\xA7l*\xA5" "F'\xBB" "c = [2+{{(%s)*(%s)}\xF7(%s)}]*(%s)*\xA5(%s) = %s",
                       {F4(m_alphaS), Q(m_d, DEPTH), Q(m_bo, SECTION_WIDTH), F4(m_lambda), Q(m_fc, STRESS), Q(m_vc, SHEAR_STRESS)});
}

C22_6_5_3PunchingColumnLocationValueEchoEqn_ACI14::C22_6_5_3PunchingColumnLocationValueEchoEqn_ACI14()
{
    DeclareCells({
        {m_alphaS, VAR_ALPHA_S, CELL_BOUND},
        {m_location, VAR_COLUMN_LOCATION, CELL_REQUIRED_INPUT, kColumnLocations},
    });
}

// Any other location shows nothing and leaves αs as given (the equation is not calculable).
double C22_6_5_3PunchingColumnLocationValueEchoEqn_ACI14::Compute()
{
    // Exact comparison of doubles works here because 0, 1 and 2 are represented exactly; 1.5 would
    // match no branch.
    if (m_location == 0.0)
        CalculateSubEquation(m_interior, true);
    else if (m_location == 1.0)
        CalculateSubEquation(m_edge, true);
    else if (m_location == 2.0)
        CalculateSubEquation(m_corner, true);
    return 0.0;
}

C22_6_5_2AllowablePunchingShearStressEqn_ACI14::C22_6_5_2AllowablePunchingShearStressEqn_ACI14()
{
    // αs, λ and λs are bound as intermediates: the steps of Compute() settle them and the
    // expressions then use them.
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
    // Has to precede the three expressions, since (c) uses αs and all of them use λ.
    ShowEach({m_locationEqn, m_lambdaEqn});
    // Outside ACI 318-19 mode λs is set to 1 explicitly, so that the factor is neutral and no
    // value from an earlier calculation lingers.
    if (IsACI19ModeForACI14())
        CalculateSubEquation(m_sizeEffect, true);
    else
        m_lambdaS = 1.0;
    ShowEach({m_a, m_b, m_c});
    // Read after ShowEach() has run the expressions, as the choice below works on their results.
    const double a = m_a->GetValue();
    const double b = m_b->GetValue();
    const double c = m_c->GetValue();
    // With a = 200, b = 250, c = 180 the first test fails on c, and c > b is false, so 180 is
    // taken. With a = b = 200 and c = 300 the strict test also fails, and b is taken.
    if (b > a && c > a)
        m_vc = a;
    else
        m_vc = c > b ? b : c;
    // The result is already in m_vc; the returned zero is not the stress.
    return 0.0;
}

C22_6_5PunchingShearCapacityControllingValueEqn_ACI14::C22_6_5PunchingShearCapacityControllingValueEqn_ACI14()
{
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
    // The phi factors come first and the allowable stress second, so that both are settled when
    // m_phiVnEqn runs.
    CalculateSubEquation(m_phiFactors, false);
    ShowEach({m_allowable, m_phiVnEqn});
    return 0.0;
}
