/*
 * Paints a shaded square with a labelled arrow and turns a press inside the arrow into a
 * registered message. OnPaint builds the arrow's outline as a region, fills it and leaves it in
 * m_region, where OnLButtonDown tests the press against it. Drawing and hit test therefore share
 * one shape, and a change to the corners changes both.
 */
#include "framework/ui/FloatingButtonWnd.h"

#include "platform/gdi/ColorMath.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Gradient.h"
#include "platform/gdi/LogFont.h"
#include "platform/wnd/PaintDC.h"
#include "platform/wnd/RegisteredMessages.h"

namespace {

// The shading runs from the edge inward over this many pixels.
constexpr int kShadeWidth = 8;
// The arrow keeps this far from each side.
constexpr int kArrowMargin = 10;
constexpr double kTextShiftInches = 0.1;

} // namespace

UINT FloatingButtonClickedMessage()
{
    // Windows gives the same number for the same string throughout the session, so asking once is
    // enough.
    static const UINT message = RegisterWindowMessage("WMU_FLOATING_BUTTON_BEEN_CLICKED");
    return message;
}

CFloatingButtonWnd::CFloatingButtonWnd()
    : m_innerColor(HLSToRGB(153, 10, 100)), m_arrowColor(HLSToRGB(153, 10, 140)), m_textColor(HLSToRGB(153, 10, 60))
{
}

void CFloatingButtonWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    TGradientFill(4, m_edgeColor, m_innerColor, kShadeWidth).Fill(dc, client);

    CRect area = client;
    area.DeflateRect(kArrowMargin, kArrowMargin);
    const int w = area.Width();
    const int h = area.Height();
    // In a client area of 70 by 45 the arrow has 50 by 25: the head ends 16 pixels from the left
    // (16.5 cut) and the shaft is inset by 5 above and below.
    const int x1 = area.left + static_cast<int>(0.33 * w);
    const int shaft = static_cast<int>(0.2 * h);
    const CPoint corners[] = {
        {area.left, (area.top + area.bottom) / 2},
        {x1, area.top},
        {x1, area.top + shaft},
        {area.right, area.top + shaft},
        {area.right, area.bottom - shaft},
        {x1, area.bottom - shaft},
        {x1, area.bottom},
    };
    // The region of the last paint is dropped first, as the creation below needs an object without
    // one.
    m_region = CRgn();
    m_region.CreatePolygonRgn(corners, 7, ALTERNATE);
    const CBrush arrow(m_arrowColor);
    dc->FillRgn(&m_region, &arrow);

    CSavedDC saved(dc);
    CFont menuFont;
    CreateMenuFont(menuFont);
    LOGFONT face = menuFont.GetLogFontRecord();
    face.SetFaceName("Arial");
    face.lfWeight = FW_BOLD;
    dc->SelectObject(CFont(face));
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(m_textColor);
    CRect text = area;
    // Moving the left edge alone shifts the centred label by half as much: at 96 dpi the edge
    // moves 9 pixels and the text about 4, away from the head.
    text.left += static_cast<int>(kTextShiftInches * dc->GetDeviceCaps(LOGPIXELSX));
    dc->DrawText("HOME", text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CFloatingButtonWnd::OnLButtonDown(UINT flags, CPoint point)
{
    if (m_region.PtInRegion(point)) {
        // Sent, not posted: the target has handled the press before the base class gets it.
        CWnd* target = m_notifyTarget != nullptr ? m_notifyTarget : GetParent();
        if (target != nullptr)
            target->SendMessage(FloatingButtonClickedMessage(), 0, 0);
    }
    CWnd::OnLButtonDown(flags, point);
}
