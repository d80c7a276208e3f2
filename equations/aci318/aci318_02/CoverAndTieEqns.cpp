/*
 * Sets the least bar spacing, cover, tie size and largest tie spacing for compression members and
 * walls. Each constructor declares its cells, and each Compute fills a published limit, then
 * builds the line and its qualifier from it. The limit must be set before SetFormulaText, since
 * the text quotes the cell. Spacing and cover limits are compared with the provided values by
 * separate two-cell checks in the header, while the tie size is judged here, in the text itself.
 */
#include "equations/aci318/aci318_02/CoverAndTieEqns.h"

#include "equations/aci318/ColumnKinds.h"

C7_6_3CompressionMemberMinBarSpacingEqn_ACI02::C7_6_3CompressionMemberMinBarSpacingEqn_ACI02()
{
    DeclareCells({
        {m_scMin, VAR_SC_MIN, CELL_BOUND | CELL_PUBLISHED},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT | CELL_POSITIVE},
    });
}

double C7_6_3CompressionMemberMinBarSpacingEqn_ACI02::Compute()
{
    // The two limits meet at db = 1 in: a 0.75 in bar keeps the 1.5 in floor, while a 1.41 in bar
    // needs 2.115 in.
    m_scMin = 1.5 * m_db > 1.5 ? 1.5 * m_db : 1.5;
    SetFormulaText("s\xBB" "c\xBB_\xBBm\xBBi\xBBn = " + Q(m_scMin, BAR_SPACING));
    SetQualifier("(greater of 1.5*d\xBB" "b and 1.5 inches)");
    return m_scMin;
}

C7_7_1WallMinCoverEqn_ACI02::C7_7_1WallMinCoverEqn_ACI02()
{
    DeclareCells({
        {m_coverMin, VAR_WALL_COVER_MIN, CELL_BOUND | CELL_PUBLISHED},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT | CELL_POSITIVE},
    });
}

// A bar larger than No. 11 (1.41 in) is a No. 14 or No. 18 bar.
double C7_7_1WallMinCoverEqn_ACI02::Compute()
{
    // The comparison is strict, so a No. 11 bar entered as exactly 1.41 stays in the 0.75 in case.
    if (m_db > 1.41) {
        m_coverMin = 1.5;
        SetQualifier("(#14/#18 bar, interior exposure)");
    } else {
        m_coverMin = 0.75;
        SetQualifier("(#11 or smaller bar, interior exposure)");
    }
    SetFormulaText("cover\xBBm\xBBi\xBBn~w = " + Q(m_coverMin, COVER));
    return m_coverMin;
}

C7_7_1ColumnMinCoverEqn_ACI02::C7_7_1ColumnMinCoverEqn_ACI02()
{
    DeclareCells({{m_coverMin, VAR_COLUMN_COVER_MIN, CELL_BOUND | CELL_PUBLISHED}});
}

double C7_7_1ColumnMinCoverEqn_ACI02::Compute()
{
    // No bar size enters here, unlike the wall cover; the limit reaches other equations through
    // the published cell, as the return value is 0.0.
    m_coverMin = 1.5;
    SetQualifier("(interior exposure)");
    SetFormulaText("cover\xBBm\xBBi\xBBn~c = " + Q(m_coverMin, COVER));
    return 0.0;
}

C7_10_5_1MinTieSizeCheckEqn_ACI02::C7_10_5_1MinTieSizeCheckEqn_ACI02()
{
    DeclareCells({
        {m_tieMin, VAR_D_TIE_MIN, CELL_BOUND | CELL_PUBLISHED},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
        {m_tieDiameter, VAR_D_TIE, CELL_REQUIRED_INPUT | CELL_POSITIVE},
    });
}

// Bars up to 1.27 in (No. 10) need No. 3 ties; larger bars, or a diameter that is not a number,
// No. 4.
double C7_10_5_1MinTieSizeCheckEqn_ACI02::Compute()
{
    if (m_db <= 1.27) {
        m_tieMin = 0.375;
        // A tie exactly at the minimum passes, because only a smaller diameter fails.
        SetFormulaText(m_tieDiameter < m_tieMin ? "Ties must be at least #3 for #10 bar and smaller (FAILS)"
                                                : "Ties are #3 or larger for #10 bar and smaller (OK)");
    } else {
        m_tieMin = 0.5;
        SetFormulaText(m_tieDiameter < m_tieMin ? "Ties must be at least #4 for #11 bar and larger (FAILS)"
                                                : "Ties are #4 or larger for #11 bar and larger (OK)");
    }
    return 0.0;
}

C7_10_5_2ColumnMaxTieSpacingEqn_ACI02::C7_10_5_2ColumnMaxTieSpacingEqn_ACI02()
{
    DeclareCells({
        {m_sMax, VAR_S_TIE_MAX, CELL_BOUND | CELL_PUBLISHED},
        {m_leastDimension, VAR_LEAST_DIMENSION, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
        {m_tieDiameter, VAR_D_TIE, CELL_REQUIRED_INPUT},
    });
}

double C7_10_5_2ColumnMaxTieSpacingEqn_ACI02::Compute()
{
    // Value and qualifier come from one result, so the reason shown matches the limit that
    // governs. For a least dimension of 12 in, db = 1 and dtie = 0.375, the candidates are 12, 16
    // and 18 in, and 12 governs.
    const TTieSpacingLimit limit = GoverningTieSpacing(m_leastDimension, m_db, m_tieDiameter);
    m_sMax = limit.value;
    SetQualifier(limit.qualifier);
    SetFormulaText("s\xBBt\xBBi\xBB" "e\xBB_\xBBm\xBB" "a\xBBx = " + Q(m_sMax, BAR_SPACING));
    return m_sMax;
}
