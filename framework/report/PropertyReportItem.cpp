#include "framework/report/PropertyReportItem.h"

#include "framework/properties/PropertyItem2.h"
#include "framework/properties/PropertyProvider2.h"
#include "framework/report/TextFitting.h"

#include <algorithm>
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
    if (longestLabel > 0 && longestValue > 0) {
        SetColumnWidth(1, kValueColumnWidth * longestLabel / longestValue, false);
        SetColumnWidth(2, kValueColumnWidth, false);
    }
    const double total = GetTotalColumnWidth();
    if (m_widthLimit > 0.0 && total > m_widthLimit) {
        for (int column = 1; column <= 2; ++column)
            SetColumnWidth(column, GetColumn(column).width * m_widthLimit / total, false);
    }
    // The columns only widen when drawn, so a text wrapped to its column's width shows whole.
    const double inset = m_textFormat.GetLeftMargin() + m_textFormat.GetRightMargin() + 2.0 * m_cells.GetHorizontalPadding();
    const double labelRoom = GetColumn(1).width - inset;
    const double valueRoom = GetColumn(2).width - inset;
    for (int row = 1; row <= GetRowCount(); ++row) {
        const CPropertyItem2* item = listed[static_cast<std::size_t>(row - 1)];
        SetCell(row, 1, std::make_unique<CTextCell>(WrapToWidth(m_textFormat.GetFont(), item->GetLabel(), labelRoom), &m_textFormat),
                &m_cells);
        SetCell(row, 2,
                std::make_unique<CTextCell>(WrapToWidth(m_textFormat.GetFont(), item->GetValueText(), valueRoom), &m_textFormat),
                &m_cells);
    }
}
