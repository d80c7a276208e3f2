/*
 * Shows windows one at a time beside a strip of tabs that it draws itself. LayOut is the hub: from
 * the client size, the settings and the titles it works out the tab lengths, whether they
 * overflow, the first tab shown and the switcher's place. Painting and hit testing then read the
 * rectangles it leaves in m_tabs, so a change to the tabs, the size or the scroll position has to
 * go through LayOut before the strip is repainted. Clicks and the Tab key change the current or
 * first shown tab and invalidate what changed; OnPaint does the drawing later.
 */
#include "framework/ui/CustomTabSwitchedWnd.h"

#include "framework/core/Hints.h"
#include "framework/util/StringEx.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Gradient.h"
#include "platform/gdi/LogFont.h"
#include "platform/gdi/SysColors.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/PaintDC.h"
#include "platform/wnd/SystemMetrics.h"
#include "platform/wnd/VirtualKeys.h"

#include <algorithm>

namespace {

constexpr COLORREF kTabImageMask = RGB(255, 0, 255);
constexpr COLORREF kHoverTextColor = RGB(0, 0, 128);
constexpr COLORREF kTitleBandLowColor = RGB(200, 200, 255);
constexpr COLORREF kTitleBandTextColor = RGB(255, 255, 255);
constexpr COLORREF kSchemeThreeBorder = RGB(128, 128, 128);
constexpr double kTitleFontInches = 0.3;
// The strip of tabs on the left or right is this much wider than its setting.
constexpr int kVerticalStripExtra = 2;

CStringArray LinesOf(const CString& title)
{
    CStringArray lines;
    CStringEx(title).Split("\n", lines);
    return lines;
}

// A one-line title wider than the room breaks into two at the last space that lets its first
// line fit, else at its first space.
CStringArray LinesWithin(CDC* dc, const CString& title, int width)
{
    CStringArray lines = LinesOf(title);
    // A title with its own line breaks is left as it is, however wide its lines are. The widths
    // come from the font selected in dc, so the tab font has to be selected before the call.
    if (lines.GetSize() != 1 || dc->GetTextExtent(title).cx <= width)
        return lines;
    int split = -1;
    for (int i = 0; i < title.GetLength(); ++i) {
        // The first space is taken whatever its width, later ones only while the text before them
        // fits. "Plan Cross View" has spaces at 4 and 10: if "Plan Cross" fits, split ends at 10
        // and leaves "View" for the second line; if not, it stays at 4.
        if (title[i] == ' ' && (split < 0 || dc->GetTextExtent(title.Left(i)).cx <= width))
            split = i;
    }
    if (split < 0)
        return lines;
    lines.RemoveAll();
    lines.Add(title.Left(split));
    lines.Add(title.Mid(split + 1));
    return lines;
}

// The client area less the strip: the frame around the windows.
CRect ContentBeside(const CRect& client, const CRect& strip, int position)
{
    CRect content = client;
    switch (position) {
    case CCustomTabSwitchedWnd::tabsBottom: content.bottom = strip.top; break;
    case CCustomTabSwitchedWnd::tabsLeft: content.left = strip.right; break;
    case CCustomTabSwitchedWnd::tabsRight: content.right = strip.left; break;
    default: content.top = strip.bottom; break;
    }
    return content;
}

} // namespace

CCustomTabSwitchedWnd::CCustomTabSwitchedWnd()
{
    RegisterTabImages();
}

BOOL CCustomTabSwitchedWnd::Create(CWnd* parent, UINT id)
{
    // The window starts with no size; once it is given one, OnSize does the first real layout.
    return CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), parent, id);
}

int CCustomTabSwitchedWnd::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CWnd::OnCreate(createStruct) == -1)
        return -1;
    // Returning -1 makes Windows abandon the creation, so a window that comes up has its switcher.
    if (!m_switcher.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kSwitcherId))
        return -1;
    m_switcher.SetShowTitle(FALSE);
    // Square images, the strip's first rows.
    const UINT bitmap = m_bitmapId != 0 ? m_bitmapId : kTabImagesBitmap;
    if (m_images.Create(bitmap, m_imageSize, 10, kTabImageMask))
        m_images = CImageList(bitmap, CSize(m_imageSize, m_imageSize), kTabImageMask);
    CreateMenuFont(m_normalFont);
    // The font height is in points, 0.3 * 72 = 21.6, and TitleBandHeight takes the same 0.3 inches
    // in pixels, so the band and its text grow together when the constant changes.
    CClientDC dc(this);
    if (dc.GetDC() != nullptr)
        CLogFont("Tahoma", kTitleFontInches * 72.0, FALSE, FALSE, FALSE).CreateFont(m_titleFont, dc);
    return 0;
}

