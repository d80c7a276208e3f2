/*
 * Draws a provider's curves as a chart in one pass. The background first rounds the provider's
 * ranges, the plot area is then cut out of the rectangle, and one scale made from both maps every
 * fill, curve and special point, so they agree with the grid. The layers go down in a fixed order:
 * fills, grid and labels, curves with their markers, special points, title. Colours and pen styles
 * are kept by series number, which is also the provider's curve number.
 */
#include "graphics/plot/GraphicDataPlot.h"

#include "framework/drawing/PlotPointProvider.h"
#include "platform/gdi/ColorMath.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr COLORREF kMarkerGreen = RGB(0, 200, 0);

// A NaN or an infinity has no place on the device, so such points are dropped before any
// conversion to int.
bool IsFinitePoint(const CPlotPoint2D& point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

} // namespace

CGraphicDataPlot::CGraphicDataPlot()
{
    // Series 0 to 5 start with these solid colours; a later SetLineFormat replaces one or adds a
    // further series.
    const COLORREF colors[] = {RGB(0, 0, 255), RGB(255, 100, 255), RGB(0, 128, 0),
                               RGB(255, 0, 0), RGB(0, 128, 128),   RGB(128, 128, 0)};
    for (int series = 0; series < 6; ++series)
        m_lineFormats[series] = {colors[series], PS_SOLID};
}

void CGraphicDataPlot::SetFonts(const CLogFont& title, const CLogFont& axisTitle, const CLogFont& tickLabel)
{
    m_titleFont = title;
    m_axisTitleFont = axisTitle;
    m_tickLabelFont = tickLabel;
}

void CGraphicDataPlot::SetDivisions(int horizontal, int vertical)
{
    m_horizontalDivisions = horizontal;
    m_verticalDivisions = vertical;
}

void CGraphicDataPlot::SetLineFormat(int series, COLORREF color, int penStyle)
{
    m_lineFormats[series] = {color, penStyle};
}

COLORREF CGraphicDataPlot::GetLineColour(int series) const
{
    // A lookup with find leaves the map as it is, where operator[] would add an entry for an
    // unknown series.
    const auto found = m_lineFormats.find(series);
    return found == m_lineFormats.end() ? RGB(0, 0, 0) : found->second.color;
}

int CGraphicDataPlot::GetLineStyle(int series) const
{
    const auto found = m_lineFormats.find(series);
    return found == m_lineFormats.end() ? PS_SOLID : found->second.penStyle;
}

void CGraphicDataPlot::SetQuantities(const CQuantity* x, const CQuantity* y)
{
    m_xQuantity = x;
    m_yQuantity = y;
}

CPoint CGraphicDataPlot::TScale::ToDevice(double x, double y) const
{
    // Device y grows downwards, so y is subtracted. The product is truncated before the origin is
    // added, just as Draw truncates it when it sets the origin, and so the range's minimum falls
    // exactly on the plot's edge. With sx 2.5 and originX 50, x = 3 gives 7.5, then 7, then 57.
    return CPoint(TruncToDeviceUnits(originX + static_cast<double>(TruncToDeviceUnits(x * sx))),
                  TruncToDeviceUnits(originY - static_cast<double>(TruncToDeviceUnits(y * sy))));
}

void CGraphicDataPlot::FillStyle(CFont* tickLabelFont, CFont* axisTitleFont)
{
    // Starting from a fresh style drops what the last drawing set. The two fonts are locals of
    // Draw, so the stored pointers hold only during that call.
    m_background = TBackgroundStyle();
    m_background.tickLabelFont = tickLabelFont;
    m_background.axisTitleFont = axisTitleFont;
    m_background.drawYTitle = m_drawYTitle;
}

// Room for the tick labels at the left, the title at the top, the tick labels and the axis
// title at the bottom, and a tenth of the width at the right, or what the y title needs there.
CRect CGraphicDataPlot::PlotAreaIn(const CRect& rect, CDC* dc, int yTitleReach)
{
    const int tickHeight = m_tickLabelFont.GetLogFont(dc)->lfHeight;
    const int axisHeight = m_axisTitleFont.GetLogFont(dc)->lfHeight;
    const int titleHeight = m_titleFont.GetLogFont(dc)->lfHeight;
    // For example, a 400 x 300 rectangle at (0, 0) with tick, axis and title heights of 12, 14 and
    // 16 and a y title reach of 55 gives left 36, top 16, bottom 274 and right 345, as 55 exceeds
    // the tenth of 40.
    CRect plot = rect;
    plot.left += 3 * tickHeight;
    plot.top += titleHeight;
    plot.bottom -= tickHeight + axisHeight;
    plot.right -= std::max(TruncToDeviceUnits(0.1 * rect.Width()), yTitleReach);
    return plot;
}

