/*
 * Evaluates a function at evenly spaced positions, each computed from its index instead of by
 * repeated addition, so rounding errors do not build up along the line.
 */
#include "framework/numerics/FunctionSampling.h"

#include <algorithm>

double FindFunctionMaximum(const IntensityFunction& function, double from, double to, double* position,
                           double stepCount)
{
    if (!function)
        return 0.0;
    double best = function(from);
    double bestPosition = from;
    // The count is tested before the division, so zero never divides. Four steps over 0..8 sample
    // 0, 2, 4, 6 and 8.
    for (int i = 0; stepCount > 0.0 && i <= stepCount; ++i) {
        const double x = from + (i / stepCount) * (to - from);
        const double value = function(x);
        if (value > best) {
            best = value;
            bestPosition = x;
        }
    }
    if (position != nullptr)
        *position = bestPosition;
    return best;
}

double IntegrateFunction(const IntensityFunction& function, double from, double to, double* centroid,
                         double stepCount)
{
    if (!function)
        return 0.0;
    const double low = std::min(from, to);
    const double length = std::max(from, to) - low;
    double sum = 0.0;
    double firstMoment = 0.0;
    // For f(x) = x over 0..4 in two slices, the middles 1 and 3 give areas 2 and 6: the sum is 8,
    // the moment 20 and the centroid 2.5.
    for (int i = 0; i < stepCount; ++i) {
        const double x0 = low + (i / stepCount) * length;
        const double x1 = low + ((i + 1) / stepCount) * length;
        const double width = x1 - x0;
        const double middle = x0 + width / 2.0;
        const double area = function(middle) * width;
        sum += area;
        firstMoment += area * middle;
    }
    if (centroid != nullptr)
        *centroid = sum == 0.0 ? 0.0 : firstMoment / sum;
    return sum;
}
