#include "equations/csa/BearingAndCompressionEqns.h"

#include <cmath>

namespace {

constexpr double kTiedOrSpiral[] = {0.0, 1.0};

} // namespace

template <int Id>
CConcreteBearingEqn_CSA94<Id>::CConcreteBearingEqn_CSA94()
{
    this->DeclareCells({
        {m_bc, VAR_PHI_PNC, CELL_PUBLISHED},
        {m_phiC, VAR_PHI_CONCRETE, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_a1, VAR_A1, CELL_REQUIRED_INPUT},
    });
}

template class CConcreteBearingEqn_CSA94<5011>;
template class CConcreteBearingEqn_CSA94<5013>;
template class CConcreteBearingEqn_CSA94<5014>;

CString C10_8_1ConcreteBearingCapacityLimitedEqn_CSA94::GetFormulaText() const
{
    return FillFormula("B\xBB" "c=0.85*\xA7" "f\xBB" "c*f'\xBB" "c*A\xBB" "1*2 = 0.85*(%s)*(%s)*(%s)*2 = %s",
                       {F4(m_phiC), Q(m_fc, STRESS), Q(m_a1, AREA), Q(m_bc, AXIAL_FORCE)});
}

C10_8_1ConcreteBearingCapacityRatioedEqn_CSA94::C10_8_1ConcreteBearingCapacityRatioedEqn_CSA94()
{
    DeclareCells({{m_a2, VAR_A2_SUPPORTING, CELL_REQUIRED_INPUT}});
}

CString C10_8_1ConcreteBearingCapacityRatioedEqn_CSA94::GetFormulaText() const
{
    return FillFormula("B\xBB" "c=0.85*\xA7" "f\xBB" "c*f'\xBB" "c*A\xBB" "1*\xA5{A\xBB" "2/A\xBB" "1} = "
                       "0.85*(%s)*(%s)*(%s)*\xA5{(%s)/(%s)} = %s",
                       {F4(m_phiC), Q(m_fc, STRESS), Q(m_a1, AREA), Q(m_a2, AREA), Q(m_a1, AREA), Q(m_bc, AXIAL_FORCE)});
}

double C10_8_1ConcreteBearingCapacityRatioedEqn_CSA94::Compute()
{
    return m_bc = PlainBearing() * std::sqrt(m_a2 / m_a1);
}

CString C10_8_1ConcreteBearingCapacitySimpleEqn_CSA94::GetFormulaText() const
{
    return FillFormula("B\xBB" "c=0.85*\xA7" "f\xBB" "c*f'\xBB" "c*A\xBB" "1 = 0.85*(%s)*(%s)*(%s) = %s",
                       {F4(m_phiC), Q(m_fc, STRESS), Q(m_a1, AREA), Q(m_bc, AXIAL_FORCE)});
}