BOOL CCustomTabSwitchedWnd::AddTab(CWnd* window, BOOL owns, const CString& tabTitle, const CString& windowTitle,
                                   BOOL create, int selectedImage, int normalImage)
{
    // The tab's index doubles as the window's key in the switcher, so the two must stay in step:
    // the tab is stored only after the switcher has taken the window, and a refusal leaves m_tabs
    // as it was. m_currentTab is not touched here.
    const int index = static_cast<int>(m_tabs.size());
    if (!m_switcher.AddWindow(index, window, owns, windowTitle, TRUE, create))
        return FALSE;
    TTabInfo tab;
    tab.title = tabTitle;
    tab.selectedImage = selectedImage < 0 ? index : selectedImage;
    tab.normalImage = normalImage < 0 ? index : normalImage;
    m_tabs.push_back(tab);
    LayOut();
    Invalidate(FALSE);
    return TRUE;
}

BOOL CCustomTabSwitchedWnd::SetActiveTab(int index)
{
    // The switcher shows the window first; if it refuses, the current tab and the scroll position
    // stay unchanged.
    if (index < 0 || index >= static_cast<int>(m_tabs.size()) || !m_switcher.ShowWindow(index))
        return FALSE;
    m_currentTab = index;
    ScrollTabIntoView(index);
    Invalidate(FALSE);
    return TRUE;
}

BOOL CCustomTabSwitchedWnd::ActivateTab(int index)
{
    if (index < 0 || index >= static_cast<int>(m_tabs.size()))
        return FALSE;
    // Goes out while m_currentTab still holds the old tab, so a listener can read both the old
    // index and, from the hint, the new one. The hints are sent even when the index is already
    // current.
    Notify(HINT_BEFORE_TAB_ACTIVATED, static_cast<DWORD_PTR>(index), 0);
    const int previous = m_currentTab;
    m_currentTab = index;
    // The old tab is invalidated by its present rectangle, before scrolling can move it. The new
    // tab is invalidated after scrolling, when its rectangle is the one it will be drawn in.
    InvalidateTab(previous);
    ScrollTabIntoView(index);
    InvalidateTab(index);
    if (m_titleBand) {
        const CRect band = TitleBandRect();
        InvalidateRect(&band, FALSE);
    }
    m_switcher.ShowWindow(index);
    Notify(HINT_AFTER_TAB_ACTIVATED, static_cast<DWORD_PTR>(index), 0);
    return TRUE;
}

CSize CCustomTabSwitchedWnd::PixelsPerInch() const
{
    CClientDC dc(const_cast<CCustomTabSwitchedWnd*>(this));
    // Without a device context the usual 96 pixels per inch keep the layout sums working.
    if (dc.GetDC() == nullptr)
        return CSize(96, 96);
    return CSize(dc->GetDeviceCaps(LOGPIXELSX), dc->GetDeviceCaps(LOGPIXELSY));
}

int CCustomTabSwitchedWnd::TabMarginPixels() const
{
    return static_cast<int>(m_tabMargin * PixelsPerInch().cy);
}

int CCustomTabSwitchedWnd::TitleBandHeight() const
{
    return static_cast<int>(kTitleFontInches * PixelsPerInch().cy);
}

CRect CCustomTabSwitchedWnd::GetStripRect() const
{
    CRect client;
    GetClientRect(&client);
    const CSize ppi = PixelsPerInch();
    // With the default settings at 96 pixels per inch the margin is 4 (4.8 cut off), so a
    // horizontal strip is 16 + 2 * 4 = 24 high and a vertical one 48 + 2 = 50 wide.
    const int height = m_imageSize + 2 * TabMarginPixels();
    const int width = static_cast<int>(m_stripWidth * ppi.cx) + kVerticalStripExtra;
    switch (m_tabPosition) {
    case tabsBottom: return CRect(client.left, client.bottom - height, client.right, client.bottom);
    case tabsLeft: return CRect(client.left, client.top, client.left + width, client.bottom);
    case tabsRight: return CRect(client.right - width, client.top, client.right, client.bottom);
    default: return CRect(client.left, client.top, client.right, client.top + height);
    }
}

