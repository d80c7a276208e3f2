#pragma once
// Dialog units: a quarter of the dialog font's average character width across, an eighth of its
// character height down. The base units come from the font as a device measures it, so a
// dialog keeps its proportions in whatever face stands in for the one asked.

#include "platform/gdi/GdiObjects.h"
#include "platform/mfc/PointSizeRect.h"

class CDC;

// The font's base units on the device: across (the width of the 52 letters A-Z and a-z / 26 + 1)
// / 2, in whole pixels as the platform works it out; down the font's tmHeight.
CSize GetDialogBaseUnits(CDC& dc, const CFont& font);
// The rectangle given by its edges in dialog units, in pixels: each edge maps on its own,
// x * across / 4 and y * down / 8, halves away from zero.
CRect DialogUnitsToPixels(const CRect& units, CSize baseUnits);
// A font of that face and point size on the device (96 pixels per inch: 8 points is -11).
CFont PointFont(CDC& dc, const char* faceName, int pointSize);
