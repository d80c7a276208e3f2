/*
 * Writes out the three forms of the concrete bearing strength and chooses between two of them. The
 * forms share the arithmetic of their base class and differ in the multiplier, 1, √(A2/A1) or 2.
 * The combined equation picks the limited or the ratioed form from a multiplier it is given.
 */
#include "equations/aci318/aci318_02/BearingEqns.h"

#include <cmath>

CString C10_17_1ConcreteBearingCapacitySimpleEqn_ACI02::GetFormulaText() const
{
    return FillFormula("\xA7" "fP\xBBn\xBB" "c=\xA7" "f~b*(0.85*F'\xBB" "c*A\xBB" "1) = (%s)*[0.85*(%s)*(%s)] = %s",
                       {F4(m_phi), Q(m_fc, STRESS), Q(m_a1, AREA), Q(m_phiPnc, AXIAL_FORCE)});
}

double C10_17_1ConcreteBearingCapacityRatioedEqn_ACI02::Multiplier() const
{
    return std::sqrt(m_a2 / m_a1);
}

CString C10_17_1ConcreteBearingCapacityRatioedEqn_ACI02::GetFormulaText() const
{
    return FillFormula("\xA7" "fP\xBBn\xBB" "c=\xA7" "f~b*(0.85*F'\xBB" "c*A\xBB" "1)*\xA5{A\xBB" "2/A\xBB" "1} = (%s)*[0.85*(%s)*(%s)]*\xA5{(%s)/(%s)} = %s",
                       {F4(m_phi), Q(m_fc, STRESS), Q(m_a1, AREA), Q(m_a2, AREA), Q(m_a1, AREA), Q(m_phiPnc, AXIAL_FORCE)});
}

CString C10_17_1ConcreteBearingCapacityLimitedEqn_ACI02::GetFormulaText() const
{
    return FillFormula("\xA7" "fP\xBBn\xBB" "c=\xA7" "f~b*(0.85*F'\xBB" "c*A\xBB" "1)*2 = (%s)*[0.85*(%s)*(%s)]*2 = %s",
                       {F4(m_phi), Q(m_fc, STRESS), Q(m_a1, AREA), Q(m_phiPnc, AXIAL_FORCE)});
}

C10_17_1ConcreteBearingCapacityEqn_ACI02::C10_17_1ConcreteBearingCapacityEqn_ACI02()
{
    DeclareCells({
        {m_phiPnc, VAR_PHI_PNC, CELL_BOUND | CELL_PUBLISHED},
        {m_multiplier, VAR_BEARING_MULTIPLIER, CELL_INPUT},
        {m_phi, VAR_PHI_B, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_a1, VAR_A1, CELL_INPUT},
        {m_a2, VAR_A2, CELL_INPUT},
    });
}

double C10_17_1ConcreteBearingCapacityEqn_ACI02::Compute()
{
    // The ratioed form takes the root of A2/A1 again and does not use the given multiplier, so the
    // two must agree. A2 225 over A1 100 gives 1.5 and the ratioed form; 400 over 100 gives 2 and
    // the limited one. The cast gives both branches one pointer type.
    ShowChosen(m_multiplier >= 2.0 ? static_cast<CEquation*>(m_limited) : m_ratioed, m_phiPnc);
    // The strength is delivered through the φPnc cell, not through this return value.
    return 0.0;
}
