#pragma once
// Where bars laid at a spacing stand along a run: the elevation strips of the wall and its
// sections, and the bars seen end-on. A spacing that is not positive (possible only from a
// file), or so small that the bars could not be told apart on any drawing, shows no bars.

#include <vector>

// A positive spacing that puts at most 1000 bars on the run.
bool IsDrawableBarSpacing(double run, double spacing);
// The distances 0, s, 2s, ... that stay short of the run; none for a spacing not drawable.
std::vector<double> GetBarPositions(double run, double spacing);
