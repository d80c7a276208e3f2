/*
 * Works the pieces of a two-way shear check around a column: αs from the column's location, three
 * candidate resistances in MPa, the fraction of each moment carried by shear, and the applied
 * stress. The resistance classes here only hand a form, a constant and a text to their shared
 * base, which does the arithmetic. The fractions are published under the ids that the applied
 * stress equation reads as inputs.
 */
#include "equations/csa/PunchingShearEqns.h"

#include "equations/common/ComparisonTests.h"

#include <cmath>

namespace {

// These values must match the branches of the location equation below; small whole numbers are
// exact in a double, so comparing them with == works.
constexpr double kColumnLocations[] = {0.0, 1.0, 2.0};

} // namespace

double C13_4_4aColumnWidthRatioEchoEqn_CSA94::Compute()
{
    SetFormulaText("\xA7" "b\xBB" "c = " + F4(m_betaC));
    SetQualifier("(ratio of long to short column width)");
    return 0.0;
}

C13_4_4bPunchingColumnLocationValueEchoEqn_CSA94::C13_4_4bPunchingColumnLocationValueEchoEqn_CSA94()
{
    DeclareCells({
        {m_alphaS, VAR_ALPHA_S, CELL_BOUND | CELL_PUBLISHED},
        {m_location, VAR_COLUMN_LOCATION, CELL_REQUIRED_INPUT, kColumnLocations},
    });
}

// A location outside its list shows no value and leaves αs at 0.0.
double C13_4_4bPunchingColumnLocationValueEchoEqn_CSA94::Compute()
{
    if (m_location == 0.0)
        CalculateSubEquation(m_interior, true);
    else if (m_location == 1.0)
        CalculateSubEquation(m_edge, true);
    else if (m_location == 2.0)
        CalculateSubEquation(m_corner, true);
    // Only the chosen sub-equation runs, and it fills the bound αs cell with 4.0, 3.0 or 2.0.
    return m_alphaS;
}

// The constant appears both as a number and inside the text, so a change must be made in both.
// With βc = 4, λ = 1, φc = 0.6 and f'c = 25 MPa, vc is 1.5 × 0.2 × 0.6 × 5 = 0.9 MPa.
C13_4_4aPunchingShearCapacityEqn1Eqn_CSA94::C13_4_4aPunchingShearCapacityEqn1Eqn_CSA94()
    : CPunchingShearResistanceEqn_CSA({EForm::COLUMN_SHAPE, 0.2, "(a)",
                                       "v\xBB" "c~M~P~a=(1+{2\xF7\xA7" "b\xBB" "c})*0.2*\xA7l*\xA7" "f\xBB" "c*\xA5"
                                       "f'\xBB" "c~M~P~a = [1+{2\xF7(%s)}]*0.2*(%s)*(%s)*\xA5(%s) = %s"})
{
}

C13_4_4bPunchingShearCapacityEqn2Eqn_CSA94::C13_4_4bPunchingShearCapacityEqn2Eqn_CSA94()
    : CPunchingShearResistanceEqn_CSA({EForm::PERIMETER, 0.2, "(b)",
                                       "v\xBB" "c~M~P~a=({{\xA7" "a\xBBs*d}\xF7" "b\xBBo}+0.2)*\xA7l*\xA7" "f\xBB" "c*\xA5"
                                       "f'\xBB" "c~M~P~a = [{{(%s)*(%s)}\xF7(%s)}+0.2]*(%s)*(%s)*\xA5(%s) = %s"})
{
}

C13_4_4cPunchingShearCapacityEqn3Eqn_CSA94::C13_4_4cPunchingShearCapacityEqn3Eqn_CSA94()
    : CPunchingShearResistanceEqn_CSA({EForm::PLAIN, 0.4, "(c)",
                                       "v\xBB" "c~M~P~a=0.4*\xA7l*\xA7" "f\xBB" "c*\xA5" "f'\xBB" "c~M~P~a = "
                                       "0.4*(%s)*(%s)*\xA5(%s) = %s"})
{
}

template <int Id>
CPunchingShearStressFactorEqn_CSA94<Id>::CPunchingShearStressFactorEqn_CSA94(int resultId, int firstId, int secondId,
                                                                             const char* formula)
    : m_formula(formula)
{
    this->DeclareCells({
        {m_gamma, resultId, CELL_PUBLISHED},
        {m_first, firstId, CELL_REQUIRED_INPUT},
        {m_second, secondId, CELL_REQUIRED_INPUT},
    });
}

template <int Id>
CString CPunchingShearStressFactorEqn_CSA94<Id>::GetFormulaText() const
{
    using ERole = CConcDesnVarDefsQuantities::ERole;
    return FillFormula(m_formula, {this->Q(m_first, ERole::DEPTH), this->Q(m_second, ERole::DEPTH), this->F4(m_gamma)});
}

template <int Id>
double CPunchingShearStressFactorEqn_CSA94<Id>::Compute()
{
    // Equal sides give 1 − 1/(1 + 2/3) = 0.4, and the fraction grows as the first side gets longer
    // than the second.
    return m_gamma = 1.0 - 1.0 / (1.0 + kTwoThirds * std::sqrt(m_first / m_second));
}