CRect CCustomTabSwitchedWnd::TitleBandRect() const
{
    CRect client;
    GetClientRect(&client);
    const CRect content = ContentBeside(client, GetStripRect(), m_tabPosition);
    const CSize ppi = PixelsPerInch();
    const int insetX = static_cast<int>(m_inset * ppi.cx);
    const int insetY = static_cast<int>(m_inset * ppi.cy);
    // The band takes the top of the inset area, and GetSwitcherRect starts the windows the same
    // height lower, so both must use the same insets and TitleBandHeight.
    return CRect(content.left + insetX, content.top + insetY, content.right - insetX, content.top + insetY + TitleBandHeight());
}

CRect CCustomTabSwitchedWnd::GetSwitcherRect() const
{
    CRect client;
    GetClientRect(&client);
    CRect area = ContentBeside(client, GetStripRect(), m_tabPosition);
    const CSize ppi = PixelsPerInch();
    const int insetX = static_cast<int>(m_inset * ppi.cx);
    const int insetY = static_cast<int>(m_inset * ppi.cy);
    area.DeflateRect(insetX, insetY);
    if (m_titleBand)
        area.top += TitleBandHeight();
    // In a client area smaller than the strip and insets, the deflated edges cross; swapping them
    // back keeps the width and height passed to MoveWindow from going negative.
    area.NormalizeRect();
    return area;
}

int CCustomTabSwitchedWnd::TabLength(CDC* dc, const TTabInfo& tab) const
{
    // Tabs on a vertical strip all have the same length whatever their title, 72 pixels by default
    // at 96 per inch; DrawTab breaks a title that is too wide.
    if (!IsHorizontal())
        return static_cast<int>(m_tabLength * PixelsPerInch().cy);
    int textWidth = 0;
    const CStringArray lines = LinesOf(tab.title);
    for (int i = 0; i < lines.GetSize(); ++i)
        textWidth = std::max<int>(textWidth, dc->GetTextExtent(lines[i]).cx);
    // The three margins lie before the image, between image and text, and after the text, as
    // DrawTab places them. A widest line of 40 pixels gives 16 + 3 * 4 + 40 = 68.
    return m_imageSize + 3 * TabMarginPixels() + textWidth;
}

CRect CCustomTabSwitchedWnd::TabArea() const
{
    CRect area = GetStripRect();
    // Depends on m_overflow, so LayOut has to settle that flag before it asks for this area.
    if (m_overflow) {
        const int arrows = 2 * GetSystemMetrics(SM_CXVSCROLL);
        (IsHorizontal() ? area.right : area.bottom) -= arrows;
    }
    return area;
}

CRect CCustomTabSwitchedWnd::GetScrollArrowRect(bool forward) const
{
    if (!m_overflow)
        return CRect();
    const CRect strip = GetStripRect();
    const int arrow = GetSystemMetrics(SM_CXVSCROLL);
    // The forward arrow is the last one on the strip and the back arrow sits before it. With the
    // strip ending at 300 and arrows of 17, back covers 266 to 283 and forward 283 to 300.
    const int from = (IsHorizontal() ? strip.right : strip.bottom) - (forward ? 1 : 2) * arrow;
    return IsHorizontal() ? CRect(from, strip.top, from + arrow, strip.bottom) : CRect(strip.left, from, strip.right, from + arrow);
}

int CCustomTabSwitchedWnd::FirstTabOffset() const
{
    const CSize ppi = PixelsPerInch();
    return static_cast<int>(m_firstTabOffset * (IsHorizontal() ? ppi.cx : ppi.cy));
}

