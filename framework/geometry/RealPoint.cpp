/*
 * Collects points for line sets and measures the extents of a point list in x and y, leaving z
 * out.
 */
#include "framework/geometry/RealPoint.h"

#include <algorithm>
#include <cfloat>

void AppendPointTwice(TArrayRealPoints& points, const CRealPoint& point)
{
    // A path A, B, C drawn as segments needs A, B, B, C, so the inner point goes in twice.
    points.Add(point);
    points.Add(point);
}

void TArrayRealPoints::GetExtents(double& minX, double& maxX, double& minY, double& maxY) const
{
    minX = minY = DBL_MAX;
    maxX = maxY = -DBL_MAX;
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        const CRealPoint& point = GetAt(i);
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
    }
}
