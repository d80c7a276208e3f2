/*
 * Draws a distributed load as a row of horizontal arrows along a vertical line at x2, with a curve
 * through their tails and up to three labels. Position a maps to y2 and b to y1, and intensities
 * are scaled so that the largest sample gets the full arrow length. The labels are stored
 * beforehand by a separate call and are drawn only when a font is set.
 */
#include "graphics/engine/ArbitraryLoadDiagram.h"

#include "framework/drawing/GraphicArrow.h"
#include "framework/drawing/GraphicText.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"

#include <algorithm>
#include <vector>

void TArbitraryLoadDiagram::SetLabels(const CString& start, const CString& maximum, const CString& end)
{
    startLabel = start;
    maximumLabel = maximum;
    endLabel = end;
}

void TArbitraryLoadDiagram::Draw(CDC* dc, const IntensityFunction& intensity, double a, double b)
{
    if (!intensity)
        return;
    // The diagram's base is a vertical line, so both ends share x2; this happens even when nothing
    // is drawn below.
    x1 = x2;
    const auto positionAt = [&](double t) { return a + (b - a) * t; };
    const auto yAt = [&](double t) { return y2 - TruncToDeviceUnits((y2 - y1) * t); };
    double largest = 0.0;
    for (int i = 0; i <= sampleCount; ++i)
        largest = std::max(largest, intensity(positionAt(static_cast<double>(i) / sampleCount)));
    // Every tail is scaled by dividing by this value, so a load that is nowhere positive draws
    // nothing.
    if (!(largest > 0.0))
        return;
    // Dots per inch times maxArrowLength makes that length a measure in inches, whatever the
    // device's resolution.
    const int length = TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * maxArrowLength);
    const auto tailX = [&](double value) { return x2 + TruncToDeviceUnits(length * value / largest); };

    CPoint firstTail;
    CPoint lastTail;
    for (int j = 0; j <= arrowIntervals; ++j) {
        const double t = static_cast<double>(j) / arrowIntervals;
        const CPoint tail(tailX(intensity(positionAt(t))), yAt(t));
        CGraphicArrow arrow(dc);
        arrow.m_color = color;
        arrow.SetPoints(x2, tail.y, tail.x, tail.y);
        arrow.Draw();
        if (j == 0)
            firstTail = tail;
        if (j == arrowIntervals)
            lastTail = tail;
    }

    std::vector<CPoint> curve;
    for (int i = 0; i <= sampleCount; ++i) {
        const double t = static_cast<double>(i) / sampleCount;
        curve.emplace_back(tailX(intensity(positionAt(t))), yAt(t));
    }
    // The previous pen is kept so that it can be put back once the curve is drawn.
    const CPen previousPen = dc->SelectObject(CPen(PS_SOLID, 1, color));
    dc->MoveTo(curve.front());
    for (size_t i = 1; i < curve.size(); ++i)
        dc->LineTo(curve[i]);
    dc->SelectObject(previousPen);

    if (font == nullptr)
        return;
    CGraphicText text(dc, font);
    text.m_textColor = color;
    const auto drawLabel = [&](const CString& label, int anchor, int x, int y) {
        text.m_anchor = anchor;
        text.SetText(label);
        text.DrawAt(x, y);
    };
    drawLabel(startLabel, CGraphicText::anchorBottomLeft, lastTail.x, lastTail.y);
    drawLabel(endLabel, CGraphicText::anchorTopLeft, firstTail.x, firstTail.y);
    // With no span, the division by b - a below would be by zero.
    if (a == b)
        return;
    double maximumAt = a;
    FindFunctionMaximum(intensity, a, b, &maximumAt, 1000);
    // The label stands a fifth of an arrow length beyond the longest arrow, level with the peak:
    // for a = 0, b = 10 and a peak at 2.5, a quarter of the way from y2 to y1.
    drawLabel(maximumLabel, CGraphicText::anchorMiddleLeft, x2 + TruncToDeviceUnits(1.2 * length),
              y2 - TruncToDeviceUnits((maximumAt - a) / (b - a) * (y2 - y1)));
}
