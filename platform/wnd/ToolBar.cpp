/*
 * Holds a process-wide table of registered toolbar resources and the bar that is filled from it.
 * LoadToolBar turns a resource's commands into buttons; painting, hit testing and invalidation
 * then share the geometry of GetItemRect. Mouse messages drive two indexes, m_hot for the button
 * under the pointer and m_pressed for the one held down, each -1 for none. A change of m_hot
 * updates the prompt and restarts the tip's delay, and a release over the pressed button sends its
 * command to the target frame. Idle queries write their answers back through SetButtonState.
 */
#include "platform/wnd/ToolBar.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/StringResources.h"
#include "platform/wnd/CmdUI.h"
#include "platform/wnd/FrameWnd.h"
#include "platform/wnd/PaintDC.h"

#include <map>

namespace {

constexpr int kSeparatorWidth = 8;
constexpr UINT_PTR kTipTimer = 1;
constexpr UINT kTipDelay = 500;
constexpr UINT kTipTool = 1;
// Buttons are this much wider and higher than their images.
constexpr int kButtonPadding = 7;

struct TToolBarResource {
    UINT bitmapId = 0;
    CSize imageSize;
    std::vector<UINT> commands;
};

// The map is a local static, built on first use, so static initialisers of other source files can
// register resources whatever the order they run in.
std::map<UINT, TToolBarResource>& ToolBarResources()
{
    static std::map<UINT, TToolBarResource> resources;
    return resources;
}

// An enable query for one button.
class CButtonCmdUI : public CCmdUI {
public:
    CButtonCmdUI(CMFCToolBar& bar, int index) : CCmdUI(bar.GetItemID(index)), m_bar(bar), m_index(index) {}
    void Enable(BOOL on) override
    {
        CCmdUI::Enable(on);
        const UINT style = m_bar.GetButtonStyle(m_index);
        // Only the disabled bit changes, so a check set by the same query or an earlier one
        // survives. SetButtonState drops an unchanged style, which keeps idle updates from
        // repainting the bar each time.
        m_bar.SetButtonState(m_index, on ? (style & ~TBBS_DISABLED) : (style | TBBS_DISABLED));
    }
    void SetCheck(int check) override
    {
        CCmdUI::SetCheck(check);
        const UINT style = m_bar.GetButtonStyle(m_index);
        m_bar.SetButtonState(m_index, check != 0 ? (style | TBBS_CHECKED) : (style & ~TBBS_CHECKED));
    }

private:
    CMFCToolBar& m_bar;
    int m_index;
};

} // namespace

bool RegisterToolBarResource(UINT id, UINT bitmapId, CSize imageSize, std::vector<UINT> commands)
{
    ToolBarResources()[id] = TToolBarResource{bitmapId, imageSize, std::move(commands)};
    return true;
}

BEGIN_MESSAGE_MAP(CMFCToolBar, CControlBar)
    MessageEntry(WM_MOUSELEAVE, &CMFCToolBar::OnMouseLeave),
    MessageEntry(WM_CAPTURECHANGED, &CMFCToolBar::OnCaptureChanged),
END_MESSAGE_MAP()

BOOL CMFCToolBar::CreateEx(CWnd* parent, DWORD, DWORD style, CRect borders, UINT id)
{
    // Stored before the window is made because CalcFixedLayout and GetItemRect compute from the
    // borders.
    m_borders = borders;
    return CreateBar(nullptr, parent, style, id);
}

BOOL CMFCToolBar::LoadToolBar(UINT resourceId)
{
    const auto found = ToolBarResources().find(resourceId);
    if (found == ToolBarResources().end())
        return FALSE;
    const TToolBarResource& resource = found->second;
    m_imageSize = resource.imageSize;
    m_buttonSize = CSize(resource.imageSize.cx + kButtonPadding, resource.imageSize.cy + kButtonPadding);
    m_images = CImageList(resource.bitmapId, resource.imageSize, kToolBarMaskColor);
    m_buttons.clear();
    int image = 0;
    // A separator takes no image from the strip, so the counter advances on real buttons only: the
    // commands 10, 0, 20 get the images 0, -1, 1.
    for (const UINT command : resource.commands)
        m_buttons.push_back(command == 0 ? TButton{0, TBBS_SEPARATOR, -1} : TButton{command, TBBS_BUTTON, image++});
    // The old indexes refer to buttons that no longer exist.
    m_hot = m_pressed = -1;
    // The new image size can change the bar's height, so the frame has to lay out its bars again.
    if (CFrameWnd* frame = GetParentFrame())
        frame->RecalcLayout();
    Invalidate();
    return TRUE;
}

UINT CMFCToolBar::GetItemID(int index) const
{
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<std::size_t>(index)].id : 0;
}

