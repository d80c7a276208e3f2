/*
 * Shows a row of text panes at the edge of a frame. SetIndicators builds the panes from command
 * ids, and OnUpdateCmdUI then asks the target about each pane that has an id, with the answers
 * written back as style bits and text. Pane positions are not stored: PaneRects computes them from
 * the widths, borders and client size, and both OnPaint and GetItemRect use it, so drawing and
 * repainting agree. Setters that change a pane invalidate what they affect.
 */
#include "platform/wnd/StatusBar.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/LogFont.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/StringResources.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/CmdUI.h"
#include "platform/wnd/FrameWnd.h"
#include "platform/wnd/PaintDC.h"
#include "platform/wnd/SystemMetrics.h"

namespace {

constexpr int kPaneGap = 2;
constexpr int kSizeGripWidth = 17;

// An enable query for one indicator pane.
class CPaneCmdUI : public CCmdUI {
public:
    // The pane's id serves as the command id, and the index is kept apart because ids may repeat.
    CPaneCmdUI(CMFCStatusBar& bar, int index) : CCmdUI(bar.GetItemID(index)), m_bar(bar), m_index(index) {}
    void Enable(BOOL on) override
    {
        CCmdUI::Enable(on);
        const UINT style = m_bar.GetPaneStyle(m_index);
        // A disabled pane keeps its text and width; OnPaint merely leaves the text out, so
        // enabling it brings the same text back.
        m_bar.SetPaneStyle(m_index, on ? (style & ~SBPS_DISABLED) : (style | SBPS_DISABLED));
    }
    void SetCheck(int check) override
    {
        CCmdUI::SetCheck(check);
        const UINT style = m_bar.GetPaneStyle(m_index);
        // A checked pane is drawn raised instead of sunken.
        m_bar.SetPaneStyle(m_index, check != 0 ? (style | SBPS_POPOUT) : (style & ~SBPS_POPOUT));
    }
    void SetText(LPCTSTR text) override
    {
        CCmdUI::SetText(text);
        m_bar.SetPaneText(m_index, text);
    }

private:
    CMFCStatusBar& m_bar;
    int m_index;
};

CFont MenuFont()
{
    CFont font;
    CreateMenuFont(font);
    return font;
}

} // namespace

BOOL CMFCStatusBar::Create(CWnd* parent, DWORD style, UINT id)
{
    // Under a sizable frame the bar ends in a size grip.
    m_sizeGrip = parent != nullptr && (parent->GetStyle() & WS_THICKFRAME);
    return CreateBar(nullptr, parent, style, id);
}

BOOL CMFCStatusBar::SetIndicators(const UINT* ids, int count)
{
    m_panes.clear();
    for (int index = 0; ids != nullptr && index < count; ++index) {
        TPane pane;
        pane.id = ids[index];
        // Id 0 marks a pane without a command. As the first one it stretches over the free room,
        // the usual place for messages; elsewhere it is a borderless pane of text width 0.
        if (pane.id == 0) {
            pane.style = index == 0 ? SBPS_NOBORDERS | SBPS_STRETCH : SBPS_NOBORDERS;
        } else {
            pane.text.LoadString(pane.id);
            // The width is fixed by the text loaded here. SetPaneText does not change it, so
            // longer texts need SetPaneInfo.
            pane.width = TextWidth(pane.text);
        }
        m_panes.push_back(pane);
    }
    Invalidate();
    return TRUE;
}

// The first match counts, so looking for 0 finds the first pane without a command. The result is
// -1 when no pane has the id.
int CMFCStatusBar::CommandToIndex(UINT id) const
{
    for (int index = 0; index < GetCount(); ++index) {
        if (m_panes[static_cast<std::size_t>(index)].id == id)
            return index;
    }
    return -1;
}

UINT CMFCStatusBar::GetItemID(int index) const
{
    return IsValid(index) ? m_panes[static_cast<std::size_t>(index)].id : 0;
}

