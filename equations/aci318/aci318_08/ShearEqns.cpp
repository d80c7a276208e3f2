#include "equations/aci318/aci318_08/ShearEqns.h"

#include "equations/aci318/RootFcLimit.h"

C11_2_1ConcreteShearCapacityVcPerLengthEqn_ACI08::C11_2_1ConcreteShearCapacityVcPerLengthEqn_ACI08()
{
    DeclareCells({
        {m_vc, VAR_VC_PER_LENGTH, CELL_PUBLISHED},
        {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
    });
}

// The line shows the strength √f'c was taken of.
CString C11_2_1ConcreteShearCapacityVcPerLengthEqn_ACI08::GetFormulaText() const
{
    return FillFormula("V\xBB" "c~p~l=2*\xA7l*\xA5" "F'\xBB" "c*d = 2*(%s)*\xA5(%s)*(%s) = %s",
                       {F4(m_lambda), Q(RootLimitedConcreteStrength(m_fc), STRESS), Q(m_d, DEPTH), Q(m_vc, SHEAR_FORCE_PER_LENGTH)});
}

double C11_2_1ConcreteShearCapacityVcPerLengthEqn_ACI08::Compute()
{
    const double fc = RootLimitedConcreteStrength(*this, m_fc, "11.1.2");
    return m_vc = 2.0 * m_lambda * std::sqrt(fc) * m_d;
}

C11_11_2_1aPunchingShearCapacityEqn1Eqn_ACI08::C11_11_2_1aPunchingShearCapacityEqn1Eqn_ACI08()
    : CPunchingStrengthWithLambdaEqn("(a)")
{
    DeclareLambdaStrengthCells({{m_betaC, VAR_BETA, CELL_REQUIRED_INPUT}});
}

CString C11_11_2_1aPunchingShearCapacityEqn1Eqn_ACI08::GetFormulaText() const
{
    return FillFormula("V\xBB" "c=(2+{4\xF7\xA7" "b})*\xA7l*\xA5" "F'\xBB" "c*b\xBBo*d = [2+{4\xF7(%s)}]*(%s)*\xA5(%s)*(%s)*(%s) = %s",
                       {F4(m_betaC), F4(m_lambda), Q(m_fc, STRESS), Q(m_bo, SECTION_WIDTH), Q(m_d, DEPTH), Q(m_vc, SHEAR_FORCE)});
}

C11_11_2_1bPunchingShearCapacityEqn2Eqn_ACI08::C11_11_2_1bPunchingShearCapacityEqn2Eqn_ACI08()
    : CPunchingStrengthWithLambdaEqn("(b)")
{
    DeclareLambdaStrengthCells({{m_alphaS, VAR_ALPHA_S, CELL_REQUIRED_INPUT}});
}

CString C11_11_2_1bPunchingShearCapacityEqn2Eqn_ACI08::GetFormulaText() const
{
    return FillFormula("V\xBB" "c=({{\xA7" "a\xBBs*d}\xF7" "b\xBBo}+2)*\xA7l*\xA5" "F'\xBB" "c*b\xBBo*d = "
                       "[{{(%s)*(%s)}\xF7(%s)}+2]*(%s)*\xA5(%s)*(%s)*(%s) = %s",
                       {F4(m_alphaS), Q(m_d, DEPTH), Q(m_bo, SECTION_WIDTH), F4(m_lambda), Q(m_fc, STRESS), Q(m_bo, SECTION_WIDTH),
                        Q(m_d, DEPTH), Q(m_vc, SHEAR_FORCE)});
}

C11_11_2_1cPunchingShearCapacityEqn3Eqn_ACI08::C11_11_2_1cPunchingShearCapacityEqn3Eqn_ACI08()
    : CPunchingStrengthWithLambdaEqn("(c)")
{
    DeclareLambdaStrengthCells({});
}

CString C11_11_2_1cPunchingShearCapacityEqn3Eqn_ACI08::GetFormulaText() const
{
    return FillFormula("V\xBB" "c=4*\xA7l*\xA5" "F'\xBB" "c*b\xBBo*d = 4*(%s)*\xA5(%s)*(%s)*(%s) = %s",
                       {F4(m_lambda), Q(m_fc, STRESS), Q(m_bo, SECTION_WIDTH), Q(m_d, DEPTH), Q(m_vc, SHEAR_FORCE)});
}

C11_11_2_1PunchingShearCapacityControllingValueEqn_ACI08::C11_11_2_1PunchingShearCapacityControllingValueEqn_ACI08()
    : CPunchingControllingStrengthEqn("\xA7" "b = ")
{
    DeclareCells({{m_lambda, VAR_LAMBDA, CELL_BOUND}});
}
