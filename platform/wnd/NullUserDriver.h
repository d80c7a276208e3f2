#pragma once
// Plays the user on the null backend: mouse actions at screen points and keys go through the
// input router as a toolkit's input would; Advance moves the clock and RunUntilIdle lets the
// loop do what waits (posted messages, paints, due timers, idle handlers).

#include "platform/wnd/InputRouter.h"
#include "platform/wnd/NullBackend.h"

class CWnd;

class CNullUserDriver {
public:
    explicit CNullUserDriver(CNullWindowBackend& backend) : m_backend(backend) {}

    void Click(CPoint point) { Press(point); Release(point); }
    // A first click, then a second one that the backend reports as a double click.
    void DoubleClick(CPoint point);
    void RightClick(CPoint point) { Press(point, EMouseButton::Right); Release(point, EMouseButton::Right); }
    void Move(CPoint point);
    void Press(CPoint point, EMouseButton button = EMouseButton::Left);
    void Release(CPoint point, EMouseButton button = EMouseButton::Left);
    // deltaX: the wheel tilted sideways, to the right positive.
    void Wheel(CPoint point, int delta, int deltaX = 0);
    // The character follows from the key and the Shift and Ctrl keys held.
    void KeyDown(UINT virtualKey);
    void KeyUp(UINT virtualKey);
    // With shift, the Shift key is held around it.
    void KeyPress(UINT virtualKey, bool shift = false);
    // Each character as a key down and up (Shift held for capitals; characters without a key
    // of their own come with VK_PACKET).
    void Type(const CString& text);
    // The user's choice of a list box's or combo box's entry, and the toggle of a check list
    // box's entry, as made in the toolkit's own list.
    void ChooseEntry(CWnd* list, int index);
    void ToggleCheck(CWnd* list, int index);
    void Advance(ULONGLONG milliseconds);
    void RunUntilIdle();

private:
    void Mouse(EMouseAction action, EMouseButton button, CPoint point, int wheelDelta = 0, int wheelDeltaX = 0);
    UINT KeyFlags() const;

    CNullWindowBackend& m_backend;
    UINT m_buttons = 0;
};
