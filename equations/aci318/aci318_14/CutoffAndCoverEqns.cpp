/*
 * Checks the concrete cover of interior walls and columns against a fixed minimum. Both equations
 * write the required cover to a published cell, note it, compare the provided cover with it by
 * cell position, and set the formula text from the verdict.
 */
#include "equations/aci318/aci318_14/CutoffAndCoverEqns.h"

#include "framework/util/Numbers.h"

namespace {

// No. 11 bars (1.41 in) and smaller.
constexpr double kLargestSmallBar = 1.41;

} // namespace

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
    // A 1.41 in bar still counts as small and takes 0.75 in; a 1.693 in bar takes 1.5 in.
    const bool smallBar = m_db <= kLargestSmallBar;
    m_required = smallBar ? 0.75 : 1.5;
    const char* qualifier = smallBar ? "(#11 or smaller bar, interior exposure)" : "(#14/#18 bar, interior exposure)";
    // GetString supplies the character pointer that %s needs; the temporary string lives until the
    // whole statement ends.
    AddNote(FormatString("%s     %s", ("cover\xBBm\xBBi\xBBn~w = " + Q(m_required, COVER)).GetString(), qualifier));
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
    // Bar size plays no part here, so no diameter is declared.
    m_required = 1.5;
    AddNote(FormatString("%s     (interior exposure)", ("cover\xBBm\xBBi\xBBn~c = " + Q(m_required, COVER)).GetString()));
    const bool passed = ConcludeCheck(IsSecondValueAtLeastFirst(*this), {m_cover, m_required});
    SetFormulaText(InteriorColumnCoverCheckText(*this, passed));
    return 0.0;
}
