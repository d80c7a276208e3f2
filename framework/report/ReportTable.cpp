#include "framework/report/ReportTable.h"

void CReportTable::RemoveAll()
{
    m_header.clear();
    m_body.clear();
    m_rowHeights.clear();
    m_columns.clear();
}

bool CReportTable::SetSize(int rows, int columns, int headerRows)
{
    if (rows < 1 || columns < 1 || headerRows < 0)
        return false;
    RemoveAll();
    const auto makeRows = [columns](TGrid& grid, int count) {
        grid.resize(count);
        for (auto& row : grid)
            row.resize(columns);
    };
    makeRows(m_header, headerRows);
    makeRows(m_body, rows);
    m_rowHeights.assign(rows, 0.0);
    m_columns.assign(columns, TColumn{});
    return true;
}

void CReportTable::SetRowHeights(double inches)
{
    if (inches < 0.0)
        return;
    m_rowHeights.assign(m_rowHeights.size(), inches);
}

void CReportTable::SetColumnWidth(int column, double inches, bool fixed)
{
    if (column < 1 || column > GetColumnCount())
        return;
    m_columns[column - 1] = TColumn{inches, fixed};
}

void CReportTable::SetHeaderCell(int row, int column, std::unique_ptr<CTableCell> cell, const CCellFormat* format)
{
    Place(m_header, row, column, std::move(cell), format);
}

void CReportTable::SetCell(int row, int column, std::unique_ptr<CTableCell> cell, const CCellFormat* format)
{
    Place(m_body, row, column, std::move(cell), format);
}

void CReportTable::MergeCells(int row1, int column1, int row2, int column2, bool header)
{
    TGrid& grid = header ? m_header : m_body;
    TSlot* first = Find(grid, row1, column1);
    if (first == nullptr || Find(grid, row2, column2) == nullptr || row2 < row1 || column2 < column1)
        return;
    for (int row = row1; row <= row2; ++row) {
        for (int column = column1; column <= column2; ++column) {
            TSlot& covered = *Find(grid, row, column);
            if (&covered == first)
                continue;
            covered.cell.reset();
            covered.hidden = true;
        }
    }
    first->rowSpan = row2 - row1 + 1;
    first->columnSpan = column2 - column1 + 1;
}

const CReportTable::TSlot* CReportTable::GetSlot(int row, int column) const
{
    return Find(m_body, row, column);
}

const CReportTable::TSlot* CReportTable::GetHeaderSlot(int row, int column) const
{
    return Find(m_header, row, column);
}

CString CReportTable::GetText(int row, int column) const
{
    return TextOf(GetSlot(row, column));
}

CString CReportTable::GetHeaderText(int row, int column) const
{
    return TextOf(GetHeaderSlot(row, column));
}

CReportTable::TSlot* CReportTable::Find(TGrid& grid, int row, int column)
{
    if (row < 1 || row > static_cast<int>(grid.size()) || column < 1 ||
        column > static_cast<int>(grid[row - 1].size()))
        return nullptr;
    return &grid[row - 1][column - 1];
}

const CReportTable::TSlot* CReportTable::Find(const TGrid& grid, int row, int column)
{
    return Find(const_cast<TGrid&>(grid), row, column);
}

void CReportTable::Place(TGrid& grid, int row, int column, std::unique_ptr<CTableCell> cell,
                         const CCellFormat* format)
{
    TSlot* slot = Find(grid, row, column);
    if (slot == nullptr)
        return;
    slot->cell = std::move(cell);
    slot->format = format;
}

CString CReportTable::TextOf(const TSlot* slot)
{
    const auto* text = slot != nullptr ? dynamic_cast<const CTextCell*>(slot->cell.get()) : nullptr;
    return text != nullptr ? text->GetText() : CString();
}
