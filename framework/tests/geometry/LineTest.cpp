/*
 * Checks segments, points and one-dimensional ranges, with most weight on clipping a segment to a
 * band and on the fraction cut from each end. Many cases are degenerate: an inverted band, a
 * segment of no length, a range of no width, or ranges that do not meet. For these the code either
 * leaves its arguments as they were or returns zeros, and the tests fix which of the two happens.
 */
#include "framework/geometry/Line2D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The fractions are shares of the original length, cut from the start and from the end. The
// diagonal cut by 0.2 and 0.5 keeps 0.3 of itself. A segment with nothing left in the band
// collapses to the origin and reports 1 at both ends.
struct ClipCase {
    const char* name;
    BOOL byX;
    CLine2D line;
    double from;
    double to;
    CLine2D clipped;
    double fracStart;
    double fracEnd;
};

void ExpectPoint(const CPoint2D& actual, const CPoint2D& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
}

} // namespace

TEST(Line2D, ClipsToABandAndReportsTheFractionCutAtEachEnd)
{
    const ClipCase cases[] = {
        // Half of the 10 in segment lies left of x = 0.
        {"half outside", TRUE, {{-5, 0}, {5, 0}}, 0, 10, {{0, 0}, {5, 0}}, 0.5, 0.0},
        {"wholly outside", TRUE, {{20, 0}, {30, 0}}, 0, 10, {{0, 0}, {0, 0}}, 1.0, 1.0},
        {"touches the band", TRUE, {{-5, 0}, {0, 0}}, 0, 10, {{0, 0}, {0, 0}}, 1.0, 1.0},
        // Diagonal of length 10 sqrt 2 cut at x = 2 and x = 5: 2/10 and 5/10 of it go.
        {"diagonal", TRUE, {{0, 0}, {10, 10}}, 2, 5, {{2, 2}, {5, 5}}, 0.2, 0.5},
        {"diagonal reversed", TRUE, {{10, 10}, {0, 0}}, 2, 5, {{5, 5}, {2, 2}}, 0.5, 0.2},
        // Stem face 0..12 high cut to the band y 0..6: the top half goes.
        {"by y", FALSE, {{3, 0}, {3, 12}}, 0, 6, {{3, 0}, {3, 6}}, 0.0, 0.5},
        {"inside", FALSE, {{3, 1}, {3, 2}}, 0, 6, {{3, 1}, {3, 2}}, 0.0, 0.0},
        // No extent in x: inside the band it stays whole, outside it collapses.
        {"vertical inside", TRUE, {{4, 0}, {4, 12}}, 0, 10, {{4, 0}, {4, 12}}, 0.0, 0.0},
        {"vertical outside", TRUE, {{14, 0}, {14, 12}}, 0, 10, {{0, 0}, {0, 0}}, 1.0, 1.0},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clipping changes the line in place, so each case works on a copy.
        CLine2D line = c.line;
        // No cut can give -1, so a fraction that was never written shows up.
        double fracStart = -1.0;
        double fracEnd = -1.0;
        if (c.byX)
            line.ClipToXRange(c.from, c.to, &fracStart, &fracEnd);
        else
            line.ClipToYRange(c.from, c.to, &fracStart, &fracEnd);
        ExpectPoint(line.start, c.clipped.start);
        ExpectPoint(line.end, c.clipped.end);
        EXPECT_NEAR(fracStart, c.fracStart, 1e-12);
        EXPECT_NEAR(fracEnd, c.fracEnd, 1e-12);
    }
}

