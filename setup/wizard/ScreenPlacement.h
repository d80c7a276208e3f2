#pragma once
// Where the wizard's windows open: centred within the work area of the real monitor they are
// on (the one of `near`, a window they belong to, when given), and inside it where they do not
// fit, as dialogs open; the emulated profile's screen size plays no part.

#include "platform/mfc/PointSizeRect.h"
#include "platform/win32/WinTypes.h"

// The top left corner for a window of that rectangle.
CPoint CentredInWorkArea(const CRect& window, HWND near);
