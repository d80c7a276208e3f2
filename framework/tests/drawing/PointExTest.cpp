/*
 * Checks integer point arithmetic and a collection of points, including its stored form. Results
 * are whole pixels, so the cases pin down which way fractions go as well as the geometry. y grows
 * downward, which decides the sense of the angles. The collection is built from raw points and
 * asked for its bounds and centre, then written to bytes and read back.
 */
#include "framework/drawing/PointEx.h"

#include "testsupport/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <numbers>

TEST(PointEx, DistanceTruncates)
{
    EXPECT_EQ(CPointEx(0, 0).DistanceTo(3, 4), 5);
    EXPECT_EQ(CPointEx(0, 0).DistanceTo(1, 1), 1);
    EXPECT_EQ(CPointEx(2, 2).DistanceTo(2, 2), 0);
    // The root is about 3.6, so rounding to the nearest would give 4.
    EXPECT_EQ(CPointEx(0, 0).DistanceTo(2, 3), 3);  // sqrt(13)
}

TEST(PointEx, AlongTheLineBeyondAPoint)
{
    struct TCase {
        CPointEx from;
        CPointEx through;
        int distance;
        CPointEx expected;
    };
    // A positive distance goes on past the second point, a negative one back toward the first. For
    // (3, 4) and 10 the direction is (0.6, 0.8), giving (3 + 6, 4 + 8) = (9, 12).
    const TCase cases[] = {
        {{0, 0}, {10, 0}, -3, {7, 0}},
        {{0, 0}, {10, 0}, 5, {15, 0}},
        {{0, 0}, {0, 10}, 4, {0, 14}},
        {{0, 0}, {3, 4}, 10, {9, 12}},
        {{0, 0}, {3, -4}, -5, {0, 0}},
        {{5, 5}, {5, 5}, 10, {5, 5}},  // no direction: the point itself
    };
    for (const TCase& c : cases) {
        CPointEx point;
        point.SetAlongLine(c.from, c.through.x, c.through.y, c.distance);
        EXPECT_EQ(point, c.expected) << c.through.x << "," << c.through.y << " by " << c.distance;
    }
}

TEST(PointEx, PolarMovesRotationsAndMidpoints)
{
    CPointEx point(10, 10);
    point.OffsetPolar(std::numbers::pi / 2.0, 7);
    EXPECT_EQ(point, CPointEx(10, 17)) << "the device frame: a quarter turn is downward";
    EXPECT_DOUBLE_EQ(CPointEx(0, 0).AngleTo(0, 10), std::numbers::pi / 2.0);

    CPointEx turned(110, 100);
    // The sense is opposite to OffsetPolar: there a quarter turn raised y from 10 to 17, here it
    // lowers y from 100 to 90.
    turned.RotateAbout(100, 100, std::numbers::pi / 2.0);
    EXPECT_EQ(turned, CPointEx(100, 90)) << "counter-clockwise on the screen";

    CPointEx middle;
    // Half the difference is cut toward zero and added to the first point, so swapping the ends
    // can move the result: 0 + trunc(2.5) = 2, but 5 + trunc(-2.5) = 3.
    middle.SetMidpoint(CPointEx(0, 0), 5, -5);
    EXPECT_EQ(middle, CPointEx(2, -2)) << "rounded toward the first point";
    middle.SetMidpoint(CPointEx(5, -5), 0, 0);
    EXPECT_EQ(middle, CPointEx(3, -3));

    CPointEx a(1, 2), b(3, 4);
    a.Swap(b);
    EXPECT_EQ(a, CPointEx(3, 4));
    EXPECT_EQ(b, CPointEx(1, 2));
}

TEST(PointExCollection, BoundsAndCentre)
{
    const POINT points[] = {{5, -3}, {-7, 10}, {2, 2}};
    const CPointExCollection collection(points, 3);
    ASSERT_EQ(collection.GetSize(), 3);
    CRect bounds;
    collection.GetBoundingRect(&bounds);
    // Right and bottom are the largest coordinates themselves, not one past them.
    EXPECT_EQ(bounds, CRect(-7, -3, 5, 10));
    CPointEx centre;
    collection.GetCentre(&centre);
    EXPECT_EQ(centre, CPointEx(-1, 3));  // (-2 / 2, 7 / 2)
}

TEST(PointExCollection, NoPointsGiveTheEmptyRectangle)
{
    const POINT point{4, 4};
    for (const CPointExCollection& empty : {CPointExCollection(nullptr, 5), CPointExCollection(&point, 0), CPointExCollection(&point, -2)}) {
        EXPECT_EQ(empty.GetSize(), 0);
        // Filled beforehand, so the zeros must have been written by the call.
        CRect bounds(1, 2, 3, 4);
        empty.GetBoundingRect(&bounds);
        EXPECT_EQ(bounds, CRect(0, 0, 0, 0));
        CPointEx centre(9, 9);
        empty.GetCentre(&centre);
        EXPECT_EQ(centre, CPointEx(0, 0));
    }
}

TEST(PointExCollection, StoredAsACountAndRawPairs)
{
    const POINT points[] = {{1, -2}, {300, 4}};
    CPointExCollection collection(points, 2);
    // A 16-bit count, then x and y of the points as LONG: with a 32-bit LONG that is 2 + 4 x 4 =
    // 18 bytes.
    Bytes expected;
    AppendBytes(expected, WORD(2));
    for (const LONG value : {1, -2, 300, 4})
        AppendBytes(expected, value);
    EXPECT_EQ(StoreBytes(collection), expected);

    CPointExCollection read;
    LoadBytes(read, expected);
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_EQ(read[1], CPointEx(300, 4));
    // One byte less than the count promises: loading must end in endOfFile, not accept part of a
    // coordinate.
    Bytes tooShort = expected;
    tooShort.pop_back();
    EXPECT_EQ(LoadCause(read, tooShort), CArchiveException::endOfFile);
}
