#pragma once
// Lengths in device units come from real numbers by truncation toward zero. A value beyond
// what an int holds stops at the int's limit instead of wrapping, and NaN gives 0, so that no
// input size or angle makes a coordinate that the conversion cannot represent.

#include <cmath>
#include <limits>

inline int TruncToDeviceUnits(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
