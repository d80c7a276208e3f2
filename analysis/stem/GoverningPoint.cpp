#include "analysis/stem/GoverningPoint.h"

#include <cmath>
#include <limits>

namespace {

// Demands are magnitudes here.
double RatioOf(const TDemandCapacity& point)
{
    if (point.capacity == 0.0)
        return std::numeric_limits<double>::infinity();
    return std::fabs(point.demand) / std::fabs(point.capacity);
}

bool Governs(const TDemandCapacity& candidate, const TDemandCapacity& governing)
{
    const double ratio = RatioOf(candidate);
    const double governingRatio = RatioOf(governing);
    if (std::isinf(ratio) && std::isinf(governingRatio))
        return std::fabs(candidate.demand) > std::fabs(governing.demand);
    return ratio > governingRatio;
}

} // namespace

std::optional<std::size_t> FindGoverningPoint(const std::vector<TDemandCapacity>& points)
{
    std::optional<std::size_t> governing;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TDemandCapacity& point = points[i];
        if (point.demand == 0.0 && point.capacity == 0.0)
            continue;
        if (!governing || Governs(point, points[*governing]))
            governing = i;
    }
    return governing;
}

TDemandCapacity GetGoverningPoint(const std::vector<TDemandCapacity>& points)
{
    const std::optional<std::size_t> governing = FindGoverningPoint(points);
    return governing ? points[*governing] : TDemandCapacity{};
}