int CCustomTabSwitchedWnd::LastFirstTab() const
{
    const CRect area = TabArea();
    const int room = (IsHorizontal() ? area.Width() : area.Height()) - FirstTabOffset();
    // Walks back from the last tab while the tabs still fit. With four tabs of 60 and room for
    // 130, it takes two (120), stops before the third (180) and returns 2.
    int first = static_cast<int>(m_lengths.size());
    for (int length = 0; first > 0 && length + m_lengths[static_cast<std::size_t>(first - 1)] <= room; --first)
        length += m_lengths[static_cast<std::size_t>(first - 1)];
    // If not even the last tab fits, the loop takes none and first equals the tab count; the limit
    // brings it back to the last index, or to 0 when there are no tabs.
    return std::min(first, std::max(0, static_cast<int>(m_lengths.size()) - 1));
}

bool CCustomTabSwitchedWnd::CanScroll(bool forward) const
{
    return m_overflow && (forward ? m_firstShownTab < LastFirstTab() : m_firstShownTab > 0);
}

void CCustomTabSwitchedWnd::LayOut()
{
    // Without a window there is no client area or device context to measure with.
    if (m_hWnd == nullptr)
        return;
    const CRect strip = GetStripRect();
    {
        CClientDC dc(this);
        // The lengths must be measured in the font DrawTab writes with, or titles would not match
        // the room given to them.
        const CFont previous = dc->SelectObject(m_normalFont);
        m_lengths.clear();
        for (const TTabInfo& tab : m_tabs)
            m_lengths.push_back(TabLength(dc, tab));
        dc->SelectObject(previous);
    }
    int total = FirstTabOffset();
    for (const int length : m_lengths)
        total += length;
    // Compared with the whole strip, not TabArea, since the arrows take room only once the tabs
    // overflow.
    m_overflow = total > (IsHorizontal() ? strip.Width() : strip.Height());
    // LastFirstTab reads the new m_lengths and m_overflow, so this comes after both. The limit
    // matters when the window grows: a scroll position that was valid may now leave empty room
    // after the last tab.
    m_firstShownTab = m_overflow ? std::clamp(m_firstShownTab, 0, LastFirstTab()) : 0;
    const CRect area = TabArea();
    int position = (IsHorizontal() ? area.left : area.top) + FirstTabOffset();
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        TTabInfo& tab = m_tabs[i];
        if (static_cast<int>(i) < m_firstShownTab) {
            // An empty rectangle makes a tab scrolled off the front impossible to hit and stops
            // DrawTab early. Tabs beyond the far end keep real rectangles, which may run under the
            // arrows or past the strip.
            tab.rect = CRect();
            continue;
        }
        const int length = m_lengths[i];
        tab.rect = IsHorizontal() ? CRect(position, strip.top, position + length, strip.bottom)
                                  : CRect(strip.left, position, strip.right, position + length);
        position += length;
    }
    const CRect switcher = GetSwitcherRect();
    m_switcher.MoveWindow(&switcher, TRUE);
}

void CCustomTabSwitchedWnd::ScrollTabIntoView(int index)
{
    if (!m_overflow || index < 0 || index >= static_cast<int>(m_lengths.size()))
        return;
    const CRect area = TabArea();
    const int room = (IsHorizontal() ? area.Width() : area.Height()) - FirstTabOffset();
    // Scrolls no further than needed: back to the tab itself if it lies before the view, otherwise
    // forward one tab at a time. With lengths of 60, room for 130 and tab 3 wanted from 0, the
    // sums are 240, 180 and 120, so first becomes 2.
    int first = std::min(m_firstShownTab, index);
    const auto lengthFrom = [this, index](int from) {
        int length = 0;
        for (int i = from; i <= index; ++i)
            length += m_lengths[static_cast<std::size_t>(i)];
        return length;
    };
    // Stopping at index leaves a tab longer than the room at the start of the view.
    while (first < index && lengthFrom(first) > room)
        ++first;
    // Nothing is invalidated in this case, so callers repaint the tabs they changed themselves.
    if (first == m_firstShownTab)
        return;
    m_firstShownTab = first;
    LayOut();
    const CRect strip = GetStripRect();
    InvalidateRect(&strip, FALSE);
}

void CCustomTabSwitchedWnd::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    LayOut();
}

