/*
 * Paints a shaded panel by drawing one shape repeatedly, each time a pixel smaller on every side
 * and a step nearer the fill colour, so that just a rim of the earlier shapes stays visible. Draw
 * sets the number of steps and their colours, and DrawShape picks the outline. The caller's pen
 * and brush are put back at the end.
 */
#include "app/controls/BackgroundDrawingItem.h"

#include "platform/gdi/DC.h"

namespace {

// In pixels at any resolution; the corner radius is half of it, 10.
constexpr int kCornerDiameter = 20;

// Mixes one colour channel and drops the fraction: halfway from 0 to 255 gives 127.
int Blend(int edge, int fill, double t)
{
    return static_cast<int>(edge + (fill - edge) * t);
}

} // namespace

CBackgroundDrawingItem::CBackgroundDrawingItem(int style, COLORREF fillColor, COLORREF edgeColor, double depth)
    : m_fillColor(fillColor), m_edgeColor(edgeColor), m_style(style), m_depth(depth)
{
    m_sizeSpec = {kSizeStretching, 0.0, kSizeStretching, 0.0};
}

void CBackgroundDrawingItem::Draw(CDC* dc, CRect rect)
{
    if (m_style != kRectangle && m_style != kRoundedRectangle)
        return;
    const CPen oldPen = dc->GetCurrentPen();
    const CBrush oldBrush = dc->GetCurrentBrush();
    // Without this each ring would get an outline in the caller's pen.
    dc->SelectStockObject(NULL_PEN);
    // A depth of 0.1 inch at 96 dpi gives 9 rings. A depth under one pixel gives 0, where the loop
    // would draw nothing, hence the single plain shape.
    const int rings = InchesToPixelsY(dc, m_depth);
    if (rings == 0)
        DrawShape(dc, rect, m_fillColor);
    for (int i = 0; i < rings; ++i) {
        // With 4 rings t takes 0, 0.25, 0.5 and 0.75.
        const double t = static_cast<double>(i) / rings;
        DrawShape(dc, rect,
            RGB(Blend(GetRValue(m_edgeColor), GetRValue(m_fillColor), t), Blend(GetGValue(m_edgeColor), GetGValue(m_fillColor), t),
                Blend(GetBValue(m_edgeColor), GetBValue(m_fillColor), t)));
        rect.DeflateRect(1, 1);
    }
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}

void CBackgroundDrawingItem::DrawShape(CDC* dc, const CRect& rect, COLORREF color) const
{
    dc->SelectObject(CBrush(color));
    if (m_style == kRectangle)
        dc->Rectangle(rect);
    else
        dc->RoundRect(rect, CPoint(kCornerDiameter, kCornerDiameter));
}
