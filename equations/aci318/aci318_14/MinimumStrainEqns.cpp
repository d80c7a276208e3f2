/*
 * Gives the least net tensile strain of a flexural section and checks a section against it. The
 * limit is a constant in ACI 318-14 mode and yield strain plus 0.003 in ACI 318-19 mode; both
 * Compute methods make that choice separately, so a change to the rule belongs in both. The check
 * first derives the section's strain through sub-equations.
 */
#include "equations/aci318/aci318_14/MinimumStrainEqns.h"

#include "equations/aci318/ACI19Provisions.h"
#include "framework/util/Numbers.h"

namespace {

constexpr double kLeastStrainACI14 = 0.004;
// ACI 318-19 7.3.3.1 and Table 21.2.2: tension-controlled from εty + 0.003.
constexpr double kStrainBeyondYield = 0.003;

} // namespace

C7_3_3_1MinimumStrainEqn_ACI14::C7_3_3_1MinimumStrainEqn_ACI14()
{
    // fy is a plain input, not a required one, because the ACI 318-14 limit does not depend on it.
    DeclareCells({
        {m_strainMin, VAR_EPSILON_T_MIN, CELL_PUBLISHED},
        {m_fy, VAR_FY, CELL_INPUT},
    });
}

CString C7_3_3_1MinimumStrainEqn_ACI14::GetFormulaText() const
{
    return FillFormula("\xA7" "e\xBBt\xBBm\xBBi\xBBn = %s", {F4(m_strainMin)});
}

double C7_3_3_1MinimumStrainEqn_ACI14::Compute()
{
    if (!IsACI19Mode())
        return m_strainMin = kLeastStrainACI14;
    // Only this path uses fy, so it is demanded here. A yield strain of 0.00207 gives a limit of
    // 0.00507.
    RequireInput(m_fy);
    return m_strainMin = YieldStrainFromFy(m_fy) + kStrainBeyondYield;
}

C7_3_3_1MinimumStrainCheckEqn_ACI14::C7_3_3_1MinimumStrainCheckEqn_ACI14()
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

CString C7_3_3_1MinimumStrainCheckEqn_ACI14::GetCodeNote() const
{
    return "A stem carries axial load, for which the beam provision (9.3.3.1) allows an exception; "
           "ignoring it is conservative.";
}

double C7_3_3_1MinimumStrainCheckEqn_ACI14::Compute()
{
    // The strain comes last because it is worked out from β1 and a; the steps below read the cell
    // it fills.
    ShowEach({m_beta1Eqn, m_aEqn, m_strainEqn});
    double limit = kLeastStrainACI14;
    if (IsACI19Mode()) {
        const double yieldStrain = YieldStrainFromFy(m_fy);
        // This φ serves the note alone and has no part in the verdict.
        const double phi = PhiFromNetTensileStrain(yieldStrain, m_strain);
        // The values are captured by copy, since the text may be built after these locals are
        // gone.
        AddNote(CDeferredText([yieldStrain, phi] {
            return FormatString("\xA7" "e\xBBt\xBBy = %s        \xA7\\ Per Table 21.2.2, \xA7" "f = %s",
                                F4(yieldStrain).GetString(), F4(phi).GetString());
        }));
        limit = yieldStrain + kStrainBeyondYield;
    }
    m_limit = limit;
    // The strain is the fourth declared cell, which is the position the comparison reads; moving
    // it would test another value.
    const bool passed = ConcludeCheck(IsFourthValueAtLeastLimit(*this, limit), {m_strain, m_limit});
    // The sub-equations publish into its cells again the values they gave: the line reads
    // them when it is shown.
    SetFormulaText(CDeferredText([this, limit, passed] { return MinStrainCheckText(*this, limit, passed); }));
    return 0.0;
}
