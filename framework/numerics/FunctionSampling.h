#pragma once
// Sampling and integrating an intensity along a line (earth pressures and surcharges).

#include <functional>

// Intensity at a position; a load's function may carry the parameters of its own diagram.
using IntensityFunction = std::function<double(double)>;

// The largest of stepCount + 1 equally spaced samples from `from` to `to`, both ends included;
// of equal values the first wins. Only `from` is sampled when stepCount is not positive.
// 0 for no function. position may be NULL.
double FindFunctionMaximum(const IntensityFunction& function, double from, double to, double* position,
                           double stepCount);

// Midpoint rule in stepCount slices over the interval taken ascending. The centroid is the
// position of the area's centroid (0 when the integral is 0) and is not written for no function;
// it may be NULL.
double IntegrateFunction(const IntensityFunction& function, double from, double to, double* centroid,
                         double stepCount);
