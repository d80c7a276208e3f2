/*
 * Collects the vertices of a polygon and works out its signed area, centroid, extents and a
 * division into triangles. The vertices are taken as a closed ring: the edge from the last back to
 * the first is implied. Triangulate uses the sign of GetArea to walk the ring counter-clockwise,
 * which its corner and inside tests rely on. GetCentroid falls back on the mean of the vertices
 * when they enclose no area.
 */
#include "framework/geometry/Polygon2D.h"

#include <algorithm>
#include <cfloat>
#include <vector>

namespace {

// A corner whose cross product falls below this (reflex or nearly straight) is no ear.
constexpr double kConvexTolerance = 0.001;

// Positive when q points counter-clockwise from p.
double Cross(const CPoint2D& p, const CPoint2D& q)
{
    return p.x * q.y - p.y * q.x;
}

CPoint2D Minus(const CPoint2D& p, const CPoint2D& q)
{
    return CPoint2D(p.x - q.x, p.y - q.y);
}

// On an edge counts as inside.
bool IsInside(const CPoint2D& a, const CPoint2D& b, const CPoint2D& c, const CPoint2D& p)
{
    // Holds only for a, b, c in counter-clockwise order, where an inside point is left of each
    // edge.
    return Cross(Minus(c, b), Minus(p, b)) >= 0.0 && Cross(Minus(a, c), Minus(p, c)) >= 0.0 &&
           Cross(Minus(b, a), Minus(p, a)) >= 0.0;
}

} // namespace

void CPolygon2D::AddVertex(const CPoint2D& point, BOOL skipDuplicate)
{
    // Compares exactly with all the vertices so far, not just the last one.
    if (skipDuplicate && std::find(vertices.begin(), vertices.end(), point) != vertices.end())
        return;
    vertices.Add(point);
}

CPoint2D CPolygon2D::GetVertex(int index) const
{
    if (index < 0 || index >= GetVertexCount())
        return CPoint2D();
    return vertices[index];
}

double CPolygon2D::GetArea() const
{
    const int count = GetVertexCount();
    double sum = 0.0;
    // i trails j by one and starts at the last vertex, which brings in the closing edge. The sum
    // is positive for a counter-clockwise ring and negative for a clockwise one.
    for (int j = 0, i = count - 1; j < count; i = j++)
        sum += vertices[i].x * vertices[j].y - vertices[j].x * vertices[i].y;
    return 0.5 * sum;
}

// Cuts off one ear at a time until two vertices remain, so n vertices give n - 2 triangles,
// appended to the array. On FALSE the triangles found so far stay in it.
BOOL CPolygon2D::Triangulate(TTriangle2DArray& triangles) const
{
    const int count = GetVertexCount();
    if (count < 3)
        return FALSE;
    // Walk the vertices counter-clockwise.
    const bool counterClockwise = GetArea() > 0.0;
    // Ears are removed from this list of indices, which leaves the polygon itself unchanged.
    std::vector<int> order(count);
    for (int i = 0; i < count; ++i)
        order[i] = counterClockwise ? i : count - 1 - i;

    auto isEar = [&](int u, int v, int w, int remaining) {
        const CPoint2D& a = vertices[order[u]];
        const CPoint2D& b = vertices[order[v]];
        const CPoint2D& c = vertices[order[w]];
        if (Cross(Minus(b, a), Minus(c, a)) < kConvexTolerance)
            return false;
        // A corner is no ear if another remaining vertex lies in its triangle, as the cut would
        // then cross the outline.
        for (int p = 0; p < remaining; ++p) {
            if (p != u && p != v && p != w && IsInside(a, b, c, vertices[order[p]]))
                return false;
        }
        return true;
    };

    int remaining = count;
    // Bounds the tries since the last ear; running out means that no corner left can be cut.
    int guard = 2 * remaining;
    for (int v = remaining - 1; remaining > 2;) {
        if (guard-- <= 0)
            return FALSE;
        // After an ear is removed v can equal remaining, so each index wraps to 0. With 4 vertices
        // the first corner tried is 3, 0, 1.
        const int u = v < remaining ? v : 0;
        v = u + 1 < remaining ? u + 1 : 0;
        const int w = v + 1 < remaining ? v + 1 : 0;
        if (!isEar(u, v, w, remaining))
            continue;
        triangles.Add(CTriangle2D(vertices[order[u]], vertices[order[v]], vertices[order[w]]));
        order.erase(order.begin() + v);
        --remaining;
        guard = 2 * remaining;
    }
    return TRUE;
}

CPoint2D CPolygon2D::GetCentroid() const
{
    int count = GetVertexCount();
    // A repeated closing vertex adds no edge but would count twice in the mean.
    if (count > 1 && vertices[count - 1] == vertices[0])
        --count;
    if (count == 0)
        return CPoint2D();
    // Shoelace sums over the edges, relative to the first vertex to keep the digits.
    const CPoint2D& origin = vertices[0];
    double twiceArea = 0.0;
    double sumX = 0.0;
    double sumY = 0.0;
    for (int j = 0, i = count - 1; j < count; i = j++) {
        const CPoint2D p = Minus(vertices[i], origin);
        const CPoint2D q = Minus(vertices[j], origin);
        const double cross = Cross(p, q);
        twiceArea += cross;
        sumX += (p.x + q.x) * cross;
        sumY += (p.y + q.y) * cross;
    }
    if (twiceArea == 0.0)
        return GetVertexMean(count);
    // The sign of the area cancels, so either direction works. For (0, 0), (3, 0), (0, 3) only one
    // edge counts, with cross 9: sumX is 27 and x is 27 / 27 = 1.
    return CPoint2D(origin.x + sumX / (3.0 * twiceArea), origin.y + sumY / (3.0 * twiceArea));
}

// The count must be above 0, which GetCentroid has checked.
CPoint2D CPolygon2D::GetVertexMean(int count) const
{
    CPoint2D sum;
    for (int i = 0; i < count; ++i) {
        sum.x += vertices[i].x;
        sum.y += vertices[i].y;
    }
    return CPoint2D(sum.x / count, sum.y / count);
}

void CPolygon2D::GetExtents(double& maxX, double& minX, double& maxY, double& minY) const
{
    // The first vertex replaces all four limits; without vertices each maximum stays below its
    // minimum.
    maxX = maxY = -DBL_MAX;
    minX = minY = DBL_MAX;
    for (const CPoint2D& point : vertices) {
        maxX = std::max(maxX, point.x);
        minX = std::min(minX, point.x);
        maxY = std::max(maxY, point.y);
        minY = std::min(minY, point.y);
    }
}
