/*
 * Runs a window as a modal dialog and turns mouse and key input into presses of its drawn buttons.
 * DoModal creates, centres and shows the window, waits in the modal loop and destroys the window
 * afterwards; OnClose and the derived window's button handler merely end the loop. Mouse messages
 * go to the button manager, while PreTranslateMessage turns Enter and Esc into the message a click
 * would send. CreateButtons reads the client area, so it needs the window to exist.
 */
#include "framework/ui/ModalWnd.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/LogFont.h"
#include "platform/gdi/ScreenDC.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/ModalScope.h"
#include "platform/wnd/Monitors.h"
#include "platform/wnd/VirtualKeys.h"
#include "platform/wnd/WindowClass.h"

CModalWnd::CModalWnd() : m_backgroundColor(GetSysColor(COLOR_BTNFACE)) {}

int CModalWnd::DoModal()
{
    // A window that already exists cannot be run a second time.
    if (m_hWnd != nullptr)
        return -1;
    LPCTSTR className = AfxRegisterWndClass(0);
    CreateMenuFont(m_buttonFont);
    m_buttons.SetFont(&m_buttonFont);

    CWnd* owner = ModalOwnerOf(nullptr);
    CSize screen(0, 0);
    if (const std::unique_ptr<CDC> dc = OpenScreenDC())
        screen = CSize(dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
    // A first position, in the middle of the screen: 350 by 400 on 1920 by 1080 starts at (785,
    // 340). CentreOverOwner moves it before it is shown.
    const CRect rect(CPoint(screen.cx / 2 - m_width / 2, screen.cy / 2 - m_height / 2), CSize(m_width, m_height));
    if (!CreateEx(WS_EX_DLGMODALFRAME, className, "", WS_POPUP | WS_CAPTION | WS_SYSMENU, rect, owner, 0))
        return -1;
    // Kept apart from m_hWnd, which is cleared if the window is destroyed during the loop; the
    // IsWindow tests below need the old handle.
    const HWND self = m_hWnd;
    int result = -1;
    {
        const CModalScope scope(self, owner);
        CentreOverOwner(owner);
        ShowWindow(SW_SHOW);
        SetWindowText(m_title);
        result = RunModalLoop();
        if (::IsWindow(self))
            SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (::IsWindow(self))
        DestroyWindow();
    return result;
}

void CModalWnd::CentreOverOwner(CWnd* owner)
{
    MONITORINFO primary;
    GetMonitorInfo(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &primary);
    CRect around(primary.rcMonitor);
    if (owner != nullptr)
        owner->GetWindowRect(&around);
    MONITORINFO monitor;
    if (!GetMonitorInfo(MonitorFromRect(&around, MONITOR_DEFAULTTOPRIMARY), &monitor))
        return;
    const CRect screen(monitor.rcMonitor);
    CRect both;
    both.IntersectRect(around, screen);
    // The owner's centre counts only if the owner lies wholly on the monitor. One reaching from
    // 1800 to 2200 across the edge of a 1920-pixel monitor is cut to 1800-1920, so the window is
    // centred on the screen instead.
    const CPoint centre = both == around ? around.CenterPoint() : screen.CenterPoint();
    CRect window;
    GetWindowRect(&window);
    const CRect placed = KeptInside(CRect(CPoint(centre.x - window.Width() / 2, centre.y - window.Height() / 2), window.Size()),
                                    monitor.rcWork);
    SetWindowPos(nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Invalidate(TRUE);
}

void CModalWnd::SetTitle(const CString& title)
{
    m_title = title;
    if (m_hWnd != nullptr)
        SetWindowText(title);
}

void CModalWnd::CreateButtons(int flags)
{
    m_buttons.RemoveAllButtons();
    CRect client;
    GetClientRect(&client);
    m_buttonBand = CRect(client.left + m_margin, client.bottom - m_margin - m_buttonHeight, client.right - m_margin,
                         client.bottom - m_margin);
    const CRect& band = m_buttonBand;
    const int w = m_buttonWidth;
    const int mid = (band.left + band.right) / 2;
    const auto place = [&](int left) { return CRect(left, band.top, left + w, band.bottom); };
    // With a client width of 340 and the default sizes the band runs from 10 to 330: r1 starts at
    // 255, r2 at 170, l1 at 10, ml at 95 and mr at 170, so ml and mr touch in the middle.
    const CRect r1 = place(band.right - w);
    const CRect r2 = place(r1.left - m_margin - w);
    const CRect l1 = place(band.left);
    const CRect ml = place(mid - w);
    const CRect mr = place(mid);
    const bool ok = flags & buttonOK;
    const bool cancel = flags & buttonCancel;
    const bool finish = flags & buttonFinish;
    // Cancel stands at the right with OK to its left; without OK it goes to the far left, clear of
    // Back, Next and Finish.
    if (cancel)
        m_buttons.AddButton(ok ? r1 : l1, "Cancel", resultCancel, CDrawnButton::noArrow);
    if (ok)
        m_buttons.AddButton(cancel ? r2 : r1, "OK", resultOK, CDrawnButton::noArrow);
    // Next and Back carry their flags, 4 and 8, as ids. As 8 is also resultClosed, a handler must
    // not end the loop with Back's id.
    if (flags & buttonNext)
        m_buttons.AddButton(finish ? mr : r1, "Next", buttonNext, CDrawnButton::arrowRight);
    if (flags & buttonBack)
        m_buttons.AddButton(finish ? ml : r2, "Back", buttonBack, CDrawnButton::arrowLeft);
    // Finish shares OK's id, so Enter and a handler treat the two alike.
    if (finish)
        m_buttons.AddButton(r1, "Finish", resultOK, CDrawnButton::noArrow);
}

BOOL CModalWnd::PreTranslateMessage(MSG* msg)
{
    const bool dialogKey = msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE);
    if (!dialogKey || (msg->hwnd != m_hWnd && !IsChild(FromHandle(msg->hwnd))))
        return CWnd::PreTranslateMessage(msg);
    // FALSE lets the key go on to the control that asked for it, so an open editor can end its
    // edit before the window reacts.
    if (msg->hwnd != m_hWnd &&
        (::SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)) & DLGC_WANTALLKEYS))
        return FALSE;
    // Enter without an OK or Finish button does nothing but is still used up. Esc without Cancel
    // goes through OnClose, and so through CanClose().
    if (msg->wParam == VK_RETURN)
        PressButton(resultOK);
    else if (!PressButton(resultCancel))
        SendMessage(WM_CLOSE);
    return TRUE;
}

