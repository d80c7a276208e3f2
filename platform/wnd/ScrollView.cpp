/*
 * Scrolls a view by keeping one pixel position, clamped to the total size less the client area.
 * Bars, wheel and keys each work out a wished position and pass it to ScrollToPosition, which
 * clamps it and calls MoveTo when it differs. MoveTo alone changes the position, so the thumbs,
 * the child windows and the painted contents stay in step. New sizes, of the contents or of the
 * window, go through UpdateBars, which settles the bars first and the position after. OnPrepareDC
 * turns the position into the drawing origin.
 */
#include "platform/wnd/ScrollView.h"

#include "platform/gdi/DC.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/SystemMetrics.h"
#include "platform/wnd/VirtualKeys.h"
#include "platform/wnd/WindowSystem.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CScrollView, CView)

const SIZE CScrollView::sizeDefault{0, 0};

namespace {

// When the contents are smaller than the client the upper bound is 0, not negative, which
// std::clamp needs to have a valid range.
int Clamp(int position, int total, int client)
{
    return std::clamp(position, 0, std::max(0, total - client));
}

} // namespace

// The order matters, since the line's default is taken from the page just set: a total of 1000
// gives a page of 100 and a line of 10.
void CScrollView::SetScrollSizes(int, SIZE total, const SIZE& page, const SIZE& line)
{
    m_total = CSize(std::max<LONG>(0, total.cx), std::max<LONG>(0, total.cy));
    m_page = CSize(page.cx > 0 ? page.cx : m_total.cx / 10, page.cy > 0 ? page.cy : m_total.cy / 10);
    m_line = CSize(line.cx > 0 ? line.cx : m_page.cx / 10, line.cy > 0 ? line.cy : m_page.cy / 10);
    UpdateBars();
}

// The client size as it would be with no bars, so that the choice of bars does not depend on those
// now showing.
CSize CScrollView::ClientWithoutBars() const
{
    CRect client;
    GetClientRect(&client);
    const DWORD style = GetStyle();
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    return CSize(client.Width() + ((style & WS_VSCROLL) ? bar : 0), client.Height() + ((style & WS_HSCROLL) ? bar : 0));
}

void CScrollView::UpdateBars()
{
    if (m_hWnd == nullptr || m_updatingBars)
        return;
    // Changing the style below can resize the client and so come back here through OnSize; the
    // flag stops that inner call.
    m_updatingBars = true;
    const CSize full = ClientWithoutBars();
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    bool vertical = m_total.cy > full.cy;
    bool horizontal = m_total.cx > full.cx;
    // A bar takes room from the other direction. With a bar of 17, a client of 200 x 100 and
    // contents of 190 x 150, the height needs the vertical bar, which leaves a width of 183, so
    // the horizontal bar is needed too.
    vertical = vertical || (horizontal && m_total.cy > full.cy - bar);
    horizontal = horizontal || (vertical && m_total.cx > full.cx - bar);
    const DWORD wanted = (vertical ? WS_VSCROLL : 0) | (horizontal ? WS_HSCROLL : 0);
    ModifyStyle((WS_VSCROLL | WS_HSCROLL) & ~wanted, wanted, SWP_FRAMECHANGED);
    // Measured again, because the style change may have altered the client area.
    CRect client;
    GetClientRect(&client);
    const CPoint clamped(Clamp(m_position.x, m_total.cx, client.Width()), Clamp(m_position.y, m_total.cy, client.Height()));
    if (TWindowRecord* record = WindowSystem().Find(m_hWnd)) {
        record->peer->SetScrollInfo(SB_VERT, m_total.cy, client.Height(), clamped.y);
        record->peer->SetScrollInfo(SB_HORZ, m_total.cx, client.Width(), clamped.x);
    }
    m_updatingBars = false;
    // The position is not assigned here: MoveTo needs the old one to work out how far the children
    // move.
    if (!(clamped == m_position))
        MoveTo(clamped);
}

void CScrollView::ScrollToPosition(POINT position)
{
    CRect client;
    GetClientRect(&client);
    const CPoint clamped(Clamp(position.x, m_total.cx, client.Width()), Clamp(position.y, m_total.cy, client.Height()));
    if (!(clamped == m_position))
        MoveTo(clamped);
}

