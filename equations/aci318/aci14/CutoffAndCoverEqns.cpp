/*
 * Checks the extension of cutoff bars and the concrete cover of interior walls and columns. Each
 * check sets its required length in the first declared cell, then compares the provided length
 * with it and writes the outcome as formula text. The comparison helpers receive only the equation
 * itself and name its cells by place, so the order of each DeclareCells list is part of the logic.
 */
#include "equations/aci318/aci14/CutoffAndCoverEqns.h"

#include "framework/util/Numbers.h"

namespace {

// No. 11 bars (1.41 in) and smaller.
constexpr double kLargestSmallBar = 1.41;

} // namespace

C7_7_3_3CutoffExtensionCheckEqn_ACI14::C7_7_3_3CutoffExtensionCheckEqn_ACI14()
{
    // The lengths are plain inputs, not required ones, because a skipped check does without them;
    // Compute demands them once the flag asks for the check.
    DeclareCells({
        {m_required, VAR_L_EXT_REQUIRED, CELL_PUBLISHED},
        {m_d, VAR_D, CELL_INPUT},
        {m_extension, VAR_L_EXT, CELL_INPUT},
        {m_db, VAR_DB, CELL_INPUT},
        {m_notNeeded, VAR_CUTOFF_CHECK_NOT_NEEDED, CELL_INPUT},
    });
}

// Only 0.0 asks for the check: any other flag, or one that is not a number, skips it.
double C7_7_3_3CutoffExtensionCheckEqn_ACI14::Compute()
{
    if (!(m_notNeeded == 0.0)) {
        AddNote("No need to check cutoff bar extension. Cutoff bars are not required for flexure");
        m_required = 0.0;
        ConcludeCheck(true, {});
        return 0.0;
    }
    RequireInput(m_d);
    RequireInput(m_extension);
    RequireInput(m_db);
    // The greater of d and 12db is required, and d is taken on a tie. With db = 1.0, a d of 10
    // gives way to 12db = 12, while a d of 20 governs.
    const bool depthGoverns = IsSecondAtLeastTwelveTimesFourth(*this);
    AddNote(CutoffDepthVersusTwelveDbText(*this, depthGoverns));
    if (depthGoverns) {
        m_required = m_d;
        const bool passed = ConcludeCheck(IsThirdValueAtLeastSecond(*this), {m_extension, m_d});
        SetFormulaText(CutoffExtensionVersusDepthText(*this, passed));
        return 0.0;
    }
    m_required = 12.0 * m_db;
    const bool passed = ConcludeCheck(IsThirdAtLeastTwelveTimesFourth(*this), {m_extension, m_required});
    SetFormulaText(CutoffExtensionVersusTwelveDbText(*this, passed));
    return 0.0;
}

C20_6_1_3_1InteriorWallCoverCheckEqn_ACI14::C20_6_1_3_1InteriorWallCoverCheckEqn_ACI14()
{
    DeclareCells({
        {m_required, VAR_WALL_COVER_MIN, CELL_PUBLISHED},
        {m_cover, VAR_WALL_COVER, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
    });
}

// A diameter that is not a number takes the larger cover.
double C20_6_1_3_1InteriorWallCoverCheckEqn_ACI14::Compute()
{
    // The limit itself counts as a small bar: 1.41 takes 0.75 in, 1.693 takes 1.5 in.
    const bool smallBar = m_db <= kLargestSmallBar;
    m_required = smallBar ? 0.75 : 1.5;
    const char* qualifier = smallBar ? "(#11 or smaller bar, interior exposure)" : "(#14/#18 bar, interior exposure)";
    AddNote(FormatString("%s     %s", ("cover\xBBm\xBBi\xBBn~w = " + Q(m_required, COVER)).GetString(), qualifier));
    // The test reads the first cell, so m_required must be set before this call.
    const bool passed = ConcludeCheck(IsSecondValueAtLeastFirst(*this), {m_cover, m_required});
    SetFormulaText(InteriorWallCoverCheckText(*this, passed));
    return m_required;
}

C20_6_1_3_1InteriorColumnMinCoverCheckEqn_ACI14::C20_6_1_3_1InteriorColumnMinCoverCheckEqn_ACI14()
{
    DeclareCells({
        {m_required, VAR_COLUMN_COVER_MIN, CELL_PUBLISHED},
        {m_cover, VAR_COLUMN_COVER, CELL_REQUIRED_INPUT},
    });
}

double C20_6_1_3_1InteriorColumnMinCoverCheckEqn_ACI14::Compute()
{
    // One cover applies whatever the bar size, so no diameter is declared.
    m_required = 1.5;
    AddNote(FormatString("%s     (interior exposure)", ("cover\xBBm\xBBi\xBBn~c = " + Q(m_required, COVER)).GetString()));
    const bool passed = ConcludeCheck(IsSecondValueAtLeastFirst(*this), {m_cover, m_required});
    SetFormulaText(InteriorColumnCoverCheckText(*this, passed));
    return 0.0;
}
