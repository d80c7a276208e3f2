/*
 * Draws the closed outlines a provider serves for one entity id, each with its fill, then its
 * label, then its border. No corners are kept: the provider is asked again at each call, so it
 * must outlive the item, and a changed model shows at the next drawing. DeviceOutlines cuts the
 * flat point array into one device polygon per outline, and Draw passes these on one by one.
 * DrawFill chooses between plain colour, hatch, diagonals and masonry by the fill style.
 */
#include "graphics/engine/ClosedOutlineDrawItem.h"

#include "framework/drawing/GraphicsEntityProvider.h"
#include "framework/drawing/PointEx.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"
#include "platform/gdi/Gradient.h"
#include "platform/mfc/StringArray.h"

namespace {

// The masonry unit when the provider gives no size of its own (world units).
constexpr double kMasonryUnitWidth = 16.0;
constexpr double kMasonryUnitHeight = 8.0;
const TGradientFill kMasonryUnitFill(0, RGB(250, 250, 250), RGB(220, 220, 220), -1);

// The default stands for fillVertical alone, since DrawFill asks for a hatch only for styles 0 to
// 4.
int HatchOfFillStyle(int fillStyle)
{
    using Item = CGraphicsEngine::CClosedOutlineDrawItem;
    switch (fillStyle) {
    case Item::fillBackDiagonal: return HS_BDIAGONAL;
    case Item::fillForwardDiagonal: return HS_FDIAGONAL;
    case Item::fillDiagonalCross: return HS_DIAGCROSS;
    case Item::fillHorizontal: return HS_HORIZONTAL;
    default: return HS_VERTICAL;
    }
}

} // namespace

CGraphicsEngine::CClosedOutlineDrawItem::CClosedOutlineDrawItem(double angle, const CGraphicsEntityProvider* provider,
                                                                int entityId, COLORREF penColor, int penStyle,
                                                                int penWidth, bool solidFill, COLORREF fillColor,
                                                                int fillStyle, CFont* labelFont)
    : CDrawItem(angle), m_provider(provider), m_entityId(entityId), m_penColor(penColor), m_penStyle(penStyle),
      m_penWidth(penWidth), m_solidFill(solidFill), m_fillColor(fillColor), m_fillStyle(fillStyle),
      m_labelFont(labelFont)
{
}

bool CGraphicsEngine::CClosedOutlineDrawItem::GetExtents(double& maxX, double& maxY, double& minX, double& minY) const
{
    TArrayRealPoints points;
    int perOutline = 0;
    if (!m_provider->GetOutlines(m_entityId, points, perOutline))
        m_provider->GetOutline(m_entityId, points);
    return WidenExtents(points, maxX, maxY, minX, minY);
}

std::vector<std::vector<CPoint>> CGraphicsEngine::CClosedOutlineDrawItem::DeviceOutlines(int originX, int originY,
                                                                                        double scale) const
{
    TArrayRealPoints points;
    int perOutline = 0;
    if (!m_provider->GetOutlines(m_entityId, points, perOutline))
        m_provider->GetOutline(m_entityId, points);
    const int count = static_cast<int>(points.GetSize());
    if (count < 3 || perOutline < 0)
        return {};
    // A count still at 0 means one outline made of all the points; setting it also keeps the
    // division below from dividing by zero.
    if (perOutline == 0)
        perOutline = count;
    std::vector<std::vector<CPoint>> outlines;
    // Integer division drops an unfinished last outline: 10 points at 4 per outline give 2
    // outlines, and points 8 and 9 are left out.
    for (int k = 0; k < count / perOutline; ++k) {
        std::vector<CPoint>& devicePoints = outlines.emplace_back();
        for (int i = 0; i < perOutline; ++i)
            devicePoints.push_back(WorldToDevice(points[k * perOutline + i], originX, originY, scale));
    }
    return outlines;
}

void CGraphicsEngine::CClosedOutlineDrawItem::Draw(CDC* dc, int originX, int originY, double scale)
{
    CStringArray labels;
    TArrayRealPoints points;
    int perOutline = 0;
    // Labels come only with the provider's list of outlines; an entity served by GetOutline gets
    // none. The points fetched here go unused, as DeviceOutlines asks for its own.
    if (m_provider->GetOutlines(m_entityId, points, perOutline))
        m_provider->GetEntityLabels(m_entityId, labels);
    const std::vector<std::vector<CPoint>> outlines = DeviceOutlines(originX, originY, scale);
    for (std::size_t k = 0; k < outlines.size(); ++k) {
        DrawFill(dc, outlines[k], scale);
        if (static_cast<INT_PTR>(k) < labels.GetSize())
            DrawLabel(dc, outlines[k], labels[static_cast<int>(k)]);
        // The border comes last so that neither the fill nor the label covers it.
        DrawBorder(dc, outlines[k]);
    }
}