int CCustomTabSwitchedWnd::TabAt(CPoint point) const
{
    // Needed because the tab at the far end may reach under the arrows; its covered part must not
    // count as the tab.
    if (!TabArea().PtInRect(point))
        return -1;
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs[i].rect.PtInRect(point))
            return static_cast<int>(i);
    }
    return -1;
}

void CCustomTabSwitchedWnd::InvalidateTab(int index)
{
    if (index >= 0 && index < static_cast<int>(m_tabs.size()))
        InvalidateRect(&m_tabs[static_cast<std::size_t>(index)].rect, FALSE);
}

void CCustomTabSwitchedWnd::OnPaint()
{
    // Made before the empty check because beginning the paint clears the update region; otherwise
    // Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (client.IsRectEmpty())
        return;
    // Scheme 3 overwrites these colour settings at each paint, so they follow the system colours
    // as they are then.
    if (m_colorScheme == 3) {
        m_borderColor = kSchemeThreeBorder;
        m_frameBackground = m_selectedEnd = m_otherStart = GetSysColor(COLOR_3DFACE);
    }
    std::unique_ptr<CDC> memory = dc->CreateCompatibleDC();
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(dc, client.Width(), client.Height());
    CBitmap* previous = memory->SelectObject(&bitmap);
    const CRect strip = GetStripRect();
    DrawFrame(memory.get(), ContentBeside(client, strip, m_tabPosition));
    if (m_titleBand)
        DrawTitleBand(memory.get());
    if (m_fillBehindTabs)
        TGradientFill::FillBand(memory.get(), strip, m_rowStart, m_rowEnd, IsHorizontal());
    for (std::size_t i = 0; i < m_tabs.size(); ++i)
        DrawTab(memory.get(), static_cast<int>(i));
    // Drawn last, over the tabs that run on beneath them.
    if (m_overflow) {
        DrawScrollArrow(memory.get(), false);
        DrawScrollArrow(memory.get(), true);
    }
    dc->BitBlt(0, 0, client.Width(), client.Height(), memory.get(), 0, 0, SRCCOPY);
    // GDI does not delete a bitmap that is still selected, so the old one goes back before bitmap
    // is destroyed.
    memory->SelectObject(previous);
}

void CCustomTabSwitchedWnd::DrawFrame(CDC* dc, const CRect& content)
{
    if (content.IsRectEmpty())
        return;
    dc->SelectObject(CPen(PS_SOLID, 1, m_borderColor));
    dc->SelectObject(CBrush(m_frameBackground));
    dc->Rectangle(content);
    CRect inside = content;
    // Keeps the shading off the one-pixel border just drawn.
    inside.DeflateRect(1, 1);
    const int inset = static_cast<int>(m_inset * PixelsPerInch().cx);
    TGradientFill(4, m_frameBackground, m_frameShading, inset).Fill(dc, inside);
}

void CCustomTabSwitchedWnd::DrawTitleBand(CDC* dc)
{
    const CRect band = TitleBandRect();
    // Shaded edges above and below a plain middle: a band 28 high has fifth 5, so the rows split
    // into 5, 18 and 5.
    const int fifth = band.Height() / 5;
    FillVerticalGradient(dc, CRect(band.left, band.top, band.right, band.top + fifth), m_frameShading, m_titleBandColor);
    dc->FillSolidRect(CRect(band.left, band.top + fifth, band.right, band.bottom - fifth), m_titleBandColor);
    FillVerticalGradient(dc, CRect(band.left, band.bottom - fifth, band.right, band.bottom), m_titleBandColor,
                         kTitleBandLowColor);
    CSavedDC saved(dc);
    dc->SelectObject(m_titleFont);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(kTitleBandTextColor);
    dc->TextOut(band.left, band.top, m_switcher.m_title);
}

