/*
 * Keeps a grid of header and body cells, shares a width out among its columns, splits the body by
 * rows across pages and draws a piece with its header repeated. SetSize comes first, because it
 * builds the slots that the other setters look up and discards what was there. Rows and columns
 * are counted from 1 at the interface and from 0 in the vectors; Find converts between them.
 * GetColumnWidths serves both SetContentWidth, which tells cells their room, and DrawContent, so
 * cells are measured and drawn by the same sharing rule. Row heights come from the cells through
 * RowHeight, and fitting, measuring and drawing all rely on them.
 */
#include "framework/report/ReportTable.h"

#include "framework/drawing/DeviceGeometry.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"

#include <algorithm>
#include <numeric>

// Stands in wherever a slot has no format. The object is made on first use and lasts as long as
// the process, so references to it stay valid.
const CCellFormat& GetDefaultCellFormat()
{
    static const CCellFormat format(1);
    return format;
}

void CReportTable::RemoveAll()
{
    m_header.clear();
    m_body.clear();
    m_rowHeights.clear();
    m_headerRowHeights.clear();
    m_columns.clear();
}

bool CReportTable::SetSize(int rows, int columns, int headerRows)
{
    // Refused sizes leave the present table as it was; a table without header rows is allowed.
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
    m_rowHeights.assign(rows, kDefaultRowHeight);
    m_headerRowHeights.assign(headerRows, kDefaultRowHeight);
    m_columns.assign(columns, TColumn{});
    return true;
}

void CReportTable::SetRowHeights(double inches)
{
    if (inches < 0.0)
        return;
    // These are least heights: RowHeight still makes a row taller when a cell needs more.
    m_rowHeights.assign(m_rowHeights.size(), inches);
}

void CReportTable::SetHeaderRow(int row, double inches)
{
    if (row < 1 || row > GetHeaderRowCount() || inches < 0.0)
        return;
    m_headerRowHeights[row - 1] = inches;
}

void CReportTable::SetColumnWidth(int column, double inches, bool fixed)
{
    if (column < 1 || column > GetColumnCount())
        return;
    TColumn& descriptor = m_columns[column - 1];
    // A negative width keeps the present one, so -1.0 with fixed set pins a column at the width it
    // has. Passing false does not release a column that is already fixed.
    if (inches >= 0.0)
        descriptor.width = inches;
    if (fixed)
        descriptor.fixed = true;
}

// Widens columns until their cells fit and does not narrow them; fixed columns are widened as
// well.
void CReportTable::FitColumnsToCells(double gap)
{
    const auto fit = [this, gap](TGrid& grid, bool merged) {
        for (auto& row : grid) {
            for (std::size_t column = 0; column < row.size(); ++column) {
                TSlot& slot = row[column];
                if (slot.cell == nullptr || (slot.columnSpan > 1) != merged)
                    continue;
                const CCellFormat& format = slot.format != nullptr ? *slot.format : GetDefaultCellFormat();
                // The rounding allowance added here is the one SetContentWidth takes off again, so
                // a cell in a column of this width is given at least the room it asked for.
                const double needed = slot.cell->GetWidth() + 2.0 * format.GetHorizontalPadding() + kDeviceRounding + gap;
                const std::size_t last = std::min(column + slot.columnSpan, m_columns.size()) - 1;
                double given = 0.0;
                for (std::size_t spanned = column; spanned <= last; ++spanned)
                    given += m_columns[spanned].width;
                if (needed > given)
                    m_columns[last].width += needed - given;
            }
        }
    };
    // Single-column cells go first so that merged ones are compared with columns already widened;
    // the other way round, a merge could add width that its columns were about to gain anyway.
    for (const bool merged : {false, true}) {
        fit(m_header, merged);
        fit(m_body, merged);
    }
}

void CReportTable::SetHeaderCell(int row, int column, std::unique_ptr<CTableCell> cell, const CCellFormat* format)
{
    Place(m_header, row, column, std::move(cell), format);
}

void CReportTable::SetCell(int row, int column, std::unique_ptr<CTableCell> cell, const CCellFormat* format)
{
    Place(m_body, row, column, std::move(cell), format);
}

void CReportTable::SetCellFormat(int row, int column, const CCellFormat* format)
{
    // A NULL format puts the cell back on the default one.
    if (TSlot* slot = Find(m_body, row, column))
        slot->format = format;
}

void CReportTable::SetAllCellFormats(const CCellFormat* format)
{
    if (format == nullptr)
        return;
    for (auto& row : m_body) {
        for (TSlot& slot : row) {
            // Empty slots keep the format they had, so this belongs after the cells have been set.
            if (slot.cell != nullptr)
                slot.format = format;
        }
    }
}

