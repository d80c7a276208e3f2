#pragma once
// TNamedPolygon: one piece of a cross-section with the unit weight of its material; its weight
// is its area times that unit weight, applied at its centroid.

#include "framework/geometry/Polygon2D.h"
#include "platform/mfc/String.h"

struct TNamedPolygon {
    CString name;
    // Pounds per cubic inch.
    double unitWeight = 0.0;
    CPolygon2D polygon;
};

using TNamedPolygonArray = CArray<TNamedPolygon, const TNamedPolygon&>;