void CCustomTabSwitchedWnd::DrawScrollArrow(CDC* dc, bool forward)
{
    const CRect box = GetScrollArrowRect(forward);
    dc->FillSolidRect(box, GetSysColor(COLOR_3DFACE));
    dc->Draw3dRect(box, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW));
    const CPoint c = box.CenterPoint();
    const int way = forward ? 1 : -1;
    // The tip lies 2 pixels from the centre on the side of way, and the base 2 pixels on the
    // other; way -1 mirrors the same points for the back arrow.
    const CPoint across[] = {{c.x - 2 * way, c.y - 4}, {c.x + 2 * way, c.y}, {c.x - 2 * way, c.y + 4}};
    const CPoint along[] = {{c.x - 4, c.y - 2 * way}, {c.x, c.y + 2 * way}, {c.x + 4, c.y - 2 * way}};
    const COLORREF color = CanScroll(forward) ? RGB(0, 0, 0) : GetSysColor(COLOR_3DSHADOW);
    CSavedDC saved(dc);
    dc->SelectObject(CPen(PS_SOLID, 1, color));
    dc->SelectObject(CBrush(color));
    dc->Polygon(IsHorizontal() ? across : along, 3);
}

void CCustomTabSwitchedWnd::DrawTab(CDC* dc, int index)
{
    const TTabInfo& tab = m_tabs[static_cast<std::size_t>(index)];
    const CRect& rect = tab.rect;
    const bool selected = index == m_currentTab;
    const bool hovered = index == m_hoverTab;
    // Along the strip and across it, from the side away from the windows (0) toward them.
    const int length = IsHorizontal() ? rect.Width() : rect.Height();
    const int depth = IsHorizontal() ? rect.Height() : rect.Width();
    // Lets the rest of the shape be written once for all four sides. In a tab 24 high, across 0 is
    // the top row for tabs on top and row 23 for tabs at the bottom.
    const auto at = [&](int along, int across) {
        switch (m_tabPosition) {
        case tabsBottom: return CPoint(rect.left + along, rect.bottom - 1 - across);
        case tabsLeft: return CPoint(rect.left + across, rect.top + along);
        case tabsRight: return CPoint(rect.right - 1 - across, rect.top + along);
        default: return CPoint(rect.left + along, rect.top + across);
        }
    };
    // Too small for the cut corners and the shading; this also skips the empty rectangles of tabs
    // scrolled off the front.
    if (length < 6 || depth < 3)
        return;

    // The shading inside the outline, up to the windows' side.
    const CPoint first = at(1, 1);
    const CPoint last = at(length - 2, depth - 1);
    // For tabs at the bottom or right, at() runs backwards, so the corners are put in order first.
    // The + 1 is there because a rectangle leaves out its right and bottom edges.
    const CRect inside(std::min(first.x, last.x), std::min(first.y, last.y), std::max(first.x, last.x) + 1,
                       std::max(first.y, last.y) + 1);
    TGradientFill::FillBand(dc, inside, selected ? m_selectedStart : m_otherStart, selected ? m_selectedEnd : m_otherEnd,
                            IsHorizontal());

    // Three sides, the two corners away from the windows cut by 2 pixels.
    CSavedDC saved(dc);
    dc->SelectObject(CPen(PS_SOLID, 1, m_borderColor));
    // GDI leaves out the last pixel of a line, so the outline ends at depth to have depth - 1
    // drawn.
    const CPoint outline[] = {at(0, depth - 1),  at(0, 2),          at(2, 0),         at(length - 3, 0),
                              at(length - 1, 2), at(length - 1, depth)};
    dc->Polyline(outline, 6);
    // The current tab stays open toward its window; the others are closed by a line, which ends at
    // length for the same reason as the outline.
    if (!selected) {
        const CPoint from = at(0, depth - 1);
        const CPoint to = at(length, depth - 1);
        dc->MoveTo(from);
        dc->LineTo(to);
    }

    const int margin = TabMarginPixels();
    CRect text = rect;
    CPoint image;
    if (IsHorizontal()) {
        image = CPoint(rect.left + margin, rect.top + (rect.Height() - m_imageSize) / 2);
        text.left = rect.left + 2 * margin + m_imageSize;
        text.right = rect.right - margin;
    } else {
        image = CPoint(rect.left + (rect.Width() - m_imageSize) / 2, rect.top + margin);
        text.top = rect.top + 2 * margin + m_imageSize;
    }
    m_images.Draw(dc, selected || hovered ? tab.selectedImage : tab.normalImage, image);

    // Selected before LinesWithin, which measures with it.
    dc->SelectObject(m_normalFont);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(!selected && hovered ? kHoverTextColor : RGB(0, 0, 0));
    const UINT align = (IsHorizontal() ? DT_LEFT : DT_CENTER) | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    const CStringArray lines = IsHorizontal() ? LinesOf(tab.title) : LinesWithin(dc, tab.title, text.Width() - margin);
    if (lines.GetSize() < 2) {
        dc->DrawText(tab.title, text, align);
    } else {
        TEXTMETRIC metrics;
        dc->GetTextMetrics(metrics);
        // Centres two lines as a block, since DT_VCENTER works on single lines only. In 48 pixels
        // with lines of 13 the first starts (48 - 26) / 2 = 11 down. Lines after the second are
        // not drawn.
        const int top = text.top + (text.Height() - 2 * metrics.tmHeight) / 2;
        for (int i = 0; i < 2; ++i) {
            CRect line(text.left, top + i * metrics.tmHeight, text.right, top + (i + 1) * metrics.tmHeight);
            dc->DrawText(lines[i], line, align);
        }
    }
    if (selected && m_focusFlag) {
        CRect focus = rect;
        focus.DeflateRect(2, 2);
        // DrawFocusRect inverts pixels, so a second call would erase it; here the tab beneath has
        // just been drawn afresh.
        dc->DrawFocusRect(focus);
    }
}

