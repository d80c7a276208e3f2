/*
 * Paints gradients as runs of one-pixel stripes or frames, each in a colour blended from its
 * position. TGradientFill::Fill picks a routine by style: the band styles reduce to FillGradient,
 * the frame styles draw nested frames. FillHalfRoundedGradient reuses a mirrored style under a
 * temporary clip region. Blend fractions run from 0 to just below 1, so a run starts exactly in
 * its first colour and stops short of the second.
 */
#include "platform/gdi/Gradient.h"

#include "platform/gdi/DC.h"

#include <algorithm>
#include <optional>

namespace {

BYTE BlendChannel(double t, BYTE from, BYTE to)
{
    // Going from 200 to 100 at t = 0.25 gives 175. A result outside 0 to 255 would wrap in the
    // mask, but the loops here keep t between 0 and 1.
    return static_cast<BYTE>(static_cast<int>(from + (to - from) * t) & 0xFF);
}

// A one-pixel frame just inside the rectangle.
void FrameInside(CDC* dc, const CRect& rect, COLORREF color)
{
    dc->Draw3dRect(rect, color, color);
}

// Bands across one axis (styles 2 and 3): start -> end, solid end, end -> start.
void FillMirroredBands(CDC* dc, const CRect& rect, const TGradientFill& fill, bool vertical)
{
    const int start = vertical ? rect.top : rect.left;
    const int end = vertical ? rect.bottom : rect.right;
    const auto part = [&](int from, int to) {
        return vertical ? CRect(rect.left, from, rect.right, to) : CRect(from, rect.top, to, rect.bottom);
    };
    const int band = fill.bandWidth;
    // A width of 100 with a band of 30 gives 30 blended, 40 solid and 30 blended; a band of 60
    // would make the ends overlap, so two halves meet at the middle instead.
    if (band < 0 || 2 * band > end - start) {
        const int middle = (start + end) / 2;
        FillGradient(dc, part(start, middle), fill.startColor, fill.endColor, vertical);
        FillGradient(dc, part(middle, end), fill.endColor, fill.startColor, vertical);
        return;
    }
    FillGradient(dc, part(start, start + band), fill.startColor, fill.endColor, vertical);
    dc->FillSolidRect(part(start + band, end - band), fill.endColor);
    FillGradient(dc, part(end - band, end), fill.endColor, fill.startColor, vertical);
}

void FillConcentricFrames(CDC* dc, const CRect& rect, const TGradientFill& fill)
{
    const int shorter = std::min(rect.Width(), rect.Height());
    // A shorter side of 7 with a negative band gives 3 frames, blended at 0, 1/3 and 2/3.
    const int count = fill.bandWidth < 0 || 2 * fill.bandWidth > shorter ? static_cast<int>(0.5 * shorter) : fill.bandWidth;
    for (int i = 0; i < count; ++i) {
        CRect frame = rect;
        frame.DeflateRect(i, i);
        FrameInside(dc, frame, BlendColor(static_cast<double>(i) / count, fill.startColor, fill.endColor));
    }
    // The solid part starts on the last frame's own rectangle and covers it. With no frames, as
    // for a side of 1, the test avoids a deflation by -1, which would enlarge the rectangle.
    CRect inner = rect;
    if (count > 0)
        inner.DeflateRect(count - 1, count - 1);
    dc->FillSolidRect(inner, fill.endColor);
}

void FillShrinkingFrames(CDC* dc, const CRect& rect, const TGradientFill& fill)
{
    const int width = rect.Width();
    const int height = rect.Height();
    const int count = std::max(width, height);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        // Right and bottom stay put while left and top advance in proportion: a 4 by 2 rectangle
        // has its frames start at (0, 0), (1, 0), (2, 1) and (3, 1). Later frames paint over
        // earlier ones, so the order matters.
        const CRect frame(rect.left + static_cast<int>(static_cast<double>(width) * i / count),
                          rect.top + static_cast<int>(static_cast<double>(height) * i / count), rect.right, rect.bottom);
        FrameInside(dc, frame, BlendColor(t, fill.startColor, fill.endColor));
    }
}

} // namespace

COLORREF BlendColor(double t, COLORREF from, COLORREF to)
{
    return RGB(BlendChannel(t, GetRValue(from), GetRValue(to)), BlendChannel(t, GetGValue(from), GetGValue(to)),
               BlendChannel(t, GetBValue(from), GetBValue(to)));
}

void FillGradient(CDC* dc, const CRect& rect, COLORREF from, COLORREF to, bool vertical)
{
    const int start = vertical ? rect.top : rect.left;
    const int end = vertical ? rect.bottom : rect.right;
    const int length = end - start;
    // Without extent the body does not run, so length is never zero where it divides.
    for (int k = start; k < end; ++k) {
        const CRect stripe = vertical ? CRect(rect.left, k, rect.right, k + 1) : CRect(k, rect.top, k + 1, rect.bottom);
        dc->FillSolidRect(stripe, BlendColor(static_cast<double>(k - start) / length, from, to));
    }
    dc->SelectStockObject(NULL_BRUSH);
}

void FillVerticalGradient(CDC* dc, const CRect& rect, COLORREF from, COLORREF to)
{
    FillGradient(dc, rect, from, to, true);
}

void TGradientFill::FillBand(CDC* dc, const CRect& rect, COLORREF from, COLORREF to, bool vertical)
{
    FillGradient(dc, rect, from, to, vertical);
}

void TGradientFill::Fill(CDC* dc, const CRect& rect) const
{
    if (rect.IsRectEmpty())
        return;
    switch (style) {
    case 0: FillBand(dc, rect, startColor, endColor, false); break;
    case 1: FillBand(dc, rect, startColor, endColor, true); break;
    case 2: FillMirroredBands(dc, rect, *this, false); break;
    case 3: FillMirroredBands(dc, rect, *this, true); break;
    case 4: FillConcentricFrames(dc, rect, *this); break;
    case 5: FillShrinkingFrames(dc, rect, *this); break;
    default: return;
    }
    dc->SelectStockObject(NULL_BRUSH);
}

void FillHalfRoundedGradient(CDC* dc, const CRect& rect, COLORREF from, COLORREF to, bool roundTop)
{
    if (rect.IsRectEmpty())
        return;
    const int radius = (rect.bottom - rect.top) / 2;
    const int middle = (rect.top + rect.bottom) / 2;
    CRgn region;
    region.CreateRoundRectRgn(rect.left, rect.top, rect.right, rect.bottom, radius, radius);
    CRgn half;
    if (roundTop)
        half.CreateRectRgn(rect.left, middle, rect.right, rect.bottom);
    else
        half.CreateRectRgn(rect.left, rect.top, rect.right, middle);
    // All four corners were rounded above; adding the square half fills two of them back in.
    region.CombineRgn(&region, &half, RGN_OR);

    // The clip is in device coordinates; the caller's own clip comes back afterwards.
    const std::optional<CRgn> previousClip = dc->GetClipRegion();
    // The shift is made on a copy because region must stay in logical coordinates for FrameRgn
    // below.
    CRgn clip = region;
    const CPoint origin = dc->GetViewportOrg();
    clip.OffsetRgn(origin.x, origin.y);
    dc->SelectClipRgn(&clip);
    TGradientFill(3, from, to, -1).Fill(dc, rect);
    // Restored before the frame is drawn, so only the caller's clip limits the outline.
    dc->SelectClipRgn(previousClip ? &*previousClip : nullptr);
    const CBrush frame(from);
    dc->FrameRgn(&region, &frame, 1, 1);
    dc->SelectStockObject(NULL_BRUSH);
}
