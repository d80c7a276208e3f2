/*
 * Checks the small operations on lists of points, namely pulling out coordinates, doubling a joint
 * between segments and taking extents, as well as the area and centroid of a triangle.
 */
#include "framework/geometry/Point2DArray.h"
#include "framework/geometry/RealPoint.h"
#include "framework/geometry/Triangle2D.h"

#include <gtest/gtest.h>

#include <cfloat>

TEST(Point2DArray, AppendsCoordinatesInOrder)
{
    TPoint2DArray points;
    points.Add({1, 2});
    points.Add({3, 4});
    CDoubleArray xs;
    // The value already present must survive, because GetXValues appends to the array instead of
    // replacing its contents.
    xs.Add(-1.0);
    points.GetXValues(xs);
    ASSERT_EQ(xs.GetSize(), 3);
    EXPECT_EQ(xs[1], 1.0);
    EXPECT_EQ(xs[2], 3.0);
    CDoubleArray ys;
    points.GetYValues(ys);
    ASSERT_EQ(ys.GetSize(), 2);
    EXPECT_EQ(ys[1], 4.0);
}

TEST(RealPoint, AppendPointTwiceEndsOneSegmentAndStartsTheNext)
{
    TArrayRealPoints points;
    points.Add({0, 0});
    AppendPointTwice(points, {5, 2});
    points.Add({9, 9});
    ASSERT_EQ(points.GetSize(), 4);
    EXPECT_EQ(points[1], CRealPoint(5, 2, 0));
    EXPECT_EQ(points[2], CRealPoint(5, 2, 0));
    EXPECT_EQ(points[2].ToPoint2D(), CPoint2D(5, 2));
}

TEST(RealPoint, ExtentsStartFromTheFarthestValuesAndTakeEveryPointIn)
{
    TArrayRealPoints points;
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
    // For an empty list the minimum comes out above the maximum, which a caller can use to
    // recognise that there were no points.
    points.GetExtents(minX, maxX, minY, maxY);
    EXPECT_EQ(minX, DBL_MAX);
    EXPECT_EQ(minY, DBL_MAX);
    EXPECT_EQ(maxX, -DBL_MAX);
    EXPECT_EQ(maxY, -DBL_MAX);

    points.Add(CRealPoint(2.0, -1.0));
    points.Add(CRealPoint(-3.0, 4.0));
    // The order is minimum before maximum. CPolygon2D::GetExtents takes the maximum first, and as
    // all arguments are doubles the compiler will not catch a mix-up.
    points.GetExtents(minX, maxX, minY, maxY);
    EXPECT_EQ(minX, -3.0);
    EXPECT_EQ(maxX, 2.0);
    EXPECT_EQ(minY, -1.0);
    EXPECT_EQ(maxY, 4.0);
}

TEST(Triangle2D, AreaIsPositiveEitherWay)
{
    // Right triangle with legs 4 and 3: area 6, centroid at the mean of the corners.
    const CTriangle2D clockwise({0, 0}, {0, 3}, {4, 0});
    // The cross product of this clockwise triangle is 0 x 0 - 4 x 3 = -12, so the sign has to be
    // dropped to get 6.
    EXPECT_EQ(clockwise.GetArea(), 6.0);
    EXPECT_EQ(CTriangle2D({0, 0}, {4, 0}, {0, 3}).GetArea(), 6.0);
    EXPECT_EQ(clockwise.GetCentroid(), CPoint2D(4.0 / 3.0, 1.0));
}
