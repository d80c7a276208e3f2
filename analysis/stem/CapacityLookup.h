#pragma once
// A capacity along the stem from its capacity points, by linear interpolation in height.

#include <vector>

struct TCapacityAt {
    double height = 0.0;
    double capacity = 0.0;
};

// The points ascend in height; two at one height are the two sides of a section change, the
// lower side first. Above such a height the upper side's point counts, below it the lower
// side's, and at the height the smaller of the two, so that no capacity is taken from across
// a section change. 0 outside the points' range.
double LookUpCapacity(const std::vector<TCapacityAt>& points, double height);
