#pragma once
// The first stem check point within some distance of a height, or null.

#include "analysis/stem/StemCheckPointMgr.h"

#include <cmath>

inline const CStemCheckPoint* PointNear(const TStemCheckPoints& points, double height, double within)
{
    for (const auto& point : points) {
        if (std::fabs(point->height - height) <= within)
            return point.get();
    }
    return nullptr;
}
