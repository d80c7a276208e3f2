#pragma once
// TNamedPolygon: one piece of a cross-section with the unit weight of its material; its weight
// is its area times that unit weight, applied at its centroid.

#include "framework/geometry/Polygon2D.h"
#include "framework/geometry/RealPoint.h"
#include "platform/mfc/String.h"

#include <initializer_list>

struct TNamedPolygon {
    CString name;
    // Pounds per cubic inch.
    double unitWeight = 0.0;
    CPolygon2D polygon;
};

using TNamedPolygonArray = CArray<TNamedPolygon, const TNamedPolygon&>;

// Appends a polygon of the vertices, in their order.
inline void AppendNamedPolygon(TNamedPolygonArray& polygons, const CString& name, double unitWeight,
                               std::initializer_list<CRealPoint> vertices)
{
    TNamedPolygon polygon;
    polygon.name = name;
    polygon.unitWeight = unitWeight;
    for (const CRealPoint& vertex : vertices)
        polygon.polygon.AddVertex(vertex.ToPoint2D(), FALSE);
    polygons.Add(polygon);
}
