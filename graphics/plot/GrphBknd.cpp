/*
 * Keeps a chart's ranges in internal units and paints what surrounds the curves. Divisions and
 * quantities must be set before the range, because the rounding is done in display units with the
 * division count as its tick count. The rounded range goes back to the caller, whose curves can
 * then share the grid's scale. Drawing stores the plot rectangle first, since grid lines, labels
 * and titles are all placed from it, and then paints from the bottom layer up.
 */
#include "graphics/plot/GrphBknd.h"

#include "framework/drawing/GraphicText.h"
#include "framework/units/Quantity.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Shared edges count as inside, so a plot area may fill the outer rectangle completely.
bool IsInside(const CRect& inner, const CRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

CString UnitName(const CQuantity& quantity)
{
    return quantity.GetUnitName(quantity.GetUnit());
}

} // namespace

void CGrphBknd::SetAxisTitles(const CString& x, const CString& y)
{
    m_xTitle = x;
    m_yTitle = y;
}

void CGrphBknd::SetDivisions(int horizontal, int vertical)
{
    // 0 marks an axis without grid or labels; the drawing loops test for it before GridY or GridX
    // divides by it.
    m_horizontalDivisions = horizontal < 1 ? 0 : horizontal;
    m_verticalDivisions = vertical < 1 ? 0 : vertical;
}

void CGrphBknd::SetQuantities(const CQuantity* x, const CQuantity* y)
{
    m_xQuantity = x;
    m_yQuantity = y;
}

double CGrphBknd::NiceNumber(double x, bool round)
{
    // Written as a negated comparison so that NaN is caught along with zero and negative values,
    // for which the logarithm has no use.
    if (!std::isfinite(x) || !(x > 0.0))
        return 0.0;
    // The fraction lies from 1 up to 10. For 234 the power is 100 and the fraction 2.34, which
    // gives 200 with rounding and 500 without.
    const double power = std::pow(10.0, std::floor(std::log10(x)));
    const double fraction = x / power;
    double nice = 10.0;
    if (round)
        nice = fraction < 1.5 ? 1.0 : fraction < 3.0 ? 2.0 : fraction < 7.0 ? 5.0 : 10.0;
    else
        nice = fraction <= 1.0 ? 1.0 : fraction <= 2.0 ? 2.0 : fraction <= 5.0 ? 5.0 : 10.0;
    return nice * power;
}

bool CGrphBknd::NiceRange(double& min, double& max, int ticks)
{
    if (ticks < 2)
        return false;
    // For 3 to 97 and 6 ticks, the span of 94 becomes 100, the step 100 / 5 = 20, and the range 0
    // to 100.
    const double range = NiceNumber(max - min, false);
    const double step = NiceNumber(range / (ticks - 1), true);
    // The step is 0 when the span was empty, reversed or not finite, and dividing by it below
    // would be meaningless.
    if (!(step > 0.0))
        return false;
    const double niceMin = std::floor(min / step) * step;
    const double niceMax = std::ceil(max / step) * step;
    if (!std::isfinite(niceMin) || !std::isfinite(niceMax))
        return false;
    min = niceMin;
    max = niceMax;
    return true;
}

void CGrphBknd::SetRange(double& xMin, double& xMax, double& yMin, double& yMax, bool exactY, bool exactX)
{
    // The negated comparisons also turn away NaN. The caller's values and the range stored earlier
    // both stay as they were.
    if (m_xQuantity == nullptr || m_yQuantity == nullptr || !(xMax > xMin) || !(yMax > yMin))
        return;
    double shownXMin = m_xQuantity->ToDisplayUnits(xMin);
    double shownXMax = m_xQuantity->ToDisplayUnits(xMax);
    double shownYMin = m_yQuantity->ToDisplayUnits(yMin);
    double shownYMax = m_yQuantity->ToDisplayUnits(yMax);
    // The result can be ignored: on failure NiceRange leaves the values alone and the exact range
    // is used. If a quantity shows metres as millimetres, 0 to 0.47 is rounded as 0 to 470 and,
    // with 6 divisions, comes back as 0 to 0.5.
    if (!exactX)
        NiceRange(shownXMin, shownXMax, m_verticalDivisions);
    if (!exactY)
        NiceRange(shownYMin, shownYMax, m_horizontalDivisions);
    xMin = m_xMin = m_xQuantity->FromDisplayUnits(shownXMin);
    xMax = m_xMax = m_xQuantity->FromDisplayUnits(shownXMax);
    yMin = m_yMin = m_yQuantity->FromDisplayUnits(shownYMin);
    yMax = m_yMax = m_yQuantity->FromDisplayUnits(shownYMax);
}

bool CGrphBknd::HasRange() const
{
    // The differences are tested as well as the order, since two finite ends can be too far apart
    // for a double. The initial zeros count as no range.
    return std::isfinite(m_xMax - m_xMin) && std::isfinite(m_yMax - m_yMin) && m_xMax > m_xMin && m_yMax > m_yMin;
}

