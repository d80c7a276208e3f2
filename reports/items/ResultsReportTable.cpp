#include "reports/items/ResultsReportTable.h"

#include "framework/drawing/WallDrawerPreferencesProvider.h"
#include "framework/units/Quantity.h"
#include "model/units/TzqQuantityManager.h"
#include "reports/equations/EquationCell.h"

#include <cmath>

CResultsReportTable::CResultsReportTable(bool printing)
{
    const CWallDrawerPreferencesProvider* preferences =
        printing ? GetPublishedPrinterGraphicsPreferences() : GetPublishedScreenGraphicsPreferences();
    if (preferences != nullptr) {
        m_textFormat.SetFont(preferences->GetTableFont());
        m_headingFormat.SetFont(preferences->GetTableColumnHeaderFont());
        m_equationFormat.m_equationFont = preferences->GetTableFont();
    }
    m_plainCells.SetBorderSides(CCellFormat::BORDER_NONE);
    m_ruleCells.SetBorderSides(CCellFormat::BORDER_BOTTOM);
    SetGridColor(RGB(0, 0, 0));
}

void CResultsReportTable::SetText(int row, int column, const CString& text)
{
    SetCell(row, column, std::make_unique<CTextCell>(text, &m_textFormat), nullptr);
}

void CResultsReportTable::SetHeading(int row, int column, const CString& text)
{
    SetCell(row, column, std::make_unique<CTextCell>(text, &m_headingFormat), nullptr);
}

void CResultsReportTable::SetEquation(int row, const CString& text)
{
    auto cell = std::make_unique<CEquationCell>(nullptr);
    cell->SetFormat(&m_equationFormat);
    cell->SetEquationText(text);
    SetCell(row, 1, std::move(cell), nullptr);
    MergeCells(row, 1, row, GetColumnCount(), false);
}

void CResultsReportTable::SetMergedText(int row, int first, int last, const CString& text, bool heading)
{
    if (heading)
        SetHeading(row, first, text);
    else
        SetText(row, first, text);
    MergeCells(row, first, row, last, false);
}

void CResultsReportTable::Rule(int row, int column)
{
    const TSlot* slot = GetSlot(row, column);
    if (slot != nullptr && slot->cell != nullptr)
        SetCellFormat(row, column, &m_ruleCells);
}

void CResultsReportTable::Finish(const std::vector<std::pair<int, int>>& ruled)
{
    SetAllCellFormats(&m_plainCells);
    for (const auto& [row, column] : ruled)
        Rule(row, column);
    SetGridFlag(false);
    FitColumnsToCells();
}

CString FormatReportQuantity(UINT quantity, double value, int maxDecimals)
{
    CString text;
    if (const CQuantity* found = GetTzqQuantityManager()->GetQuantity(quantity))
        found->Format(text, value, TRUE, maxDecimals);
    return text;
}

CString FactorVerdict(double factor, double required)
{
    CString limit;
    limit.Format("%0.2lf", required);
    return factor >= required ? " > " + limit + " (OK)" : " < " + limit + " (FAILS)";
}

CString FactorText(double factor)
{
    if (std::isnan(factor))
        return "?????";
    if (std::isinf(factor) && factor > 0.0)
        return "Infinite";
    CString text;
    text.Format("%0.3lf", factor);
    return text;
}
