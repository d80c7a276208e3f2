/*
 * Calculates and prints the axial strength of a reinforced concrete column: the strength without
 * eccentricity, its reduced maximum for tied or spiral columns, and the tensile strength of the
 * bars, with two simple quotients beside them. Members are bound to variables as cells, through
 * which the equations exchange values. The compression equation runs the φ and Po equations first,
 * then the one maximum that fits the transverse steel.
 */
#include "equations/aci318/aci318_14/AxialStrengthEqns.h"

namespace {

// The kinds the compression equation accepts: 0 for ties, 1 for a spiral.
constexpr double kTransverseKinds[] = {0.0, 1.0};

} // namespace

C22_4_2_2CompressionCapacityZeroEccEqn_ACI14::C22_4_2_2CompressionCapacityZeroEccEqn_ACI14()
{
    DeclareCells({
        {m_po, VAR_PO, CELL_PUBLISHED},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_ag, VAR_AG, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_ast, VAR_AST, CELL_REQUIRED_INPUT},
    });
}

CString C22_4_2_2CompressionCapacityZeroEccEqn_ACI14::GetFormulaText() const
{
    // The bar area is passed twice because the formula uses it twice. With 4000 psi, 144 in², 4
    // in² and 60000 psi, Po = 0.85·4000·140 + 60000·4 = 716,000 lb. The literal is split before
    // "c", which would otherwise be read as part of the hex escape.
    return FillFormula("P\xBBo=0.85*F'\xBB" "c*(A\xBBg-A\xBBs\xBBt)+f\xBBy*A\xBBs\xBBt = 0.85*(%s)*[(%s)-(%s)]+(%s)*(%s) = %s",
                       {Q(m_fc, STRESS), Q(m_ag, AREA), Q(m_ast, BAR_AREA), Q(m_fy, STRESS), Q(m_ast, BAR_AREA),
                        Q(m_po, AXIAL_FORCE)});
}

// The factor stands both as a number and in the text; change them together.
C22_4_2_1CompressionCapacityTiedEqn_ACI14::C22_4_2_1CompressionCapacityTiedEqn_ACI14()
    : CMaxAxialStrengthEqn(0.80, "\xA7" "fP\xBBn\xBBm\xBB" "a\xBBx=0.80*\xA7" "f~c*P\xBBo = 0.80*(%s)*(%s) = %s")
{
}

C22_4_2_1CompressionCapacitySpiralEqn_ACI14::C22_4_2_1CompressionCapacitySpiralEqn_ACI14()
    : CMaxAxialStrengthEqn(0.85, "\xA7" "fP\xBBn\xBBm\xBB" "a\xBBx=0.85*\xA7" "f~c*P\xBBo = 0.85*(%s)*(%s) = %s")
{
}

C22_4_3_1RebarTensileCapacityEqn_ACI14::C22_4_3_1RebarTensileCapacityEqn_ACI14()
{
    DeclareCells({
        {m_phiPnt, VAR_PHI_PNT, CELL_PUBLISHED},
        {m_phi, VAR_PHI_T, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_ast, VAR_AST, CELL_REQUIRED_INPUT},
    });
}

CString C22_4_3_1RebarTensileCapacityEqn_ACI14::GetFormulaText() const
{
    return FillFormula("\xA7" "fP\xBBn\xBBt=\xA7" "f~t*f\xBBy*A\xBBs\xBBt = (%s)*(%s)*(%s) = %s",
                       {F4(m_phi), Q(m_fy, STRESS), Q(m_ast, BAR_AREA), Q(m_phiPnt, AXIAL_FORCE)});
}

CString C22_4_3_1RebarTensileCapacityEqn_ACI14::GetCodeNote() const
{
    return "New in this edition: the tensile strength of the member is that of its bars, concrete in "
           "tension being neglected.";
}

C22_4_2CompressionCapacityEqn_ACI14::C22_4_2CompressionCapacityEqn_ACI14()
{
    DeclareCells({
        {m_phiPnMax, VAR_PHI_PN_MAX, CELL_BOUND | CELL_PUBLISHED},
        {m_po, VAR_PO, CELL_BOUND},
        {m_phi, VAR_PHI_C, CELL_BOUND},
        {m_kind, VAR_TRANSVERSE_KIND, CELL_REQUIRED_INPUT, kTransverseKinds},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_ag, VAR_AG, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_ast, VAR_AST, CELL_INPUT},
    });
}

// A kind that is neither tied nor spiral leaves φPn,max at 0.
double C22_4_2CompressionCapacityEqn_ACI14::Compute()
{
    CalculateSubEquation(m_phiEqn, false);
    // Po and φ must both be known before either maximum, which multiplies them.
    CalculateSubEquation(m_zeroEccentricity, true);
    // For ties, φ = 0.65 and Po = 716,000 lb give 0.80·0.65·716,000 = 372,320 lb.
    if (m_kind == 0.0)
        return ShowChosen(m_tied, m_phiPnMax);
    if (m_kind == 1.0)
        return ShowChosen(m_spiral, m_phiPnMax);
    return m_phiPnMax;
}

CColumnRhoEqn_ACI14::CColumnRhoEqn_ACI14()
    : CQuotientEqn({VAR_RHO, VAR_AS, VAR_AG, "\xA7r\xBBg=A\xBBs/A\xBBg = (%s)/(%s) = %s", BAR_AREA, AREA, kBareNumber})
{
}

// Turns the stress block depth back into the neutral axis depth: a = 3.4 in and β1 = 0.85 give x =
// 4 in.
CxCalculationEqn_ACI14::CxCalculationEqn_ACI14()
    : CQuotientEqn({VAR_X, VAR_A_BLOCK, VAR_BETA1, "x=a/\xA7" "b\xBB" "1 = (%s)/(%s) = %s", DEPTH, kBareNumber, SECTION_WIDTH})
{
}
