/*
 * Gives the bearing capacity across a footing interface, the least steel through it and the force
 * its dowels must carry. The force is chosen in two steps: the sign of Pub separates tension from
 * compression, and compression is then split by whether the concrete alone can bear the load. Each
 * chooser shows one sub-equation and takes Pus from it through a bound cell, so callers read the
 * same variable whichever case applied.
 */
#include "equations/aci318/aci14/FootingInterfaceEqns.h"

C16_3_1_2TotalBearingCapacityEqn_ACI14::C16_3_1_2TotalBearingCapacityEqn_ACI14()
{
    DeclareCells({
        {m_phiPnb, VAR_PHI_PNB, CELL_PUBLISHED},
        {m_phiPnc, VAR_PHI_PNC, CELL_REQUIRED_INPUT},
        {m_phiPns, VAR_PHI_PNS, CELL_REQUIRED_INPUT},
    });
}

CString C16_3_1_2TotalBearingCapacityEqn_ACI14::GetFormulaText() const
{
    return FillFormula("\xA7" "fP\xBBn\xBB" "b=\xA7" "fP\xBBn\xBB" "c+\xA7" "fP\xBBn\xBBs = (%s)+(%s) = %s",
                       {Q(m_phiPnc, AXIAL_FORCE), Q(m_phiPns, AXIAL_FORCE), Q(m_phiPnb, AXIAL_FORCE)});
}

C16_3_1_2RebarBearingCapacityEqn_ACI14::C16_3_1_2RebarBearingCapacityEqn_ACI14()
{
    DeclareCells({
        {m_phiPns, VAR_PHI_PNS, CELL_PUBLISHED},
        {m_phi, VAR_PHI_B, CELL_REQUIRED_INPUT},
        {m_as, VAR_AS, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
    });
}

CString C16_3_1_2RebarBearingCapacityEqn_ACI14::GetFormulaText() const
{
    return FillFormula("\xA7" "fP\xBBn\xBBs=\xA7" "f~b*A\xBBs*f\xBBy = (%s)*(%s)*(%s) = %s",
                       {F4(m_phi), Q(m_as, BAR_AREA), Q(m_fy, STRESS), Q(m_phiPns, AXIAL_FORCE)});
}

CString C16_3_1_2RebarBearingCapacityEqn_ACI14::GetCodeNote() const
{
    return "The code gives no expression (16.3.1.2 asks for the bars, 16.3.5.1 says which); this one follows "
           "the assumptions of 22.2, as axial and flexural strength do.";
}

// An A1 of 400 calls for 0.005*400 = 2.0 of steel, in the same area unit.
C16_3_4_1MinimumSteelAcrossFootingInterfaceEqn_ACI14::C16_3_4_1MinimumSteelAcrossFootingInterfaceEqn_ACI14()
    : CAreaRatioSteelEqn({VAR_A1, 0.005, "A\xBBs\xBBm\xBBi\xBBn=0.005*A\xBB" "1 = 0.005*(%s) = %s"})
{
}

C15_8_1_2RequiredDowelCapacityCompressionCalculatedEqn_ACI14::C15_8_1_2RequiredDowelCapacityCompressionCalculatedEqn_ACI14()
{
    DeclareCells({
        {m_pus, VAR_PU_DOWEL, CELL_PUBLISHED},
        {m_pub, VAR_PUB, CELL_REQUIRED_INPUT},
        {m_phiPnc, VAR_PHI_PNC, CELL_REQUIRED_INPUT},
    });
}

CString C15_8_1_2RequiredDowelCapacityCompressionCalculatedEqn_ACI14::GetFormulaText() const
{
    return FillFormula("P\xBBu\xBBs=P\xBBu\xBB" "b-\xA7" "fP\xBBn\xBB" "c = (%s)-(%s) = %s",
                       {Q(m_pub, AXIAL_FORCE), Q(m_phiPnc, AXIAL_FORCE), Q(m_pus, AXIAL_FORCE)});
}

C15_8_1_2RequiredDowelCapacityTensionEqn_ACI14::C15_8_1_2RequiredDowelCapacityTensionEqn_ACI14()
{
    DeclareCells({
        {m_pus, VAR_PU_DOWEL, CELL_PUBLISHED},
        {m_put, VAR_PUT, CELL_REQUIRED_INPUT},
    });
}

CString C15_8_1_2RequiredDowelCapacityTensionEqn_ACI14::GetFormulaText() const
{
    return FillFormula("P\xBBu\xBBs=P\xBBu\xBBt = (%s) = %s", {Q(m_put, AXIAL_FORCE), Q(m_pus, AXIAL_FORCE)});
}

C15_8_1_2RequiredDowelCapacityCompressionEqn_ACI14::C15_8_1_2RequiredDowelCapacityCompressionEqn_ACI14()
{
    // The test in Compute names cells by place: Pub must stay second and φPnc third.
    DeclareCells({
        {m_pus, VAR_PU_DOWEL, CELL_BOUND | CELL_PUBLISHED},
        {m_pub, VAR_PUB, CELL_REQUIRED_INPUT},
        {m_phiPnc, VAR_PHI_PNC, CELL_REQUIRED_INPUT},
    });
}

double C15_8_1_2RequiredDowelCapacityCompressionEqn_ACI14::Compute()
{
    // Where the concrete capacity reaches Pub, equality included, the limited case is shown, so
    // the subtraction below runs only when Pub is greater. For example, Pub = 500 and φPnc = 420
    // leave 80 for the dowels.
    if (IsThirdValueAtLeastSecond(*this))
        return ShowChosen(m_limited, m_pus);
    return ShowChosen(m_calculated, m_pus);
}

C15_8_1_2RequiredDowelCapacityEqn_ACI14::C15_8_1_2RequiredDowelCapacityEqn_ACI14()
{
    // Only Pub is required, as it decides the case. Put serves tension alone and φPnc compression
    // alone, so neither is demanded before the choice is made.
    DeclareCells({
        {m_pus, VAR_PU_DOWEL, CELL_BOUND | CELL_PUBLISHED},
        {m_pub, VAR_PUB, CELL_REQUIRED_INPUT},
        {m_put, VAR_PUT, CELL_INPUT},
        {m_phiPnc, VAR_PHI_PNC, CELL_INPUT},
    });
}

// A Pub that is not a number takes the compression case.
double C15_8_1_2RequiredDowelCapacityEqn_ACI14::Compute()
{
    // A Pub of exactly 0 counts as tension, and the dowels then take Put.
    if (!(m_pub <= 0.0))
        return ShowChosen(m_compression, m_pus);
    return ShowChosen(m_tension, m_pus);
}
