#include "equations/csa/StressBlockEqns.h"

#include <algorithm>

namespace {

constexpr double kLeastStressBlockFactor = 0.67;

} // namespace

template <int Id>
CStressBlockFactorEqn_CSA94<Id>::CStressBlockFactorEqn_CSA94(const TFactor& factor) : m_factor(factor)
{
    this->DeclareCells({
        {m_value, factor.resultId, CELL_PUBLISHED},
        {m_fcMPa, VAR_FC_MPA, CELL_REQUIRED_INPUT},
    });
}

template <int Id>
CString CStressBlockFactorEqn_CSA94<Id>::GetFormulaText() const
{
    return FillFormula(m_factor.formula, {this->F4(m_fcMPa) + " MPa", this->F4(m_value)});
}

template <int Id>
double CStressBlockFactorEqn_CSA94<Id>::Compute()
{
    return m_value = std::max(kLeastStressBlockFactor, m_factor.intercept - m_factor.slope * m_fcMPa);
}

template class CStressBlockFactorEqn_CSA94<5003>;
template class CStressBlockFactorEqn_CSA94<5004>;

C10_1_7Alpha1CalculationEqn_CSA94::C10_1_7Alpha1CalculationEqn_CSA94()
    : CStressBlockFactorEqn_CSA94({VAR_ALPHA1, 0.85, 0.0015,
                                   "\xA7" "a\xBB" "1=0.85-0.0015*f'\xBB" "c~M~P~a = 0.85-0.0015*(%s) = %s"})
{
}

C10_1_7Beta1CalculationEqn_CSA94::C10_1_7Beta1CalculationEqn_CSA94()
    : CStressBlockFactorEqn_CSA94({VAR_BETA1, 0.97, 0.0025,
                                   "\xA7" "b\xBB" "1=0.97-0.0025*f'\xBB" "c~M~P~a = 0.97-0.0025*(%s) = %s"})
{
}

C10_1_7ConcreteFailureStressEqn_CSA94::C10_1_7ConcreteFailureStressEqn_CSA94()
{
    DeclareCells({
        {m_stress, VAR_FC_FAILURE, CELL_PUBLISHED},
        {m_alpha1, VAR_ALPHA1, CELL_REQUIRED_INPUT},
        {m_phiC, VAR_PHI_CONCRETE, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
    });
}

CString C10_1_7ConcreteFailureStressEqn_CSA94::GetFormulaText() const
{
    return FillFormula("f\xBB" "c=\xA7" "a\xBB" "1*\xA7" "f\xBB" "c*f'\xBB" "c = (%s)*(%s)*(%s) = %s",
                       {F4(m_alpha1), F4(m_phiC), Q(m_fc, STRESS), Q(m_stress, STRESS)});
}

C10_1_7StressBlockDepthaAssumingYieldPerLengthEqn_CSA94::C10_1_7StressBlockDepthaAssumingYieldPerLengthEqn_CSA94()
{
    DeclareCells({
        {m_a, VAR_STRESS_BLOCK_A, CELL_PUBLISHED},
        {m_phiS, VAR_PHI_STEEL, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_as, VAR_AS_PER_LENGTH, CELL_REQUIRED_INPUT},
        {m_phiC, VAR_PHI_CONCRETE, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_alpha1, VAR_ALPHA1, CELL_REQUIRED_INPUT},
    });
}

CString C10_1_7StressBlockDepthaAssumingYieldPerLengthEqn_CSA94::GetFormulaText() const
{
    return FillFormula("a={{\xA7" "f\xBBs*f\xBBy*A\xBBs~p~l}\xF7{\xA7" "f\xBB" "c*f'\xBB" "c*\xA7" "a\xBB" "1}} = "
                       "{{(%s)*(%s)*(%s)}\xF7{(%s)*(%s)*(%s)}} = %s",
                       {F4(m_phiS), Q(m_fy, STRESS), Q(m_as, BAR_AREA_PER_LENGTH), F4(m_phiC), Q(m_fc, STRESS), F4(m_alpha1),
                        Q(m_a, DEPTH)});
}

CaCalculationEqn_CSA94::CaCalculationEqn_CSA94()
{
    DeclareCells({
        {m_a, VAR_STRESS_BLOCK_A, CELL_PUBLISHED},
        {m_phiS, VAR_PHI_STEEL, CELL_REQUIRED_INPUT},
        {m_as, VAR_AS, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_alpha1, VAR_ALPHA1, CELL_REQUIRED_INPUT},
        {m_phiC, VAR_PHI_CONCRETE, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_b, VAR_B_ZONE, CELL_REQUIRED_INPUT},
    });
}

CString CaCalculationEqn_CSA94::GetFormulaText() const
{
    return FillFormula("a={{\xA7" "f\xBBs*A\xBBs*f\xBBy}\xF7{\xA7" "a\xBB" "1*\xA7" "f\xBB" "c*f'\xBB" "c*b}} = "
                       "{{(%s)*(%s)*(%s)}\xF7{(%s)*(%s)*(%s)*(%s)}} = %s",
                       {F4(m_phiS), Q(m_as, BAR_AREA), Q(m_fy, STRESS), F4(m_alpha1), F4(m_phiC), Q(m_fc, STRESS),
                        Q(m_b, SECTION_WIDTH), Q(m_a, DEPTH)});
}

C10_1_7cCalculationEqn_CSA94::C10_1_7cCalculationEqn_CSA94()
{
    DeclareCells({
        {m_c, VAR_X, CELL_PUBLISHED},
        {m_a, VAR_STRESS_BLOCK_A, CELL_REQUIRED_INPUT},
        {m_beta1, VAR_BETA1, CELL_REQUIRED_INPUT},
    });
}

CString C10_1_7cCalculationEqn_CSA94::GetFormulaText() const
{
    return FillFormula("c=a/\xA7" "b\xBB" "1 = (%s)/(%s) = %s", {Q(m_a, DEPTH), F4(m_beta1), Q(m_c, DEPTH)});
}
