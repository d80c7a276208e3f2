/*
 * Draws result tables by filling a report item and letting it draw itself into the rectangle.
 * DrawResultTable picks the item by id and takes its data from the drawer's results, inputs or
 * force calculations; a table whose results are absent is left out. Fonts from the preferences are
 * set before the draw where a preferences provider exists, and whether the device is printing
 * decides a flag handed to some of the tables.
 */
#include "graphics/wall/WallDrawer.h"

#include "analysis/checks/CheckSummaryReportItem.h"
#include "analysis/forces/ForceCalcs.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/results/StrengthResults.h"
#include "framework/report/NotesReportItem.h"
#include "model/project/UserInputsCIP.h"
#include "platform/gdi/DC.h"
#include "reports/items/BearingPressureTableReportItem.h"
#include "reports/items/StabilityChecksReportItem.h"
#include "reports/items/StemSectionForceTransferReportItem.h"

namespace {

// The tables of the summary and of the notes keep clear of the rectangle's left edge.
CRect InsetTableRect(const CRect& rect)
{
    CRect inset = rect;
    inset.left += 2;
    return inset;
}

} // namespace

void CWallDrawer::DrawResultTable(CDC* dc, const CRect& rect, int itemId)
{
    const CWallDrawerPreferencesProvider* preferences = GetPreferencesProvider();
    const bool screen = !dc->IsPrinting();
    CResultsCIP* results = GetResults();
    switch (itemId) {
    case DRAWING_CHECK_SUMMARY:
        if (results != nullptr) {
            CCheckSummaryReportItem summary;
            // Without preferences the item keeps the fonts it was built with.
            if (preferences != nullptr) {
                summary.SetFont1(preferences->GetTableFont());
                summary.SetFont2(preferences->GetTableColumnHeaderFont());
                summary.SetFont3(preferences->GetTableGroupHeaderFont());
            }
            summary.SetChecks(results->GetGoverningChecks());
            summary.Draw(dc, InsetTableRect(rect), 0);
        }
        break;
    case DRAWING_STABILITY_CHECKS: {
        // The detailed report points the drawer at each of its stability results in turn.
        const CStabilityResults* stability =
            GetCurrentStabilityResults() != nullptr ? GetCurrentStabilityResults() : GetSelectedStabilityResults();
        if (stability != nullptr) {
            CStabilityChecksReportItem checks(stability, screen);
            checks.Draw(dc, rect, 0);
        }
        break;
    }
    case DRAWING_LOAD_COMBINATIONS:
    case DRAWING_LOADING_OPTIONS: {
        CNotesReportItem notes;
        if (preferences != nullptr) {
            notes.SetTextFont(preferences->GetLoadCombinationsTableFont());
            notes.SetHeaderFont(preferences->GetTableColumnHeaderFont());
        }
        CStringArray lines;
        if (itemId == DRAWING_LOAD_COMBINATIONS) {
            // Without strength results the break leaves the switch before Draw, so no heading
            // appears without a list under it.
            if (results == nullptr || results->GetStrengthResultsCount() == 0)
                break;
            notes.SetBullets(false);
            notes.SetHeaderText(GetInputs()->m_Criteria.m_ConcreteLoadCombinations.GetName());
            results->GetStrengthCombinationNames(lines);
        } else {
            if (GetInputs()->m_LoadSets.GetCount() == 0)
                break;
            notes.SetHeaderText("Loading Options/Assumptions");
            // Just the first load set supplies the note, and the count check above makes sure it
            // exists.
            GetInputs()->m_LoadSets.GetAt(0)->GetPassivePressureNote(lines);
        }
        // Both items meet here: each has filled lines and set its header by now.
        notes.SetNotes(lines);
        notes.Draw(dc, InsetTableRect(rect), 0);
        break;
    }
    case DRAWING_BEARING_TABLE:
        if (GetForceCalcs() != nullptr) {
            // The flag is passed inverted here: true when printing, whereas the stability table
            // gets true on screen.
            CBearingPressureTableReportItem bearing(&GetForceCalcs()->bearing, !screen);
            bearing.Draw(dc, rect, 0);
        }
        break;
    case DRAWING_STEM_FORCE_TRANSFER_TABLE: DrawStemForceTransferTable(dc, rect, GetSelectedStrengthResults()); break;
    default: break;
    }
}

// Results without a joint force transfer, as well as no results, give no table. The flag is true
// on screen, as for the stability table.
void CWallDrawer::DrawStemForceTransferTable(CDC* dc, const CRect& rect, const CStrengthResults* results)
{
    if (results == nullptr || results->stem.GetJointForceTransfer() == nullptr)
        return;
    CStemSectionForceTransferReportItem table(results->stem.GetJointForceTransfer(), !dc->IsPrinting());
    table.Draw(dc, rect, 0);
}
