/*
 * Lays out and paints a table from the counts, texts and widths that GetRowCount, GetCellText and
 * their like supply, and edits one cell at a time in a child edit control. OnDraw records each
 * data cell's rectangle in m_cellRects, in content coordinates, under an id packed from row and
 * column. Hit testing, placing the editor and invalidating a row read that map, so they work from
 * the last paint. BeginEdit opens the editor on a cell, CommitEdit offers its text to SetCellText,
 * and EndEditing hides it. OnInitialUpdate makes the fonts, brushes and row heights that painting
 * relies on.
 */
#include "framework/ui/SimpleGridBase.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/LogFont.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/FrameWnd.h"
#include "platform/wnd/PaintDC.h"
#include "platform/wnd/VirtualKeys.h"

#include <algorithm>
#include <cassert>

namespace {

constexpr COLORREF kGridBackground = RGB(245, 245, 245);
constexpr double kRowHeaderWidthInches = 0.75;

} // namespace

// The row takes the upper 16 bits and the column the lower 16: row 2, column 3 gives 0x00020003,
// or 131075. Ids therefore sort by row first, then by column.
int CSimpleGridBase::MakeCellId(int row, int column)
{
    return static_cast<int>((static_cast<DWORD>(row) << 16) | (static_cast<DWORD>(column) & 0xFFFF));
}

// The shift is done unsigned; a signed one would turn rows from 32768 on into negative numbers.
void CSimpleGridBase::SplitCellId(int id, int& row, int& column)
{
    row = static_cast<int>(static_cast<DWORD>(id) >> 16);
    column = id & 0xFFFF;
}

CSimpleGridBase::CSimpleGridBase()
{
    SetScrollSizes(MM_TEXT, CSize(100, 100));
}

int CSimpleGridBase::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CScrollView::OnCreate(createStruct) == -1)
        return -1;
    // The editor starts without any area; BeginEdit gives it the size of a cell.
    m_edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(0, 0, 0, 0), this, 0);
    return 0;
}

void CSimpleGridBase::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    CreateGdiObjects();
    SetScrollSizes(MM_TEXT, CSize(100, 100));
}

// The bold font is the menu font with another weight. Header and data rows get the same height,
// the text height plus 3: a font 16 pixels high makes rows of 19.
void CSimpleGridBase::CreateGdiObjects()
{
    CreateMenuFont(m_normalFont);
    LOGFONT bold = m_normalFont.GetLogFontRecord();
    bold.lfWeight = FW_BOLD;
    m_boldFont.CreateFontIndirect(&bold);
    m_headerBrush.CreateSolidBrush(m_headerFillColor);
    m_cellBrush.CreateSolidBrush(m_cellFillColor);
    m_highlightBrush.CreateSolidBrush(m_highlightFillColor);
    m_headerPen.CreatePen(PS_SOLID, 1, m_headerBorderColor);
    m_cellPen.CreatePen(PS_SOLID, 1, m_cellBorderColor);
    CClientDC dc(this);
    if (dc.GetDC() == nullptr)
        return;
    const CFont previous = dc->SelectObject(m_normalFont);
    TEXTMETRIC metrics;
    dc->GetTextMetrics(metrics);
    dc->SelectObject(previous);
    m_headerRowHeight = m_dataRowHeight = metrics.tmHeight + 3;
}

// Rows past the limit would not fit into a cell id. Where assert is compiled out, the surplus rows
// are simply not shown, and a negative count becomes 0.
int CSimpleGridBase::RowCount()
{
    const int rows = GetRowCount();
    assert(rows <= kMaxCells && "a cell id holds at most 65535 rows");
    return std::clamp(rows, 0, kMaxCells);
}

int CSimpleGridBase::ColumnCount()
{
    const int columns = GetColumnCount();
    assert(columns <= kMaxCells && "a cell id holds at most 65535 columns");
    return std::clamp(columns, 0, kMaxCells);
}

