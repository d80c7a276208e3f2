#pragma once
// The governing point of a set of checked points: the largest ratio of demand to capacity,
// with its own demand and capacity. A point with a demand and no capacity has an infinite
// ratio (of several such, the largest demand governs); a point with neither takes no part;
// ties keep the earlier point.

#include <optional>
#include <vector>

struct TDemandCapacity {
    double demand = 0.0;
    double capacity = 0.0;
};

// The index of the governing point; none when no point takes part.
std::optional<std::size_t> FindGoverningPoint(const std::vector<TDemandCapacity>& points);
// The governing point's values; zeros when none takes part.
TDemandCapacity GetGoverningPoint(const std::vector<TDemandCapacity>& points);
