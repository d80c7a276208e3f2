/*
 * Area and centroid of a triangle, straight from its corners.
 */
#include "framework/geometry/Triangle2D.h"

#include <cmath>

double CTriangle2D::GetArea() const
{
    // Half the cross product of two edges; corners on one line give 0.
    return 0.5 * std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

CPoint2D CTriangle2D::GetCentroid() const
{
    return CPoint2D((a.x + b.x + c.x) / 3.0, (a.y + b.y + c.y) / 3.0);
}
