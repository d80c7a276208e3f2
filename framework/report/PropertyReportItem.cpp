/*
 * Lists a page's visible items as rows and fits the two columns to a width limit. A new page or
 * limit runs Rebuild, which flattens groups, derives the column widths from text lengths, and then
 * either spreads spare width or has SplitWidth search for the lowest table. The page is only
 * borrowed and is read again at each rebuild, so it must still exist then.
 */
#include "framework/report/PropertyReportItem.h"

#include "framework/properties/PropertyItem2.h"
#include "framework/properties/PropertyProvider2.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

bool IsListed(const CPropertyItem2* item)
{
    return item != nullptr && !item->IsHiddenByMasters();
}

} // namespace

CPropertyReportItem::CPropertyReportItem()
{
    m_cells.SetBorderSides(CCellFormat::BORDER_NONE);
    m_textFormat.SetTextFlags(DT_WORDBREAK);
}

void CPropertyReportItem::SetTextFont(const CLogFont* font)
{
    if (font != nullptr)
        m_textFormat.SetFont(*font);
}

void CPropertyReportItem::SetHeaderFont(const CLogFont* font)
{
    if (font != nullptr)
        m_headerFormat.SetFont(*font);
}

void CPropertyReportItem::SetPropertyProvider(CPropertyProvider2* provider)
{
    m_provider = provider;
    Rebuild();
}

void CPropertyReportItem::SetContentWidth(double width)
{
    m_widthLimit = width;
    Rebuild();
}

void CPropertyReportItem::Rebuild()
{
    RemoveAll();
    if (m_provider == nullptr)
        return;
    std::vector<const CPropertyItem2*> listed;
    for (int i = 0; i < m_provider->GetItemCount(); ++i) {
        const CPropertyItem2* item = m_provider->GetItem(i);
        if (!IsListed(item))
            continue;
        // A group gives its visible children and no row of its own; if all are hidden, it leaves
        // no trace.
        if (item->GetChildCount() == 0) {
            listed.push_back(item);
            continue;
        }
        for (int child = 0; child < item->GetChildCount(); ++child) {
            if (IsListed(item->GetChild(child)))
                listed.push_back(item->GetChild(child));
        }
    }
    if (!SetSize(static_cast<int>(listed.size()), 2, 1))
        return;
    // A blank header row in the header font.
    SetHeaderCell(1, 1, std::make_unique<CTextCell>(CString(), &m_headerFormat), &m_cells);
    MergeCells(1, 1, 1, 2, true);
    int longestLabel = 0;
    int longestValue = 0;
    for (const CPropertyItem2* item : listed) {
        longestLabel = std::max(longestLabel, item->GetLabel().GetLength());
        longestValue = std::max(longestValue, item->GetValueText().GetLength());
    }
    // An empty longest value would mean dividing by zero, and an empty longest label a column of
    // no width. Labels of up to 20 characters and values of up to 10 give columns of 2.0 and 1.0.
    if (longestLabel > 0 && longestValue > 0) {
        SetColumnWidth(1, kValueColumnWidth * longestLabel / longestValue, false);
        SetColumnWidth(2, kValueColumnWidth, false);
    }
    for (int row = 1; row <= GetRowCount(); ++row) {
        const CPropertyItem2* item = listed[static_cast<std::size_t>(row - 1)];
        SetCell(row, 1, std::make_unique<CTextCell>(item->GetLabel(), &m_textFormat), &m_cells);
        SetCell(row, 2, std::make_unique<CTextCell>(item->GetValueText(), &m_textFormat), &m_cells);
    }
    const double total = GetTotalColumnWidth();
    if (m_widthLimit > 0.0 && total > m_widthLimit) {
        SplitWidth(m_widthLimit);
        return;
    }
    // Spread over the columns as the drawing would, so that the texts wrap where they stand.
    if (m_widthLimit > 0.0) {
        // Both columns get the same half because total was taken before the loop: with a limit of
        // 5, widths 2 and 1 become 3 and 2.
        for (int column = 1; column <= 2; ++column)
            SetColumnWidth(column, GetColumn(column).width + (m_widthLimit - total) / 2.0, false);
    }
    // The base version is named on purpose; this class's own would call Rebuild again without end.
    CReportTable::SetContentWidth(GetTotalColumnWidth());
}

void CPropertyReportItem::SplitWidth(double width)
{
    constexpr double kStep = 1.0 / 32.0;
    // Computed before the widths are reset below. Columns of 2 and 1 in a width of 1.5 give a
    // label column of 1.0.
    const double ratioSplit = GetColumn(1).width * width / GetTotalColumnWidth();
    // Each column keeps room for its widest word.
    SetColumnWidth(1, 0.0, false);
    SetColumnWidth(2, 0.0, false);
    FitColumnsToCells();
    const double leastLabel = GetColumn(1).width;
    // The maximum keeps the range from turning round when both least widths together exceed the
    // width; std::clamp needs its lower bound not above its upper.
    const double mostLabel = std::max(leastLabel, width - GetColumn(2).width);
    // Each trial really changes the table: it sets both widths, applies them, and returns the
    // summed height of the rows.
    const auto tryLabelWidth = [this, width](double label) {
        SetColumnWidth(1, label, false);
        SetColumnWidth(2, width - label, false);
        CReportTable::SetContentWidth(width);
        double height = 0.0;
        for (int row = 1; row <= GetRowCount(); ++row)
            height += GetRowHeight(row);
        return height;
    };
    double best = std::clamp(ratioSplit, leastLabel, mostLabel);
    double least = tryLabelWidth(best);
    for (double label = leastLabel; label <= mostLabel; label += kStep) {
        const double height = tryLabelWidth(label);
        const bool nearer = std::abs(label - ratioSplit) < std::abs(best - ratioSplit);
        // Heights within 1e-9 count as equal, so rounding does not decide; among equals the split
        // nearer the ratio wins.
        if (height < least - 1e-9 || (height < least + 1e-9 && nearer)) {
            least = height;
            best = label;
        }
    }
    // The loop leaves the table at the last width tried, so the best one is applied again.
    tryLabelWidth(best);
}