void CGraphicDataPlot::Draw(CDC* dc, CRect rect, const CPlotPointProvider* provider)
{
    if (dc == nullptr || provider == nullptr)
        return;
    CString title;
    CString xTitle;
    CString yTitle;
    provider->GetPlotTitles(title, xTitle, yTitle);
    CFont tickLabelFont;
    CFont axisTitleFont;
    m_tickLabelFont.CreateFont(tickLabelFont, dc);
    m_axisTitleFont.CreateFont(axisTitleFont, dc);
    FillStyle(&tickLabelFont, &axisTitleFont);

    CGrphBknd background;
    background.SetAxisTitles(xTitle, yTitle);
    background.SetDivisions(m_horizontalDivisions, m_verticalDivisions);
    background.SetQuantities(m_xQuantity, m_yQuantity);
    background.SetTickLabelsOnRight(m_tickLabelsOnRight);
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
    provider->GetPlotExtents(xMin, xMax, yMin, yMax);
    // The range is rounded in place, so the scale below must be computed after this call, or the
    // curves would not match the grid. Titles, quantities and the label side must also be set
    // before YTitleReach measures with them.
    background.SetRange(xMin, xMax, yMin, yMax, provider->IsVertical() != FALSE, provider->IsHorizontal() != FALSE);

    m_plotArea = PlotAreaIn(rect, dc, m_drawYTitle ? background.YTitleReach(dc, &axisTitleFont) : 0);
    TScale scale;
    scale.sx = m_plotArea.Width() / (xMax - xMin);
    scale.sy = m_plotArea.Height() / (yMax - yMin);
    // An empty range divides by zero and fails the finite test; a reversed one would give a finite
    // negative scale, so the order is tested too.
    const bool scaled = std::isfinite(scale.sx) && std::isfinite(scale.sy) && xMax > xMin && yMax > yMin;
    if (scaled) {
        // The origin is where 0 falls, even outside the plot. With left 36, width 310 and x from
        // -10 to 30, sx is 7.75, -77.5 is truncated to -77 and the origin is 113.
        scale.originX = TruncToDeviceUnits(m_plotArea.left - static_cast<double>(TruncToDeviceUnits(scale.sx * xMin)));
        scale.originY = TruncToDeviceUnits(TruncToDeviceUnits(scale.sy * yMin) + static_cast<double>(m_plotArea.bottom));
        DrawFills(dc, *provider, scale, xMin, yMin);
    }
    // The fills are already on the device; painting the backgrounds now would cover them.
    background.SetFillBackgrounds(false);
    background.Draw(dc, m_plotArea, rect, m_background);
    if (scaled)
        DrawCurves(dc, *provider, scale);
    DrawTitle(dc, rect, title);
}

std::vector<CPoint> CGraphicDataPlot::CurvePoints(const CPlotPointProvider& provider, int curve,
                                                  const TScale& scale) const
{
    TPlotPointArray points;
    provider.GetPlotPoints(points, curve);
    std::vector<CPoint> device;
    // A dropped point leaves no gap: the curve's line runs straight from the point before it to
    // the one after.
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        if (IsFinitePoint(points[i]))
            device.push_back(scale.ToDevice(points[i].x, points[i].y));
    }
    return device;
}

