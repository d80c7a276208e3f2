#include "platform/gdi/Gradient.h"

#include "platform/gdi/DC.h"

namespace {

BYTE BlendChannel(double t, BYTE from, BYTE to)
{
    return static_cast<BYTE>(static_cast<int>(from + (to - from) * t) & 0xFF);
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
    for (int k = start; k < end; ++k) {
        const CRect stripe = vertical ? CRect(rect.left, k, rect.right, k + 1) : CRect(k, rect.top, k + 1, rect.bottom);
        dc->FillSolidRect(stripe, BlendColor(static_cast<double>(k - start) / length, from, to));
    }
}

void FillVerticalGradient(CDC* dc, const CRect& rect, COLORREF from, COLORREF to)
{
    FillGradient(dc, rect, from, to, true);
}
