#pragma once
// A report table: header rows over body rows, each position a cell with its cell format.
// Positions count from 1; a cell may span a block of positions, whose others stay hidden.
//
// A table splits between body rows across pages and repeats its header rows on every page.
// Row heights are the rows' least heights, raised to what their cells need; columns have
// nominal widths that the drawing stretches (the columns that are not fixed, each by the same
// whole number of device units) or shrinks to the rectangle. Cells are filled and ruled by
// their cell formats in the grid colour; positions without a cell are outlined while the grid
// flag is set.

#include "framework/report/CellFormat.h"
#include "framework/report/ReportItem.h"
#include "framework/report/TableCell.h"

#include <memory>
#include <vector>

class CReportTable : public CReportItemImpl {
public:
    static constexpr double kDefaultColumnWidth = 0.75;
    static constexpr double kDefaultRowHeight = 0.05;
    static constexpr COLORREF kDefaultGridColor = RGB(200, 200, 200);
    // A column drawn on the screen may come out up to this much narrower than its share of the
    // width in inches: truncated to whole pixels, and its stretch share too.
    static constexpr double kDeviceRounding = 3.0 / 96.0;

    struct TSlot {
        std::unique_ptr<CTableCell> cell;
        // Not owned; NULL for the default cell format.
        const CCellFormat* format = nullptr;
        // Covered by a merged cell.
        bool hidden = false;
        int rowSpan = 1;
        int columnSpan = 1;
    };
    struct TColumn {
        double width = kDefaultColumnWidth;
        // Never stretched or shrunk but with the whole table.
        bool fixed = false;
    };

    // Deletes every cell, row, header row and column.
    void RemoveAll();
    // A cleared table of empty cells; false (and nothing changed) for rows < 1, columns < 1
    // or headerRows < 0.
    bool SetSize(int rows, int columns, int headerRows);
    // The least height of every body row; a negative height is ignored.
    void SetRowHeights(double inches);
    // The least height of a header row; a negative height is ignored.
    void SetHeaderRow(int row, double inches);
    // A negative width leaves the width; fixed = false leaves the column's mark.
    void SetColumnWidth(int column, double inches, bool fixed);
    // Widens the columns until every cell has the width it asks for with its padding, the gap
    // and what a device may take off a column: a cell of one column widens its column, then a
    // merged cell the last column it spans.
    void FitColumnsToCells(double gap = 0.0);
    // Positions outside the table are ignored.
    void SetHeaderCell(int row, int column, std::unique_ptr<CTableCell> cell, const CCellFormat* format);
    void SetCell(int row, int column, std::unique_ptr<CTableCell> cell, const CCellFormat* format);
    // Every body cell there is gets the format (NULL is ignored).
    void SetAllCellFormats(const CCellFormat* format);
    // The body position's cell format; nothing outside the table.
    void SetCellFormat(int row, int column, const CCellFormat* format);
    // The top-left cell spans to (row2, column2); the others become hidden empty cells.
    // Nothing happens unless both corners lie in the table in order.
    void MergeCells(int row1, int column1, int row2, int column2, bool header);
    void SetGridColor(COLORREF color) { m_gridColor = color; }
    COLORREF GetGridColor() const { return m_gridColor; }
    // Positions without a cell are outlined.
    void SetGridFlag(bool outline) { m_gridFlag = outline; }
    bool GetGridFlag() const { return m_gridFlag; }

    int GetRowCount() const { return static_cast<int>(m_rowHeights.size()); }
    int GetHeaderRowCount() const { return static_cast<int>(m_headerRowHeights.size()); }
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    // The row's least height raised to each cell's height with twice its vertical padding;
    // 0 outside the table.
    double GetRowHeight(int row) const;
    double GetHeaderRowHeight(int row) const;
    double GetHeaderHeight() const;
    double GetTotalColumnWidth() const;
    const TColumn& GetColumn(int column) const { return m_columns.at(column - 1); }
    // NULL outside the table.
    const TSlot* GetSlot(int row, int column) const;
    const TSlot* GetHeaderSlot(int row, int column) const;
    // The text of a text cell; empty for any other cell and outside the table.
    CString GetText(int row, int column) const;
    CString GetHeaderText(int row, int column) const;
    // The columns' device widths in that many device units at that resolution.
    std::vector<int> GetColumnWidths(int available, int pixelsPerInch) const;

    // The header rows as tall as their cells make them, then as many body rows as fit after
    // the last piece below the title and padding (the height answered leaves them out).
    BOOL FitPiece(DWORD& piece, double& height) override;
    // The columns' widths; the header rows and the piece's rows.
    TSizeInches MeasureContent(DWORD piece) override;
    // The header rows and the piece's rows, scaled to fill the rectangle but never taller
    // than their measure.
    void DrawContent(CDC* dc, CRect rect, DWORD piece) override;
    // Every cell is given the room its columns have when the table is drawn that wide, less
    // its padding and what a device's whole units may take off a column.
    void SetContentWidth(double width) override;

private:
    using TGrid = std::vector<std::vector<TSlot>>;

    static TSlot* Find(TGrid& grid, int row, int column);
    static const TSlot* Find(const TGrid& grid, int row, int column);
    static void Place(TGrid& grid, int row, int column, std::unique_ptr<CTableCell> cell, const CCellFormat* format);
    static CString TextOf(const TSlot* slot);
    static double RowHeight(const TGrid& grid, const std::vector<double>& leastHeights, int row);
    // The body rows a piece names.
    void PieceRows(DWORD piece, int& first, int& last) const;
    void DrawRows(CDC* dc, const CRect& band, int first, int last, const std::vector<int>& widths, bool header) const;
    void DrawCell(CDC* dc, const TSlot& slot, const CRect& rect) const;

    TGrid m_header;
    TGrid m_body;
    std::vector<double> m_rowHeights;
    std::vector<double> m_headerRowHeights;
    std::vector<TColumn> m_columns;
    COLORREF m_gridColor = kDefaultGridColor;
    bool m_gridFlag = true;
};
