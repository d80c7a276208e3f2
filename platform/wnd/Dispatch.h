#pragma once
// Delivering one message to a window. No exception leaves a dispatch: one that escapes a
// handler fails a creation (WM_NCCREATE, WM_CREATE), validates a window being painted, and
// otherwise is shown in an error box while the message answers 0.

#include "platform/wnd/Messages.h"

// The window's WindowProc, guarded; 0 for a window that does not exist.
LRESULT DeliverMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// PreTranslateMessage from the target up to its top-level window, then the window itself.
// Answers false when a window ate the message or the target does not exist.
bool DispatchQueuedMessage(MSG& msg);
