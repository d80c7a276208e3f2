#pragma once
// The system's colours of three-dimensional elements (buttons and frames).

#include "platform/win32/WinTypes.h"

inline constexpr int COLOR_3DFACE = 15;
inline constexpr int COLOR_3DSHADOW = 16;
inline constexpr int COLOR_3DHILIGHT = 20;
inline constexpr int COLOR_3DDKSHADOW = 21;
inline constexpr int COLOR_3DLIGHT = 22;

// Black for an index that is not one of the above.
COLORREF GetSysColor(int index);
