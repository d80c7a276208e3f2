#pragma once
// A report table: header rows over body rows, each position a cell with its cell format.
// Positions count from 1; a cell may span a block of positions, whose others stay hidden.

#include "framework/report/CellFormat.h"
#include "framework/report/ReportItem.h"
#include "framework/report/TableCell.h"

#include <memory>
#include <vector>

class CReportTable : public CIndivisibleItem {
public:
    static constexpr double kDefaultColumnWidth = 1.0;

    struct TSlot {
        std::unique_ptr<CTableCell> cell;
        // Not owned.
        const CCellFormat* format = nullptr;
        // Covered by a merged cell.
        bool hidden = false;
        int rowSpan = 1;
        int columnSpan = 1;
    };
    struct TColumn {
        double width = kDefaultColumnWidth;
        bool fixed = false;
    };

    // Deletes every cell, row, header row and column.
    void RemoveAll();
    // A cleared table of empty cells; false (and nothing changed) for rows < 1, columns < 1
    // or headerRows < 0.
    bool SetSize(int rows, int columns, int headerRows);
    // The least height of every body row; a negative height is ignored.
    void SetRowHeights(double inches);
    void SetColumnWidth(int column, double inches, bool fixed);
    // Positions outside the table are ignored.
    void SetHeaderCell(int row, int column, std::unique_ptr<CTableCell> cell, const CCellFormat* format);
    void SetCell(int row, int column, std::unique_ptr<CTableCell> cell, const CCellFormat* format);
    // The top-left cell spans to (row2, column2); the others become hidden empty cells.
    void MergeCells(int row1, int column1, int row2, int column2, bool header);

    int GetRowCount() const { return static_cast<int>(m_rowHeights.size()); }
    int GetHeaderRowCount() const { return static_cast<int>(m_header.size()); }
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    double GetRowHeight(int row) const { return m_rowHeights.at(row - 1); }
    const TColumn& GetColumn(int column) const { return m_columns.at(column - 1); }
    // NULL outside the table.
    const TSlot* GetSlot(int row, int column) const;
    const TSlot* GetHeaderSlot(int row, int column) const;
    // The text of a text cell; empty for any other cell and outside the table.
    CString GetText(int row, int column) const;
    CString GetHeaderText(int row, int column) const;

private:
    using TGrid = std::vector<std::vector<TSlot>>;

    static TSlot* Find(TGrid& grid, int row, int column);
    static const TSlot* Find(const TGrid& grid, int row, int column);
    static void Place(TGrid& grid, int row, int column, std::unique_ptr<CTableCell> cell, const CCellFormat* format);
    static CString TextOf(const TSlot* slot);

    TGrid m_header;
    TGrid m_body;
    std::vector<double> m_rowHeights;
    std::vector<TColumn> m_columns;
};