// Gives each column's right edge as a running fraction of the available width. With 960 pixels at
// 96 dpi there are 10 inches; if the first of three columns is fixed at 2, the others share 8 and
// get 4 each, which gives 0.2, 0.6 and 1.0. The result is empty without a resolution, a width or a
// column, and then no cells are drawn.
std::vector<double> CSimpleGridBase::ComputeColumnFractions(CDC* dc, int availableWidth)
{
    std::vector<double> fractions;
    const int dpi = dc->GetDeviceCaps(LOGPIXELSX);
    if (dpi == 0)
        return fractions;
    const int columns = ColumnCount();
    // -1 marks a column without a fixed width, so a fixed width of 0 inches still counts as fixed.
    std::vector<double> fixedWidths(static_cast<std::size_t>(columns), -1.0);
    double fixedSum = 0.0;
    int fixedCount = 0;
    for (int c = 0; c < columns; ++c) {
        double inches = 0.0;
        if (GetFixedColumnWidth(c, inches)) {
            fixedWidths[static_cast<std::size_t>(c)] = inches;
            fixedSum += inches;
            ++fixedCount;
        }
    }
    const double availableInches = static_cast<double>(availableWidth) / dpi;
    if (availableInches <= 0.0)
        return fractions;
    const double remaining = availableInches - fixedSum;
    double sum = 0.0;
    if (remaining >= 0.0) {
        // With all columns fixed there is nothing to share, and the test avoids a division by
        // zero.
        const double share = columns - fixedCount > 0 ? remaining / (columns - fixedCount) : 0.0;
        for (const double fixed : fixedWidths) {
            sum += (fixed >= 0.0 ? fixed : share) / availableInches;
            fractions.push_back(sum);
        }
    } else {
        // The fixed widths together exceed the space, so they are dropped and the columns become
        // equal: four of them end at 0.25, 0.5, 0.75 and 1.0.
        for (int c = 0; c < columns; ++c) {
            sum += 1.0 / columns;
            fractions.push_back(sum);
        }
    }
    // Takes up rounding errors, and also stretches the last column when fixed ones leave space: 2
    // and 3 inches in 10 give 0.2 and 1.0, not 0.2 and 0.5.
    if (!fractions.empty())
        fractions.back() = 1.0;
    return fractions;
}

void CSimpleGridBase::OnDraw(CDC* dc)
{
    const int rows = RowCount();
    // The table may have lost rows since the highlight was set.
    if (m_highlightedRow >= rows)
        m_highlightedRow = -1;
    CSavedDC saved(dc);
    dc->SetBkMode(TRANSPARENT);
    m_cellRects.clear();

    const int headerRows = std::max(GetHeaderRowCount(), 0);
    // Tall enough for every header row and data row, so that the last row scrolls into view.
    SetScrollSizes(MM_TEXT, CSize(100, headerRows * m_headerRowHeight + rows * m_dataRowHeight));

    CRect client;
    GetClientRect(&client);
    // The background under what the scroll position shows.
    CRect shown = client;
    const CPoint scroll = GetDeviceScrollPosition();
    shown.OffsetRect(scroll.x, scroll.y);
    dc->FillSolidRect(shown, kGridBackground);

    m_rowHeaderWidth = static_cast<int>(kRowHeaderWidthInches * dc->GetDeviceCaps(LOGPIXELSX));
    const int rowHeaderWidth = HasRowHeaders() != 0 ? m_rowHeaderWidth : 0;
    const int availableWidth = client.right - rowHeaderWidth - client.left;
    const std::vector<double> fractions = ComputeColumnFractions(dc, availableWidth);
    const int left = client.left + rowHeaderWidth;
    // Each edge is cut to whole pixels from the running fraction, so the losses do not add up:
    // three equal columns over 100 pixels end at 33, 66 and 100.
    const auto columnRight = [&](std::size_t c) { return left + static_cast<int>(availableWidth * fractions[c]); };
    const int dataTop = client.top + headerRows * m_headerRowHeight;

    dc->SelectObject(m_normalFont);
    dc->SelectObject(m_cellBrush);
    dc->SelectObject(m_cellPen);
    int top = dataTop;
    for (int r = 0; r < rows; ++r) {
        if (r == m_highlightedRow)
            dc->SelectObject(m_highlightBrush);
        const int bottom = top + m_dataRowHeight;
        int cellLeft = left;
        for (std::size_t c = 0; c < fractions.size(); ++c) {
            const int cellRight = columnRight(c);
            const int column = static_cast<int>(c);
            CString text;
            GetCellText(r, column, text);
            COLORREF color = kNoColor;
            GetCellTextColor(r, column, color);
            CRect drawn;
            DrawCell(dc, CRect(cellLeft, top, cellRight, bottom), client, text, &drawn, color);
            // The rectangle kept is the one DrawCell really drew, widened over the shared border.
            m_cellRects[MakeCellId(r, column)] = drawn;
            cellLeft = cellRight;
        }
        if (r == m_highlightedRow)
            dc->SelectObject(m_cellBrush);
        top = bottom;
    }

    // Headers are painted after the data because the first data row and column reach one pixel
    // into them; this way the line between them has the header's colour.
    dc->SelectObject(m_boldFont);
    dc->SelectObject(m_headerBrush);
    dc->SelectObject(m_headerPen);
    if (rowHeaderWidth > 0) {
        for (int h = 0; h < headerRows; ++h) {
            const int headerTop = client.top + h * m_headerRowHeight;
            dc->Rectangle(CRect(client.left, headerTop, client.left + rowHeaderWidth, headerTop + m_headerRowHeight));
        }
        for (int r = 0; r < rows; ++r) {
            CString text;
            GetRowHeaderText(r, text);
            const int rowTop = dataTop + r * m_dataRowHeight;
            DrawCell(dc, CRect(client.left, rowTop, client.left + rowHeaderWidth, rowTop + m_dataRowHeight), client, text,
                     nullptr, kNoColor);
        }
    }
    for (int h = 0; h < headerRows; ++h) {
        const int headerTop = client.top + h * m_headerRowHeight;
        int cellLeft = left;
        for (std::size_t c = 0; c < fractions.size(); ++c) {
            const int cellRight = columnRight(c);
            CString text;
            GetColumnHeaderText(static_cast<int>(c), text);
            DrawCell(dc, CRect(cellLeft, headerTop, cellRight, headerTop + m_headerRowHeight), client, text, nullptr,
                     kNoColor);
            cellLeft = cellRight;
        }
    }
}

