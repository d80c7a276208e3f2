/*
 * Divides a window into a grid of panes with draggable bars between them. Rows and columns are
 * tracks that keep a wished size and the size and start of the last layout. RecalcLayout turns the
 * first into the second and moves the panes; painting and hit testing then read the stored
 * results. A drag only changes one track's wished size and lays out again, so tracks must be laid
 * out before bars can be found or drawn correctly.
 */
#include "platform/wnd/SplitterWnd.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Cursor.h"
#include "platform/wnd/PaintDC.h"

#include <algorithm>

namespace {

constexpr int kFirstPaneId = 0xE900;
// At least kMaxPanes, so that the ids of two cells never coincide: row 1, column 2 has 0xE900 + 16
// + 2 = 0xE912, and row 2 starts at 0xE920.
constexpr int kPaneIdsPerRow = 16;

} // namespace

BOOL CSplitterWnd::CreateStatic(CWnd* parent, int rows, int columns, DWORD style, UINT id)
{
    if (rows < 1 || rows > kMaxPanes || columns < 1 || columns > kMaxPanes)
        return FALSE;
    // The tracks exist before the window does, so a size or paint message sent during creation
    // finds the full grid. Earlier row and column settings are dropped here.
    m_rows.assign(static_cast<std::size_t>(rows), TTrack{});
    m_columns.assign(static_cast<std::size_t>(columns), TTrack{});
    return Create(nullptr, "", style | WS_CHILD, CRect(0, 0, 0, 0), parent, id);
}

int CSplitterWnd::IdFromRowCol(int row, int column) const
{
    return kFirstPaneId + row * kPaneIdsPerRow + column;
}

// The pane is looked up by its id among the children at each call; the splitter stores no pane
// pointers.
CWnd* CSplitterWnd::GetPane(int row, int column) const
{
    return GetDlgItem(IdFromRowCol(row, column));
}

// Only records the sizes; the cells move at the next RecalcLayout. The minimum limits dragging and
// is not applied by the layout itself.
void CSplitterWnd::SetRowInfo(int row, int ideal, int minimum)
{
    if (row < 0 || row >= GetRowCount())
        return;
    m_rows[static_cast<std::size_t>(row)].ideal = std::max(ideal, 0);
    m_rows[static_cast<std::size_t>(row)].minimum = std::max(minimum, 0);
}

void CSplitterWnd::GetRowInfo(int row, int& current, int& minimum) const
{
    // For a bad index both outputs keep the values the caller gave them.
    if (row < 0 || row >= GetRowCount())
        return;
    current = m_rows[static_cast<std::size_t>(row)].current;
    minimum = m_rows[static_cast<std::size_t>(row)].minimum;
}

void CSplitterWnd::SetColumnInfo(int column, int ideal, int minimum)
{
    if (column < 0 || column >= GetColumnCount())
        return;
    m_columns[static_cast<std::size_t>(column)].ideal = std::max(ideal, 0);
    m_columns[static_cast<std::size_t>(column)].minimum = std::max(minimum, 0);
}

void CSplitterWnd::GetColumnInfo(int column, int& current, int& minimum) const
{
    if (column < 0 || column >= GetColumnCount())
        return;
    current = m_columns[static_cast<std::size_t>(column)].current;
    minimum = m_columns[static_cast<std::size_t>(column)].minimum;
}

// With extent 300, gap 7 and ideals 100 and 80 before a last track, the starts are 0, 107 and 194
// and the sizes 100, 80 and 106. When space runs out, later tracks get size 0 and start at the
// extent. The ideals stay untouched, so a window made larger again gives the tracks their wished
// sizes back.
void CSplitterWnd::LayOutTracks(std::vector<TTrack>& tracks, int extent, int gap)
{
    int position = 0;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        TTrack& track = tracks[i];
        const int left = std::max(extent - position, 0);
        track.start = std::min(position, extent);
        track.current = i + 1 < tracks.size() ? std::min(track.ideal, left) : left;
        position += track.current + gap;
    }
}

CRect CSplitterWnd::CellRect(int row, int column) const
{
    const TTrack& r = m_rows[static_cast<std::size_t>(row)];
    const TTrack& c = m_columns[static_cast<std::size_t>(column)];
    return CRect(c.start, r.start, c.start + c.current, r.start + r.current);
}

void CSplitterWnd::RecalcLayout()
{
    if (m_hWnd == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    LayOutTracks(m_rows, client.Height(), m_cySplitterGap);
    LayOutTracks(m_columns, client.Width(), m_cxSplitterGap);
    for (int r = 0; r < GetRowCount(); ++r) {
        for (int c = 0; c < GetColumnCount(); ++c) {
            CWnd* pane = GetPane(r, c);
            // A cell may have no pane yet; it still keeps its place and is drawn with its border.
            if (pane == nullptr)
                continue;
            CRect inside = CellRect(r, c);
            inside.DeflateRect(m_cxBorder, m_cyBorder);
            // Deflating a cell thinner than its two borders swaps its edges; normalizing puts them
            // back in order, so the pane never gets a negative size.
            inside.NormalizeRect();
            pane->MoveWindow(&inside, TRUE);
        }
    }
    Invalidate();
}

// The bar below the row, centred in the gap: a gap of 11 and a bar of 7 leave 2 pixels on each
// side. It is meaningful for every row but the last, which has no gap after it.
CRect CSplitterWnd::RowBarRect(int row, const CRect& client) const
{
    const TTrack& track = m_rows[static_cast<std::size_t>(row)];
    const int gapTop = track.start + track.current;
    const int top = gapTop + (m_cySplitterGap - m_cySplitter) / 2;
    return CRect(client.left, top, client.right, top + m_cySplitter);
}

CRect CSplitterWnd::ColumnBarRect(int column, const CRect& client) const
{
    const TTrack& track = m_columns[static_cast<std::size_t>(column)];
    const int gapLeft = track.start + track.current;
    const int left = gapLeft + (m_cxSplitterGap - m_cxSplitter) / 2;
    return CRect(left, client.top, left + m_cxSplitter, client.bottom);
}

void CSplitterWnd::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    // The last row and column take up the change in size, and the others shrink only when too
    // little room is left.
    RecalcLayout();
}

void CSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // OnEraseBkgnd leaves the background alone, so the whole client area has to be filled here
    // before bars and borders are drawn.
    dc->FillSolidRect(client, GetSysColor(COLOR_3DFACE));
    for (int r = 0; r + 1 < GetRowCount(); ++r)
        OnDrawSplitter(dc, splitBar, RowBarRect(r, client));
    for (int c = 0; c + 1 < GetColumnCount(); ++c)
        OnDrawSplitter(dc, splitBar, ColumnBarRect(c, client));
    for (int r = 0; r < GetRowCount(); ++r) {
        for (int c = 0; c < GetColumnCount(); ++c)
            OnDrawSplitter(dc, splitBorder, CellRect(r, c));
    }
}

void CSplitterWnd::OnDrawSplitter(CDC* dc, ESplitType type, const CRect& rect)
{
    // Cells squeezed to nothing by the layout have no frame to draw.
    if (rect.IsRectEmpty())
        return;
    switch (type) {
    case splitBorder: {
        // Sunken: a frame in the shadow colours, another inside it in the darker ones.
        dc->Draw3dRect(rect, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
        CRect inner = rect;
        inner.DeflateRect(1, 1);
        // The second frame needs a border of at least 2 pixels both ways; with a thinner one it
        // would lie where the pane is.
        if (m_cxBorder > 1 && m_cyBorder > 1 && !inner.IsRectEmpty())
            dc->Draw3dRect(inner, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
        break;
    }
    case splitBar:
        dc->FillSolidRect(rect, GetSysColor(COLOR_3DFACE));
        dc->Draw3dRect(rect, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW));
        break;
    default: break;
    }
}

// The handle is the drawn bar plus m_cyBorderShare on each side: a bar covering y 100 to 106 is
// caught from 99 to 107. The last row is left out because no bar follows it.
int CSplitterWnd::RowBarAt(CPoint point) const
{
    CRect client;
    GetClientRect(&client);
    for (int r = 0; r + 1 < GetRowCount(); ++r) {
        CRect handle = RowBarRect(r, client);
        handle.InflateRect(0, m_cyBorderShare);
        if (handle.PtInRect(point))
            return r;
    }
    return -1;
}

int CSplitterWnd::ColumnBarAt(CPoint point) const
{
    CRect client;
    GetClientRect(&client);
    for (int c = 0; c + 1 < GetColumnCount(); ++c) {
        CRect handle = ColumnBarRect(c, client);
        handle.InflateRect(m_cxBorderShare, 0);
        if (handle.PtInRect(point))
            return c;
    }
    return -1;
}

BOOL CSplitterWnd::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    CPoint point;
    GetCursorPos(&point);
    ScreenToClient(&point);
    // Over a pane or outside the client area the base class chooses the cursor.
    if (window == this && hitTest == HTCLIENT) {
        // Rows are tried before columns, as in OnLButtonDown, so where two bars cross the cursor
        // shows the direction the drag will take.
        if (RowBarAt(point) >= 0) {
            SetCursor(LoadCursor(nullptr, IDC_SIZENS));
            return TRUE;
        }
        if (ColumnBarAt(point) >= 0) {
            SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
            return TRUE;
        }
    }
    return CWnd::OnSetCursor(window, hitTest, message);
}

void CSplitterWnd::OnLButtonDown(UINT flags, CPoint point)
{
    m_draggedRow = RowBarAt(point);
    // At most one of the two indices is set, so a drag moves a single bar.
    m_draggedColumn = m_draggedRow < 0 ? ColumnBarAt(point) : -1;
    // With the capture, moves and the button's release still arrive here when the mouse passes
    // over a pane or leaves the window.
    if (m_draggedRow >= 0 || m_draggedColumn >= 0)
        SetCapture();
    CWnd::OnLButtonDown(flags, point);
}

void CSplitterWnd::OnMouseMove(UINT flags, CPoint point)
{
    if (m_draggedRow >= 0) {
        TTrack& row = m_rows[static_cast<std::size_t>(m_draggedRow)];
        // Half the gap is taken off so that the bar's middle follows the pointer: with start 0 and
        // gap 7, y 103 gives 103 - 3 = 100. Only the minimum is applied here; LayOutTracks cuts
        // the size to the room left. The row's own start depends on the rows above it alone, so it
        // holds still during the drag.
        row.ideal = std::max(point.y - m_cySplitterGap / 2 - row.start, row.minimum);
        RecalcLayout();
    } else if (m_draggedColumn >= 0) {
        TTrack& column = m_columns[static_cast<std::size_t>(m_draggedColumn)];
        column.ideal = std::max(point.x - m_cxSplitterGap / 2 - column.start, column.minimum);
        RecalcLayout();
    }
    CWnd::OnMouseMove(flags, point);
}

void CSplitterWnd::OnLButtonUp(UINT flags, CPoint point)
{
    // The capture is released only if this window still holds it, so another window's capture is
    // left alone.
    if ((m_draggedRow >= 0 || m_draggedColumn >= 0) && GetCapture() == this)
        ReleaseCapture();
    m_draggedRow = m_draggedColumn = -1;
    CWnd::OnLButtonUp(flags, point);
}
