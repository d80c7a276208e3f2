/*
 * Checks the base provider of drawing data, on its own and through a small subclass. The distance
 * between two points is worked out from what GetPoint answers, so overriding that one method is
 * enough to test it. The queries tried on the plain base answer false or an empty value and leave
 * the caller's variables untouched.
 */
#include "framework/drawing/GraphicsEntityProvider.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Serves two points and nothing else.
class CTwoPoints : public CGraphicsEntityProvider {
public:
    CRealPoint GetPoint(int id) const override
    {
        if (id == 1)
            return CRealPoint(1, 2, 3);
        if (id == 2)
            return CRealPoint(3, 5, 9);
        // One answer for the remaining ids: points 5 and 6 coincide, so their distance must be 0.
        return CRealPoint(7, 7, 7);
    }
};

} // namespace

TEST(GraphicsEntityProvider, PointDistanceIsTheSpatialDistance)
{
    const CTwoPoints provider;
    // Differences (2, 3, 6): sqrt(4 + 9 + 36) = 7.
    EXPECT_DOUBLE_EQ(provider.GetPointDistance(1, 2), 7.0);
    EXPECT_EQ(provider.GetPointDistance(5, 6), 0.0);
}

TEST(GraphicsEntityProvider, DefaultsAnswerNothingAndLeaveOutputsAlone)
{
    const CGraphicsEntityProvider provider;
    EXPECT_EQ(provider.GetEntityKind(0), CGraphicsEntityProvider::kindNone);
    EXPECT_EQ(provider.GetPoint(0), CRealPoint());

    TArrayRealPoints points;
    // Starts at something other than zero, so a query that cleared its outputs would be noticed.
    double width = 4.5;
    EXPECT_FALSE(provider.GetLineSet(0, points, width));
    EXPECT_FALSE(provider.GetPointSet(0, points, width));
    int perOutline = 3;
    EXPECT_FALSE(provider.GetOutlines(0, points, perOutline));
    EXPECT_TRUE(points.IsEmpty());
    EXPECT_EQ(width, 4.5);
    EXPECT_EQ(perOutline, 3);

    int pointId = 11;
    CString text = "kept";
    int placement = 2;
    int tier = 1;
    EXPECT_FALSE(provider.GetLengthDimension(0, pointId, width, text, placement, tier));
    EXPECT_EQ(pointId, 11);
    EXPECT_EQ(text, "kept");

    CGraphicsLineSetArray sets;
    EXPECT_FALSE(provider.GetLineSets(0, sets));
    sets.Add(std::make_unique<TArrayRealPoints>()); // deleted with the array
}