C10_8_1ConcreteBearingCapacityEqn_CSA94::C10_8_1ConcreteBearingCapacityEqn_CSA94()
{
    DeclareCells({
        {m_multiplier, VAR_BEARING_MULTIPLIER, CELL_BOUND},
        {m_bc, VAR_PHI_PNC, CELL_BOUND},
        {m_a2, VAR_A2_SUPPORTING, CELL_INPUT},
        {m_a1, VAR_A1, CELL_INPUT},
        {m_phiC, VAR_PHI_CONCRETE, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
    });
}

// A multiplier of exactly 2 is limited; one that is not a number takes the ratioed form.
double C10_8_1ConcreteBearingCapacityEqn_CSA94::Compute()
{
    const double multiplier = GetSubEquationValue(m_multiplierEqn);
    CalculateSubEquation(multiplier >= 2.0 ? static_cast<CEquation*>(m_limited) : m_ratioed, true);
    return 0.0;
}

template <int Id>
CCompressionCapacityEqn_CSA94<Id>::CCompressionCapacityEqn_CSA94(double factor, const char* formula)
    : m_factor(factor), m_formula(formula)
{
    this->DeclareCells({
        {m_prMax, VAR_PHI_PN_MAX, CELL_PUBLISHED},
        {m_alpha1, VAR_ALPHA1, CELL_REQUIRED_INPUT},
        {m_phiC, VAR_PHI_CONCRETE, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_ag, VAR_AG, CELL_REQUIRED_INPUT},
        {m_phiS, VAR_PHI_STEEL, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_as, VAR_AS, CELL_REQUIRED_INPUT},
    });
}

template <int Id>
CString CCompressionCapacityEqn_CSA94<Id>::GetFormulaText() const
{
    using ERole = CConcDesnVarDefsQuantities::ERole;
    return FillFormula(m_formula, {this->F4(m_alpha1), this->F4(m_phiC), this->Q(m_fc, ERole::STRESS),
                                   this->Q(m_ag, ERole::AREA), this->Q(m_as, ERole::BAR_AREA), this->F4(m_phiS),
                                   this->Q(m_fy, ERole::STRESS), this->Q(m_as, ERole::BAR_AREA),
                                   this->Q(m_prMax, ERole::AXIAL_FORCE)});
}

template <int Id>
double CCompressionCapacityEqn_CSA94<Id>::Compute()
{
    return m_prMax = m_factor * (m_alpha1 * m_phiC * m_fc * (m_ag - m_as) + m_phiS * m_fy * m_as);
}

template class CCompressionCapacityEqn_CSA94<5015>;
template class CCompressionCapacityEqn_CSA94<5016>;

C10_10_4CompressionCapacityTiedEqn_CSA94::C10_10_4CompressionCapacityTiedEqn_CSA94()
    : CCompressionCapacityEqn_CSA94(0.80, "P\xBBr\xBBm\xBB" "a\xBBx=0.80*[\xA7" "a\xBB" "1*\xA7" "f\xBB" "c*f'\xBB" "c*"
                                          "(A\xBBg-A\xBBs)+\xA7" "f\xBBs*f\xBBy*A\xBBs] = "
                                          "0.80*[(%s)*(%s)*(%s)*[(%s)-(%s)]+(%s)*(%s)*(%s)] = %s")
{
}

C10_10_4CompressionCapacitySpiralEqn_CSA94::C10_10_4CompressionCapacitySpiralEqn_CSA94()
    : CCompressionCapacityEqn_CSA94(0.85, "P\xBBr\xBBm\xBB" "a\xBBx=0.85*[\xA7" "a\xBB" "1*\xA7" "f\xBB" "c*f'\xBB" "c*"
                                          "(A\xBBg-A\xBBs)+\xA7" "f\xBBs*f\xBBy*A\xBBs] = "
                                          "0.85*[(%s)*(%s)*(%s)*[(%s)-(%s)]+(%s)*(%s)*(%s)] = %s")
{
}

C10_10_4CompressionCapacityEqn_CSA94::C10_10_4CompressionCapacityEqn_CSA94()
{
    DeclareCells({
        {m_prMax, VAR_PHI_PN_MAX, CELL_BOUND | CELL_PUBLISHED},
        {m_kind, VAR_TRANSVERSE_KIND, CELL_REQUIRED_INPUT, kTiedOrSpiral},
        {m_alpha1, VAR_ALPHA1, CELL_INPUT},
        {m_phiC, VAR_PHI_CONCRETE, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_ag, VAR_AG, CELL_INPUT},
        {m_phiS, VAR_PHI_STEEL, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_as, VAR_AS, CELL_INPUT},
    });
}

// A kind outside its list works neither column.
double C10_10_4CompressionCapacityEqn_CSA94::Compute()
{
    if (m_kind == 0.0)
        CalculateSubEquation(m_tied, true);
    else if (m_kind == 1.0)
        CalculateSubEquation(m_spiral, true);
    return m_prMax;
}
