/*
 * Lays out one load set's bearing results as a seven-column table, built entirely in the
 * constructor. Build takes the row count from the number of forces, then works downwards:
 * headings, a row for each force, totals, the equation locating the resultant, and up to two
 * notes. Values pass through the report's quantity formatting, and Finish comes last. Without
 * results only the title is set.
 */
#include "reports/items/BearingPressureTableReportItem.h"

#include "analysis/forces/BearingPressure.h"
#include "model/units/TzqQuantityManager.h"

#include <cmath>

CBearingPressureTableReportItem::CBearingPressureTableReportItem(const CBearingPressure* results, bool printing)
    : CResultsReportTable(printing), m_results(results)
{
    SetTitle("Bearing Pressure Calculation", nullptr, TITLE_GROUP_BOX, 1, kFrameColor);
    Build();
}

void CBearingPressureTableReportItem::Build()
{
    if (m_results == nullptr)
        return;
    const CBearingPressure& b = *m_results;
    const int forces = static_cast<int>(b.contributions.GetCount());
    // Two heading rows, the forces, then room for both notes: with 3 forces the total is row 6,
    // the equation row 7, and the notes rows 9 and 11, the last of 3 + 8.
    SetSize(forces + 8, 7, 0);
    SetColumnWidth(1, 0.25, false);
    SetColumnWidth(2, 2.0, false);
    SetColumnWidth(4, 0.5, false);
    SetMergedText(1, 1, 2, "Contributing Forces", true);
    const char* headings[] = {"Vert Force", "...offset", "Horz Force", "...offset", "OT Moment"};
    for (int column = 3; column <= 7; ++column)
        SetHeading(2, column, headings[column - 3]);
    const auto force = [](double value) { return FormatReportQuantity(TQ_SOIL_PRESSURE_RESULTANT, value); };
    // The size of the force decides, not the offset: a negligible force gets a dash, since its
    // position means nothing. Negative forces keep their offset because the absolute value is
    // tested.
    const auto offset = [](double value, double of) {
        return std::fabs(of) > kNoForce ? FormatReportQuantity(TQ_WALL_HEIGHT, value) : CString("-");
    };
    int row = 2;
    for (int i = 0; i < forces; ++i) {
        const CBearingContributorForce* contribution = b.contributions.GetAt(i);
        ++row;
        SetText(row, 2, contribution->name);
        SetText(row, 3, force(contribution->vertForce));
        SetText(row, 4, offset(contribution->vertForceOffset, contribution->vertForce));
        SetText(row, 5, force(contribution->horzForce));
        SetText(row, 6, offset(contribution->horzForceOffset, contribution->horzForce));
        SetText(row, 7, FormatReportQuantity(TQ_OVERTURNING_MOMENT, contribution->moment));
    }
    const int total = row + 1;
    SetText(total, 3, force(b.sumVertForces));
    SetText(total, 7, FormatReportQuantity(TQ_OVERTURNING_MOMENT, b.sumMoments));
    CString location;
    location.Format("{{%s}\xF7{%s}} = %s", FormatReportQuantity(TQ_OVERTURNING_MOMENT, b.sumMoments).GetString(),
                    force(b.sumVertForces).GetString(), FormatReportQuantity(TQ_FOOTING_WIDTH, b.resultantOffset).GetString());
    SetEquation(total + 1, location);
    // Leaves a blank row after the equation. The second note moves down two rows only if the first
    // is present.
    int next = total + 3;
    if (b.distributionInvalid) {
        SetMergedText(next, 1, 7,
                      "Note:  Bearing resultant is not under footing (high overturning); no bearing pressure calculated");
        next += 2;
    }
    const double friction = b.GetValue(CBearingPressure::VALUE_NET_VERTICAL_FORCE);
    // Any difference between the two values brings the note, as there is no tolerance.
    if (friction != b.bearingResultant.GetMagnitude()) {
        CString note;
        note.Format("Note:  Bearing resultant used for friction calcs is %s - reduced per user options (for sliding "
                    "check).",
                    force(friction).GetString());
        SetMergedText(next, 1, 7, note);
    }
    std::vector<std::pair<int, int>> ruled;
    // Picks the row just above the totals, from the name column on; with no forces that is the
    // heading row.
    for (int column = 2; column <= 7; ++column)
        ruled.emplace_back(total - 1, column);
    Finish(ruled);
}