int CMFCToolBar::CommandToIndex(UINT id) const
{
    for (int index = 0; index < GetCount(); ++index) {
        if (m_buttons[static_cast<std::size_t>(index)].id == id && !(m_buttons[static_cast<std::size_t>(index)].style & TBBS_SEPARATOR))
            return index;
    }
    return -1;
}

UINT CMFCToolBar::GetButtonStyle(int index) const
{
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<std::size_t>(index)].style : 0;
}

// An index out of range or an unchanged style does nothing. Otherwise only the button's own
// rectangle is repainted.
void CMFCToolBar::SetButtonState(int index, UINT style)
{
    if (index < 0 || index >= GetCount() || m_buttons[static_cast<std::size_t>(index)].style == style)
        return;
    m_buttons[static_cast<std::size_t>(index)].style = style;
    // A button that becomes disabled under the pointer or while held loses its tip and any pending
    // delay.
    if (style & TBBS_DISABLED && (m_hot == index || m_pressed == index))
        HideTip();
    CRect rect;
    GetItemRect(index, &rect);
    InvalidateRect(&rect);
}

// Adds up the widths of the buttons before the index, as separators are narrower. With the default
// borders and 23 x 22 buttons, a button, a separator and a button span x 2 to 25, 25 to 33 and 33
// to 56, with y from 2 to 24. An index out of range leaves an empty rectangle, which contains no
// point.
void CMFCToolBar::GetItemRect(int index, LPRECT rect) const
{
    if (rect == nullptr)
        return;
    *rect = CRect();
    // A one-pixel edge inside the borders all round.
    int x = m_borders.left + 1;
    const int top = m_borders.top + 1;
    for (int button = 0; button < GetCount(); ++button) {
        const int width = (m_buttons[static_cast<std::size_t>(button)].style & TBBS_SEPARATOR) ? kSeparatorWidth : m_buttonSize.cx;
        if (button == index) {
            *rect = CRect(x, top, x + width, top + m_buttonSize.cy);
            return;
        }
        x += width;
    }
}

CSize CMFCToolBar::CalcFixedLayout(BOOL, BOOL)
{
    // The 2 is the one-pixel edge above and below the buttons, matching the offset in GetItemRect:
    // 22 + 1 + 1 + 2 = 26 by default. The width is answered as 0.
    return CSize(0, m_buttonSize.cy + m_borders.top + m_borders.bottom + 2);
}

void CMFCToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    for (int index = 0; index < GetCount(); ++index) {
        if (GetButtonStyle(index) & TBBS_SEPARATOR)
            continue;
        CButtonCmdUI query(*this, index);
        query.DoUpdate(target, disableIfNoHandler);
    }
}

// Separators and the bare bar answer -1, but a disabled button answers its index, so it still gets
// a prompt and a tip. Callers that act on a click must also ask IsEnabledButton.
int CMFCToolBar::ButtonAt(CPoint point) const
{
    for (int index = 0; index < GetCount(); ++index) {
        CRect rect;
        GetItemRect(index, &rect);
        if (rect.PtInRect(point))
            return (GetButtonStyle(index) & TBBS_SEPARATOR) ? -1 : index;
    }
    return -1;
}

bool CMFCToolBar::IsEnabledButton(int index) const
{
    return index >= 0 && !(GetButtonStyle(index) & (TBBS_SEPARATOR | TBBS_DISABLED));
}

void CMFCToolBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const COLORREF shadow = GetSysColor(COLOR_3DSHADOW);
    const COLORREF highlight = GetSysColor(COLOR_3DHILIGHT);
    dc->FillSolidRect(client, GetSysColor(COLOR_3DFACE));
    for (int index = 0; index < GetCount(); ++index) {
        const TButton& button = m_buttons[static_cast<std::size_t>(index)];
        CRect rect;
        GetItemRect(index, &rect);
        if (button.style & TBBS_SEPARATOR) {
            // The groove is two one-pixel lines about the middle: a separator from 25 to 33 gets
            // its shadow at 28 and its highlight at 29.
            const int x = rect.left + rect.Width() / 2 - 1;
            dc->FillSolidRect(CRect(x, rect.top + 2, x + 1, rect.bottom - 2), shadow);
            dc->FillSolidRect(CRect(x + 1, rect.top + 2, x + 2, rect.bottom - 2), highlight);
            continue;
        }
        const bool enabled = !(button.style & TBBS_DISABLED);
        // A held button looks sunken only while the pointer is over it; dragging off raises it
        // again, showing that a release there sends nothing. A checked button stays sunken either
        // way.
        const bool sunken = (button.style & TBBS_CHECKED) || (index == m_pressed && index == m_hot);
        if (sunken)
            dc->Draw3dRect(rect, shadow, highlight);
        else if (enabled && index == m_hot)
            dc->Draw3dRect(rect, highlight, shadow);
        // Centres the image, (23 - 16) / 2 = 3 pixels in from the left by default; a sunken button
        // shifts it one pixel right and down.
        CPoint image(rect.left + (rect.Width() - m_imageSize.cx) / 2, rect.top + (rect.Height() - m_imageSize.cy) / 2);
        if (sunken)
            image.Offset(1, 1);
        m_images.Draw(dc, button.image, image, ILD_TRANSPARENT | (enabled ? 0 : ILD_DISABLED));
    }
}

