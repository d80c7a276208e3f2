#include "framework/numerics/TrapezoidalDistribution.h"

#include <gtest/gtest.h>

namespace {

struct BearingCase {
    const char* name;
    double resultant;
    double x;
    double x1;
    double x2;
    BOOL result;
    TTrapezoidalDistribution expected;
};

// q = P/B (1 +- 6e/B) inside the middle third; outside it a triangle of length 3a from the nearer
// edge (a = distance of the resultant from it) with peak 2P / (3a).
const BearingCase kCases[] = {
    // B = 12, P/B = 100, e = 0.
    {"centred", 1200, 6, 0, 12, TRUE, {0, 12, 100, 100}},
    // e = 1: 100 (1 +- 6/12).
    {"middle third", 1200, 5, 0, 12, TRUE, {0, 12, 150, 50}},
    // B = 120, P/B = 50, e = 10: 50 (1 +- 60/120).
    {"wide footing", 6000, 50, 0, 120, TRUE, {0, 120, 75, 25}},
    // a = 3: length 9, peak 2400 / 9.
    {"toe triangle", 1200, 3, 0, 12, TRUE, {0, 9, 2400.0 / 9.0, 0}},
    // a = B/3 = 4: the triangle just covers the base, peak 2P/B = 200.
    {"edge of middle third", 1200, 4, 0, 12, TRUE, {0, 12, 200, 0}},
    // a = 30 from the toe of a 120 in base: length 90, peak 12000 / 90.
    {"wide toe triangle", 6000, 30, 0, 120, TRUE, {0, 90, 12000.0 / 90.0, 0}},
    // a = 2 from the heel: length 6, peak 2400 / 6 = 400 at x2.
    {"heel triangle", 1200, 10, 0, 12, TRUE, {6, 12, 0, 400}},
    // A base given heel first: a = 2 from its start at 12, so the triangle runs from 12 to 6.
    {"descending base", 1200, 10, 12, 0, TRUE, {12, 6, 400, 0}},
    {"outside", 1200, 13, 0, 12, FALSE, {0, 12, 0, 0}},
    // At the very edge the peak has no finite value.
    {"on the toe", 1200, 0, 0, 12, FALSE, {0, 12, 0, 0}},
    {"point base at the resultant", 1200, 5, 5, 5, TRUE, {5, 5, 0, 0}},
    {"point base elsewhere", 1200, 4, 5, 5, FALSE, {5, 5, 0, 0}},
    // 1e-12 psi of a trapezoid end is held as exactly 0.
    {"tiny", 1e-12, 6, 0, 12, TRUE, {0, 12, 0, 0}},
};

} // namespace

TEST(TrapezoidalDistribution, BearingPressureUnderAnEccentricResultant)
{
    for (const BearingCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TTrapezoidalDistribution pressure(-1, -1, -1, -1);
        EXPECT_EQ(pressure.SetFromResultant(c.resultant, c.x, c.x1, c.x2), c.result);
        EXPECT_NEAR(pressure.start, c.expected.start, 1e-12);
        EXPECT_NEAR(pressure.end, c.expected.end, 1e-12);
        EXPECT_NEAR(pressure.startIntensity, c.expected.startIntensity, 1e-9);
        EXPECT_NEAR(pressure.endIntensity, c.expected.endIntensity, 1e-9);
    }
}

TEST(TrapezoidalDistribution, PressureBalancesTheResultant)
{
    // Whatever the shape, the area is P and its centroid lies at x.
    for (double x : {1.0, 3.5, 4.5, 6.0, 7.9, 8.5, 11.0}) {
        SCOPED_TRACE(x);
        TTrapezoidalDistribution pressure;
        ASSERT_TRUE(pressure.SetFromResultant(900.0, x, 0.0, 12.0));
        const double length = pressure.end - pressure.start;
        const double q1 = pressure.startIntensity;
        const double q2 = pressure.endIntensity;
        const double area = (q1 + q2) / 2.0 * length;
        const double centroid = pressure.start + length * (q1 + 2.0 * q2) / (3.0 * (q1 + q2));
        EXPECT_NEAR(area, 900.0, 1e-9);
        EXPECT_NEAR(centroid, x, 1e-12);
    }
}
