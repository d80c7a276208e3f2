#include "equations/aci318/aci14/StressBlockEqns.h"

C22_2_2_4_1ConcreteFailureStressEqn_ACI14::C22_2_2_4_1ConcreteFailureStressEqn_ACI14()
{
    DeclareCells({
        {m_stress, VAR_FC_FAILURE, CELL_PUBLISHED},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
    });
}

CString C22_2_2_4_1ConcreteFailureStressEqn_ACI14::GetFormulaText() const
{
    return FillFormula("f\xBB" "c=0.85*F'\xBB" "c = 0.85*(%s) = %s", {Q(m_fc, STRESS), Q(m_stress, STRESS)});
}

C22_2_2_4_3Beta1MediumEqn_ACI14::C22_2_2_4_3Beta1MediumEqn_ACI14()
{
    DeclareCells({
        {m_beta1, VAR_BETA1, CELL_PUBLISHED},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
    });
}

CString C22_2_2_4_3Beta1MediumEqn_ACI14::GetFormulaText() const
{
    return FillFormula("\xA7" "b\xBB" "1=0.85-0.05*({F'\xBB" "c-4000}\xF7" "1000) = 0.85-0.05*[{(%s)-4000}\xF7" "1000] = %s",
                       {Q(m_fc, STRESS), F4(m_beta1)});
}

C22_2_2_4StressBlockDepthaEqn_ACI14::C22_2_2_4StressBlockDepthaEqn_ACI14()
{
    DeclareCells({
        {m_a, VAR_A_BLOCK, CELL_PUBLISHED},
        {m_as, VAR_AS, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_bw, VAR_BW, CELL_REQUIRED_INPUT},
    });
}

CString C22_2_2_4StressBlockDepthaEqn_ACI14::GetFormulaText() const
{
    return FillFormula("a={{A\xBBs*f\xBBy}\xF7{0.85*F'\xBB" "c*b\xBBw}} = {{(%s)*(%s)}\xF7{0.85*(%s)*(%s)}} = %s",
                       {Q(m_as, BAR_AREA), Q(m_fy, STRESS), Q(m_fc, STRESS), Q(m_bw, SECTION_WIDTH), Q(m_a, DEPTH)});
}

C22_2_2_4StressBlockDepthaPerLengthEqn_ACI14::C22_2_2_4StressBlockDepthaPerLengthEqn_ACI14()
{
    DeclareCells({
        {m_a, VAR_A_BLOCK, CELL_PUBLISHED},
        {m_as, VAR_AS_PER_LENGTH, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
    });
}

CString C22_2_2_4StressBlockDepthaPerLengthEqn_ACI14::GetFormulaText() const
{
    return FillFormula("a={{A\xBBs~p~l*f\xBBy}\xF7{0.85*F'\xBB" "c}} = {{(%s)*(%s)}\xF7{0.85*(%s)}} = %s",
                       {Q(m_as, BAR_AREA_PER_LENGTH), Q(m_fy, STRESS), Q(m_fc, STRESS), Q(m_a, DEPTH)});
}

C22_2_2ExtremeTensileStrainEqn_ACI14::C22_2_2ExtremeTensileStrainEqn_ACI14()
{
    DeclareCells({
        {m_strain, VAR_EPSILON_T, CELL_PUBLISHED},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
        {m_a, VAR_A_BLOCK, CELL_REQUIRED_INPUT},
        {m_beta1, VAR_BETA1, CELL_REQUIRED_INPUT},
    });
}

CString C22_2_2ExtremeTensileStrainEqn_ACI14::GetFormulaText() const
{
    return FillFormula("\xA7" "e\xBBt=0.003*({d\xF7{a/\xA7" "b\xBB" "1}}-1) = 0.003*[{(%s)\xF7{(%s)/(%s)}}-1] = %s",
                       {Q(m_d, DEPTH), Q(m_a, DEPTH), F4(m_beta1), F4(m_strain)});
}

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
    if (m_fc <= 4000.0)
        return ShowChosen(m_high, m_beta1);
    if (m_fc >= 8000.0)
        return ShowChosen(m_low, m_beta1);
    return ShowChosen(m_medium, m_beta1);
}
