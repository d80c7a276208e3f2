#include "framework/report/LabeledValuesReportItem.h"

#include "platform/gdi/DC.h"

namespace {

constexpr COLORREF kLabelShade = RGB(225, 231, 255);

} // namespace

CLabeledValuesReportItem::CLabeledValuesReportItem(const TPairs& pairs, const CLogFont& labelFont,
                                                   const CLogFont& valueFont, bool shaded)
{
    m_labelFormat.SetFont(labelFont);
    m_valueFormat.SetFont(valueFont);
    m_valueFormat.SetTextFlags(DT_RIGHT);
    m_labelCells.SetBorderSides(CCellFormat::BORDER_NONE);
    m_valueCells.SetBorderSides(CCellFormat::BORDER_NONE);
    if (shaded)
        m_labelCells.SetFillColor(kLabelShade);
    if (!SetSize(static_cast<int>(pairs.size()), 2, 0))
        return;
    for (int row = 1; row <= GetRowCount(); ++row) {
        const auto& [label, value] = pairs[row - 1];
        SetCell(row, 1, std::make_unique<CTextCell>(label, &m_labelFormat), &m_labelCells);
        SetCell(row, 2, std::make_unique<CTextCell>(value, &m_valueFormat), &m_valueCells);
    }
}
