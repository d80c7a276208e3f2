#include "framework/report/PropertyReportItem.h"

#include "framework/properties/PropertyItem2.h"
#include "framework/properties/PropertyProvider2.h"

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
    for (int row = 1; row <= GetRowCount(); ++row) {
        const CString label = listed[static_cast<std::size_t>(row - 1)]->GetLabel();
        const CString value = listed[static_cast<std::size_t>(row - 1)]->GetValueText();
        longestLabel = std::max(longestLabel, label.GetLength());
        longestValue = std::max(longestValue, value.GetLength());
        SetCell(row, 1, std::make_unique<CTextCell>(label, &m_textFormat), &m_cells);
        SetCell(row, 2, std::make_unique<CTextCell>(value, &m_textFormat), &m_cells);
    }
    if (longestLabel > 0 && longestValue > 0) {
        SetColumnWidth(1, kValueColumnWidth * longestLabel / longestValue, false);
        SetColumnWidth(2, kValueColumnWidth, false);
    }
}