template class CPunchingShearStressFactorEqn_CSA94<5051>;
template class CPunchingShearStressFactorEqn_CSA94<5052>;

// The two axes pass the widths in opposite order, both as ids and in the text. For bx = 100 and bz
// = 400 this one gives 0.5714, while the z fraction is 0.25.
C13_4_5_3PunchingShearStressFactorXEqn_CSA94::C13_4_5_3PunchingShearStressFactorXEqn_CSA94()
    : CPunchingShearStressFactorEqn_CSA94(VAR_GAMMA_VX, VAR_BZ, VAR_BX,
                                          "\xA7g\xBBv\xBBx=1-{1\xF7{1+{2\xF7" "3.}*\xA5{b\xBBz\xF7" "b\xBBx}}} = "
                                          "1-{1\xF7{1+{2\xF7" "3.}*\xA5{(%s)\xF7(%s)}}} = %s")
{
}

C13_4_5_3PunchingShearStressFactorZEqn_CSA94::C13_4_5_3PunchingShearStressFactorZEqn_CSA94()
    : CPunchingShearStressFactorEqn_CSA94(VAR_GAMMA_VZ, VAR_BX, VAR_BZ,
                                          "\xA7g\xBBv\xBBz=1-{1\xF7{1+{2\xF7" "3.}*\xA5{b\xBBx\xF7" "b\xBBz}}} = "
                                          "1-{1\xF7{1+{2\xF7" "3.}*\xA5{(%s)\xF7(%s)}}} = %s")
{
}

C13_4_5_5PunchingShearAppliedStressEqn_CSA94::C13_4_5_5PunchingShearAppliedStressEqn_CSA94()
{
    // The moment terms' cells are plain inputs, so a column with shear alone can be worked without
    // them; Compute requires them once a moment is present.
    DeclareCells({
        {m_vf, VAR_VU_STRESS, CELL_PUBLISHED},
        {m_shear, VAR_VU, CELL_REQUIRED_INPUT},
        {m_bo, VAR_BO, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
        {m_gammaX, VAR_GAMMA_VX, CELL_INPUT},
        {m_mx, VAR_MUX, CELL_INPUT},
        {m_ex, VAR_EX, CELL_INPUT},
        {m_jx, VAR_JX, CELL_INPUT},
        {m_gammaZ, VAR_GAMMA_VZ, CELL_INPUT},
        {m_mz, VAR_MUZ, CELL_INPUT},
        {m_ez, VAR_EZ, CELL_INPUT},
        {m_jz, VAR_JZ, CELL_INPUT},
    });
}

CString C13_4_5_5PunchingShearAppliedStressEqn_CSA94::GetFormulaText() const
{
    // Both moment terms are printed even when one is zero, so the twelve operands must keep the
    // order of the placeholders.
    return FillFormula("v\xBB" "f={V\xBB" "f\xF7{b\xBBo*d}}+{{\xA7g\xBBv\xBBx*M\xBB" "f\xBBx*e\xBBx}\xF7J\xBBx}+"
                       "{{\xA7g\xBBv\xBBz*M\xBB" "f\xBBz*e\xBBz}\xF7J\xBBz} = "
                       "{(%s)\xF7{(%s)*(%s)}}+{{(%s)*(%s)*(%s)}\xF7(%s)}+{{(%s)*(%s)*(%s)}\xF7(%s)} = %s",
                       {Q(m_shear, SHEAR_FORCE), Q(m_bo, DEPTH), Q(m_d, DEPTH), F4(m_gammaX), Q(m_mx, MOMENT),
                        Q(m_ex, DEPTH), Q(m_jx, POLAR_MOMENT_OF_INERTIA), F4(m_gammaZ), Q(m_mz, MOMENT), Q(m_ez, DEPTH),
                        Q(m_jz, POLAR_MOMENT_OF_INERTIA), Q(m_vf, SHEAR_STRESS)});
}

// A moment needs its fraction, eccentricity and J; a term without one adds nothing.
double C13_4_5_5PunchingShearAppliedStressEqn_CSA94::Compute()
{
    // No units are converted here, so forces, lengths, moments and J must agree. A shear of 100000
    // over bo = 100 and d = 10 gives 100.
    double stress = m_shear / (m_bo * m_d);
    // The three inputs are required before the term is worked, as J is its divisor. Signs are
    // kept, so a moment and eccentricity of opposite sign lower the sum.
    if (m_mx != 0.0) {
        for (const CGuardedDouble* input : {&m_gammaX, &m_ex, &m_jx})
            RequireInput(*input);
        stress += m_gammaX * m_mx * m_ex / m_jx;
    }
    if (m_mz != 0.0) {
        for (const CGuardedDouble* input : {&m_gammaZ, &m_ez, &m_jz})
            RequireInput(*input);
        stress += m_gammaZ * m_mz * m_ez / m_jz;
    }
    return m_vf = stress;
}