void CCustomTabSwitchedWnd::OnLButtonDown(UINT flags, CPoint point)
{
    // The arrows are tried before the tabs. Their rectangles are empty without overflow, so no
    // point hits them then. Double clicks come here too, which lets quick clicks scroll a step
    // each.
    for (const bool forward : {false, true}) {
        if (!GetScrollArrowRect(forward).PtInRect(point))
            continue;
        // A click on a greyed arrow does nothing but still ends here. CanScroll keeps the single
        // step between 0 and LastFirstTab.
        if (CanScroll(forward)) {
            m_firstShownTab += forward ? 1 : -1;
            LayOut();
            const CRect strip = GetStripRect();
            InvalidateRect(&strip, FALSE);
        }
        CWnd::OnLButtonDown(flags, point);
        return;
    }
    const int index = TabAt(point);
    // Choosing another tab drops the keyboard focus mark; it takes a further click on the tab, now
    // current, to set it.
    if (index >= 0 && index != m_currentTab) {
        m_focusFlag = FALSE;
        ActivateTab(index);
    } else if (index >= 0 && !m_focusFlag) {
        m_focusFlag = TRUE;
        SetFocus();
        InvalidateTab(index);
    }
    CWnd::OnLButtonDown(flags, point);
}

void CCustomTabSwitchedWnd::OnMouseMove(UINT flags, CPoint point)
{
    const int index = TabAt(point);
    const int previous = m_hoverTab;
    if (index >= 0) {
        // With the capture held, the window also hears of the mouse once it has left, so the hover
        // highlight can be cleared; the move that hits no tab then releases it.
        if (GetCapture() != this)
            SetCapture();
        m_hoverTab = index;
    } else {
        if (GetCapture() == this)
            ReleaseCapture();
        m_hoverTab = -1;
    }
    if (m_hoverTab != previous) {
        InvalidateTab(previous);
        InvalidateTab(m_hoverTab);
    }
    CWnd::OnMouseMove(flags, point);
}

void CCustomTabSwitchedWnd::OnKeyDown(UINT key, UINT repeatCount, UINT flags)
{
    const int count = static_cast<int>(m_tabs.size());
    if (key != VK_TAB || !m_focusFlag || count == 0) {
        CWnd::OnKeyDown(key, repeatCount, flags);
        return;
    }
    // Going back is adding count - 1, which keeps the remainder from turning negative: with 4
    // tabs, from tab 0, (0 + 3) % 4 = 3.
    const int step = GetKeyState(VK_SHIFT) < 0 ? count - 1 : 1;
    ActivateTab((m_currentTab + step) % count);
}

void CCustomTabSwitchedWnd::OnKillFocus(CWnd* newWindow)
{
    if (m_focusFlag) {
        m_focusFlag = FALSE;
        // Repaints the tab without its focus rectangle; with the flag off, the Tab key no longer
        // walks the tabs.
        InvalidateTab(m_currentTab);
    }
    CWnd::OnKillFocus(newWindow);
}
