/*
 * Gives the source note for the bar term of interface bearing capacity and sets the least
 * interface steel as a ratio of A1.
 */
#include "equations/aci318/aci318_14/FootingInterfaceEqns.h"

CString C16_3_1_2RebarBearingCapacityEqn_ACI14::GetCodeNote() const
{
    return "The code gives no expression (16.3.1.2 asks for the bars, 16.3.5.1 says which); this one follows "
           "the assumptions of 22.2, as axial and flexural strength do.";
}

// With A1 = 400 in², the ratio 0.005 asks for 2.0 in² of steel.
C16_3_4_1MinimumSteelAcrossFootingInterfaceEqn_ACI14::C16_3_4_1MinimumSteelAcrossFootingInterfaceEqn_ACI14()
    : CAreaRatioSteelEqn({VAR_A1, 0.005, kInterfaceSteelFormula})
{
}