// The cell's own colour comes first, then the dimmed colour for texts that IsDimmedText picks,
// else the device's current one. The old colour is put back so that it does not carry over to the
// next cell.
void CSimpleGridBase::DrawCell(CDC* dc, const CRect& cell, const CRect& client, const CString& text, CRect* drawn,
                               COLORREF color)
{
    // Neighbouring cells share their one-pixel border line.
    CRect rect = cell;
    // A cell from 200 to 300 is drawn from 199, where the cell from 100 to 200 has its right
    // border. A cell at the client's left edge has no neighbour there and stays as it is.
    if (rect.left != client.left)
        --rect.left;
    if (rect.top != client.top)
        --rect.top;
    dc->Rectangle(rect);
    const COLORREF previousColor = dc->GetTextColor();
    if (color != kNoColor)
        dc->SetTextColor(color);
    else if (IsDimmedText(text))
        dc->SetTextColor(m_dimmedTextColor);
    CRect textRect(rect.left + m_textInset, rect.top, rect.right - m_textInset, rect.bottom);
    dc->DrawText(text, textRect, 0);
    dc->SetTextColor(previousColor);
    if (drawn != nullptr)
        *drawn = rect;
}

// Takes client coordinates and adds the scroll position, as the map holds content coordinates. On
// a shared border pixel two rectangles match, and the lower id wins, which is the cell to the left
// or above.
int CSimpleGridBase::HitTestCell(int x, int y) const
{
    const CPoint scroll = GetDeviceScrollPosition();
    const CPoint point(x + scroll.x, y + scroll.y);
    for (const auto& [id, rect] : m_cellRects) {
        if (rect.PtInRect(point))
            return id;
    }
    return kNoCell;
}

void CSimpleGridBase::OnLButtonDown(UINT flags, CPoint point)
{
    // A read-only grid does no hit testing, so a click neither opens the editor nor moves the
    // highlight.
    if (m_readOnly) {
        CScrollView::OnLButtonDown(flags, point);
        return;
    }
    const int id = HitTestCell(point.x, point.y);
    if (id == kNoCell) {
        m_currentCell = kNoCell;
        return;
    }
    BeginEdit(id);
    CScrollView::OnLButtonDown(flags, point);
}

// Does nothing for a cell that the last paint did not record, since the editor takes its place
// from there.
void CSimpleGridBase::BeginEdit(int cellId)
{
    const auto found = m_cellRects.find(cellId);
    if (found == m_cellRects.end())
        return;
    int row = 0;
    int column = 0;
    SplitCellId(cellId, row, column);
    CRect rect = found->second;
    // The editor is a child window and needs client coordinates: a cell at y 500 with the view
    // scrolled by 120 puts it at 380.
    const CPoint scroll = GetDeviceScrollPosition();
    rect.OffsetRect(-scroll.x, -scroll.y);

    m_edit.SetOwnerGrid(this);
    m_edit.MoveWindow(&rect, TRUE);
    m_edit.SetFont(&m_normalFont, TRUE);
    m_edit.SetMargins(0, 0);
    CString text;
    GetCellText(row, column, text);
    m_edit.SetWindowText(text);
    m_editing = true;
    m_edit.ShowWindow(SW_SHOW);
    m_edit.SetFocus();
    m_edit.SetSel(0, -1);

    // Two rows change their look, the one losing the highlight and the one gaining it. The old one
    // is skipped if it no longer exists.
    const int oldRow = m_highlightedRow;
    m_currentCell = cellId;
    if (oldRow != -1 && oldRow < RowCount())
        InvalidateRow(oldRow);
    m_highlightedRow = row;
    InvalidateRow(row);
}

