/*
 * Fills a two-column table from label and value pairs. The constructor sets borders, shade and
 * fonts before it builds the rows, and the cells are given pointers to formats held as members.
 * The header text is still empty at that point, so a header row needs SetHeaderText and then
 * another SetValues.
 */
#include "framework/report/LabeledValuesReportItem.h"

CLabeledValuesReportItem::CLabeledValuesReportItem(const TPairs& pairs, const CLogFont* textFont,
                                                   const CLogFont* headerFont, bool shaded)
{
    m_labelCells.SetBorderSides(CCellFormat::BORDER_NONE);
    m_valueCells.SetBorderSides(CCellFormat::BORDER_NONE);
    if (shaded)
        m_labelCells.SetFillColor(kLabelShade);
    SetTextFont(textFont);
    SetHeaderFont(headerFont);
    SetValues(pairs);
}

void CLabeledValuesReportItem::SetTextFont(const CLogFont* font)
{
    if (font != nullptr)
        m_textFormat.SetFont(*font);
}

void CLabeledValuesReportItem::SetHeaderFont(const CLogFont* font)
{
    if (font != nullptr)
        m_headerFormat.SetFont(*font);
}

void CLabeledValuesReportItem::SetValues(const TPairs& pairs)
{
    RemoveAll();
    const int headerRows = m_headerText.IsEmpty() ? 0 : 1;
    if (!SetSize(static_cast<int>(pairs.size()), 2, headerRows))
        return;
    if (headerRows == 1) {
        SetHeaderCell(1, 1, std::make_unique<CTextCell>(m_headerText, &m_headerFormat), &m_labelCells);
        MergeCells(1, 1, 1, 2, true);
    }
    for (int row = 1; row <= GetRowCount(); ++row) {
        // Table rows count from 1 and pairs from 0, so row 1 shows pairs[0].
        const auto& [label, value] = pairs[static_cast<std::size_t>(row - 1)];
        SetCell(row, 1, std::make_unique<CTextCell>(label, &m_textFormat), &m_labelCells);
        SetCell(row, 2, std::make_unique<CTextCell>(value, &m_textFormat), &m_valueCells);
    }
}
