/*
 * Checks polygon area, centroid, triangulation, vertex access and copying, and then which polygons
 * a set deletes. The polygon's area carries the sign of its winding, while its centroid and its
 * triangles do not depend on the winding. Polygons too thin or too small to yield triangles still
 * need a usable centroid, so several cases aim at that path.
 */
#include "framework/geometry/Polygon2D.h"
#include "framework/geometry/PolygonSet.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <initializer_list>

namespace {

// Vertices are added with FALSE so that repeated points are kept; the closed square depends on its
// last vertex equalling its first.
CPolygon2D MakePolygon(std::initializer_list<CPoint2D> points)
{
    CPolygon2D polygon;
    for (const CPoint2D& point : points)
        polygon.AddVertex(point, FALSE);
    return polygon;
}

// Half the cross product of two edges, positive for counter-clockwise corners: (0, 0), (4, 0), (0,
// 3) gives 0.5 x (4 x 3 - 0) = 6. CTriangle2D::GetArea drops the sign and so cannot show the
// winding.
double SignedArea(const CTriangle2D& t)
{
    return 0.5 * ((t.b.x - t.a.x) * (t.c.y - t.a.y) - (t.c.x - t.a.x) * (t.b.y - t.a.y));
}

struct AreaCase {
    const char* name;
    CPolygon2D polygon;
    double area;
    CPoint2D centroid;
};

} // namespace

TEST(Polygon2D, AreaAndCentroidMatchHandDecomposition)
{
    const AreaCase cases[] = {
        // Square of side 2: area 4, centre (1, 1); clockwise the area turns negative.
        {"square ccw", MakePolygon({{0, 0}, {2, 0}, {2, 2}, {0, 2}}), 4.0, {1.0, 1.0}},
        {"square cw", MakePolygon({{0, 0}, {0, 2}, {2, 2}, {2, 0}}), -4.0, {1.0, 1.0}},
        // L shape = 6x2 bar (area 12 at (3, 1)) + 2x6 leg above it (area 12 at (1, 5)):
        // area 24, centroid ((3 + 1) / 2, (1 + 5) / 2) = (2, 3).
        {"L ccw", MakePolygon({{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 8}, {0, 8}}), 24.0, {2.0, 3.0}},
        {"L cw", MakePolygon({{0, 8}, {2, 8}, {2, 2}, {6, 2}, {6, 0}, {0, 0}}), -24.0, {2.0, 3.0}},
        // Tapered stem: 2x10 rectangle (area 20 at (3, 5)) + right triangle 2 wide, 10 high
        // (area 10 at (4/3, 10/3)): x = (60 + 40/3) / 30 = 22/9, y = (100 + 100/3) / 30 = 40/9.
        {"taper", MakePolygon({{0, 0}, {4, 0}, {4, 10}, {2, 10}}), 30.0, {22.0 / 9.0, 40.0 / 9.0}},
        // The square again with its first vertex repeated at the end.
        {"closed square", MakePolygon({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}), 4.0, {1.0, 1.0}},
        // The taper scaled by k = 0.004, its corners too small to be ears: area 30 k^2,
        // centroid (22 k / 9, 40 k / 9).
        {"small taper", MakePolygon({{0, 0}, {0.016, 0}, {0.016, 0.04}, {0.008, 0.04}}), 0.00048,
         {0.088 / 9.0, 0.16 / 9.0}},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.polygon.GetArea(), c.area, 1e-12);
        // The small taper has no corner with a cross product above 0.016 x 0.04 = 0.00064, under
        // the 0.001 an ear needs. Its centroid must still be exact: the mean of its four vertices
        // would give x = 0.01 instead of 0.00978.
        const CPoint2D centroid = c.polygon.GetCentroid();
        EXPECT_NEAR(centroid.x, c.centroid.x, 1e-12);
        EXPECT_NEAR(centroid.y, c.centroid.y, 1e-12);
    }
}

TEST(Polygon2D, TriangulationCoversTheAreaWithCounterClockwiseTriangles)
{
    // The input is clockwise on purpose, since the triangles must come out counter-clockwise all
    // the same.
    const CPolygon2D clockwiseL = MakePolygon({{0, 8}, {2, 8}, {2, 2}, {6, 2}, {6, 0}, {0, 0}});
    TTriangle2DArray triangles;
    ASSERT_TRUE(clockwiseL.Triangulate(triangles));
    ASSERT_EQ(triangles.GetSize(), 4); // n - 2
    double total = 0.0;
    for (const CTriangle2D& triangle : triangles) {
        EXPECT_GT(SignedArea(triangle), 0.0);
        // The right total together with positive triangles rules out gaps that are hidden by
        // overlaps of opposite sign.
        total += triangle.GetArea();
    }
    EXPECT_NEAR(total, 24.0, 1e-12);
}

