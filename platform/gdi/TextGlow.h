#pragma once
// Glowing text, as captions are drawn on glass: the text over a soft white haze that spreads
// up to the glow size in pixels around its strokes.

#include "platform/gdi/Bitmap.h"
#include "platform/mfc/PointSizeRect.h"
#include "platform/mfc/String.h"

class CDC;

// The haze of a picture whose alpha is the coverage of text: white, its alpha the coverage
// spread over `glowSize` pixels each way (three box blurs whose reaches add up to it), made
// stronger near the strokes; a picture of the same size. Nothing shows for a size of 0 or less.
CBitmap TextGlow(const CBitmap& text, int glowSize);
// The text in the rectangle (DrawText's format) in the device's font and text colour, with the
// haze of its strokes behind it; a glow size of 0 or less draws the text alone.
void DrawGlowingText(CDC& dc, const CString& text, const CRect& rect, UINT format, int glowSize);
