/*
 * Turns a paint into a request that another window answers, and mouse input on the rectangles
 * registered meanwhile into messages back. OnDraw sends the request; the receiver draws and calls
 * AddClickableRect, which fills m_rects, and HitTest later searches that list. A press stores its
 * id, edge and points, OnMouseMove reports the drag from them, and EndDrag resets the id and the
 * edge.
 */
#include "framework/ui/RemoteDrawingWnd.h"

#include "framework/core/Hints.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/wnd/RegisteredMessages.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kEdgeReach = 3;

// For a rectangle from (10, 10) to (50, 40), the point (12, 11) is near the left and the top edge
// and gives 1, as left is tested first; (48, 25) gives 3 and (30, 25) gives 5. The caller has
// already found the point inside, so the distance to each edge's line is enough.
int EdgeCode(const CRect& rect, CPoint point)
{
    if (std::abs(point.x - rect.left) <= kEdgeReach)
        return 1;
    if (std::abs(point.y - rect.top) <= kEdgeReach)
        return 2;
    if (std::abs(point.x - rect.right) <= kEdgeReach)
        return 3;
    if (std::abs(point.y - rect.bottom) <= kEdgeReach)
        return 4;
    return 5;
}

} // namespace

// Windows gives the same number to each module that registers the same text. It is known only at
// run time, so it cannot be a case label.
UINT DrawToRemoteWindowMessage()
{
    static const UINT message = RegisterWindowMessage("WMU_DRAW_TO_REMOTE_WINDOW");
    return message;
}

UINT RemoteWindowRectClickedMessage()
{
    static const UINT message = RegisterWindowMessage("WMU_REMOTE_WINDOW_RECT_CLICKED");
    return message;
}

UINT RemoteWindowRectDoubleClickedMessage()
{
    static const UINT message = RegisterWindowMessage("WMU_REMOTE_WINDOW_RECT_DOUBLE_CLICKED");
    return message;
}

UINT RemoteWindowRectMovedMessage()
{
    static const UINT message = RegisterWindowMessage("WMU_REMOTE_WINDOW_RECT_MOVED");
    return message;
}

CRemoteDrawingWnd::CRemoteDrawingWnd(CWnd* owner, int itemId) : m_owner(owner), m_clickTarget(owner), m_itemId(itemId)
{
    SetScrollSizes(MM_TEXT, CSize(1, 1));
}

void CRemoteDrawingWnd::AddClickableRect(int id, CRect rect)
{
    m_rects.push_back({rect, id});
}

void CRemoteDrawingWnd::OnDraw(CDC* dc)
{
    // Must come before the request, during which the receiver registers the new rectangles.
    m_rects.clear();
    m_rects.shrink_to_fit();
    CRect client;
    GetClientRect(&client);
    const CSize total = GetTotalSize();
    // A client of 400 by 300 with a total size of 1000 by 200 gives 1000 by 300. The bitmap holds
    // the whole drawing because the receiver draws from (0, 0), not from the scroll position.
    const int width = std::max<int>(total.cx, client.right);
    const int height = std::max<int>(total.cy, client.bottom);
    const bool doubleBuffer = !dc->IsPrinting();
    std::unique_ptr<CDC> memory = dc->CreateCompatibleDC();
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(dc, width, height);
    CBitmap* previous = memory->SelectObject(&bitmap);
    CDC* target = doubleBuffer ? memory.get() : dc;
    const CRect area(0, 0, width, height);
    target->FillSolidRect(area, RGB(255, 255, 255));

    // The request lives on the stack; SendMessage returns only after the receiver has handled it,
    // so a posted message would not do here.
    TDrawRequest request{this, target, area, -1};
    if (m_owner != nullptr) {
        m_owner->SendMessage(DrawToRemoteWindowMessage(), reinterpret_cast<WPARAM>(&request), m_itemId);
    } else {
        if (CWnd* parent = GetParent())
            parent->SendMessage(DrawToRemoteWindowMessage(), reinterpret_cast<WPARAM>(&request), m_itemId);
        Notify(HINT_REMOTE_DRAW, reinterpret_cast<DWORD_PTR>(&request), static_cast<DWORD_PTR>(m_itemId));
    }
    if (doubleBuffer)
        dc->BitBlt(0, 0, width, height, memory.get(), 0, 0, SRCCOPY);
    // GDI cannot delete a bitmap that is still selected into a device, so it is taken out before
    // it is destroyed.
    memory->SelectObject(previous);
}

// Where rectangles overlap, the one registered first wins. The pointer leads into m_rects and is
// good only until the next paint or AddClickableRect.
const CRemoteDrawingWnd::TClickableRectInfo* CRemoteDrawingWnd::HitTest(CPoint point) const
{
    const CPoint drawn = Scrolled(point);
    const auto hit = std::find_if(m_rects.begin(), m_rects.end(), [drawn](const TClickableRectInfo& each) { return each.rect.PtInRect(drawn); });
    return hit != m_rects.end() ? &*hit : nullptr;
}

CPoint CRemoteDrawingWnd::Scrolled(CPoint client) const
{
    const CPoint scroll = GetDeviceScrollPosition();
    return CPoint(client.x + scroll.x, client.y + scroll.y);
}

CWnd* CRemoteDrawingWnd::ClickTarget() const
{
    return m_clickTarget != nullptr ? m_clickTarget : GetParent();
}

void CRemoteDrawingWnd::OnLButtonDown(UINT flags, CPoint point)
{
    if (const TClickableRectInfo* hit = HitTest(point)) {
        // Copied because the receiver may repaint the window while it handles the click; that
        // empties m_rects, and hit would dangle when the id and the edge are read below.
        const TClickableRectInfo pressed = *hit;
        if (CWnd* target = ClickTarget())
            target->SendMessage(RemoteWindowRectClickedMessage(), static_cast<WPARAM>(pressed.id), m_clickTag);
        m_pressedId = pressed.id;
        m_start = point;
        m_last = point;
        m_edge = EdgeCode(pressed.rect, Scrolled(point));
    }
    CScrollView::OnLButtonDown(flags, point);
}

void CRemoteDrawingWnd::OnLButtonUp(UINT flags, CPoint point)
{
    EndDrag();
    CScrollView::OnLButtonUp(flags, point);
}

void CRemoteDrawingWnd::OnLButtonDblClk(UINT flags, CPoint point)
{
    if (const TClickableRectInfo* hit = HitTest(point)) {
        if (CWnd* target = ClickTarget())
            target->SendMessage(RemoteWindowRectDoubleClickedMessage(), static_cast<WPARAM>(hit->id), m_clickTag);
    }
    CScrollView::OnLButtonDblClk(flags, point);
}

void CRemoteDrawingWnd::OnMouseMove(UINT flags, CPoint point)
{
    if (m_pressedId != -1 && (flags & MK_LBUTTON) == 0) {
        EndDrag();
    } else if (m_pressedId != -1) {
        // The distances count from the previous move, the start stays that of the press, and all
        // are client coordinates. Pressed at (100, 50) and moved to (104, 50), then (109, 52), the
        // second message has dx 5, dy 2 and start (100, 50).
        TRectMoveInfo move{m_pressedId, point.x - m_last.x, point.y - m_last.y, point.x, point.y, m_start.x, m_start.y, m_edge};
        m_last = point;
        if (CWnd* target = ClickTarget())
            target->SendMessage(RemoteWindowRectMovedMessage(), reinterpret_cast<WPARAM>(&move), m_clickTag);
    }
    CScrollView::OnMouseMove(flags, point);
}

void CRemoteDrawingWnd::EndDrag()
{
    m_pressedId = -1;
    m_edge = 0;
}
