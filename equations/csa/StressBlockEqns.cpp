/*
 * Supplies the constants, cell lists and report texts of the CSA A23.3-94 stress-block equations,
 * whose arithmetic sits in the headers' Compute methods. The two factor constructors hand a line
 * and its floor to the shared base, while the other two bind their own members to variable ids.
 * The α1 published here is a required input of both the failure stress and the depth a, so it must
 * be known before them.
 */
#include "equations/csa/StressBlockEqns.h"

namespace {

// Both factors reach this floor at f'c = 120 MPa: 0.85 − 0.0015·120 = 0.97 − 0.0025·120 = 0.67.
// Above that std::max in Compute holds them there.
constexpr double kLeastStressBlockFactor = 0.67;
// Returned as the qualifier for any f'c, whether or not the floor governs.
constexpr const char kLeastStressBlockFactorQualifier[] = "\xA7\xB3 0.67";

} // namespace

C10_1_7Alpha1CalculationEqn_CSA94::C10_1_7Alpha1CalculationEqn_CSA94()
    : CStressBlockFactorEqn_CSA({VAR_ALPHA1, 0.85, 0.0015,
                                 "\xA7" "a\xBB" "1=0.85-0.0015*f'\xBB" "c~M~P~a = 0.85-0.0015*(%s) = %s",
                                 kLeastStressBlockFactor, kLeastStressBlockFactorQualifier})
{
}

C10_1_7Beta1CalculationEqn_CSA94::C10_1_7Beta1CalculationEqn_CSA94()
    : CStressBlockFactorEqn_CSA({VAR_BETA1, 0.97, 0.0025,
                                 "\xA7" "b\xBB" "1=0.97-0.0025*f'\xBB" "c~M~P~a = 0.97-0.0025*(%s) = %s",
                                 kLeastStressBlockFactor, kLeastStressBlockFactorQualifier})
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
    // The literal is broken wherever a hex digit such as a, b, c or f follows an escape, since the
    // escape would otherwise swallow it.
    return FillFormula("f\xBB" "c=\xA7" "a\xBB" "1*\xA7" "f\xBB" "c*f'\xBB" "c = (%s)*(%s)*(%s) = %s",
                       {F4(m_alpha1), F4(m_phiC), Q(m_fc, STRESS), Q(m_stress, STRESS)});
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
    // The arguments must keep the order of the %s marks, numerator first. For example
    // 0.85·1·60000/(0.8·0.6·4000·12) = 51000/23040 = 2.21 in.
    return FillFormula("a={{\xA7" "f\xBBs*A\xBBs*f\xBBy}\xF7{\xA7" "a\xBB" "1*\xA7" "f\xBB" "c*f'\xBB" "c*b}} = "
                       "{{(%s)*(%s)*(%s)}\xF7{(%s)*(%s)*(%s)*(%s)}} = %s",
                       {F4(m_phiS), Q(m_as, BAR_AREA), Q(m_fy, STRESS), F4(m_alpha1), F4(m_phiC), Q(m_fc, STRESS),
                        Q(m_b, SECTION_WIDTH), Q(m_a, DEPTH)});
}