TEST(Line2D, ClipDoesNothingForAnInvertedBandOrAPointSegment)
{
    CLine2D line({-5, 0}, {5, 0});
    double fraction = -1.0;
    // The band runs from 10 down to 0, so neither the line nor the fraction is written. Either
    // fraction pointer may be null when the caller has no use for it.
    line.ClipToXRange(10, 0, &fraction, nullptr);
    EXPECT_EQ(line.start, CPoint2D(-5, 0));
    EXPECT_EQ(fraction, -1.0);

    CLine2D point({1, 1}, {1, 1});
    // The point lies outside 5..10, yet it is not moved to the origin as a longer segment outside
    // the band would be.
    point.ClipToXRange(5, 10, nullptr, &fraction);
    EXPECT_EQ(point.start, CPoint2D(1, 1));
    EXPECT_EQ(fraction, -1.0);
}

TEST(Line2D, PointsAtACoordinate)
{
    const CLine2D sloped({0, 0}, {4, 2});
    EXPECT_EQ(sloped.GetPointAtX(6), CPoint2D(6, 3)); // on the infinite line beyond the end
    EXPECT_EQ(sloped.GetPointAtY(1), CPoint2D(2, 1));

    const CLine2D horizontal({0, 3}, {4, 3});
    // All points of a horizontal line have y = 3, so the middle one is returned, x = (0 + 4) / 2 =
    // 2.
    EXPECT_EQ(horizontal.GetPointAtY(3), CPoint2D(2, 3));
    // No point has y = 2, and the answer is the origin. A caller cannot tell this from a real hit
    // at (0, 0).
    EXPECT_EQ(horizontal.GetPointAtY(2), CPoint2D(0, 0));
    const CLine2D vertical({1, 0}, {1, 8});
    EXPECT_EQ(vertical.GetPointAtX(1), CPoint2D(1, 4));
    EXPECT_EQ(vertical.GetPointAtX(2), CPoint2D(0, 0));
}

TEST(Line2D, LengthAngleRangesAndSides)
{
    const CLine2D line({4, 5}, {1, 1}); // 3-4-5 triangle, pointing down-left
    EXPECT_DOUBLE_EQ(line.GetLength(), 5.0);
    // The direction is (1 - 4, 1 - 5) = (-3, -4), about -2.21 rad. The quotient 4/3 alone would
    // lose the quadrant and point up-right.
    EXPECT_DOUBLE_EQ(line.GetAngle(), std::atan2(-4.0, -3.0));
    // The range is ascending although the line runs from x = 4 to x = 1.
    EXPECT_EQ(line.GetXRange().first, 1.0);
    EXPECT_EQ(line.GetXRange().second, 4.0);
    EXPECT_EQ(line.GetYRange().first, 1.0);

    const CLine2D up({0, 0}, {0, 10});
    EXPECT_TRUE(up.IsPointOnRightSide({1, 5}));
    EXPECT_FALSE(up.IsPointOnRightSide({-1, 5}));
    // A point on the line itself counts as being on the right side.
    EXPECT_TRUE(up.IsPointOnRightSide({0, 5}));
    EXPECT_EQ(CLine2D({2, 2}, {2, 2}).GetLength(), 0.0);
}

TEST(Point2D, DistancesAndDirections)
{
    EXPECT_DOUBLE_EQ(CPoint2D(1, 1).GetDistance({4, 5}), 5.0);
    EXPECT_EQ(CPoint2D(2, 2).GetDistance({2, 2}), 0.0);
    // Squares of these would overflow; 3-4-5 scaled by 1e200 either way.
    EXPECT_DOUBLE_EQ(CPoint2D(0, 0).GetDistance({3e200, 4e200}), 5e200);
    EXPECT_DOUBLE_EQ(CPoint2D(0, 0).GetDistance({-3e200, -4e200}), 5e200);

    const CPoint2D origin;
    // The distance is not limited by the target: 10 along (0.6, 0.8) gives (6, 8), past (3, 4),
    // which is only 5 away.
    const CPoint2D towards = origin.GetPointTowards({3, 4}, 10);
    EXPECT_NEAR(towards.x, 6.0, 1e-12);
    EXPECT_NEAR(towards.y, 8.0, 1e-12);
    // Here the distance counts from the target, not from the origin: (3, 4) + (6, 8) = (9, 12).
    const CPoint2D beyond = origin.GetPointBeyond({3, 4}, 10);
    EXPECT_NEAR(beyond.x, 9.0, 1e-12);
    EXPECT_NEAR(beyond.y, 12.0, 1e-12);
}

