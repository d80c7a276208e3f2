/*
 * Represents a region as a list of shapes, and a point belongs to it when at least one shape
 * contains it. The Create methods replace the list, CombineRgn joins two lists and OffsetRgn moves
 * the shapes in place. Overlapping shapes are never merged, so the reported kind and equality
 * depend on how a region was built: the same shapes joined in another order compare unequal.
 */
#include "platform/gdi/Rgn.h"

#include <cstdlib>

namespace {

// Moves the pixel's centre to the nearest point of the rectangle inset by the corner radii, then
// tests the distance against the corner ellipse. With a 20 by 20 rectangle at 0 and corners 10 by
// 10, pixel (0,0) gives 0.81 + 0.81 and is outside; pixel (0,10) gives 0.81 + 0 and is inside.
bool InRoundRect(const CRgn::TPart& part, double x, double y)
{
    const CRect& rect = part.rect;
    if (!rect.PtInRect(POINT{static_cast<LONG>(x), static_cast<LONG>(y)}))
        return false;
    const double rx = part.corner.cx / 2.0;
    const double ry = part.corner.cy / 2.0;
    // Without a radius the corners are square, and the divisions below would be by zero.
    if (rx <= 0 || ry <= 0)
        return true;
    const double cx = x + 0.5 < rect.left + rx ? rect.left + rx : (x + 0.5 > rect.right - rx ? rect.right - rx : x + 0.5);
    const double cy = y + 0.5 < rect.top + ry ? rect.top + ry : (y + 0.5 > rect.bottom - ry ? rect.bottom - ry : y + 0.5);
    const double dx = (x + 0.5 - cx) / rx;
    const double dy = (y + 0.5 - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

// Crossings of a ray to the right of the pixel's centre, counted by direction.
bool InPolygon(const CRgn::TPart& part, double x, double y)
{
    const double px = x + 0.5;
    const double py = y + 0.5;
    int winding = 0;
    int crossings = 0;
    const std::vector<CPoint>& points = part.points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CPoint& a = points[i];
        const CPoint& b = points[(i + 1) % points.size()];
        // An edge counts only when its ends lie on different sides of the ray. This also skips
        // horizontal edges, whose b.y - a.y would be a zero divisor below.
        if ((a.y <= py) == (b.y <= py))
            continue;
        // The edge from (0,0) to (10,10) meets the ray of pixel (2,4) at x 4.5, right of its
        // centre 2.5, so it counts.
        const double crossX = a.x + (py - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y);
        if (crossX > px) {
            ++crossings;
            winding += b.y > a.y ? 1 : -1;
        }
    }
    // The modes differ where outlines overlap: inside a square traced twice in the same direction
    // the winding is 2 or -2, so it is inside, while 2 crossings are even and mean outside.
    return part.fillMode == WINDING ? winding != 0 : (crossings % 2) != 0;
}

} // namespace

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    CRect rect(left, top, right, bottom);
    rect.NormalizeRect();
    m_parts.clear();
    // An empty rectangle adds no part but still succeeds, so IsEmpty is then true.
    if (!rect.IsRectEmpty())
        m_parts.push_back(TPart{EShape::Rectangle, rect, CSize(), {}, ALTERNATE});
    return TRUE;
}

BOOL CRgn::CreateRectRgnIndirect(const RECT* rect)
{
    return rect != nullptr ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

BOOL CRgn::CreateRoundRectRgn(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    CRect rect(left, top, right, bottom);
    rect.NormalizeRect();
    m_parts.clear();
    if (!rect.IsRectEmpty())
        m_parts.push_back(TPart{EShape::RoundRect, rect, CSize(std::abs(cornerWidth), std::abs(cornerHeight)), {}, ALTERNATE});
    return TRUE;
}

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    // The old shapes go before the arguments are checked, so a failed call leaves the region
    // empty.
    m_parts.clear();
    if (points == nullptr || count < 3)
        return FALSE;
    TPart part{EShape::Polygon, CRect(), CSize(), {}, fillMode == WINDING ? WINDING : ALTERNATE};
    for (int i = 0; i < count; ++i)
        part.points.emplace_back(points[i].x, points[i].y);
    m_parts.push_back(std::move(part));
    return TRUE;
}

int CRgn::CombineRgn(const CRgn* first, const CRgn* second, int mode)
{
    if (first == nullptr || second == nullptr || mode != RGN_OR)
        return RGN_ERROR;
    // The union is built apart from m_parts because first or second may be this very region.
    std::vector<TPart> parts = first->m_parts;
    parts.insert(parts.end(), second->m_parts.begin(), second->m_parts.end());
    m_parts = std::move(parts);
    // The kind reflects the number of parts, not the geometry: a lone polygon is SIMPLEREGION, two
    // identical rectangles are COMPLEXREGION.
    return m_parts.empty() ? NULLREGION : (m_parts.size() == 1 ? SIMPLEREGION : COMPLEXREGION);
}

int CRgn::OffsetRgn(int dx, int dy)
{
    for (TPart& part : m_parts) {
        part.rect.OffsetRect(dx, dy);
        for (CPoint& point : part.points)
            point.Offset(dx, dy);
    }
    return m_parts.empty() ? NULLREGION : (m_parts.size() == 1 ? SIMPLEREGION : COMPLEXREGION);
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    for (const TPart& part : m_parts) {
        const bool inside = part.shape == EShape::Rectangle ? part.rect.PtInRect(POINT{x, y})
                            : part.shape == EShape::RoundRect ? InRoundRect(part, x, y)
                                                              : InPolygon(part, x, y);
        if (inside)
            return TRUE;
    }
    return FALSE;
}

bool CRgn::operator==(const CRgn& other) const
{
    if (m_parts.size() != other.m_parts.size())
        return false;
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        const TPart& a = m_parts[i];
        const TPart& b = other.m_parts[i];
        if (a.shape != b.shape || !(a.rect == b.rect) || !(a.corner == b.corner) || a.points != b.points || a.fillMode != b.fillMode)
            return false;
    }
    return true;
}
