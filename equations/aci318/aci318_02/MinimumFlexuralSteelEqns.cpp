/*
 * Computes the least flexural steel area of a section, supplies the least net tensile strain as a
 * fixed value, and checks the strain of a wall strip against that same limit. The steel area is
 * worked out directly from the inputs, whereas the strain check first runs a chain of
 * sub-equations and then judges the last result.
 */
#include "equations/aci318/aci318_02/MinimumFlexuralSteelEqns.h"

#include <cmath>

namespace {

// Shared by the fixed value and the check. The check's printed line spells out 0.004 as text, so
// the two must change together.
constexpr double kLeastNetTensileStrain = 0.004;

} // namespace

C10_5_1MinimumSteelEqn_ACI02::C10_5_1MinimumSteelEqn_ACI02()
{
    DeclareCells({
        {m_asMin, VAR_AS_MIN, CELL_PUBLISHED},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_bw, VAR_BW, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
        {m_byFormula, -1, CELL_LOCAL},
    });
}

CString C10_5_1MinimumSteelEqn_ACI02::GetFormulaText() const
{
    // Prints m_byFormula, not m_asMin, so the equation shown stays true when the floor governs.
    return FillFormula("A\xBBs\xBBm\xBBi\xBBn={{3*\xA5" "F'\xBB" "c}\xF7" "f\xBBy}*b\xBBw*d = {{3*\xA5(%s)}\xF7(%s)}*(%s)*(%s) = %s",
                       {Q(m_fc, STRESS), Q(m_fy, STRESS), Q(m_bw, SECTION_WIDTH), Q(m_d, DEPTH), Q(m_byFormula, BAR_AREA)});
}

// The floor 200·bw·d/fy of 10.5.1 is shown as 200·d/fy is in the per-length check.
double C10_5_1MinimumSteelEqn_ACI02::Compute()
{
    // With fc 4000, fy 60000, bw 12 and d 20 this gives about 0.759, the floor below gives 0.8,
    // and 0.8 is returned. Since bw, d and fy scale both alike, fc alone decides which governs.
    m_byFormula = 3.0 * std::sqrt(m_fc) / m_fy * m_bw * m_d;
    m_asMin = m_byFormula;
    const double floor = 200.0 * m_bw * m_d / m_fy;
    AddNote(FillFormula("200*b\xBBw*d/f\xBBy = 200*(%s)*(%s)/(%s) = %s",
                        {Q(m_bw, SECTION_WIDTH), Q(m_d, DEPTH), Q(m_fy, STRESS), Q(floor, BAR_AREA)}));
    if (floor > m_asMin) {
        m_asMin = floor;
        AddNote("A\xBBs\xBBm\xBBi\xBBn = " + Q(m_asMin, BAR_AREA));
    }
    return m_asMin;
}

C10_3_5MinimumStrainEqn_ACI02::C10_3_5MinimumStrainEqn_ACI02()
    : CFixedValueEqn({VAR_EPSILON_T_MIN, kLeastNetTensileStrain, "\xA7" "e\xBBt\xBBm\xBBi\xBBn = %s", ""})
{
}

C10_3_5MinimumStrainCheckEqn_ACI02::C10_3_5MinimumStrainCheckEqn_ACI02()
{
    DeclareCells({
        {m_limit, VAR_EPSILON_T_MIN_CHECK, CELL_PUBLISHED},
        {m_beta1, VAR_BETA1, CELL_BOUND},
        {m_a, VAR_A_BLOCK, CELL_BOUND},
        {m_strain, VAR_EPSILON_T, CELL_BOUND},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_as, VAR_AS_PER_LENGTH, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
    });
}

double C10_3_5MinimumStrainCheckEqn_ACI02::Compute()
{
    // The order matters: the block depth needs beta1, and the strain needs the block depth.
    ShowEach({m_beta1Eqn, m_aEqn, m_strainEqn});
    m_limit = kLeastNetTensileStrain;
    // The test receives the whole equation and goes by cell position. m_strain is fourth in the
    // constructor's list, so a cell inserted ahead of it would shift what is tested.
    const bool passed = ConcludeCheck(IsFourthValueAtLeastLimit(*this, kLeastNetTensileStrain), {m_strain});
    SetFormulaText(ComparisonText("\xA7" "e\xBBt = " + F4(m_strain), EComparisonSense::AT_LEAST, passed, "0.004"));
    return 0.0;
}
