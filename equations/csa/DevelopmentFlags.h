#pragma once
// The values a yes-or-no flag of the development classes may take (epoxy coating, hooked,
// horizontal bars, the excess-reinforcement reduction, cut-off bars not needed).

inline constexpr double kNoOrYes[] = {0.0, 1.0};