// The top left cell stands for the whole range; the contents of the others are destroyed. A range
// that is reversed or reaches outside the grid changes nothing.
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
    // Both ends are inclusive: rows 2 to 3 and columns 1 to 4 give a row span of 2 and a column
    // span of 4.
    first->rowSpan = row2 - row1 + 1;
    first->columnSpan = column2 - column1 + 1;
}

double CReportTable::GetRowHeight(int row) const
{
    return RowHeight(m_body, m_rowHeights, row);
}

double CReportTable::GetHeaderRowHeight(int row) const
{
    return RowHeight(m_header, m_headerRowHeights, row);
}

double CReportTable::GetHeaderHeight() const
{
    double height = 0.0;
    for (int row = 1; row <= GetHeaderRowCount(); ++row)
        height += GetHeaderRowHeight(row);
    return height;
}

double CReportTable::GetTotalColumnWidth() const
{
    // The start value has to be 0.0, since an integer 0 would make accumulate cut the sum to whole
    // inches at every step.
    return std::accumulate(m_columns.begin(), m_columns.end(), 0.0,
                           [](double sum, const TColumn& column) { return sum + column.width; });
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

// Shares out a width in device units, one entry for each column. Fixed columns hold their width as
// long as they can: room to spare goes to the others in equal parts, and a shortage is taken from
// the others first.
std::vector<int> CReportTable::GetColumnWidths(int available, int pixelsPerInch) const
{
    const auto nominal = [pixelsPerInch](const TColumn& column) {
        return TruncToDeviceUnits(pixelsPerInch * column.width);
    };
    std::vector<int> widths;
    const int total = TruncToDeviceUnits(GetTotalColumnWidth() * pixelsPerInch);
    if (available >= total) {
        const auto stretched = std::count_if(m_columns.begin(), m_columns.end(),
                                             [](const TColumn& column) { return !column.fixed; });
        // Columns of 100, 200 and a fixed 100 in 460 units have 60 to spare, so they become 130,
        // 230 and 100. The remainder of the division is not handed out, so the sum may fall a few
        // units short.
        const int share = stretched > 0 ? (available - total) / static_cast<int>(stretched) : 0;
        for (const TColumn& column : m_columns)
            widths.push_back(nominal(column) + (column.fixed ? 0 : share));
        return widths;
    }
    double fixedTotal = 0.0;
    double otherTotal = 0.0;
    for (const TColumn& column : m_columns)
        (column.fixed ? fixedTotal : otherTotal) += nominal(column);
    // With a fixed 100 and others of 100 and 300 in 300 units, the rest of 200 is split in
    // proportion into 50 and 150.
    double rest = available - fixedTotal;
    double scale = 1.0;
    if (rest < 0.0) {
        rest = 0.0;
        // The fixed columns alone are too wide: a fixed 100 in 75 units is scaled by 0.75 to 75,
        // and the other columns get 0.
        scale = available / fixedTotal;
    }
    for (const TColumn& column : m_columns) {
        if (column.fixed)
            widths.push_back(TruncToDeviceUnits(scale * column.width * pixelsPerInch));
        else
            widths.push_back(rest == 0.0 || otherTotal == 0.0 ? 0 : TruncToDeviceUnits(rest * (nominal(column) / otherTotal)));
    }
    return widths;
}

BOOL CReportTable::FitPiece(DWORD& piece, double& height)
{
    // Every piece is drawn under the title, as a container's children are.
    const double free = height - GetTitleAndPaddingSize().height;
    const int rows = GetRowCount();
    const int start = piece == 0 ? 1 : LastUnitOf(piece) + 1;
    // As tall as every piece draws them, so that a page never holds more than its height.
    const double headerHeight = GetHeaderHeight();
    const auto makePiece = [](int first, int last) {
        return MakeWordPair(static_cast<WORD>(first), static_cast<WORD>(last));
    };
    double used = headerHeight + GetRowHeight(start);
    // A row that fills the free height exactly still fits, unlike a child in a container.
    if (used > free) {
        // The piece names the row that did not fit, and the height tells whether more rows follow
        // it.
        piece = makePiece(start, start);
        height = start < rows ? -1.0 : used;
        return FALSE;
    }
    int fitting = 1;
    for (int row = start + 1; row <= rows; ++row) {
        const double next = GetRowHeight(row);
        if (used + next > free)
            break;
        used += next;
        ++fitting;
    }
    const int remaining = rows - (start - 1);
    if (remaining > fitting) {
        piece = makePiece(start, start + fitting - 1);
        height = -1.0;
    } else {
        piece = makePiece(start, start - 1 + remaining);
        height = used;
    }
    return TRUE;
}

TSizeInches CReportTable::MeasureContent(DWORD piece)
{
    int first = 0;
    int last = 0;
    PieceRows(piece, first, last);
    // The header counts for every piece, because DrawContent repeats it above the piece's rows.
    double height = GetHeaderHeight();
    for (int row = first; row <= last; ++row)
        height += GetRowHeight(row);
    return {GetTotalColumnWidth(), height};
}

void CReportTable::DrawContent(CDC* dc, CRect rect, DWORD piece)
{
    const CSize pixelsPerInch = GetPixelsPerInch(dc);
    if (pixelsPerInch.cx <= 0 || pixelsPerInch.cy <= 0)
        return;
    int first = 0;
    int last = 0;
    PieceRows(piece, first, last);
    const std::vector<int> widths = GetColumnWidths(rect.Width(), pixelsPerInch.cx);
    const double headerHeight = GetHeaderHeight();
    double bodyHeight = 0.0;
    for (int row = first; row <= last; ++row)
        bodyHeight += GetRowHeight(row);
    const double total = headerHeight + bodyHeight;
    if (!(total > 0.0))
        return;
    const int measured = TruncToDeviceUnits(pixelsPerInch.cy * total);
    // A taller rectangle is cut to the measured height so that rows are not stretched; a shorter
    // one is kept and the rows are compressed into it.
    if (measured < rect.Height())
        rect.bottom = rect.top + measured;
    CRect headerBand = rect;
    // A header of 1.0 over a body of 4.0 in 400 pixels gets 80. The body starts at the header's
    // bottom, so rounding leaves no seam between them.
    headerBand.bottom = rect.top + TruncToDeviceUnits(rect.Height() * headerHeight / total);
    CRect bodyBand = rect;
    bodyBand.top = headerBand.bottom;

    // This pen draws the outlines of empty cells and also the borders in DrawCell, which selects
    // none of its own.
    const CPen previous = dc->SelectObject(CPen(PS_SOLID, 1, m_gridColor));
    DrawRows(dc, headerBand, 1, GetHeaderRowCount(), widths, true);
    DrawRows(dc, bodyBand, first, last, widths, false);
    dc->SelectObject(previous);
}

void CReportTable::SetContentWidth(double width)
{
    // The columns at a resolution fine enough to stand for their widths in inches.
    constexpr int kFineUnitsPerInch = 9600;
    const std::vector<int> widths = GetColumnWidths(TruncToDeviceUnits(width * kFineUnitsPerInch), kFineUnitsPerInch);
    for (TGrid* grid : {&m_header, &m_body}) {
        for (auto& row : *grid) {
            for (std::size_t column = 0; column < row.size(); ++column) {
                TSlot& slot = row[column];
                if (slot.cell == nullptr)
                    continue;
                // One past the last spanned column, as accumulate expects, and held to the number
                // of columns. Spanned widths of 14400 and 9600 units make 2.5 inches before
                // padding comes off.
                const std::size_t last = std::min(column + slot.columnSpan, widths.size());
                const int spanned = std::accumulate(widths.begin() + column, widths.begin() + last, 0);
                const CCellFormat& format = slot.format != nullptr ? *slot.format : GetDefaultCellFormat();
                slot.cell->SetRoom(static_cast<double>(spanned) / kFineUnitsPerInch - 2.0 * format.GetHorizontalPadding() -
                                   kDeviceRounding);
            }
        }
    }
    // Cells with a new room may have another height, so the kept size can no longer be relied on.
    ForgetSize();
}

void CReportTable::DrawRows(CDC* dc, const CRect& band, int first, int last, const std::vector<int>& widths,
                            bool header) const
{
    const TGrid& grid = header ? m_header : m_body;
    const auto heightOf = [&](int row) { return header ? GetHeaderRowHeight(row) : GetRowHeight(row); };
    double total = 0.0;
    for (int row = first; row <= last; ++row)
        total += heightOf(row);
    // Reached with a total of 0 when there are no header rows; going on would divide by it.
    if (!(total > 0.0))
        return;
    double reached = 0.0;
    int top = band.top;
    for (int row = first; row <= last; ++row) {
        reached += heightOf(row);
        // Each bottom comes from the running sum instead of from a rounded row height, so rounding
        // errors do not pile up. Three equal rows in 100 pixels end at 33, 66 and 100, the last
        // exactly on the band's edge.
        const int bottom = band.top + TruncToDeviceUnits(band.Height() * reached / total);
        int x = band.left;
        for (int column = 1; column <= GetColumnCount(); ++column) {
            const TSlot& slot = *Find(grid, row, column);
            if (slot.hidden)
                continue;
            CRect cell(x, top, x + widths[column - 1], bottom);
            // A merge over several rows draws in its first row only.
            for (int covered = column + 1; covered < column + slot.columnSpan && covered <= GetColumnCount(); ++covered)
                cell.right += widths[covered - 1];
            if (slot.cell != nullptr) {
                DrawCell(dc, slot, cell);
            } else if (m_gridFlag) {
                // The first corner is repeated because Polyline does not close the figure itself.
                const CPoint corners[] = {{cell.left, cell.top}, {cell.right, cell.top}, {cell.right, cell.bottom},
                                          {cell.left, cell.bottom}, {cell.left, cell.top}};
                dc->Polyline(corners, 5);
            }
            x = cell.right;
        }
        top = bottom;
    }
}

// The order matters: the fill would cover the content if it came later, and the borders go last so
// that neither hides them. Padding moves the content inwards, while fill and borders use the full
// rectangle.
void CReportTable::DrawCell(CDC* dc, const TSlot& slot, const CRect& rect) const
{
    const CCellFormat& format = slot.format != nullptr ? *slot.format : GetDefaultCellFormat();
    if (format.IsFilled()) {
        const CBrush fill(format.GetFillColor());
        dc->FillRect(rect, &fill);
    }
    const CSize pixelsPerInch = GetPixelsPerInch(dc);
    CRect content = rect;
    content.DeflateRect(TruncToDeviceUnits(pixelsPerInch.cx * format.GetHorizontalPadding()),
                        TruncToDeviceUnits(pixelsPerInch.cy * format.GetVerticalPadding()));
    slot.cell->Draw(dc, content);
    const int sides = format.GetBorderSides();
    const auto stroke = [dc](int x1, int y1, int x2, int y2) {
        dc->MoveTo(x1, y1);
        dc->LineTo(x2, y2);
    };
    // LineTo leaves out its end point. Running clockwise, each side starts at the corner where the
    // one before stopped, so four borders together close all their corners.
    if (sides & CCellFormat::BORDER_TOP)
        stroke(rect.left, rect.top, rect.right, rect.top);
    if (sides & CCellFormat::BORDER_RIGHT)
        stroke(rect.right, rect.top, rect.right, rect.bottom);
    if (sides & CCellFormat::BORDER_BOTTOM)
        stroke(rect.right, rect.bottom, rect.left, rect.bottom);
    if (sides & CCellFormat::BORDER_LEFT)
        stroke(rect.left, rect.bottom, rect.left, rect.top);
}

void CReportTable::PieceRows(DWORD piece, int& first, int& last) const
{
    first = piece == 0 ? 1 : std::max(FirstUnitOf(piece), 1);
    // A piece beyond the last row gives a last below first, and the loops over it then do nothing.
    last = piece == 0 ? GetRowCount() : std::min(LastUnitOf(piece), GetRowCount());
}

double CReportTable::RowHeight(const TGrid& grid, const std::vector<double>& leastHeights, int row)
{
    if (row < 1 || row > static_cast<int>(leastHeights.size()))
        return 0.0;
    double height = leastHeights[row - 1];
    for (const TSlot& slot : grid[row - 1]) {
        if (slot.cell == nullptr || !slot.cell->HasContent())
            continue;
        const CCellFormat& format = slot.format != nullptr ? *slot.format : GetDefaultCellFormat();
        height = std::max(height, slot.cell->GetHeight() + 2.0 * format.GetVerticalPadding());
    }
    return height;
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
    // The cast lets both overloads share one lookup; the other one changes nothing, and the result
    // is const again.
    return Find(const_cast<TGrid&>(grid), row, column);
}

// A position outside the grid is ignored, and the cell handed over is destroyed with the
// parameter. Otherwise an earlier cell is replaced, while the slot's spans stay as they were.
void CReportTable::Place(TGrid& grid, int row, int column, std::unique_ptr<CTableCell> cell,
                         const CCellFormat* format)
{
    TSlot* slot = Find(grid, row, column);
    if (slot == nullptr)
        return;
    slot->cell = std::move(cell);
    // The pointer is kept, not a copy, so the format has to live as long as the table uses it.
    slot->format = format;
}

CString CReportTable::TextOf(const TSlot* slot)
{
    // An absent slot, an empty slot and a cell that is not a CTextCell all end as a null pointer
    // here and give an empty string.
    const auto* text = slot != nullptr ? dynamic_cast<const CTextCell*>(slot->cell.get()) : nullptr;
    return text != nullptr ? text->GetText() : CString();
}