// Spans the data cells from the first column to the last and leaves out the row header, which is
// not highlighted. A row that was not painted gives an empty rectangle, so nothing is invalidated.
void CSimpleGridBase::InvalidateRow(int row)
{
    const auto rectOf = [this, row](int column) {
        const auto found = m_cellRects.find(MakeCellId(row, column));
        return found != m_cellRects.end() ? found->second : CRect(0, 0, 0, 0);
    };
    const CRect first = rectOf(0);
    const CRect last = rectOf(ColumnCount() - 1);
    CRect rect(first.left, first.top, last.right, first.bottom);
    const CPoint scroll = GetDeviceScrollPosition();
    rect.OffsetRect(-scroll.x, -scroll.y);
    InvalidateRect(&rect, TRUE);
}

// True means that no edit is open any more, including when none was. False means that the text was
// refused and the editor stays open with it, so callers must not move on to another cell.
bool CSimpleGridBase::CommitEdit()
{
    if (!m_editing)
        return true;
    // The message box of a refusal takes the focus from the editor; that is no second commit.
    if (m_showingRefusal)
        return false;
    int row = 0;
    int column = 0;
    SplitCellId(m_currentCell, row, column);
    CString text;
    m_edit.GetWindowText(text);
    CString message;
    if (!SetCellText(row, column, text, message)) {
        m_showingRefusal = true;
        AfxMessageBox(message, MB_OK);
        m_showingRefusal = false;
        return false;
    }
    EndEditing();
    return true;
}

// SetCellText is not called, so the typed text is dropped and the cell keeps its value.
void CSimpleGridBase::CancelEdit()
{
    EndEditing();
}

void CSimpleGridBase::EndEditing()
{
    // Hiding the editor takes its focus, and losing the focus commits: the edit ends first.
    m_editing = false;
    m_edit.ShowWindow(SW_HIDE);
}

// Ending the edit leaves m_currentCell as it was, so the position can be read after the commit.
// With three columns, going forward from row 1, column 2 leads to row 2, column 0, and with Shift
// from row 1, column 0 to row 0, column 2. Past either end of the table the text is committed and
// no new cell opens.
void CSimpleGridBase::MoveToNextCell()
{
    if (!CommitEdit())
        return;
    int row = 0;
    int column = 0;
    SplitCellId(m_currentCell, row, column);
    column += GetKeyState(VK_SHIFT) < 0 ? -1 : 1;
    const int columns = ColumnCount();
    if (column >= columns) {
        ++row;
        column = 0;
    } else if (column < 0) {
        --row;
        column = columns - 1;
    }
    if (row >= 0 && row < RowCount())
        BeginEdit(MakeCellId(row, column));
}

// Unlike MoveToNextCell this does not wrap at the end of a row.
void CSimpleGridBase::MoveByArrow(UINT key)
{
    int row = 0;
    int column = 0;
    SplitCellId(m_currentCell, row, column);
    switch (key) {
    case VK_UP: --row; break;
    case VK_DOWN: ++row; break;
    case VK_LEFT: --column; break;
    case VK_RIGHT: ++column; break;
    default: return;
    }
    // Tested before the commit, so an arrow key at the table's edge leaves the edit open and its
    // text uncommitted.
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
        return;
    if (CommitEdit())
        BeginEdit(MakeCellId(row, column));
}

// The view's own handling is used only if its frame is the window being activated or lies inside
// it; otherwise the plain window handling answers.
int CSimpleGridBase::OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message)
{
    // In a dialog the frame found above is the dialog's owner, not the window being activated.
    const CFrameWnd* frame = GetParentFrame();
    if (frame == nullptr || topLevel == nullptr || (frame != topLevel && !topLevel->IsChild(frame)))
        return CWnd::OnMouseActivate(topLevel, hitTest, message);
    return CScrollView::OnMouseActivate(topLevel, hitTest, message);
}
