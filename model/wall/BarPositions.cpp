/*
 * Lists bar offsets along a run after a check that bounds the loop.
 */
#include "model/wall/BarPositions.h"

namespace {

constexpr double kMostBarsPerRun = 1000.0;

} // namespace

bool IsDrawableBarSpacing(double run, double spacing)
{
    return spacing > 0.0 && run / spacing <= kMostBarsPerRun;
}

std::vector<double> GetBarPositions(double run, double spacing)
{
    std::vector<double> positions;
    if (!IsDrawableBarSpacing(run, spacing))
        return positions;
    // A run of 24 at 12 gives 0 and 12; 24 is excluded.
    for (int j = 0; j * spacing < run; ++j)
        positions.push_back(j * spacing);
    return positions;
}
