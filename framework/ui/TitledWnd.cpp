/*
 * Frames a single child window, found by m_contentId, with an optional sunken border and a
 * gradient title strip. GetContentRect computes the space left for the child and PositionContent
 * moves it there, on each resize and when the title is switched while visible. OnPaint draws the
 * same border and strip, so both must use the same measures.
 */
#include "framework/ui/TitledWnd.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/Gradient.h"
#include "platform/gdi/SysColors.h"
#include "platform/wnd/PaintDC.h"

namespace {

// Must equal the two one-pixel edges drawn in OnPaint.
constexpr int kBorderWidth = 2;
constexpr int kTitleIndent = 3;

} // namespace

IMPLEMENT_DYNCREATE(CTitledWnd, CWnd)

void CTitledWnd::SetShowTitle(BOOL show)
{
    m_showTitle = show;
    // While the window is hidden only the flag changes; the child is placed at the next size
    // change or PositionContent call.
    if (m_hWnd != nullptr && IsWindowVisible())
        PositionContent();
}

CWnd* CTitledWnd::GetContentWnd() const
{
    return GetDlgItem(m_contentId);
}

int CTitledWnd::TitleHeight() const
{
    CClientDC dc(const_cast<CTitledWnd*>(this));
    if (dc.GetDC() == nullptr)
        return 0;
    return static_cast<int>(m_titleFont.GetHeightInches() * dc->GetDeviceCaps(LOGPIXELSY));
}

CRect CTitledWnd::GetContentRect() const
{
    // The window rectangle in client coordinates matches the area OnPaint uses when the window has
    // no non-client frame. For 200 x 100 with the border and a 12-pixel title, the child gets 2,
    // 14 to 198, 98.
    CRect area;
    GetWindowRect(&area);
    ScreenToClient(&area);
    if (m_border3d)
        area.DeflateRect(kBorderWidth, kBorderWidth);
    if (m_showTitle)
        area.top += TitleHeight();
    return area;
}

void CTitledWnd::PositionContent(CWnd* window)
{
    if (window == nullptr)
        window = GetContentWnd();
    if (window == nullptr)
        return;
    const CRect content = GetContentRect();
    window->MoveWindow(&content, TRUE);
}

void CTitledWnd::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    PositionContent();
}

void CTitledWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect area;
    GetClientRect(&area);
    if (m_border3d) {
        dc->Draw3dRect(area, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
        area.DeflateRect(1, 1);
        dc->Draw3dRect(area, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
        area.DeflateRect(1, 1);
    }
    if (!m_showTitle)
        return;
    CLogFont titleFont = m_titleFont;
    CFont font;
    titleFont.CreateFont(font, dc);
    const CRect strip(area.left, area.top, area.right, area.top + TitleHeight());
    TGradientFill(0, m_titleStartColor, m_titleEndColor, -1).Fill(dc, strip);
    // Declared after the font, so it is destroyed first and takes the font out of the device
    // context before the font is deleted.
    CSavedDC saved(dc);
    dc->SelectObject(font);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(m_titleTextColor);
    dc->TextOut(strip.left + kTitleIndent, strip.top, m_title);
}

void CTitledWnd::PostNcDestroy()
{
    // After the last message the window gets, so that no handler runs on a deleted object.
    if (m_deleteOnDestroy)
        delete this;
}
