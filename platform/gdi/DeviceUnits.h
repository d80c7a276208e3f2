#pragma once
// Lengths in device units come from real numbers by truncation toward zero. A value beyond
// the device range stops at its limit instead of wrapping, and NaN gives 0, so that no input
// size or angle makes a coordinate that the conversion cannot represent. The range lies far
// beyond any page or zoomed view (2^28 units are miles at printer resolutions) and an eighth of
// an int's, so that the sums and differences of a few coordinates that the drawing code forms
// stay within an int.

#include <cmath>

inline constexpr int kDeviceUnitLimit = 1 << 28;

inline int TruncToDeviceUnits(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= kDeviceUnitLimit)
        return kDeviceUnitLimit;
    if (value <= -kDeviceUnitLimit)
        return -kDeviceUnitLimit;
    return static_cast<int>(value);
}
