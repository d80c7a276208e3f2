/*
 * Takes the root of |D|, so for D < 0 the outputs are written but solve nothing; 1, -5, 6 gives 3
 * and 2.
 */
#include "framework/numerics/Quadratic.h"

#include <cmath>

BOOL SolveQuadratic(double a, double b, double c, double& root1, double& root2)
{
    const double twiceA = 2.0 * a;
    if (twiceA == 0.0)
        return FALSE;
    const double discriminant = b * b - 4.0 * a * c;
    const double root = std::sqrt(std::fabs(discriminant));
    root1 = (root - b) / twiceA;
    root2 = (-b - root) / twiceA;
    return discriminant > 0.0;
}