// Each filled curve closes on the axis line through its first point: for areas to the x axis
// on (x minimum, 0), for areas to the y axis on (0, y minimum).
void CGraphicDataPlot::DrawFills(CDC* dc, const CPlotPointProvider& provider, const TScale& scale, double xMin,
                                 double yMin) const
{
    if (m_fillMode != fillToXAxis && m_fillMode != fillToYAxis)
        return;
    for (int curve = 0; curve < provider.IsPlotAvailable(); ++curve) {
        if (curve != m_filledSeries && m_filledSeries != kEverySeries)
            continue;
        std::vector<CPoint> polygon = CurvePoints(provider, curve, scale);
        polygon.insert(polygon.begin(), m_fillMode == fillToYAxis ? scale.ToDevice(0.0, yMin) : scale.ToDevice(xMin, 0.0));
        // The count includes the base point put in front, so a curve needs at least three finite
        // points to be filled.
        if (polygon.size() <= 3)
            continue;
        COLORREF tint = GetLineColour(curve);
        TintColor(tint, 10);
        CRgn area;
        // The region closes itself with a straight edge from the curve's last point back to the
        // base point.
        area.CreatePolygonRgn(polygon.data(), static_cast<int>(polygon.size()), WINDING);
        const CBrush brush(tint);
        dc->FillRgn(&area, &brush);
    }
}

void CGraphicDataPlot::DrawCurves(CDC* dc, const CPlotPointProvider& provider, const TScale& scale) const
{
    const CPen previous = dc->GetCurrentPen();
    for (int curve = 0; curve < provider.IsPlotAvailable(); ++curve) {
        const std::vector<CPoint> points = CurvePoints(provider, curve, scale);
        dc->SelectObject(CPen(GetLineStyle(curve), 1, GetLineColour(curve)));
        // A curve of a single point only moves the pen, so it shows only when markers are on.
        for (size_t i = 0; i < points.size(); ++i) {
            if (i == 0)
                dc->MoveTo(points[i]);
            else
                dc->LineTo(points[i]);
        }
        if (m_markers) {
            for (const CPoint& point : points)
                DrawMarker(dc, point.x, point.y, kMarkerGreen);
        }
    }
    dc->SelectObject(previous);
    for (int j = 0; j < provider.GetSpecialPointCount(); ++j) {
        CPlotPoint2D point;
        provider.GetSpecialPoint(j, point);
        if (IsFinitePoint(point)) {
            const CPoint at = scale.ToDevice(point.x, point.y);
            DrawSpecialPoint(dc, at.x, at.y, m_specialPointColor);
        }
    }
}

void CGraphicDataPlot::DrawTitle(CDC* dc, const CRect& rect, const CString& title)
{
    CFont titleFont;
    m_titleFont.CreateFont(titleFont, dc);
    const CFont previousFont = dc->SelectObject(titleFont);
    const COLORREF previousColor = dc->SetTextColor(m_titleColor);
    // The title is centred over the plot area, not the whole rectangle, so m_plotArea must already
    // be set for this drawing.
    CRect box(m_plotArea.left, rect.top, m_plotArea.right, m_plotArea.top);
    dc->DrawText(title, box, DT_CENTER | DT_BOTTOM);
    dc->SetTextColor(previousColor);
    dc->SelectObject(previousFont);
}

void CGraphicDataPlot::DrawMarker(CDC* dc, int x, int y, COLORREF color) const
{
    // Sized in inches, so markers look alike on screen and printer: 2 units at 96 dots per inch,
    // 14 at 600.
    const int rx = TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * 0.024);
    const int ry = TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSY) * 0.024);
    CSavedDC saved(dc);
    dc->SelectObject(CPen(PS_SOLID, 1, color));
    dc->SelectStockObject(NULL_BRUSH);
    // GDI leaves out the right and bottom edges of the rectangle; the added 1 keeps the circle
    // even about the point.
    dc->Ellipse(CRect(x - rx, y - ry, x + rx + 1, y + ry + 1));
}

void CGraphicDataPlot::DrawSpecialPoint(CDC* dc, int x, int y, COLORREF color) const
{
    const int ax = TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * 0.08);
    const int ay = TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSY) * 0.08);
    const int rx = TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * 0.024);
    const int ry = TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSY) * 0.024);
    CSavedDC saved(dc);
    dc->SelectObject(CPen(PS_SOLID, 1, color));
    dc->MoveTo(x - ax, y);
    dc->LineTo(x + ax, y);
    dc->MoveTo(x, y - ay);
    dc->LineTo(x, y + ay);
    // The dot is filled and drawn last, so it covers the crossing of the two lines.
    dc->SelectObject(CBrush(color));
    dc->Ellipse(CRect(x - rx, y - ry, x + rx + 1, y + ry + 1));
}
