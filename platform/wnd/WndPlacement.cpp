/*
 * Moves, sizes and restacks windows through their records, and converts between client and screen
 * coordinates. Both MoveWindow overloads end in SetWindowPos, which lets the window amend the
 * request, stores the new geometry, places the peer, invalidates what changed and finally reports
 * the outcome. The conversions add or subtract the client origin on screen, and leave their
 * argument alone when the window has no record.
 */
#include "platform/wnd/Wnd.h"

#include "platform/wnd/ComboBox.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/SystemMetrics.h"
#include "platform/wnd/WindowTree.h"
#include "platform/wnd/WndRecord.h"

#include <algorithm>

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    SetWindowPos(nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    if (rect != nullptr)
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    constexpr UINT kNoClientSize = 0x0800;
    constexpr UINT kNoClientMove = 0x1000;
    const HWND self = m_hWnd;
    if (RecordOf(this) == nullptr)
        return FALSE;
    // The window may change the place, the size and the flags first.
    WINDOWPOS changing;
    changing.hwnd = self;
    changing.hwndInsertAfter = HandleOf(insertAfter);
    changing.x = x;
    changing.y = y;
    changing.cx = cx;
    changing.cy = cy;
    changing.flags = flags;
    ::SendMessage(self, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&changing));
    // The record is looked up again because a handler of the message may have destroyed the
    // window.
    TWindowRecord* window = RecordOf(this);
    if (window == nullptr)
        return FALSE;
    x = changing.x;
    y = changing.y;
    cx = changing.cx;
    cy = changing.cy;
    flags = changing.flags;
    // The old geometry must be taken before the record changes, as the flags and the repaint below
    // depend on comparing it with the new one.
    const CRect oldRect = window->rect;
    const CRect oldClient = ClientRectOf(*window);
    const CPoint oldOrigin = ClientOriginInParent(*window);
    CRect rect = oldRect;
    if (!(flags & SWP_NOMOVE))
        rect = CRect(CPoint(x, y), rect.Size());
    // Negative sizes become zero. With SWP_NOMOVE, cx 100 and cy -5, the rectangle (10,10,60,30)
    // becomes (10,10,110,10).
    if (!(flags & SWP_NOSIZE))
        rect = CRect(rect.TopLeft(), CSize(std::max(0, cx), std::max(0, cy)));
    window->rect = rect;
    if (!(flags & SWP_NOSIZE) && IsWindowOfClass(self, WC_COMBOBOX)) {
        SizeComboBox(self, rect.Height());
        // Read back because SizeComboBox can change the rectangle in the record, and the report
        // below must carry the final one.
        rect = window->rect;
    }
    window->insets = GetNonClientInsets(window->style, window->exStyle);
    if (!(flags & SWP_NOZORDER))
        Restack(*window, HandleOf(insertAfter));
    window->peer->Place();

    const CRect client = ClientRectOf(*window);
    UINT reported = flags;
    if (client.Size() == oldClient.Size())
        reported |= kNoClientSize;
    if (ClientOriginInParent(*window) == oldOrigin)
        reported |= kNoClientMove;
    // Repainting is skipped only when both the outer rectangle and the client size are unchanged,
    // so a changed frame still repaints.
    if (!(flags & SWP_NOREDRAW) && !(rect == oldRect && (reported & kNoClientSize))) {
        if (window->parent != WindowSystem().DesktopHandle())
            ::InvalidateRect(window->parent, &oldRect, TRUE);
        ::InvalidateRect(self, nullptr, TRUE);
    }
    // SWP_SHOWWINDOW wins when both flags are set.
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(SW_SHOWNA);
    else if (flags & SWP_HIDEWINDOW)
        ShowWindow(SW_HIDE);
    WINDOWPOS position;
    position.hwnd = self;
    position.hwndInsertAfter = HandleOf(insertAfter);
    // These are the resulting values, not the requested ones, so they hold even under SWP_NOMOVE
    // or SWP_NOSIZE.
    position.x = rect.left;
    position.y = rect.top;
    position.cx = rect.Width();
    position.cy = rect.Height();
    position.flags = reported;
    ::SendMessage(self, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
    return TRUE;
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    const TWindowRecord* window = RecordOf(this);
    // Without a record the caller gets an empty rectangle rather than stale values.
    if (rect != nullptr)
        *rect = window != nullptr ? WindowRectOnScreen(*window) : CRect();
}

void CWnd::GetClientRect(LPRECT rect) const
{
    const TWindowRecord* window = RecordOf(this);
    if (rect != nullptr)
        *rect = window != nullptr ? ClientRectOf(*window) : CRect();
}

void CWnd::ClientToScreen(LPPOINT point) const
{
    const TWindowRecord* window = RecordOf(this);
    if (window == nullptr || point == nullptr)
        return;
    const CPoint origin = ClientOriginOnScreen(*window);
    point->x += origin.x;
    point->y += origin.y;
}

void CWnd::ClientToScreen(LPRECT rect) const
{
    const TWindowRecord* window = RecordOf(this);
    if (window == nullptr || rect == nullptr)
        return;
    const CPoint origin = ClientOriginOnScreen(*window);
    static_cast<CRect*>(rect)->OffsetRect(origin.x, origin.y);
}

void CWnd::ScreenToClient(LPPOINT point) const
{
    const TWindowRecord* window = RecordOf(this);
    if (window == nullptr || point == nullptr)
        return;
    const CPoint origin = ClientOriginOnScreen(*window);
    point->x -= origin.x;
    point->y -= origin.y;
}

void CWnd::ScreenToClient(LPRECT rect) const
{
    const TWindowRecord* window = RecordOf(this);
    if (window == nullptr || rect == nullptr)
        return;
    const CPoint origin = ClientOriginOnScreen(*window);
    static_cast<CRect*>(rect)->OffsetRect(-origin.x, -origin.y);
}
