#include "framework/geometry/RealPoint.h"

void AppendPointTwice(TArrayRealPoints& points, const CRealPoint& point)
{
    points.Add(point);
    points.Add(point);
}