void CMFCStatusBar::GetItemRect(int index, LPRECT rect) const
{
    if (rect == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    const std::vector<CRect> panes = PaneRects(client.Width(), client.Height());
    *rect = IsValid(index) ? panes[static_cast<std::size_t>(index)] : CRect();
}

void CMFCStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const
{
    // A bad index leaves the three outputs as they were, so the caller should set them beforehand.
    if (!IsValid(index))
        return;
    const TPane& pane = m_panes[static_cast<std::size_t>(index)];
    id = pane.id;
    style = pane.style;
    width = pane.width;
}

// Replaces id, style and width but not the text. The width is that of the text alone; PaneRects
// adds the margins.
void CMFCStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width)
{
    if (!IsValid(index))
        return;
    TPane& pane = m_panes[static_cast<std::size_t>(index)];
    pane.id = id;
    pane.style = style;
    pane.width = width;
    Invalidate();
}

BOOL CMFCStatusBar::GetPaneInfo(int index, CMFCStatusBarPaneInfo& info) const
{
    if (!IsValid(index))
        return FALSE;
    const TPane& pane = m_panes[static_cast<std::size_t>(index)];
    info.nID = pane.id;
    info.nStyle = pane.style;
    info.cxText = pane.width;
    // The pointer is to the pane's own text and lasts only until that text changes or the panes
    // are rebuilt. An empty text is reported as null.
    info.lpszText = pane.text.IsEmpty() ? nullptr : pane.text.GetString();
    return TRUE;
}

UINT CMFCStatusBar::GetPaneStyle(int index) const
{
    return IsValid(index) ? m_panes[static_cast<std::size_t>(index)].style : 0;
}

void CMFCStatusBar::SetPaneStyle(int index, UINT style)
{
    // An unchanged style causes no repaint, which matters because the command updates set styles
    // again and again.
    if (!IsValid(index) || m_panes[static_cast<std::size_t>(index)].style == style)
        return;
    m_panes[static_cast<std::size_t>(index)].style = style;
    Invalidate();
}

CString CMFCStatusBar::GetPaneText(int index) const
{
    return IsValid(index) ? m_panes[static_cast<std::size_t>(index)].text : CString();
}

BOOL CMFCStatusBar::SetPaneText(int index, LPCTSTR text, BOOL update)
{
    if (!IsValid(index))
        return FALSE;
    CString& current = m_panes[static_cast<std::size_t>(index)].text;
    const CString wanted(text != nullptr ? text : "");
    // The same text again counts as success but repaints nothing.
    if (current == wanted)
        return TRUE;
    current = wanted;
    CRect pane;
    GetItemRect(index, &pane);
    // Only this pane is repainted, since a new text never moves its neighbours.
    InvalidateRect(&pane);
    if (update)
        UpdateWindow();
    return TRUE;
}

void CMFCStatusBar::SetBorders(int left, int top, int right, int bottom)
{
    m_borders = CRect(left, top, right, bottom);
    // The top and bottom borders are part of the height from CalcFixedLayout, so the frame has to
    // place its bars again.
    if (CFrameWnd* frame = GetParentFrame())
        frame->RecalcLayout();
    Invalidate();
}

CSize CMFCStatusBar::CalcFixedLayout(BOOL, BOOL)
{
    // A font 16 pixels high, edges of 2 and borders of 1 give 16 + 4 + 1 + 1 = 22. The width is
    // reported as 0.
    return CSize(0, FontHeight() + 2 * GetSystemMetrics(SM_CYEDGE) + m_borders.top + m_borders.bottom);
}

void CMFCStatusBar::OnUpdateCmdUI(CFrameWnd* target, BOOL)
{
    for (int index = 0; index < GetCount(); ++index) {
        if (GetItemID(index) == 0)
            continue;
        CPaneCmdUI query(*this, index);
        // A pane nobody updates keeps its state.
        query.DoUpdate(target, FALSE);
    }
}

