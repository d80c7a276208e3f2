/*
 * Turns mouse, wheel, key and activation input into window messages. The routes share the state in
 * WindowSystem(): cursor position, keys held, capture, focus, the leave watch and the buttons
 * pressed inside the program. They update it before sending anything, so handlers see the state
 * that includes this input. Questions to the target, such as hit test, activation and cursor, use
 * SendMessage; the input itself goes through DispatchQueuedMessage. Handlers may destroy windows,
 * so a target is checked again before it gets a further mouse message.
 */
#include "platform/wnd/InputRouter.h"

#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Dispatch.h"
#include "platform/wnd/VirtualKeys.h"
#include "platform/wnd/WindowClass.h"
#include "platform/wnd/WindowTree.h"
#include "platform/wnd/Wnd.h"

#include <utility>

namespace {

// What one mouse button stands for: flag is its bit in m_buttonsPressedInside, virtualKey its
// index in m_keyDown.
struct TButtonMessages {
    UINT down;
    UINT up;
    UINT doubleClick;
    UINT flag;
    UINT virtualKey;
};

TButtonMessages ClientMessages(EMouseButton button)
{
    switch (button) {
    case EMouseButton::Right: return {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, MK_RBUTTON, VK_RBUTTON};
    case EMouseButton::Middle: return {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, MK_MBUTTON, VK_MBUTTON};
    // A move without a button also lands here, but uses nothing from the row.
    default: return {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, MK_LBUTTON, VK_LBUTTON};
    }
}

// The non-client message of a client mouse message (for a point on a border or scroll bar).
UINT NonClientMessage(UINT message)
{
    // Client and non-client button messages are numbered in the same order, so a fixed distance
    // converts them: WM_RBUTTONDOWN, 0x204, becomes 0x204 - 0x201 + 0xA1 = 0xA4, WM_NCRBUTTONDOWN.
    return message == WM_MOUSEMOVE ? WM_NCMOUSEMOVE : message - WM_LBUTTONDOWN + WM_NCLBUTTONDOWN;
}

UINT MouseMessage(const TMouseInput& input, const TWindowRecord& target)
{
    const TButtonMessages messages = ClientMessages(input.button);
    switch (input.action) {
    case EMouseAction::Press: return messages.down;
    // A window class without CS_DBLCLKS gets the second click as another plain press, so fast
    // clicking loses none.
    case EMouseAction::DoubleClick: return (target.windowClass->style & CS_DBLCLKS) ? messages.doubleClick : messages.down;
    case EMouseAction::Release: return messages.up;
    default: return WM_MOUSEMOVE;
    }
}

void DeliverInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg;
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.pt = WindowSystem().m_cursorPos;
    DispatchQueuedMessage(msg);
}

// To the window under the pointer, as the desktop's "scroll the window under the pointer";
// outside the program's windows to the one that holds the capture.
void RouteWheel(const TMouseInput& input)
{
    const HWND under = WindowFromPoint(input.screenPoint);
    const HWND target = under != nullptr ? under : WindowSystem().m_capture;
    if (target == nullptr)
        return;
    // Wheel messages carry the screen point, unlike the client mouse messages below.
    const LPARAM point = LParamFromPoint(input.screenPoint);
    if (input.wheelDelta != 0)
        DeliverInput(target, WM_MOUSEWHEEL, MAKEWPARAM(static_cast<int>(input.keyFlags), input.wheelDelta), point);
    // The handler of the vertical wheel may have destroyed the target.
    if (input.wheelDeltaX != 0 && IsWindow(target))
        DeliverInput(target, WM_MOUSEHWHEEL, MAKEWPARAM(static_cast<int>(input.keyFlags), input.wheelDeltaX), point);
}

} // namespace

