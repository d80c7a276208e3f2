/*
 * Gives the concrete failure strain and picks β1 by f'c from two fixed limits and a linear case
 * between them.
 */
#include "equations/aci318/aci318_14/StressBlockEqns.h"

C22_2_2_1ConcreteFailureStrainEqn_ACI14::C22_2_2_1ConcreteFailureStrainEqn_ACI14()
    : CFixedValueEqn({VAR_EPSILON_C, 0.003, "\xA7" "e\xBB" "c = %s", ""})
{
}

C22_2_2_4_3Beta1HighLimitEqn_ACI14::C22_2_2_4_3Beta1HighLimitEqn_ACI14()
    : CFixedValueEqn({VAR_BETA1, 0.85, "\xA7" "b\xBB" "1 = %s", "(F'\xBB" "c \xA7\xA3 4000 psi)"})
{
}

CString C22_2_2_4_3Beta1HighLimitEqn_ACI14::GetCodeNote() const
{
    return "Beta1 = 0.85 is doubtful for f'c below 2500 psi; how that case should be treated is open.";
}

C22_2_2_4_3Beta1LowLimitEqn_ACI14::C22_2_2_4_3Beta1LowLimitEqn_ACI14()
    : CFixedValueEqn({VAR_BETA1, 0.65, "\xA7" "b\xBB" "1 = %s", "(F'\xBB" "c \xA7\xB3 8000 psi)"})
{
}

C22_2_2_4_3Beta1Eqn_ACI14::C22_2_2_4_3Beta1Eqn_ACI14()
{
    DeclareCells({
        {m_beta1, VAR_BETA1, CELL_BOUND | CELL_PUBLISHED},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
    });
}

double C22_2_2_4_3Beta1Eqn_ACI14::Compute()
{
    // The cases meet without a jump, since the linear one gives 0.85 at 4000 psi and 0.65 at 8000
    // psi. A strength of 6000 psi passes both tests and gets 0.85 − 0.05·2 = 0.75.
    if (m_fc <= 4000.0)
        return ShowChosen(m_high, m_beta1);
    if (m_fc >= 8000.0)
        return ShowChosen(m_low, m_beta1);
    return ShowChosen(m_medium, m_beta1);
}