void CGraphicsEngine::CClosedOutlineDrawItem::DrawFill(CDC* dc, const std::vector<CPoint>& points, double scale) const
{
    CRgn region;
    region.CreatePolygonRgn(points.data(), static_cast<int>(points.size()), WINDING);
    // The plain colour goes down first, beneath the diagonals of a crossed outline; the other
    // styles ignore the solid flag.
    if (m_solidFill && (m_fillStyle == fillSolid || m_fillStyle == fillCross)) {
        const CBrush fill(m_fillColor);
        dc->FillRgn(&region, &fill);
    }
    if (m_fillStyle >= fillBackDiagonal && m_fillStyle <= fillVertical) {
        DrawHatch(dc, region);
    } else if (m_fillStyle == fillCross && points.size() == 4) {
        DrawCross(dc, points);
    } else if (m_fillStyle == fillMasonry && points.size() == 4) {
        CRect bounds;
        CPointExCollection(points.data(), 4).GetBoundingRect(&bounds);
        if (!bounds.IsRectEmpty())
            DrawMasonry(dc, bounds, scale);
    }
}

void CGraphicsEngine::CClosedOutlineDrawItem::DrawHatch(CDC* dc, const CRgn& region) const
{
    const CBrush hatch(HatchOfFillStyle(m_fillStyle), m_penColor);
    // Transparent mode leaves the gaps between the hatch lines as they are; in opaque mode they
    // would be painted in the DC's background colour.
    const int previousMode = dc->SetBkMode(TRANSPARENT);
    dc->FillRgn(&region, &hatch);
    dc->SetBkMode(previousMode);
}

void CGraphicsEngine::CClosedOutlineDrawItem::DrawCross(CDC* dc, const std::vector<CPoint>& points) const
{
    const CPen previous = dc->SelectObject(OutlinePen());
    dc->MoveTo(points[0]);
    dc->LineTo(points[2]);
    dc->MoveTo(points[1]);
    dc->LineTo(points[3]);
    dc->SelectObject(previous);
}

// Running bond from the bottom of the bounds upward, each course half a unit along from the one
// below, every unit a gradient cut to the bounds. Units narrower or lower than one device unit
// are not drawn at all.
void CGraphicsEngine::CClosedOutlineDrawItem::DrawMasonry(CDC* dc, const CRect& bounds, double scale) const
{
    double width = kMasonryUnitWidth;
    double height = kMasonryUnitHeight;
    m_provider->GetUnitSize(m_entityId, width, height);
    // The negated test also stops a NaN. Sizes of zero or less must not get past it, because the
    // loops below step by width and height and would never reach the end of the bounds.
    if (!(width * scale >= 1.0) || !(height * scale >= 1.0))
        return;
    CSavedDC saved(dc);
    bool shifted = false;
    for (double y = 0.0; bounds.bottom - TruncToDeviceUnits(scale * y) > bounds.top; y += height) {
        // Device y grows downward, so the top is the smaller value. Both edges come from world
        // distances, so one course's top is exactly the next one's bottom and rounding leaves no
        // gaps.
        const int bottom = bounds.bottom - TruncToDeviceUnits(scale * y);
        const int top = bounds.bottom - TruncToDeviceUnits((y + height) * scale);
        // A shifted course starts half a unit left of the bounds: at width 16 and scale 2 its
        // first unit runs from -16 to 16, and the intersection keeps 0 to 16.
        for (double x = shifted ? -width / 2.0 : 0.0;; x += width) {
            const int left = bounds.left + TruncToDeviceUnits(scale * x);
            const int right = bounds.left + TruncToDeviceUnits((x + width) * scale);
            CRect unit;
            if (unit.IntersectRect(CRect(left, top, right, bottom), bounds))
                kMasonryUnitFill.Fill(dc, unit);
            if (right >= bounds.right)
                break;
        }
        shifted = !shifted;
    }
}

void CGraphicsEngine::CClosedOutlineDrawItem::DrawLabel(CDC* dc, const std::vector<CPoint>& points,
                                                        const CString& label) const
{
    CPointEx centre;
    CPointExCollection(points.data(), static_cast<int>(points.size())).GetCentre(&centre);
    CSavedDC saved(dc);
    dc->SetTextAlign(TA_CENTER | TA_BASELINE);
    if (m_labelFont != nullptr)
        dc->SelectObject(*m_labelFont);
    dc->SetTextColor(m_penColor);
    dc->SetBkColor(m_fillColor);
    dc->TextOut(centre.x, centre.y, label);
}

void CGraphicsEngine::CClosedOutlineDrawItem::DrawBorder(CDC* dc, const std::vector<CPoint>& points) const
{
    CSavedDC saved(dc);
    dc->SelectObject(OutlinePen());
    // Polygon fills as well as outlines; the null brush keeps it from painting over the fill and
    // the label.
    dc->SelectStockObject(NULL_BRUSH);
    dc->SetBkMode(TRANSPARENT);
    dc->Polygon(points.data(), static_cast<int>(points.size()));
}

// A null pen draws nothing, so DrawBorder and DrawCross need no case of their own for kNoOutline.
CPen CGraphicsEngine::CClosedOutlineDrawItem::OutlinePen() const
{
    if (m_penColor == kNoOutline)
        return CPen(PS_NULL, 1, RGB(0, 0, 0));
    return CPen(m_penStyle, m_penWidth, m_penColor);
}
