#pragma once
// Gradient fills: a rectangle filled with one-pixel stripes or frames blending from one colour
// to another. Every gradient routine leaves the null brush selected in the device.

#include "platform/mfc/PointSizeRect.h"

class CDC;

// Each channel trunc(from + (to - from) x t), kept to 8 bits.
COLORREF BlendColor(double t, COLORREF from, COLORREF to);
// Stripes across the rectangle, left to right or (vertical) top to bottom; nothing when the
// rectangle has no extent along that axis.
void FillGradient(CDC* dc, const CRect& rect, COLORREF from, COLORREF to, bool vertical);
void FillVerticalGradient(CDC* dc, const CRect& rect, COLORREF from, COLORREF to);
// A rectangle whose two corners on one side (the top with roundTop) are rounded, filled with a
// vertical gradient mirrored about its middle (from -> to -> from) and framed in the from colour.
void FillHalfRoundedGradient(CDC* dc, const CRect& rect, COLORREF from, COLORREF to, bool roundTop);

// A gradient fill by style:
//   0 left to right; 1 top to bottom;
//   2 three vertical bands: start -> end over the band width, the end colour, end -> start
//     (halves when the band width is negative or too wide);
//   3 the same with horizontal bands;
//   4 frames from the edge inward over the band width (half the smaller side when negative or
//     too wide), the rest in the end colour;
//   5 frames shrinking toward the lower right corner.
// Any other style draws nothing.
struct TGradientFill {
    TGradientFill(int fillStyle, COLORREF start, COLORREF end, int band)
        : style(fillStyle), startColor(start), endColor(end), bandWidth(band)
    {
    }

    void Fill(CDC* dc, const CRect& rect) const;
    // FillGradient.
    static void FillBand(CDC* dc, const CRect& rect, COLORREF from, COLORREF to, bool vertical);

    int style;
    COLORREF startColor;
    COLORREF endColor;
    int bandWidth;
};
