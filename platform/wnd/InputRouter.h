#pragma once
// The one way input enters the window layer, from any backend. The router keeps the cursor
// position and the key state, picks the target (the capture window while one holds the
// capture, else the window under the point; the focus window for keys; for the wheel the
// window under the point, which leaves it to its parent when it does not scroll) and sends the
// platform's messages: WM_MOUSEACTIVATE, WM_SETCURSOR, then the mouse message; WM_KEYDOWN or
// WM_KEYUP, then WM_CHAR for a key that makes a character (WM_SYSKEYDOWN, WM_SYSKEYUP and
// WM_SYSCHAR while Alt is held, and for F10). Every message is first offered to
// PreTranslateMessage.

#include "platform/mfc/PointSizeRect.h"

enum class EMouseButton { None, Left, Right, Middle };
enum class EMouseAction { Press, DoubleClick, Release, Move, Wheel };

struct TMouseInput {
    EMouseAction action = EMouseAction::Move;
    EMouseButton button = EMouseButton::None;
    CPoint screenPoint;
    UINT keyFlags = 0;  // MK_ flags as they stand with this input
    int wheelDelta = 0;  // 120 a step, away from the user positive
    int wheelDeltaX = 0;  // sideways, to the right positive
};

void RouteMouseInput(const TMouseInput& input);
// The mouse left the program's windows: the window that asked for WM_MOUSELEAVE gets it.
void RouteMouseLeftProgram();
// character: what the key makes in Windows-1252 (0 for none).
void RouteKeyInput(bool down, UINT virtualKey, char character);
// The program gained or lost the user's activation: WM_ACTIVATEAPP (TRUE or FALSE) to each
// top-level window.
void RouteApplicationActivation(bool active);