int CGrphBknd::GridY(int i) const
{
    return m_plot.top + TruncToDeviceUnits(static_cast<double>(m_plot.Height()) * i / m_horizontalDivisions);
}

int CGrphBknd::GridX(int j) const
{
    return m_plot.left + TruncToDeviceUnits(static_cast<double>(m_plot.Width()) * j / m_verticalDivisions);
}

void CGrphBknd::Draw(CDC* dc, const CRect& plot, const CRect& outer, const TGraphBackgroundStyle& style)
{
    if (dc == nullptr || !IsInside(plot, outer) || style.tickLabelFont == nullptr || style.axisTitleFont == nullptr ||
        m_xQuantity == nullptr || m_yQuantity == nullptr)
        return;
    // Must come before any drawing step, as GridX, GridY and the title placement read it.
    m_plot = plot;
    CSavedDC saved(dc);
    if (m_fillBackgrounds) {
        dc->FillSolidRect(outer, style.outerFillColor);
        dc->FillSolidRect(plot, style.plotFillColor);
    }
    if (HasRange())
        DrawGrid(dc, style);
    // Drawn after the grid, so that the frame covers the grid lines that run along the plot's
    // edges.
    DrawFrames(dc, outer, style);
    if (!HasRange())
        return;
    DrawTickLabels(dc, outer, style);
    DrawAxisTitles(dc, style);
}

void CGrphBknd::DrawGrid(CDC* dc, const TGraphBackgroundStyle& style) const
{
    dc->SelectObject(CPen(style.dottedGrid != 0 ? PS_DOT : PS_SOLID, style.gridWidth, style.gridColor));
    // In opaque mode the gaps of a dotted pen would be painted in the background colour, over
    // fills already drawn.
    dc->SetBkMode(TRANSPARENT);
    for (int i = 0; m_horizontalDivisions > 0 && i <= m_horizontalDivisions; ++i) {
        dc->MoveTo(m_plot.left, GridY(i));
        dc->LineTo(m_plot.right, GridY(i));
    }
    for (int j = 0; m_verticalDivisions > 0 && j <= m_verticalDivisions; ++j) {
        dc->MoveTo(GridX(j), m_plot.top);
        dc->LineTo(GridX(j), m_plot.bottom);
    }
}

// The plot area's frame and its zero lines, and the outer frame when asked.
void CGrphBknd::DrawFrames(CDC* dc, const CRect& outer, const TGraphBackgroundStyle& style) const
{
    // Without a brush the rectangles leave the grid and fills inside them untouched.
    dc->SelectStockObject(NULL_BRUSH);
    dc->SelectObject(CPen(PS_INSIDEFRAME, style.plotFrameWidth, style.plotFrameColor));
    dc->Rectangle(CRect(m_plot.left, m_plot.top, m_plot.right + 1, m_plot.bottom + 1));
    // Only a zero strictly inside the range gets a line; at either end the frame already marks it.
    // From -10 to 30 across a width of 400 it stands 10 / 40 of the way, 100 from the left.
    if (HasRange() && m_xMin < 0.0 && 0.0 < m_xMax) {
        const int x = m_plot.left + TruncToDeviceUnits(std::fabs(m_xMin / (m_xMax - m_xMin)) * m_plot.Width());
        dc->MoveTo(x, m_plot.top);
        dc->LineTo(x, m_plot.bottom);
    }
    if (HasRange() && m_yMin < 0.0 && 0.0 < m_yMax) {
        const int y = m_plot.bottom - TruncToDeviceUnits(std::fabs(m_yMin / (m_yMax - m_yMin)) * m_plot.Height());
        dc->MoveTo(m_plot.left, y);
        dc->LineTo(m_plot.right, y);
    }
    if (style.drawOuterFrame) {
        dc->SelectObject(CPen(PS_INSIDEFRAME, style.outerFrameWidth, style.outerFrameColor));
        dc->Rectangle(CRect(outer.left, outer.top, outer.right + 1, outer.bottom + 1));
    }
}

// Where one label's room is smaller than it needs, only every second, third, ... label from the
// first is drawn.
int CGrphBknd::LabelStep(int divisions, double spacing, int needed)
{
    // With 6 divisions 20 apart and 45 needed, steps of 1 and 2 give 20 and 40, so every third
    // label is shown. The step stops at the division count, which leaves the first and last
    // labels.
    int every = 1;
    while (every < divisions && needed > every * spacing)
        ++every;
    return every;
}

void CGrphBknd::DrawTickLabels(CDC* dc, const CRect& outer, const TGraphBackgroundStyle& style) const
{
    // Selected before the labels are laid out, because their spacing is measured with the device's
    // current font.
    dc->SelectObject(*style.tickLabelFont);
    dc->SetBkMode(TRANSPARENT);
    if (m_horizontalDivisions > 0)
        DrawYTickLabels(dc, outer);
    if (m_verticalDivisions > 0)
        DrawXTickLabels(dc, outer);
}

