/*
 * Compares a provided length, or a shear per length, with its limit and writes the comparison as
 * the formula text. The extension rule picks its own limit from d and 12·db. The 12.10.3 check
 * does no arithmetic and runs that rule as a sub-equation, while the lap check runs two
 * sub-equations before it compares. Each Compute here returns 0.0, so the outcome travels through
 * ConcludeCheck and the cells, not the return value.
 */
#include "equations/csa/CutoffAndLapSpliceEqns.h"

#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/csa/DevelopmentFlags.h"

C11_3_8_1FlexuralBarExtensionPastNeedEqn_CSA94::C11_3_8_1FlexuralBarExtensionPastNeedEqn_CSA94()
{
    // Keep this order: the helpers in Compute take the whole equation and speak of its second,
    // third and fourth values, here d, the extension and db.
    DeclareCells({
        {m_required, VAR_L_EXT_REQUIRED, CELL_PUBLISHED},
        {m_d, VAR_D, CELL_INPUT},
        {m_extension, VAR_L_EXT, CELL_INPUT},
        {m_db, VAR_DB, CELL_INPUT},
        {m_notNeeded, VAR_CUTOFF_CHECK_NOT_NEEDED, CELL_INPUT, kNoOrYes},
    });
}

// d of exactly 12·db takes d.
double C11_3_8_1FlexuralBarExtensionPastNeedEqn_CSA94::Compute()
{
    // Tested before the inputs are required, so that a bar not needed for flexure passes even
    // without d, the extension or db.
    if (m_notNeeded != 0.0) {
        AddNote("No need to check cutoff bar extension. Cutoff bars are not required for flexure");
        m_required = 0.0;
        ConcludeCheck(true, {});
        return 0.0;
    }
    for (const CGuardedDouble* input : {&m_d, &m_extension, &m_db})
        RequireInput(*input);
    // With db = 1 and d = 10 the limit is 12, so an extension of 11 fails although it exceeds d;
    // with d = 15 the limit is 15.
    const bool depthGoverns = IsSecondAtLeastTwelveTimesFourth(*this);
    AddNote(CutoffDepthVersusTwelveDbText(*this, depthGoverns));
    if (depthGoverns) {
        m_required = m_d;
        const bool passed = ConcludeCheck(IsThirdValueAtLeastSecond(*this), {m_extension, m_d});
        SetFormulaText(CutoffExtensionVersusDepthText(*this, passed));
    } else {
        // Set before the check, which receives it as the limit.
        m_required = 12.0 * m_db;
        const bool passed = ConcludeCheck(IsThirdAtLeastTwelveTimesFourth(*this), {m_extension, m_required});
        SetFormulaText(CutoffExtensionVersusTwelveDbText(*this, passed));
    }
    return 0.0;
}

C12_10_3CutoffExtensionCheckEqn_CSA94::C12_10_3CutoffExtensionCheckEqn_CSA94()
{
    DeclareCells({
        {m_required, VAR_L_EXT_REQUIRED, CELL_BOUND},
        {m_d, VAR_D, CELL_INPUT},
        {m_extension, VAR_L_EXT, CELL_INPUT},
        {m_db, VAR_DB, CELL_INPUT},
        {m_notNeeded, VAR_CUTOFF_CHECK_NOT_NEEDED, CELL_INPUT},
    });
}

double C12_10_3CutoffExtensionCheckEqn_CSA94::Compute()
{
    CalculateSubEquation(m_extensionEqn, true);
    return 0.0;
}

C12_10_5CutoffTerminationCheckEqn_CSA94::C12_10_5CutoffTerminationCheckEqn_CSA94()
{
    DeclareCells({
        {m_vf, VAR_VU_PER_LENGTH, CELL_REQUIRED_INPUT},
        {m_vr, VAR_PHI_VN_PER_LENGTH, CELL_REQUIRED_INPUT},
    });
}

// The product is shown as a bare number in lb/in.
double C12_10_5CutoffTerminationCheckEqn_CSA94::Compute()
{
    // Serves the reported pair and the text; the test works from the cells. With Vr = 30 the limit
    // is 20.
    const double twoThirdsVr = kTwoThirds * m_vr;
    const bool passed = ConcludeCheck(IsTwoThirdsOfSecondValueAtLeastFirst(*this), {m_vf, twoThirdsVr});
    SetFormulaText(ComparisonText("V\xBB" "f~p~l = " + Q(m_vf, SHEAR_FORCE_PER_LENGTH), EComparisonSense::AT_MOST, passed,
                                  FillFormula("{2\xF7" "3}*V\xBBr~p~l = {2\xF7" "3}*(%s) = %s",
                                              {Q(m_vr, SHEAR_FORCE_PER_LENGTH), F4(twoThirdsVr)})));
    return 0.0;
}

C12_15_1TensionLapSpliceLengthCheckEqn_CSA94::C12_15_1TensionLapSpliceLengthCheckEqn_CSA94()
    : CStraightDevelopmentInputsEqn_CSA94(VAR_MU, VAR_PHI_MN)
{
    DeclareCells({
        {m_lap, VAR_L_LAP, CELL_BOUND},
        {m_provided, VAR_L_LAP_PROVIDED, CELL_REQUIRED_INPUT},
    });
}

double C12_15_1TensionLapSpliceLengthCheckEqn_CSA94::Compute()
{
    // Must precede the comparison: m_lap is bound and is not assigned in this method.
    ShowEach({m_development, m_classB});
    const bool passed = ConcludeCheck(m_provided >= m_lap, {m_provided, m_lap});
    SetFormulaText(ComparisonText("l\xBBl\xBB" "a\xBBp\xBB_\xBBp\xBBr\xBBo\xBBv = " + Q(m_provided, BAR_LENGTH),
                                  EComparisonSense::AT_LEAST, passed, "l\xBBl\xBB" "a\xBBp = " + Q(m_lap, BAR_LENGTH)));
    return 0.0;
}
