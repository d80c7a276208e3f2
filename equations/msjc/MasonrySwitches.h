#pragma once
// The switches of the masonry editions (clay units, exposure, bond, grouting, the user's
// options) travel as 0.0 (off) or 1.0 (on); a value outside is not calculable.

inline constexpr double kSwitchValues[] = {0.0, 1.0};

inline bool IsSwitchOn(double value)
{
    return value != 0.0;
}
