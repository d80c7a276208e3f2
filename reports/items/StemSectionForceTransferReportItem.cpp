/*
 * Fills a two-column report table from a borrowed list of joint forces while it is being
 * constructed, one row for an entry; the screen flag picks the title and, inverted, goes to the
 * base table.
 */
#include "reports/items/StemSectionForceTransferReportItem.h"

#include "analysis/stem/StemSectionForceTransfer.h"
#include "model/units/TzqQuantityManager.h"

CStemSectionForceTransferReportItem::CStemSectionForceTransferReportItem(
    const CStemSectionForceTransferResults* results, bool screen)
    : CResultsReportTable(!screen), m_results(results)
{
    if (screen)
        SetTitle("Stem Joint Force Transfer", nullptr, TITLE_GROUP_BOX, 1, kFrameColor);
    else
        SetTitle("", nullptr, TITLE_NONE, 0, kFrameColor);
    Build();
}

void CStemSectionForceTransferReportItem::Build()
{
    // A null list or a refused size leaves the table without headers, and Finish is not reached.
    if (m_results == nullptr || !SetSize(static_cast<int>(m_results->GetSize()), 2, 1))
        return;
    SetHeaderCell(1, 1, std::make_unique<CTextCell>("Location", &m_headingFormat), &m_plainCells);
    SetHeaderCell(1, 2, std::make_unique<CTextCell>("Force", &m_headingFormat), &m_plainCells);
    for (int row = 1; row <= GetRowCount(); ++row) {
        const CStemJointTransferredForce* force = m_results->GetAt(row - 1);
        // Entries count from 0 and rows from 1; a null entry leaves its row without texts.
        if (force == nullptr)
            continue;
        SetText(row, 1, force->location);
        SetText(row, 2, FormatReportQuantity(TQ_CONCRETE_MASONRY_SHEAR_FORCE, force->shear));
    }
    Finish();
}
