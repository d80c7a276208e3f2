#pragma once
// Expectations on loads: every number within a millionth of its size (at least 1e-6), or a
// figure as printed.

#include "framework/forces/LineForce2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

inline ::testing::AssertionResult Near(double actual, double expected)
{
    const double tolerance = 1e-6 * std::max(1.0, std::fabs(expected));
    if (std::fabs(actual - expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

// A figure as printed with six significant digits.
inline ::testing::AssertionResult NearFigure(double actual, double printed)
{
    if (std::fabs(actual - printed) <= 1e-5 * std::fabs(printed))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " does not print as " << printed;
}

inline void ExpectForce(const CPointForce2D& force, double fx, double fy, double x, double y)
{
    EXPECT_TRUE(Near(force.forceX, fx)) << "Fx";
    EXPECT_TRUE(Near(force.forceY, fy)) << "Fy";
    EXPECT_TRUE(Near(force.location.x, x)) << "x";
    EXPECT_TRUE(Near(force.location.y, y)) << "y";
}

// From start to end.
inline void ExpectLine(const CLineForce2D& line, double startIntensity, double endIntensity, const CPoint2D& start,
                       const CPoint2D& end)
{
    EXPECT_TRUE(Near(line.startIntensity, startIntensity)) << "start intensity";
    EXPECT_TRUE(Near(line.endIntensity, endIntensity)) << "end intensity";
    EXPECT_TRUE(Near(line.start.x, start.x)) << "start x";
    EXPECT_TRUE(Near(line.start.y, start.y)) << "start y";
    EXPECT_TRUE(Near(line.end.x, end.x)) << "end x";
    EXPECT_TRUE(Near(line.end.y, end.y)) << "end y";
}