// With edge 2, width 400, no borders or grip, and text widths 0 (stretching), 50 and 30, the panes
// start as 6, 56 and 36. With two gaps of 2 they use 102, so the first grows by 298 to 304 and the
// last ends at 400.
std::vector<CRect> CMFCStatusBar::PaneRects(int clientWidth, int clientHeight) const
{
    const int edge = GetSystemMetrics(SM_CXEDGE);
    const int right = clientWidth - m_borders.right - (m_sizeGrip ? kSizeGripWidth : 0);
    std::vector<int> widths;
    int used = 0;
    for (const TPane& pane : m_panes) {
        // OnPaint keeps an edge and a pixel free on the left and an edge on the right, so three
        // edges leave the text a little spare room.
        widths.push_back(pane.width + 3 * edge);
        used += widths.back();
    }
    used += kPaneGap * (GetCount() > 0 ? GetCount() - 1 : 0);
    for (std::size_t index = 0; index < m_panes.size(); ++index) {
        if (m_panes[index].style & SBPS_STRETCH) {
            // Only the first stretching pane takes the difference, which is negative in a narrow
            // window. It then shrinks, down to 0 at the least, and panes after it may run past the
            // right end.
            widths[index] = std::max(0, widths[index] + right - m_borders.left - used);
            break;
        }
    }
    std::vector<CRect> rects;
    int x = m_borders.left;
    for (const int width : widths) {
        rects.emplace_back(x, m_borders.top, x + width, clientHeight - m_borders.bottom);
        x += width + kPaneGap;
    }
    return rects;
}

int CMFCStatusBar::FontHeight() const
{
    CClientDC dc(const_cast<CMFCStatusBar*>(this));
    if (dc.GetDC() == nullptr)
        return 0;
    // The previous font is put back before the device context goes.
    const CFont previous = dc->SelectObject(MenuFont());
    TEXTMETRIC metrics;
    dc->GetTextMetrics(metrics);
    dc->SelectObject(previous);
    return metrics.tmHeight;
}

int CMFCStatusBar::TextWidth(const CString& text) const
{
    CClientDC dc(const_cast<CMFCStatusBar*>(this));
    if (dc.GetDC() == nullptr || text.IsEmpty())
        return 0;
    // Measured in the font OnPaint draws with; another one would make the pane widths wrong.
    const CFont previous = dc->SelectObject(MenuFont());
    const int width = dc->GetTextExtent(text).cx;
    dc->SelectObject(previous);
    return width;
}

void CMFCStatusBar::OnSize(UINT type, int cx, int cy)
{
    CControlBar::OnSize(type, cx, cy);
    // A new width moves the panes after the stretching one and the size grip, so the whole bar is
    // repainted.
    Invalidate();
}

void CMFCStatusBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    const COLORREF shadow = GetSysColor(COLOR_3DSHADOW);
    const COLORREF highlight = GetSysColor(COLOR_3DHILIGHT);
    dc->FillSolidRect(client, face);
    const CFont previous = dc->SelectObject(MenuFont());
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 0));
    const int edge = GetSystemMetrics(SM_CXEDGE);
    const std::vector<CRect> panes = PaneRects(client.Width(), client.Height());
    for (std::size_t index = 0; index < m_panes.size(); ++index) {
        const TPane& pane = m_panes[index];
        const CRect& rect = panes[index];
        // Swapping the two colours turns the sunken frame into a raised one.
        if (!(pane.style & SBPS_NOBORDERS))
            dc->Draw3dRect(rect, (pane.style & SBPS_POPOUT) ? highlight : shadow, (pane.style & SBPS_POPOUT) ? shadow : highlight);
        // Skips the text only; the frame is already drawn.
        if (pane.style & SBPS_DISABLED)
            continue;
        // The text clear of the pane's frame by one edge and a pixel.
        CRect text(rect.left + edge + 1, rect.top, rect.right - edge, rect.bottom);
        dc->DrawText(pane.text, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (m_sizeGrip) {
        // Three diagonal rows of dots in the corner.
        for (int row = 0; row < 3; ++row) {
            // Each row runs diagonally, 4 pixels between dots: row 1 has dots at 4 right, 8 up and
            // at 8 left, 4 up from the corner. The rows hold 1, 2 and 3 dots.
            for (int dot = 0; dot <= row; ++dot) {
                const int x = client.right - 4 - 4 * dot;
                const int y = client.bottom - 4 - 4 * (row - dot);
                dc->FillSolidRect(CRect(x, y, x + 2, y + 2), shadow);
            }
        }
    }
    dc->SelectObject(previous);
}
