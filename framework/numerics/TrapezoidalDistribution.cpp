/*
 * Finds the linear pressure whose total and centroid match a given force, shortening the loaded
 * length when the force lies in an outer third.
 */
#include "framework/numerics/TrapezoidalDistribution.h"

#include "framework/geometry/Range1D.h"

#include <cmath>

namespace {

double ZeroIfTiny(double value)
{
    return std::fabs(value) < 1e-9 ? 0.0 : value;
}

} // namespace

BOOL TTrapezoidalDistribution::SetFromResultant(double resultant, double x, double x1, double x2)
{
    start = x1;
    end = x2;
    startIntensity = 0.0;
    endIntensity = 0.0;
    if (x1 == x2)
        return x == x1;
    const double length = std::fabs(x2 - x1);
    const double fromStart = std::fabs(x - x1);
    // Leaving out the ends keeps the distances that the triangle cases divide by above zero.
    if (!CRange1D(x1, x2).Contains(x, FALSE))
        return FALSE;

    const double direction = x2 > x1 ? 1.0 : -1.0;
    // Base 0..6, force 12 at 2.5: shift is 0.5, so the pressures are 3 and 1, with mean 2 over 6.
    if (fromStart > length / 3.0 && fromStart < 2.0 * length / 3.0) {
        // 6e/L with e = L/2 - e'.
        const double shift = 3.0 * (1.0 - 2.0 * fromStart / length);
        startIntensity = (1.0 + shift) * resultant / length;
        endIntensity = (1.0 - shift) * resultant / length;
    } else if (fromStart <= length / 3.0) {
        // With the force at 1 instead, the peak is 8 and the triangle ends at 3; direction handles
        // a base running downwards.
        startIntensity = 2.0 * resultant / (3.0 * fromStart);
        end = x1 + direction * 3.0 * fromStart;
    } else {
        const double fromEnd = length - fromStart;
        endIntensity = 2.0 * resultant / (3.0 * fromEnd);
        start = x2 - direction * 3.0 * fromEnd;
    }
    startIntensity = ZeroIfTiny(startIntensity);
    endIntensity = ZeroIfTiny(endIntensity);
    return TRUE;
}