void CScrollView::MoveTo(CPoint position)
{
    // Old minus new: scrolling from 0 to 30 gives -30, which moves the children up with the
    // contents.
    const CSize moved = m_position - position;
    m_position = position;
    CRect client;
    GetClientRect(&client);
    if (TWindowRecord* record = WindowSystem().Find(m_hWnd)) {
        record->peer->SetScrollInfo(SB_VERT, m_total.cy, client.Height(), m_position.y);
        record->peer->SetScrollInfo(SB_HORZ, m_total.cx, client.Width(), m_position.x);
    }
    for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        CRect place;
        child->GetWindowRect(&place);
        ScreenToClient(&place);
        child->SetWindowPos(nullptr, place.left + moved.cx, place.top + moved.cy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    Invalidate(FALSE);
}

void CScrollView::OnPrepareDC(CDC* dc, CPrintInfo* info)
{
    // At a scroll position of 50, contents drawn at 60 land at 10. A printing device keeps the
    // origin it has.
    if (dc != nullptr && !dc->IsPrinting())
        dc->SetViewportOrg(-m_position.x, -m_position.y);
    CView::OnPrepareDC(dc, info);
}

void CScrollView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    UpdateBars();
}

// The result may lie outside the range, as with the total for SB_BOTTOM; ScrollToPosition brings
// it back. Codes not listed, such as SB_ENDSCROLL, leave the position as it is.
int CScrollView::Scrolled(int position, UINT code, UINT thumb, int page, int line, int total) const
{
    switch (code) {
    case SB_LINEUP: return position - line;
    case SB_LINEDOWN: return position + line;
    case SB_PAGEUP: return position - page;
    case SB_PAGEDOWN: return position + page;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return static_cast<int>(thumb);
    case SB_TOP: return 0;
    case SB_BOTTOM: return total;
    default: return position;
    }
}

void CScrollView::OnVScroll(UINT code, UINT position, CWnd*)
{
    CRect client;
    GetClientRect(&client);
    ScrollToPosition(CPoint(m_position.x, Scrolled(m_position.y, code, position, m_page.cy, m_line.cy, m_total.cy)));
}

void CScrollView::OnHScroll(UINT code, UINT position, CWnd*)
{
    ScrollToPosition(CPoint(Scrolled(m_position.x, code, position, m_page.cx, m_line.cx, m_total.cx), m_position.y));
}

// Works in fractions of a pixel, so small deltas add up without loss. With a notch of 30 pixels, a
// delta of 50 gives 1500 / 120 = 12 and keeps 60; the next 50 gives 1560 / 120 = 13 and keeps 0.
// The remainder takes the sign of the scaled value, so scrolling back works alike.
int CScrollView::WheelPixels(int delta, int line, int page, int& remainder)
{
    // At least one pixel, so the wheel still moves a view whose line or page came out as 0.
    const int notch = std::max(1, std::min(kWheelScrollLines * line, page));
    const int scaled = delta * notch + remainder;
    remainder = scaled % WHEEL_DELTA;
    return scaled / WHEEL_DELTA;
}

BOOL CScrollView::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    if (!(GetStyle() & WS_VSCROLL))
        return CView::OnMouseWheel(flags, delta, point);
    const int pixels = WheelPixels(delta, m_line.cy, m_page.cy, m_wheelRemainder.cy);
    // A positive delta scrolls up here, but to the right in OnMouseHWheel, hence the opposite
    // signs.
    ScrollToPosition(CPoint(m_position.x, m_position.y - pixels));
    return TRUE;
}

void CScrollView::OnMouseHWheel(UINT flags, short delta, CPoint point)
{
    if (!(GetStyle() & WS_HSCROLL)) {
        CView::OnMouseHWheel(flags, delta, point);
        return;
    }
    const int pixels = WheelPixels(delta, m_line.cx, m_page.cx, m_wheelRemainder.cx);
    ScrollToPosition(CPoint(m_position.x + pixels, m_position.y));
}

void CScrollView::OnKeyDown(UINT key, UINT repeatCount, UINT flags)
{
    CRect client;
    GetClientRect(&client);
    switch (key) {
    case VK_UP: ScrollToPosition(CPoint(m_position.x, m_position.y - m_line.cy)); break;
    case VK_DOWN: ScrollToPosition(CPoint(m_position.x, m_position.y + m_line.cy)); break;
    case VK_LEFT: ScrollToPosition(CPoint(m_position.x - m_line.cx, m_position.y)); break;
    case VK_RIGHT: ScrollToPosition(CPoint(m_position.x + m_line.cx, m_position.y)); break;
    // The page keys go by the client's height, not by m_page, which serves the bars and limits the
    // wheel.
    case VK_PRIOR: ScrollToPosition(CPoint(m_position.x, m_position.y - client.Height())); break;
    case VK_NEXT: ScrollToPosition(CPoint(m_position.x, m_position.y + client.Height())); break;
    case VK_HOME: ScrollToPosition(CPoint(m_position.x, 0)); break;
    case VK_END: ScrollToPosition(CPoint(m_position.x, m_total.cy)); break;
    default: CView::OnKeyDown(key, repeatCount, flags); break;
    }
}
