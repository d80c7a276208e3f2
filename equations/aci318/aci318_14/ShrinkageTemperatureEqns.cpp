#include "equations/aci318/aci318_14/ShrinkageTemperatureEqns.h"

#include "equations/aci318/ACI14FormulaSteps.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"

CString C24_4_3_2ProvidedRhoSTEqn_ACI14::GetCodeNote() const
{
    return "The code does not write this ratio out; 24.4.3.2 implies it.";
}

// The provided-ratio inputs are fetched too, as the check hands them on; the minimum does not
// use them.
C24_4_3_2MinRhoSTEqn_ACI14::C24_4_3_2MinRhoSTEqn_ACI14()
{
    DeclareCells({
        {m_rhoMin, VAR_RHO_ST_MIN, CELL_PUBLISHED},
        {m_rhoProvided, VAR_RHO_ST_PROVIDED},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_area, VAR_AST_ST, CELL_INPUT},
        {m_t, VAR_T_ST, CELL_INPUT},
        {m_spacing, VAR_S_ST, CELL_INPUT},
    });
}

CDeferredText C24_4_3_2MinRhoSTEqn_ACI14::RhoMinLine(double rhoMin)
{
    return CDeferredText([rhoMin] { return "\xA7r\xBBS\xBBT\xBB_\xBBm\xBBi\xBBn = " + F4(rhoMin); });
}

double C24_4_3_2MinRhoSTEqn_ACI14::Compute()
{
    if (IsThirdValueAtLeast60000(*this)) {
        TFormulaStep ratio = ShrinkageRatioForFy(m_fy);
        AddNote(std::move(ratio.line));
        if (0.0014 > ratio.value) {
            m_rhoMin = 0.0014;
            AddNote("...lower limit of 0.0014 controls");
        } else {
            m_rhoMin = ratio.value;
        }
        AddNote(RhoMinLine(m_rhoMin));
        return 0.0;
    }
    m_rhoMin = 0.002;
    AddNote(RhoMinLine(m_rhoMin));
    AddNote("   ...f\xBBy < 60000 psi");
    return 0.0;
}

C24_4_3_2MinRhoSTCheckEqn_ACI14::C24_4_3_2MinRhoSTCheckEqn_ACI14()
{
    DeclareCells({
        {m_rhoMin, VAR_RHO_ST_MIN, CELL_BOUND | CELL_PUBLISHED},
        {m_rhoProvided, VAR_RHO_ST_PROVIDED, CELL_BOUND},
        {m_area, VAR_AST_ST, CELL_INPUT},
        {m_t, VAR_T_ST, CELL_INPUT},
        {m_spacing, VAR_S_ST, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
    });
}

double C24_4_3_2MinRhoSTCheckEqn_ACI14::Compute()
{
    ShowEach({m_provided, m_minimum});
    const bool passed = ConcludeCheck(IsSecondValueAtLeastFirst(*this), {m_rhoProvided, m_rhoMin});
    // The sub-equations publish into its cells again the values they gave: the line reads
    // them when it is shown.
    SetFormulaText(CDeferredText([this, passed] { return MinRhoSTCheckText(*this, passed); }));
    return 0.0;
}

C24_4_3_3MaxSTReinfSpacingEqn_ACI14::C24_4_3_3MaxSTReinfSpacingEqn_ACI14()
{
    DeclareCells({
        {m_sMax, VAR_S_ST_MAX, CELL_PUBLISHED},
        {m_spacing, VAR_S_ST, CELL_REQUIRED_INPUT},
        {m_h, VAR_H, CELL_REQUIRED_INPUT},
        {m_wallSMax, VAR_S_MAX, CELL_PUBLISHED},
    });
}

double C24_4_3_3MaxSTReinfSpacingEqn_ACI14::Compute()
{
    TFormulaStep fiveH = FiveTimesThickness(m_h);
    AddNote(std::move(fiveH.line));
    if (IsFiveTimesThicknessAtMost18(*this)) {
        m_sMax = fiveH.value;
    } else {
        AddNote("18 inch limit governs");
        m_sMax = 18.0;
    }
    m_wallSMax = m_sMax;
    AddNote(CDeferredText(
        [this, sMax = double(m_sMax)] { return "s\xBBS\xBBT\xBB_\xBBm\xBB" "a\xBBx = " + Q(sMax, BAR_SPACING); }));
    const bool passed = ConcludeCheck(IsSecondValueAtMostFirst(*this), {m_sMax, m_spacing});
    // Its cells no longer change: the line reads them when it is shown.
    SetFormulaText(CDeferredText([this, passed] { return MaxSTSpacingCheckText(*this, passed); }));
    return 0.0;
}
