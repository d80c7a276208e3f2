#pragma once
// TTrapezoidalDistribution: a pressure varying linearly from start to end, such as the soil
// pressure under a footing.

#include "platform/win32/WinTypes.h"

struct TTrapezoidalDistribution {
    TTrapezoidalDistribution() = default;
    TTrapezoidalDistribution(double startPosition, double endPosition, double startValue, double endValue)
        : start(startPosition), end(endPosition), startIntensity(startValue), endIntensity(endValue)
    {
    }

    // The pressure under the base x1..x2 that carries the resultant P at x without tension: a
    // trapezoid over the whole base while x lies strictly inside the middle third, else a
    // triangle of three times the distance from x to the nearer end. FALSE, with zero
    // pressures, when x lies outside the base or on one of its ends (no finite peak).
    BOOL SetFromResultant(double resultant, double x, double x1, double x2);

    double start = 0.0;
    double end = 0.0;
    double startIntensity = 0.0;
    double endIntensity = 0.0;
};
