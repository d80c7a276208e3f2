/*
 * Splits one client area between the view that shows and a thin vertical bar, paints the bar and
 * turns a click on it into a swap of the views. LayOut derives the bar's rectangle from
 * m_firstShown, and painting and hit tests read the stored result, so a change of the shown view
 * has to be followed by LayOut; SetView, Toggle and OnSize each call it. A press on the bar takes
 * the capture, moves switch its sunken look on and off, and the release decides whether Toggle
 * runs.
 */
#include "framework/ui/TwoViewSliderWnd.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/PaintDC.h"
#include "platform/wnd/SystemMetrics.h"

#include <algorithm>

namespace {

constexpr COLORREF kCaptionColor = RGB(128, 128, 128);
constexpr double kCaptionFontInches = 0.15;
// A triangle's width is this share of its height.
constexpr double kTriangleAspect = 0.2;

// The largest triangle of the aspect inside the space, centred, its base on one long side and
// its apex at the middle of the other: pointing left or right.
void FillTriangle(CDC* dc, const CRect& space, bool pointsLeft)
{
    // DrawBar passes an empty or negative space when the caption leaves no room above and below
    // it; nothing is drawn then.
    if (space.Width() <= 0 || space.Height() <= 0)
        return;
    // Starts from the full height and falls back to the full width when that is the tighter limit:
    // a space of 9 x 69 first gives a width of 13, more than 9, so the triangle becomes 9 wide and
    // 45 high, with 12 pixels left above and below.
    int height = space.Height();
    int width = static_cast<int>(kTriangleAspect * height);
    if (width > space.Width()) {
        width = space.Width();
        height = static_cast<int>(width / kTriangleAspect);
    }
    const int left = space.left + (space.Width() - width) / 2;
    const int top = space.top + (space.Height() - height) / 2;
    const int right = left + width;
    const int middle = top + height / 2;
    const CPoint pointing[] = {{left, middle}, {right, top}, {right, top + height}};
    const CPoint pointingRight[] = {{right, middle}, {left, top}, {left, top + height}};
    dc->Polygon(pointsLeft ? pointing : pointingRight, 3);
}

} // namespace

CTwoViewSliderWnd::CTwoViewSliderWnd() : CTitledWnd(FALSE), m_barWidth(GetSystemMetrics(SM_CXVSCROLL)) {}

CTwoViewSliderWnd::~CTwoViewSliderWnd() = default;

BOOL CTwoViewSliderWnd::SetView(EView slot, CWnd* window, BOOL owns, BOOL create)
{
    if (window == nullptr || m_views[slot] != nullptr)
        return FALSE;
    // Made before the slot is filled, so a failure leaves the slot free and the window still the
    // caller's, even with owns.
    if (create && !window->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, 0))
        return FALSE;
    m_views[slot] = window;
    if (owns)
        m_ownedViews[slot].reset(window);
    // m_firstShown is still TRUE here, because Toggle does nothing until both slots are filled and
    // a filled slot cannot be replaced. So the second is the one to hide, whichever was set last.
    if (m_views[firstView] != nullptr && m_views[secondView] != nullptr)
        m_views[secondView]->ShowWindow(SW_HIDE);
    LayOut();
    return TRUE;
}

void CTwoViewSliderWnd::SetCaptions(const CString& whileSecondShown, const CString& whileFirstShown)
{
    m_captionWhileSecondShown = whileSecondShown;
    m_captionWhileFirstShown = whileFirstShown;
}

void CTwoViewSliderWnd::Toggle()
{
    if (m_views[firstView] == nullptr || m_views[secondView] == nullptr)
        return;
    m_firstShown = !m_firstShown;
    // The view about to appear gets its rectangle before it is shown. The full repaint at the end
    // is needed because the bar has jumped to the other side.
    LayOut();
    ShownView()->ShowWindow(SW_SHOW);
    HiddenView()->ShowWindow(SW_HIDE);
    Invalidate();
}

