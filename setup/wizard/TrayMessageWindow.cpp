/*
 * Creates a popup window that is not shown and offers its messages to a callback before the
 * default handling; a helper reads the modifier keys for mouse events.
 */
#include "setup/wizard/TrayMessageWindow.h"

#include "platform/ui/WindowStyles.h"
#include "platform/wnd/VirtualKeys.h"
#include "platform/wnd/WindowClass.h"

TShiftState GetKeyShiftState()
{
    TShiftState shift = 0;
    if (GetKeyState(VK_SHIFT) < 0)
        shift |= ssShift;
    if (GetKeyState(VK_MENU) < 0)
        shift |= ssAlt;
    if (GetKeyState(VK_CONTROL) < 0)
        shift |= ssCtrl;
    return shift;
}

TrayMessageWindow::TrayMessageWindow(Procedure procedure) : procedure_(std::move(procedure))
{
    // procedure_ must be set by now, because creation itself sends messages through WindowProc.
    CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(), nullptr, 0);
}

TrayMessageWindow::~TrayMessageWindow()
{
    // Done here rather than in the base class, so the closing messages still find procedure_
    // alive.
    DestroyWindow();
}

LRESULT TrayMessageWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const std::optional<LRESULT> answer = procedure_(message, wParam, lParam))
        return *answer;
    return CWnd::WindowProc(message, wParam, lParam);
}