void RouteMouseInput(const TMouseInput& input)
{
    CWindowSystem& system = WindowSystem();
    system.m_cursorPos = input.screenPoint;
    if (input.action == EMouseAction::Wheel) {
        RouteWheel(input);
        return;
    }
    const TButtonMessages buttons = ClientMessages(input.button);
    const bool press = input.action == EMouseAction::Press || input.action == EMouseAction::DoubleClick;
    const bool release = input.action == EMouseAction::Release;
    if (press || release)
        system.m_keyDown[buttons.virtualKey] = press;
    const HWND under = WindowFromPoint(input.screenPoint);
    // Clearing the watch as it is used makes one request yield one WM_MOUSELEAVE; a window that
    // wants another must call TrackMouseEvent again.
    if (system.m_mouseLeaveWatch != nullptr && system.m_mouseLeaveWatch != under)
        PostMessage(std::exchange(system.m_mouseLeaveWatch, nullptr), WM_MOUSELEAVE, 0, 0);
    // Taken before the release clears its flag. When the only button pressed inside is let go
    // outside, the value is still non-zero, and the window with the capture gets the release.
    const UINT pressedInside = system.m_buttonsPressedInside;
    if (press && under != nullptr)
        system.m_buttonsPressedInside |= buttons.flag;
    if (release)
        system.m_buttonsPressedInside &= ~buttons.flag;

    const HWND capture = system.m_capture;
    // A press where the program has no window is not the program's; only the moves and the
    // release of a button pressed inside it follow the capture outside its windows.
    if (under == nullptr && (capture == nullptr || press || pressedInside == 0))
        return;
    const HWND target = capture != nullptr ? capture : under;
    const TWindowRecord* window = system.Find(target);
    UINT message = MouseMessage(input, *window);
    // Under capture there is no hit test: everything counts as client area, even a point outside
    // the window.
    const int hitTest =
        capture != nullptr ? HTCLIENT : static_cast<int>(SendMessage(target, WM_NCHITTEST, 0, LParamFromPoint(input.screenPoint)));

    if (capture == nullptr && press) {
        const HWND topLevel = TopLevelOf(target);
        const auto answer = static_cast<int>(SendMessage(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(topLevel),
                                                         MAKELPARAM(hitTest, static_cast<int>(message))));
        if (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT)
            Activate(topLevel, WA_CLICKACTIVE);
        // The "eat" answers end the press here, so the target sees neither WM_SETCURSOR nor the
        // button message.
        if (answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT)
            return;
    }
    if (capture == nullptr && (press || input.action == EMouseAction::Move))
        SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(hitTest, static_cast<int>(message)));
    // The messages sent above may have destroyed the target, so its record is looked up afresh
    // before it is used again.
    if ((window = system.Find(target)) == nullptr)
        return;
    if (hitTest != HTCLIENT) {
        // Non-client messages carry the hit-test code and the screen point, where client ones
        // carry the key flags and a client point.
        DeliverInput(target, NonClientMessage(message), static_cast<WPARAM>(hitTest), LParamFromPoint(input.screenPoint));
        return;
    }
    CPoint client = input.screenPoint;
    const CPoint origin = ClientOriginOnScreen(*window);
    // With the client origin at (200, 100), the screen point (250, 130) becomes (50, 30). Under
    // capture the result can be negative.
    client.Offset(-origin.x, -origin.y);
    DeliverInput(target, message, input.keyFlags, LParamFromPoint(client));
}

void RouteApplicationActivation(bool active)
{
    for (HWND window : WindowSystem().TopLevelWindows())
        if (IsWindow(window))
            SendMessage(window, WM_ACTIVATEAPP, active ? TRUE : FALSE, 0);
}

void RouteMouseLeftProgram()
{
    if (const HWND watched = std::exchange(WindowSystem().m_mouseLeaveWatch, nullptr))
        PostMessage(watched, WM_MOUSELEAVE, 0, 0);
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT* track)
{
    if (track == nullptr || !IsWindow(track->hwndTrack))
        return FALSE;
    // There is one watch for the whole program, so a new request replaces the last.
    if (track->dwFlags & TME_LEAVE)
        WindowSystem().m_mouseLeaveWatch = track->hwndTrack;
    return TRUE;
}

void RouteKeyInput(bool down, UINT virtualKey, char character)
{
    CWindowSystem& system = WindowSystem();
    // While Alt is held (its own press and release included) without Ctrl, and for F10, keys
    // are the system's: WM_SYSKEYDOWN, WM_SYSCHAR, WM_SYSKEYUP.
    const bool alt = system.m_keyDown[VK_MENU] || virtualKey == VK_MENU;
    // Ctrl with Alt is excluded because Windows reports AltGr that way; characters typed with it
    // must arrive as WM_CHAR.
    const bool systemKey = (alt && !system.m_keyDown[VK_CONTROL]) || virtualKey == VK_F10;
    // Recorded even when no window takes the key, so the state stays true for later input.
    system.m_keyDown[virtualKey & 0xFF] = down;
    // Without a focus window the system's keys go to the active window.
    const HWND target = system.m_focus != nullptr ? system.m_focus : (systemKey ? system.m_active : nullptr);
    if (target == nullptr)
        return;
    const LPARAM context = alt ? LPARAM{1} << 29 : 0;
    MSG key;
    key.hwnd = target;
    key.message = down ? (systemKey ? WM_SYSKEYDOWN : WM_KEYDOWN) : (systemKey ? WM_SYSKEYUP : WM_KEYUP);
    key.wParam = virtualKey;
    // The low word is a repeat count of 1. A release also sets bits 30 and 31, for a key that was
    // down and is now going up; bit 29 says Alt is held.
    key.lParam = (down ? 1 : static_cast<LPARAM>(0xC0000001)) | context;
    key.pt = system.m_cursorPos;
    // No character follows a release, a key that makes none, or a key for which the dispatch
    // answered false.
    if (!DispatchQueuedMessage(key) || !down || character == 0)
        return;
    // Without the cast to unsigned char, a character above 0x7F could be sign-extended into a huge
    // wParam.
    DeliverInput(target, systemKey ? WM_SYSCHAR : WM_CHAR, static_cast<unsigned char>(character), 1 | context);
}
