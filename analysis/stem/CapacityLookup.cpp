#include "analysis/stem/CapacityLookup.h"

#include <algorithm>

double LookUpCapacity(const std::vector<TCapacityAt>& points, double height)
{
    if (points.empty() || height < points.front().height || height > points.back().height)
        return 0.0;
    // The last point at or below the height and the first at or above it.
    const auto above = std::lower_bound(points.begin(), points.end(), height,
                                        [](const TCapacityAt& point, double h) { return point.height < h; });
    const auto below = std::prev(std::upper_bound(points.begin(), points.end(), height,
                                                  [](double h, const TCapacityAt& point) { return h < point.height; }));
    if (below->height == above->height)
        return std::min(below->capacity, above->capacity);
    return below->capacity +
           (above->capacity - below->capacity) * (height - below->height) / (above->height - below->height);
}