TEST(Polygon2D, DegeneratePolygonsFallBackToTheVertexMean)
{
    TTriangle2DArray triangles;
    const CPolygon2D collinear = MakePolygon({{0, 0}, {1, 1}, {2, 2}});
    EXPECT_FALSE(collinear.Triangulate(triangles));
    EXPECT_TRUE(triangles.IsEmpty());
    // With no area to weight by, the centroid is the mean of the vertices, (0 + 1 + 2) / 3 = 1 in
    // both x and y.
    EXPECT_EQ(collinear.GetCentroid(), CPoint2D(1.0, 1.0));

    const CPolygon2D two = MakePolygon({{0, 0}, {4, 2}});
    EXPECT_FALSE(two.Triangulate(triangles));
    EXPECT_TRUE(triangles.IsEmpty());
    EXPECT_EQ(two.GetCentroid(), CPoint2D(2.0, 1.0));

    const CPolygon2D empty;
    EXPECT_EQ(empty.GetArea(), 0.0);
    // With no vertices there is no mean either, and the result is the default point.
    EXPECT_EQ(empty.GetCentroid(), CPoint2D());
}

TEST(Polygon2D, CornersBelowTheToleranceAreNoEars)
{
    // A sliver whose only corners have a cross product of 0.0008 < 0.001: no triangle.
    const CPolygon2D sliver = MakePolygon({{0, 0}, {1, 0}, {0, 0.0008}});
    TTriangle2DArray triangles;
    EXPECT_FALSE(sliver.Triangulate(triangles));
    EXPECT_TRUE(triangles.IsEmpty());
}

TEST(Polygon2D, VerticesExtentsAndDuplicates)
{
    CPolygon2D polygon = MakePolygon({{1, -2}, {5, 3}, {-4, 7}});
    EXPECT_EQ(polygon.GetVertex(1), CPoint2D(5, 3));
    // An index past the end or below zero gives a default point, which a caller cannot tell from a
    // vertex at the origin.
    EXPECT_EQ(polygon.GetVertex(3), CPoint2D());
    EXPECT_EQ(polygon.GetVertex(-1), CPoint2D());

    // TRUE skips a point equal to the vertex just before it, so the count stays 3. FALSE adds it
    // regardless.
    polygon.AddVertex({-4, 7}, TRUE);
    EXPECT_EQ(polygon.GetVertexCount(), 3);
    polygon.AddVertex({-4, 7}, FALSE);
    EXPECT_EQ(polygon.GetVertexCount(), 4);

    double maxX, minX, maxY, minY;
    // The maximum comes before the minimum for each axis.
    polygon.GetExtents(maxX, minX, maxY, minY);
    EXPECT_EQ(maxX, 5.0);
    EXPECT_EQ(minX, -4.0);
    EXPECT_EQ(maxY, 7.0);
    EXPECT_EQ(minY, -2.0);

    // Without vertices the maximum stays at its lowest starting value and the minimum at its
    // highest.
    CPolygon2D().GetExtents(maxX, minX, maxY, minY);
    EXPECT_EQ(maxX, -DBL_MAX);
    EXPECT_EQ(minY, DBL_MAX);
}

TEST(Polygon2D, CopiesAreIndependent)
{
    CPolygon2D original = MakePolygon({{0, 0}, {1, 0}, {1, 1}});
    CPolygon2D copy = original;
    original.AddVertex({0, 1}, FALSE);
    // The copy has its own vertices, so the one added to the original later does not appear in it.
    EXPECT_EQ(copy.GetVertexCount(), 3);
}

TEST(PolygonSet, DeletesOnlyWhatItOwns)
{
    // This polygon lives on the stack and must outlive the set. A set that deleted it would
    // corrupt memory, so borrowing has to be the default.
    CPolygon2D kept;
    {
        CPolygonSet borrowed;
        borrowed.Add(&kept);
        EXPECT_EQ(borrowed.GetPolygon(0), &kept);
        EXPECT_EQ(borrowed.GetPolygon(1), nullptr);
    }
    // The leak checker reports the owned polygons should the set forget them.
    CPolygonSet owner;
    // Ownership is opt-in, and from here on the set has to delete the polygons that were handed to
    // it with new.
    owner.ownsPolygons = TRUE;
    owner.Add(new CPolygon2D(MakePolygon({{0, 0}, {1, 0}, {1, 1}})));
    owner.Add(nullptr);
    owner.Add(new CPolygon2D());
    owner.RemoveAll();
    EXPECT_EQ(owner.GetCount(), 0);
    // Added after RemoveAll and never removed, so this one is left for the set's destructor to
    // delete.
    owner.Add(new CPolygon2D());
}
