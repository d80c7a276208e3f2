#pragma once
// Gradient fills: a rectangle filled with one-pixel stripes blending from one colour to another.

#include "platform/mfc/PointSizeRect.h"

class CDC;

// Each channel trunc(from + (to - from) x t), kept to 8 bits.
COLORREF BlendColor(double t, COLORREF from, COLORREF to);
// Stripes across the rectangle, left to right or (vertical) top to bottom; nothing when the
// rectangle has no extent along that axis.
void FillGradient(CDC* dc, const CRect& rect, COLORREF from, COLORREF to, bool vertical);
void FillVerticalGradient(CDC* dc, const CRect& rect, COLORREF from, COLORREF to);