TEST(Point2D, WeightedMeanMidpointAndSwap)
{
    CPoint2D point(0, 0);
    point.CombineWeighted(1.0, {4, 8}, 3.0); // (1 * 0 + 3 * 4) / 4, (1 * 0 + 3 * 8) / 4
    EXPECT_EQ(point, CPoint2D(3, 6));
    // The weights add up to zero, so there is no mean to take and the point stays where it was.
    point.CombineWeighted(0.0, {100, 100}, 0.0);
    EXPECT_EQ(point, CPoint2D(3, 6));

    point.SetToMidpoint({-2, 4}, {6, 0});
    EXPECT_EQ(point, CPoint2D(2, 2));

    CPoint2D other(7, 9);
    point.Swap(other);
    EXPECT_EQ(point, CPoint2D(7, 9));
    EXPECT_EQ(other, CPoint2D(2, 2));
}

TEST(Range1D, ContainsOverlapsAndIntersects)
{
    // The ends may come in descending order. The flag decides whether the ends themselves belong
    // to the range.
    const CRange1D down(5, 1);
    EXPECT_TRUE(down.Contains(1, TRUE));
    EXPECT_FALSE(down.Contains(1, FALSE));
    EXPECT_TRUE(down.Contains(3, FALSE));
    EXPECT_FALSE(down.IsAscending());

    const CRange1D point(1, 1);
    // A range of no width has no interior, so without its ends it contains nothing, not even its
    // own value.
    EXPECT_FALSE(point.Contains(1, FALSE));
    EXPECT_TRUE(point.Overlaps(CRange1D(1, 1), FALSE)); // equal ends
    EXPECT_TRUE(CRange1D(0, 2).Overlaps(CRange1D(2, 4), TRUE));
    EXPECT_FALSE(CRange1D(0, 2).Overlaps(CRange1D(2, 4), FALSE));
    EXPECT_TRUE(CRange1D(0, 10).Overlaps(CRange1D(3, 4), FALSE)); // the other lies within

    // Ranges that do not meet give 0..0, which looks the same as a real intersection at zero.
    const CRange1D none = CRange1D(0, 2).GetIntersection(CRange1D(3, 4));
    EXPECT_EQ(none.first, 0.0);
    EXPECT_EQ(none.second, 0.0);
    // The result is ascending, 1..5, although the first range runs from 5 down to 0.
    const CRange1D both = CRange1D(5, 0).GetIntersection(CRange1D(1, 7));
    EXPECT_EQ(both.first, 1.0);
    EXPECT_EQ(both.second, 5.0);
}

TEST(Range1D, RelativePositionAndReversal)
{
    double t1 = -1.0;
    double t2 = -1.0;
    // Positions are shares of the outer range: (12.5 - 10) / 10 = 0.25 and (20 - 10) / 10 = 1.
    CRange1D(10, 20).GetRelativePosition(CRange1D(12.5, 20), t1, t2);
    EXPECT_DOUBLE_EQ(t1, 0.25);
    EXPECT_DOUBLE_EQ(t2, 1.0);
    // A range of no width cannot be divided by, so t1 still holds the 0.25 from the call before.
    CRange1D(3, 3).GetRelativePosition(CRange1D(0, 1), t1, t2);
    EXPECT_DOUBLE_EQ(t1, 0.25);

    CRange1D range(4, 2);
    range.Normalize();
    EXPECT_EQ(range.first, 2.0);
    range.Normalize();
    EXPECT_EQ(range.first, 2.0);
    // Normalize swaps only a descending range, so calling it twice is harmless. Reverse swaps an
    // ascending one too, turning 2..4 into 4..2.
    range.Reverse();
    EXPECT_EQ(range.first, 4.0);
}
