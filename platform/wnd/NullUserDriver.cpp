/*
 * Turns scripted user actions into calls of RouteMouseInput and RouteKeyInput. Mouse actions all
 * pass through Mouse, which adds the held buttons and the Shift and Ctrl state. Press and Release
 * keep the button bits in m_buttons, so a Press left without its Release makes later moves look
 * like drags. ChooseEntry and ToggleCheck bypass the router and act on the list's window handle.
 */
#include "platform/wnd/NullUserDriver.h"

#include "platform/wnd/ListItems.h"
#include "platform/wnd/MessageLoop.h"
#include "platform/wnd/VirtualKeys.h"
#include "platform/wnd/Wnd.h"

#include <cctype>

namespace {

UINT ButtonFlag(EMouseButton button)
{
    switch (button) {
    case EMouseButton::Left: return MK_LBUTTON;
    case EMouseButton::Right: return MK_RBUTTON;
    case EMouseButton::Middle: return MK_MBUTTON;
    default: return 0;
    }
}

} // namespace

UINT CNullUserDriver::KeyFlags() const
{
    // GetKeyState is negative while the key is down.
    return m_buttons | (GetKeyState(VK_SHIFT) < 0 ? MK_SHIFT : 0) | (GetKeyState(VK_CONTROL) < 0 ? MK_CONTROL : 0);
}

void CNullUserDriver::Mouse(EMouseAction action, EMouseButton button, CPoint point, int wheelDelta, int wheelDeltaX)
{
    TMouseInput input;
    input.action = action;
    input.button = button;
    input.screenPoint = point;
    input.keyFlags = KeyFlags();
    input.wheelDelta = wheelDelta;
    input.wheelDeltaX = wheelDeltaX;
    RouteMouseInput(input);
}

void CNullUserDriver::DoubleClick(CPoint point)
{
    Click(point);
    // The second press is routed as a DoubleClick action and not through Press, so its button bit
    // is set here; Release clears it.
    m_buttons |= MK_LBUTTON;
    Mouse(EMouseAction::DoubleClick, EMouseButton::Left, point);
    Release(point);
}

void CNullUserDriver::Move(CPoint point)
{
    Mouse(EMouseAction::Move, EMouseButton::None, point);
}

void CNullUserDriver::Press(CPoint point, EMouseButton button)
{
    // Set before routing, so the press's own flags already include its button; Release clears the
    // bit first, so its flags no longer do.
    m_buttons |= ButtonFlag(button);
    Mouse(EMouseAction::Press, button, point);
}

void CNullUserDriver::Release(CPoint point, EMouseButton button)
{
    m_buttons &= ~ButtonFlag(button);
    Mouse(EMouseAction::Release, button, point);
}

void CNullUserDriver::Wheel(CPoint point, int delta, int deltaX)
{
    Mouse(EMouseAction::Wheel, EMouseButton::None, point, delta, deltaX);
}

void CNullUserDriver::KeyDown(UINT virtualKey)
{
    RouteKeyInput(true, virtualKey, CharacterForKey(virtualKey, GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0));
}

void CNullUserDriver::KeyUp(UINT virtualKey)
{
    RouteKeyInput(false, virtualKey, 0);
}

void CNullUserDriver::Type(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        const bool letterOrDigit = std::isalnum(ch) != 0 || ch == ' ';
        // Virtual keys of letters and digits equal their upper-case ASCII codes: 'a' goes out as
        // key 0x41 with the character 'a'.
        const UINT key = letterOrDigit ? static_cast<UINT>(std::toupper(ch)) : VK_PACKET;
        // A Shift that is already held is left alone, otherwise the release below would let go of
        // the caller's key.
        const bool shift = std::isupper(ch) != 0 && GetKeyState(VK_SHIFT) >= 0;
        if (shift)
            RouteKeyInput(true, VK_SHIFT, 0);
        RouteKeyInput(true, key, static_cast<char>(ch));
        RouteKeyInput(false, key, 0);
        if (shift)
            RouteKeyInput(false, VK_SHIFT, 0);
    }
}

void CNullUserDriver::ChooseEntry(CWnd* list, int index)
{
    UserSelectListItem(list->GetSafeHwnd(), index);
}

void CNullUserDriver::ToggleCheck(CWnd* list, int index)
{
    UserToggleListCheck(list->GetSafeHwnd(), index);
}

void CNullUserDriver::Advance(ULONGLONG milliseconds)
{
    m_backend.Advance(milliseconds);
}

void CNullUserDriver::RunUntilIdle()
{
    ::RunUntilIdle();
}

void CNullUserDriver::KeyPress(UINT virtualKey, bool shift)
{
    if (shift)
        KeyDown(VK_SHIFT);
    KeyDown(virtualKey);
    KeyUp(virtualKey);
    if (shift)
        KeyUp(VK_SHIFT);
}
