#include "framework/drawing/GraphicsEntityProvider.h"

#include <cmath>

double CGraphicsEntityProvider::GetPointDistance(int i, int j) const
{
    const CRealPoint a = GetPoint(i);
    const CRealPoint b = GetPoint(j);
    if (a == b)
        return 0.0;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