bool CModalWnd::PressButton(int id)
{
    for (int i = 0; i < m_buttons.GetButtonCount(); ++i) {
        if (m_buttons.GetButton(i)->m_id == id) {
            // The handler may rebuild the buttons, for instance for the next page, so the loop
            // must not go on after this.
            SendMessage(ButtonPressedMessage(), reinterpret_cast<WPARAM>(this), id);
            return true;
        }
    }
    return false;
}

void CModalWnd::OnClose()
{
    // The window goes when DoModal ends: destroying it here would end the loop as a failure.
    if (CanClose())
        EndModalLoop(resultClosed);
}

BOOL CModalWnd::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    // This covers the button band too; a derived window's paint draws over it.
    dc->FillSolidRect(client, m_backgroundColor);
    return TRUE;
}

void CModalWnd::OnLButtonDown(UINT flags, CPoint point)
{
    m_buttons.OnButtonPressed(flags, point.x, point.y);
    CWnd::OnLButtonDown(flags, point);
}

void CModalWnd::OnLButtonUp(UINT flags, CPoint point)
{
    m_buttons.OnButtonReleased(flags, point.x, point.y);
    CWnd::OnLButtonUp(flags, point);
}

void CModalWnd::OnMouseMove(UINT flags, CPoint point)
{
    m_buttons.OnButtonMouseMove(flags, point.x, point.y);
    CWnd::OnMouseMove(flags, point);
}
