#pragma once
// Colour arithmetic for the windows' and reports' looks: lighter and darker shades, tints
// toward white and the integer hue-luminance-saturation conversion (0-252 scales).

#include "platform/win32/WinTypes.h"

// Each channel c becomes trunc(c + (255 - c) x f); f outside [0, 1] leaves the colour.
void LightenColor(COLORREF& color, double f);
// Each channel c becomes trunc(c x (1 - f)); f outside [0, 1] leaves the colour.
void DarkenColor(COLORREF& color, double f);
// The smallest channel becomes 255 - level and the others move toward white in proportion;
// level 0 gives white, and white stays white.
void TintColor(COLORREF& color, int level);
// Hue, saturation and luminance each 0-252.
COLORREF HLSToRGB(WORD hue, WORD saturation, WORD luminance);
// One channel of HLSToRGB.
int HueToRGB(int magic1, int magic2, WORD hue);
