/*
 * Computes and prints the concrete bearing resistance under a column and supplies the constants
 * for the tied and spiral column resistances. The three bearing forms share one constructor for
 * their common cells and differ in the factor they put on the plain product. The chooser works out
 * √(A2/A1) first and then passes control to the limited or the ratioed form, which sets Bc itself.
 */
#include "equations/csa/BearingAndCompressionEqns.h"

#include <cmath>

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

// The constructor template is defined in this file, so other files can link only with the ids
// instantiated here; a form with a new id needs its own line.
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
    // A1 is passed twice because the text prints it as a factor and again under the root. The
    // arguments must follow the order of the placeholders.
    return FillFormula("B\xBB" "c=0.85*\xA7" "f\xBB" "c*f'\xBB" "c*A\xBB" "1*\xA5{A\xBB" "2/A\xBB" "1} = "
                       "0.85*(%s)*(%s)*(%s)*\xA5{(%s)/(%s)} = %s",
                       {F4(m_phiC), Q(m_fc, STRESS), Q(m_a1, AREA), Q(m_a2, AREA), Q(m_a1, AREA), Q(m_bc, AXIAL_FORCE)});
}

double C10_8_1ConcreteBearingCapacityRatioedEqn_CSA94::Compute()
{
    // No cap is applied here: an area ratio of 2.25 gives a factor of 1.5, but a ratio of 9 would
    // give 3.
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
    // A2 = 6.25·A1 gives 2.5 and the limited form, A2 = 2.25·A1 gives 1.5 and the ratioed one. The
    // cast gives both branches of the conditional a common pointer type.
    CalculateSubEquation(multiplier >= 2.0 ? static_cast<CEquation*>(m_limited) : m_ratioed, true);
    return 0.0;
}

// The factor stands both as a number and in the printed text, so the two must be changed together.
C10_10_4CompressionCapacityTiedEqn_CSA94::C10_10_4CompressionCapacityTiedEqn_CSA94()
    : CGreatestAxialResistanceEqn_CSA({0.80, "P\xBBr\xBBm\xBB" "a\xBBx=0.80*[\xA7" "a\xBB" "1*\xA7" "f\xBB" "c*f'\xBB" "c*"
                                          "(A\xBBg-A\xBBs)+\xA7" "f\xBBs*f\xBBy*A\xBBs] = "
                                          "0.80*[(%s)*(%s)*(%s)*[(%s)-(%s)]+(%s)*(%s)*(%s)] = %s",
                                       VAR_AS})
{
}

C10_10_4CompressionCapacitySpiralEqn_CSA94::C10_10_4CompressionCapacitySpiralEqn_CSA94()
    : CGreatestAxialResistanceEqn_CSA({0.85, "P\xBBr\xBBm\xBB" "a\xBBx=0.85*[\xA7" "a\xBB" "1*\xA7" "f\xBB" "c*f'\xBB" "c*"
                                          "(A\xBBg-A\xBBs)+\xA7" "f\xBBs*f\xBBy*A\xBBs] = "
                                          "0.85*[(%s)*(%s)*(%s)*[(%s)-(%s)]+(%s)*(%s)*(%s)] = %s",
                                       VAR_AS})
{
}

