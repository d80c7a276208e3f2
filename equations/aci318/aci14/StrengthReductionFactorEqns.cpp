#include "equations/aci318/aci14/StrengthReductionFactorEqns.h"

C19_2_4LightWeightConcreteLambdaEqn_ACI14::C19_2_4LightWeightConcreteLambdaEqn_ACI14()
    : CFixedValueEqn({VAR_LAMBDA, 1.0, "\xA7l = %s", "(normal weight concrete)"})
{
}

C21_1_1PhiFactorsSimpleEqn_ACI14::C21_1_1PhiFactorsSimpleEqn_ACI14()
{
    DeclareCells({
        {m_phiMoment, VAR_PHI_M, CELL_BOUND | CELL_PUBLISHED},
        {m_phiShear, VAR_PHI_V, CELL_BOUND | CELL_PUBLISHED},
        {m_phiTension, VAR_PHI_T, CELL_BOUND | CELL_PUBLISHED},
        {m_phiBearing, VAR_PHI_B, CELL_BOUND | CELL_PUBLISHED},
        {m_phiPlain, VAR_PHI_U, CELL_BOUND | CELL_PUBLISHED},
    });
}

CString C21_1_1PhiFactorsSimpleEqn_ACI14::GetDeveloperNote() const
{
    return "All the fixed factors are set together for simplicity, although each case uses only some of them; "
           "their setting is never displayed.";
}

double C21_1_1PhiFactorsSimpleEqn_ACI14::Compute()
{
    m_phiMoment = 0.90;
    m_phiShear = 0.75;
    m_phiTension = 0.90;
    m_phiBearing = 0.65;
    m_phiPlain = 0.60;
    return 0.0;
}
