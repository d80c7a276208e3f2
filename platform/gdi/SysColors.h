#pragma once
// The system's colours (Windows 10's) of windows, their texts, tool tips, glass drawn without
// composition (the captions' gradient colours), the background behind documents (the print
// preview's) and three-dimensional elements (buttons and frames).

#include "platform/gdi/GdiObjects.h"

inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_APPWORKSPACE = 12;
inline constexpr int COLOR_3DFACE = 15;
inline constexpr int COLOR_BTNFACE = COLOR_3DFACE;
inline constexpr int COLOR_3DSHADOW = 16;
inline constexpr int COLOR_BTNSHADOW = COLOR_3DSHADOW;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int COLOR_3DHILIGHT = 20;
inline constexpr int COLOR_BTNHIGHLIGHT = COLOR_3DHILIGHT;
inline constexpr int COLOR_3DDKSHADOW = 21;
inline constexpr int COLOR_3DLIGHT = 22;
inline constexpr int COLOR_INFOTEXT = 23;
inline constexpr int COLOR_INFOBK = 24;
inline constexpr int COLOR_GRADIENTACTIVECAPTION = 27;
inline constexpr int COLOR_GRADIENTINACTIVECAPTION = 28;

// Black for an index that is not one of the above.
COLORREF GetSysColor(int index);
// A solid brush of the colour, living as long as the program.
HBRUSH GetSysColorBrush(int index);
