/*
 * Copies one coordinate of each point into a list of numbers, in point order.
 */
#include "framework/geometry/Point2DArray.h"

void TPoint2DArray::GetXValues(CDoubleArray& values) const
{
    for (const CPoint2D& point : *this)
        values.Add(point.x);
}

void TPoint2DArray::GetYValues(CDoubleArray& values) const
{
    for (const CPoint2D& point : *this)
        values.Add(point.y);
}