void CTwoViewSliderWnd::LayOut()
{
    if (m_hWnd == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    CRect shown = client;
    m_barRect = CRect(0, 0, 0, 0);
    if (m_barEnabled) {
        m_barRect = client;
        // With a client 300 wide and a bar of 17, the first view gets 0 to 283 and the bar 283 to
        // 300; after a toggle the bar gets 0 to 17 and the second view 17 to 300.
        if (m_firstShown) {
            m_barRect.left = client.right - m_barWidth;
            shown.right = m_barRect.left;
        } else {
            m_barRect.right = client.left + m_barWidth;
            shown.left = m_barRect.right;
        }
    }
    if (CWnd* view = ShownView())
        view->MoveWindow(&shown, TRUE);
    if (CWnd* view = HiddenView()) {
        const CRect empty(client.right, client.top, client.right, client.top);
        view->MoveWindow(&empty, TRUE);
    }
}

void CTwoViewSliderWnd::OnSize(UINT type, int cx, int cy)
{
    CTitledWnd::OnSize(type, cx, cy);
    LayOut();
}

void CTwoViewSliderWnd::OnPaint()
{
    CPaintDC dc(this);
    if (m_barEnabled)
        DrawBar(dc);
}

void CTwoViewSliderWnd::DrawBar(CDC* dc)
{
    CRect frame = m_barRect;
    if (frame.IsRectEmpty())
        return;
    // Raised, or sunken while pressed: two frames, then the face.
    const COLORREF light = GetSysColor(COLOR_3DLIGHT);
    const COLORREF darkShadow = GetSysColor(COLOR_3DDKSHADOW);
    const COLORREF highlight = GetSysColor(COLOR_3DHILIGHT);
    const COLORREF shadow = GetSysColor(COLOR_3DSHADOW);
    if (m_pressed) {
        dc->Draw3dRect(frame, shadow, highlight);
        frame.DeflateRect(1, 1);
        dc->Draw3dRect(frame, darkShadow, light);
    } else {
        dc->Draw3dRect(frame, light, darkShadow);
        frame.DeflateRect(1, 1);
        dc->Draw3dRect(frame, highlight, shadow);
    }
    frame.DeflateRect(1, 1);
    dc->FillSolidRect(frame, GetSysColor(COLOR_3DFACE));
    if (m_pressed)
        frame.OffsetRect(1, 1);

    CSavedDC saved(dc);
    CLogFont captionFont("Lucida Console", kCaptionFontInches * 72.0, FALSE, FALSE, FALSE);
    CFont font;
    captionFont.CreateFont(font, dc);
    dc->SelectObject(font);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(kCaptionColor);
    const CString& caption = m_firstShown ? m_captionWhileFirstShown : m_captionWhileSecondShown;
    const int lineHeight = static_cast<int>(kCaptionFontInches * dc->GetDeviceCaps(LOGPIXELSY));
    const int centreX = frame.left + frame.Width() / 2;
    // At 96 pixels per inch a line is 14 pixels (14.4 truncated), so four letters take 56. In a
    // bar 200 high the face runs from 2 to 198, its middle is 100, and the caption goes from 72 to
    // 128.
    const int captionTop = frame.top + frame.Height() / 2 - caption.GetLength() * lineHeight / 2;
    for (int i = 0; i < caption.GetLength(); ++i) {
        const CString character(caption.Mid(i, 1));
        const int width = dc->GetTextExtent(character).cx;
        dc->TextOut(centreX - width / 2, captionTop + i * lineHeight, character);
    }

    dc->SelectObject(CPen(PS_SOLID, 1, kCaptionColor));
    dc->SelectObject(CBrush(kCaptionColor));
    const bool pointsLeft = m_firstShown != FALSE;
    const int captionBottom = captionTop + caption.GetLength() * lineHeight;
    FillTriangle(dc, CRect(frame.left + 2, frame.top + 1, frame.right - 2, captionTop), pointsLeft);
    FillTriangle(dc, CRect(frame.left + 2, captionBottom, frame.right - 2, frame.bottom - 1), pointsLeft);
}

void CTwoViewSliderWnd::OnLButtonDown(UINT flags, CPoint point)
{
    if (m_barRect.PtInRect(point)) {
        // m_tracking lasts until the release, while m_pressed follows the pointer on and off the
        // bar. The capture brings the moves and the release here even from outside the window.
        m_pressed = m_tracking = TRUE;
        SetCapture();
        InvalidateRect(&m_barRect, FALSE);
    }
    CTitledWnd::OnLButtonDown(flags, point);
}

void CTwoViewSliderWnd::OnMouseMove(UINT flags, CPoint point)
{
    if (m_tracking) {
        const BOOL inside = m_barRect.PtInRect(point);
        if (inside != m_pressed) {
            m_pressed = inside;
            InvalidateRect(&m_barRect, FALSE);
        }
    }
    CTitledWnd::OnMouseMove(flags, point);
}

void CTwoViewSliderWnd::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_tracking) {
        if (GetCapture() == this)
            ReleaseCapture();
        m_pressed = m_tracking = FALSE;
        // Tested before Toggle moves the bar; the repaint that follows covers the bar where it now
        // stands.
        if (m_barRect.PtInRect(point))
            Toggle();
        InvalidateRect(&m_barRect, FALSE);
    }
    CTitledWnd::OnLButtonUp(flags, point);
}