// Each label centred on its grid line, but for the end ones, moved into the plot's height clear
// of the title and the x labels; shown labels are a label and a half high apart at least.
void CGrphBknd::DrawYTickLabels(CDC* dc, const CRect& outer) const
{
    const int n = m_horizontalDivisions;
    const int textHeight = dc->GetTextExtent("0").cy;
    const int every = LabelStep(n, static_cast<double>(m_plot.Height()) / n, textHeight + textHeight / 2 + 1);
    const int h = TruncToDeviceUnits(static_cast<double>(m_plot.Height()) * every / (n + 1));
    CString text;
    for (int i = 0; i <= n; i += every) {
        const int y = GridY(i);
        // Grid lines count from the top, so the values run down from the maximum.
        m_yQuantity->Format(text, m_yMax - (m_yMax - m_yMin) * i / n, FALSE, 2);
        text = " " + text;
        CRect box(outer.left, y - TruncToDeviceUnits(h * 0.5), m_plot.left, y - TruncToDeviceUnits(h * -0.5));
        const int textTop = y - textHeight / 2;
        // At most one of the two terms applies when the text fits the plot's height. With the top
        // at 16 and text 14 high, the first label would start at 9 and is moved down by 7; the
        // last is moved up likewise.
        box.OffsetRect(0, std::max(0, m_plot.top - textTop) + std::min(0, m_plot.bottom - (textTop + textHeight)));
        UINT format = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
        if (m_tickLabelsOnRight) {
            box.left = m_plot.right;
            box.right = outer.right;
            format = DT_VCENTER | DT_SINGLELINE;
        }
        dc->DrawText(text, box, format);
    }
}

// Each label centred on its grid line in the room between its shown neighbours, which is the
// widest label and a space at least.
void CGrphBknd::DrawXTickLabels(CDC* dc, const CRect& outer) const
{
    const int m = m_verticalDivisions;
    // All labels are formatted and measured first, since the widest one decides how many can be
    // shown.
    std::vector<CString> labels(static_cast<size_t>(m) + 1);
    int widest = 0;
    for (int j = 0; j <= m; ++j) {
        m_xQuantity->Format(labels[j], m_xMin + (m_xMax - m_xMin) * j / m, FALSE, 2);
        widest = std::max(widest, static_cast<int>(dc->GetTextExtent(labels[j]).cx));
    }
    const double spacing = static_cast<double>(m_plot.Width()) / m;
    const int every = LabelStep(m, spacing, widest + static_cast<int>(dc->GetTextExtent(" ").cx));
    // The box is as wide as the distance between shown labels, so neighbouring boxes do not
    // overlap.
    const int w = TruncToDeviceUnits(every * spacing);
    for (int j = 0; j <= m; j += every) {
        const int x = GridX(j);
        CRect box(x - TruncToDeviceUnits(w * 0.5), m_plot.bottom, x - TruncToDeviceUnits(w * -0.5), outer.bottom);
        dc->DrawText(labels[j], box, DT_CENTER);
    }
}

CString CGrphBknd::YTitleText() const
{
    // Used for both measuring and drawing, so the room reserved fits the text. The y quantity must
    // be set; the callers test it first.
    return m_yTitle + " (" + UnitName(*m_yQuantity) + ")";
}

int CGrphBknd::YTitleOffset(CDC* dc) const
{
    const int pixelsPerInch = dc->GetDeviceCaps(LOGPIXELSX);
    // At 96 dots per inch this is 4, and 19 more when the tick labels stand between the plot and
    // the title.
    int offset = TruncToDeviceUnits(0.05 * pixelsPerInch);
    if (m_tickLabelsOnRight)
        offset += TruncToDeviceUnits(0.2 * pixelsPerInch);
    return offset;
}

int CGrphBknd::YTitleReach(CDC* dc, CFont* axisTitleFont) const
{
    if (dc == nullptr || axisTitleFont == nullptr || m_yQuantity == nullptr)
        return 0;
    CGraphicText text(dc, axisTitleFont);
    text.SetText(YTitleText());
    return YTitleOffset(dc) + text.GetWidth();
}

// "title (unit)": the x title centred below the tick labels, the y title beside the plot.
void CGrphBknd::DrawAxisTitles(CDC* dc, const TGraphBackgroundStyle& style) const
{
    const int tickHeight = style.tickLabelFont->GetLogFontRecord().lfHeight;
    const int titleHeight = style.axisTitleFont->GetLogFontRecord().lfHeight;
    CGraphicText text(dc, style.axisTitleFont);
    text.m_anchor = CGraphicText::anchorCentre;
    text.SetText(m_xTitle + " (" + UnitName(*m_xQuantity) + ")");
    // The title's middle is half its height below the tick labels: bottom 274 and heights 12 and
    // 14 give 293.
    text.DrawAt((m_plot.left + m_plot.right) / 2, (2 * (m_plot.bottom + tickHeight) + titleHeight) / 2);
    if (!style.drawYTitle)
        return;
    text.m_anchor = CGraphicText::anchorMiddleLeft;
    text.SetText(YTitleText());
    // The same offset as in YTitleReach, so the title ends where the reserved room does.
    text.DrawAt(m_plot.right + YTitleOffset(dc), (m_plot.top + m_plot.bottom) / 2);
}