void CMFCToolBar::OnMouseMove(UINT flags, CPoint point)
{
    SetHot(ButtonAt(point));
    CControlBar::OnMouseMove(flags, point);
}

void CMFCToolBar::OnLButtonDown(UINT flags, CPoint point)
{
    const int index = ButtonAt(point);
    if (IsEnabledButton(index)) {
        HideTip();
        m_pressed = index;
        // With the capture the bar also receives the release when it happens outside its window,
        // so m_pressed cannot be left set by it.
        SetCapture();
        Invalidate();
    }
    CControlBar::OnLButtonDown(flags, point);
}

void CMFCToolBar::OnLButtonUp(UINT flags, CPoint point)
{
    const int pressed = m_pressed;
    if (pressed >= 0) {
        // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once; OnCaptureChanged
        // then finds no press to cancel. The local copy carries the index on.
        m_pressed = -1;
        ReleaseCapture();
        Invalidate();
        // The button may have been disabled by an idle update while it was held, so its state is
        // tested again here.
        if (ButtonAt(point) == pressed && IsEnabledButton(pressed)) {
            if (CFrameWnd* frame = GetTargetFrame())
                frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<int>(GetItemID(pressed)), BN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
        }
    }
    // SendMessage returns after the command has run, and its handler may have destroyed the bar's
    // window.
    if (IsWindow(m_hWnd))
        CControlBar::OnLButtonUp(flags, point);
}

void CMFCToolBar::SetHot(int index)
{
    // Moves within one button end here; otherwise each would restart the delay and the tip would
    // not appear until the mouse rested.
    if (index == m_hot)
        return;
    m_hot = index;
    Invalidate();
    HideTip();
    CFrameWnd* frame = GetTargetFrame();
    if (index < 0) {
        if (frame != nullptr && (GetPaneStyle() & CBRS_FLYBY))
            frame->SetMessageText(AFX_IDS_IDLEMESSAGE);
        return;
    }
    // A leave request is used up once WM_MOUSELEAVE arrives, so it is made anew for each hot
    // button. Without it the last button would stay hot after the pointer left the window.
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = m_hWnd;
    TrackMouseEvent(&track);
    if (frame != nullptr && (GetPaneStyle() & CBRS_FLYBY))
        frame->SetMessageText(GetItemID(index));
    if (GetPaneStyle() & CBRS_TOOLTIPS)
        SetTimer(kTipTimer, kTipDelay);
}

void CMFCToolBar::OnTimer(UINT_PTR id)
{
    if (id != kTipTimer) {
        CControlBar::OnTimer(id);
        return;
    }
    // Timers repeat until killed, and the tip needs a single shot.
    KillTimer(kTipTimer);
    ShowTip();
}

void CMFCToolBar::ShowTip()
{
    if (m_hot < 0 || m_pressed >= 0)
        return;
    CString prompt;
    prompt.LoadString(GetItemID(m_hot));
    CString tip;
    // Index 1 is the part after the first line break: "Open a file\nOpen" gives the tip "Open". A
    // string without a second part gives no tip.
    AfxExtractSubString(tip, prompt, 1);
    if (tip.IsEmpty())
        return;
    if (m_tips.GetSafeHwnd() == nullptr) {
        if (!m_tips.Create(this))
            return;
        // One tool serves all the buttons; its text is replaced each time a tip shows.
        m_tips.AddTool(this, "", nullptr, kTipTool);
    }
    m_tips.UpdateTipText(tip, this, kTipTool);
    CPoint cursor;
    GetCursorPos(&cursor);
    // Below the pointer, as the platform places a tip.
    m_tips.TrackPosition(cursor.x, cursor.y + 20);
    m_tips.TrackActivate(TRUE, this, kTipTool);
}

// Also stops a delay still running, so a tip that has not shown yet is cancelled too. Harmless
// before the tip window exists.
void CMFCToolBar::HideTip()
{
    KillTimer(kTipTimer);
    if (m_tips.GetSafeHwnd() != nullptr)
        m_tips.TrackActivate(FALSE, this, kTipTool);
}

LRESULT CMFCToolBar::OnMouseLeave(WPARAM, LPARAM)
{
    SetHot(-1);
    return 0;
}

LRESULT CMFCToolBar::OnCaptureChanged(WPARAM, LPARAM lParam)
{
    // lParam is the window gaining the capture. Losing it to another window, or to none, drops the
    // press without sending a command.
    if (reinterpret_cast<HWND>(lParam) != m_hWnd && m_pressed >= 0) {
        m_pressed = -1;
        Invalidate();
    }
    return 0;
}
