/*
 * Checks the geometry a load set offers for drawing and for soil weights: named points, the
 * backfill outline, length dimensions and soil polygons. Coordinates have their origin at the
 * bottom of the footing's toe end, with x running toward the heel and y upward. The tests change a
 * linked wall, its criteria or the load set and compare the results with coordinates worked out by
 * hand. Point, outline and dimension ids share one numbering, so the tests also ask each query
 * about ids of the wrong kind.
 */
#include "model/tests/loads/LoadSetFixtures.h"
#include "model/tests/wall/WallFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using L = CLoadSet;

// The default wall with a stem 48 above the greatest backfill, 108 above the footing top:
// stem 156, overall height 168.
struct TLinkedDefaultWall : TLinkedLoadSet {
    TLinkedDefaultWall()
    {
        // Written directly, so the cached wall values must be dropped before a test asks for a
        // point. Without this height the stem top would not lie at 12 + 108 + 48 = 168.
        wall.m_MaxBackfillHeight = 108.0;
        wall.InvalidateCachedValues();
    }
};

class LoadSetEntitiesTest : public WallDrawingTest {};

// An expected polygon. The vertices are compared in order, so the starting corner and the
// direction count as well as the shape; reversing the direction flips the sign of the area.
struct TPolygonCase {
    const char* name;
    double unitWeight;
    std::vector<CPoint2D> vertices;
    double area; // signed, counter-clockwise positive
};

void ExpectPolygons(const TNamedPolygonArray& polygons, const std::vector<TPolygonCase>& cases)
{
    // An ASSERT in this helper leaves the helper and not the calling test. It still has to come
    // first, because the loop indexes both lists by the same number.
    ASSERT_EQ(polygons.GetSize(), static_cast<INT_PTR>(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TNamedPolygon& polygon = polygons[static_cast<INT_PTR>(i)];
        const TPolygonCase& c = cases[i];
        EXPECT_EQ(polygon.name, c.name) << "polygon " << i;
        EXPECT_EQ(polygon.unitWeight, c.unitWeight) << "polygon " << i;
        // The vertex counts must agree before the loop below reads the expected vertices by the
        // polygon's index.
        ASSERT_EQ(polygon.polygon.GetVertexCount(), static_cast<int>(c.vertices.size())) << "polygon " << i;
        for (int v = 0; v < polygon.polygon.GetVertexCount(); ++v) {
            EXPECT_NEAR(polygon.polygon.GetVertex(v).x, c.vertices[static_cast<std::size_t>(v)].x, 1e-9)
                << "polygon " << i << " vertex " << v;
            EXPECT_NEAR(polygon.polygon.GetVertex(v).y, c.vertices[static_cast<std::size_t>(v)].y, 1e-9)
                << "polygon " << i << " vertex " << v;
        }
        EXPECT_NEAR(polygon.polygon.GetArea(), c.area, 1e-9) << "polygon " << i;
    }
}

// Equal by default, but taken from different fields: the backfill has its own unit weight, the
// soil over the toe uses the passive one.
constexpr double kBackfillWeight = 100.0 / 1728.0;
constexpr double kToeSoilWeight = 100.0 / 1728.0;

} // namespace

// The default wall: toe face x = 48, heel face x = 58, B = 118, footing 12, burial 48; the
// backfill surface HB = 12 + 108 = 120; stem top 168 with its middle at x = 53.
TEST_F(LoadSetEntitiesTest, PointsOnTheDefaultWall)
{
    TLinkedDefaultWall linked;
    // Without water the two water points at the stem drop to the footing top at 12, while the one
    // at the heel end stays at the water height of 48. The line and strip points exist even though
    // no such load is chosen: 58 + 60 = 118 and 118 + 24 = 142.
    ExpectPoints(linked.loadSet, {{L::POINT_HEEL_FACE_AT_FOOTING_TOP, 58, 12},
                                         {L::POINT_TOE_END, 0, 0},
                                         {L::POINT_HEEL_END, 118, 0},
                                         {L::POINT_HEEL_END_AT_FOOTING_TOP, 118, 12},
                                         {L::POINT_TOE_FACE_AT_BACKFILL, 48, 120},
                                         {L::POINT_TOE_FACE_AT_LOWER_GRADE, 48, 48},
                                         {L::POINT_LATERAL_LOAD_TOP, 48, 168},
                                         {L::POINT_LATERAL_LOAD_BOTTOM, 48, 156},
                                         {L::POINT_BACKFILL_AT_STEM, 58, 120},
                                         {L::POINT_WATER_AT_STEM, 58, 12},
                                         {L::POINT_SATURATED_TOP_AT_STEM, 58, 12},
                                         {L::POINT_BACKFILL_AT_HEEL_END, 118, 120},
                                         {L::POINT_LOWER_GRADE_AT_TOE_END, 0, 48},
                                         {L::POINT_KEY_BOTTOM_AT_TOE_END, 0, 0},
                                         {L::POINT_WATER_AT_HEEL_END, 118, 48},
                                         {L::POINT_AXIAL_LOAD, 53, 168},
                                         {L::POINT_LINE_STRIP_AT_STEM, 58, 120},
                                         {L::POINT_LINE_STRIP_BELOW_BACKFILL, 58, 120},
                                         {L::POINT_LINE_LOAD, 118, 120},
                                         {L::POINT_STRIP_END, 142, 120},
                                         {L::POINT_PRESSURE_BASE_AT_HEEL_END, 118, 0},
                                         {L::POINT_BACKFILL_OVER_HEEL_FACE, 58, 120}});
    // Ids outside the points 0 to 21 give the origin instead of failing, so a caller cannot tell
    // them from a point that really lies at (0, 0).
    for (int id : {-1, 22, 23, 34})
        ExpectPoints(linked.loadSet, {{id, 0, 0}});
}

// Water 36 above the footing top: WL = 48, the saturated top min(120, 48); the strip 30 down,
// 60 from the stem, 24 wide; the axial load 2 toward the toe; the lateral load from 6 to 30
// below the stem top.
TEST_F(LoadSetEntitiesTest, PointsOfWaterLoadsAndSurcharges)
{
    TLinkedDefaultWall linked;
    CLoadSet& loadSet = linked.loadSet;
    loadSet.m_HasWater = TRUE;
    // Measured down from the backfill surface: 120 - 30 = 90, for both the points at the stem and
    // those out over the heel.
    loadSet.m_LineStripDepth = 30.0;
    // A positive eccentricity moves the load from the middle of the stem toward the toe, 53 - 2 =
    // 51.
    loadSet.m_AxialEccentricity = 2.0;
    loadSet.m_LateralTopBound = 6.0;
    // The bounds are depths below the stem top, so the larger one is the lower end: 168 - 6 = 162
    // and 168 - 30 = 138.
    loadSet.m_LateralBottomBound = 30.0;
    ExpectPoints(loadSet, {{L::POINT_WATER_AT_STEM, 58, 48},
                                  {L::POINT_SATURATED_TOP_AT_STEM, 58, 48},
                                  {L::POINT_LINE_STRIP_AT_STEM, 58, 90},
                                  {L::POINT_LINE_STRIP_BELOW_BACKFILL, 58, 90},
                                  {L::POINT_LINE_LOAD, 118, 90},
                                  {L::POINT_STRIP_END, 142, 90},
                                  {L::POINT_AXIAL_LOAD, 51, 168},
                                  {L::POINT_LATERAL_LOAD_TOP, 48, 162},
                                  {L::POINT_LATERAL_LOAD_BOTTOM, 48, 138}});
}

// Toe face (48, 12) to (50, 132), heel face (68, 12) to (60, 132): at y the toe face lies at
// 48 + 2 (y - 12) / 120 and the heel face at 68 - 8 (y - 12) / 120; B = 128.
TEST_F(LoadSetEntitiesTest, PointsOnATaperedStem)
{
    TLinkedLoadSet linked;
    MakeTaperedStem(linked.wall);
    // The backfill meets the sloping heel face at 68 - 7.2 = 60.8, whereas the point over the heel
    // face stays at x = 68, above the foot of that face. The difference of 7.2 is the width of the
    // wedge that the soil polygons add.
    ExpectPoints(linked.loadSet, {{L::POINT_TOE_FACE_AT_BACKFILL, 48 + 2.0 * 108 / 120, 120},
                                         {L::POINT_TOE_FACE_AT_LOWER_GRADE, 48 + 2.0 * 36 / 120, 48},
                                         {L::POINT_BACKFILL_AT_STEM, 68 - 8.0 * 108 / 120, 120},
                                         {L::POINT_HEEL_FACE_AT_FOOTING_TOP, 68, 12},
                                         {L::POINT_BACKFILL_OVER_HEEL_FACE, 68, 120},
                                         {L::POINT_BACKFILL_AT_HEEL_END, 128, 120}});
}

TEST_F(LoadSetEntitiesTest, ThePressureBaseDropsToTheKeyOnlyWhenTheCriteriaSaySo)
{
    struct TCase {
        BYTE hasKey;
        BYTE extend;
        double y;
    };
    // Runs through the four combinations; only a key together with the criterion moves the base
    // down by the key's depth of 15.
    for (const TCase& c : {TCase{FALSE, FALSE, 0}, TCase{FALSE, TRUE, 0}, TCase{TRUE, FALSE, 0}, TCase{TRUE, TRUE, -15}}) {
        TLinkedDefaultWall linked;
        linked.wall.m_HasKey = c.hasKey;
        linked.wall.InvalidateCachedValues();
        linked.criteria.m_ExtendBackfillPressureToKeyBottom = c.extend;
        ExpectPoints(linked.loadSet, {{L::POINT_PRESSURE_BASE_AT_HEEL_END, 118, c.y}});
        // The key bottom point depends on the key alone, whatever the criterion says.
        EXPECT_EQ(linked.loadSet.GetPoint(L::POINT_KEY_BOTTOM_AT_TOE_END).y, c.hasKey ? -15.0 : 0.0);
    }
}

TEST_F(LoadSetEntitiesTest, WithoutWallOrCriteriaEverythingLiesAtTheOrigin)
{
    // Removes one link at a time, so each missing link must be enough by itself to give the origin
    // and no polygons.
    for (bool withWall : {false, true}) {
        TLinkedDefaultWall linked;
        if (withWall)
            linked.loadSet.m_Criteria = nullptr;
        else
            linked.loadSet.m_Wall = nullptr;
        for (int id = 0; id <= L::POINT_BACKFILL_OVER_HEEL_FACE; ++id)
            ExpectPoints(linked.loadSet, {{id, 0, 0}});
        TNamedPolygonArray polygons;
        linked.loadSet.GetSoilPolygons(polygons, false);
        EXPECT_EQ(polygons.GetSize(), 0) << (withWall ? "no criteria" : "no wall");
    }
}

TEST_F(LoadSetEntitiesTest, KindsAndTheBackfillOutline)
{
    TLinkedDefaultWall linked;
    const CLoadSet& loadSet = linked.loadSet;
    for (int id = -1; id <= 35; ++id) {
        // Kind 3 is given for the points 0 to 21, kind 0 for id 22, kind 4 for the dimensions 23
        // to 33 and kind 9 for anything else. The loop starts at -1 and ends at 35 to cross both
        // ends of the range.
        const int expected = id < 0 || id > 33 ? 9 : id <= 21 ? 3 : id == 22 ? 0 : 4;
        EXPECT_EQ(loadSet.GetEntityKind(id), expected) << "entity " << id;
    }
    TArrayRealPoints vertices;
    ASSERT_TRUE(loadSet.GetOutline(L::ENTITY_BACKFILL_OUTLINE, vertices));
    ASSERT_EQ(vertices.GetSize(), 4);
    // The path follows the surface to the heel end, goes down to the pressure base and comes back
    // up, so its last vertex repeats the second and it encloses no area.
    const double expected[][2] = {{58, 120}, {118, 120}, {118, 0}, {118, 120}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(vertices[i].x, expected[i][0]) << i;
        EXPECT_EQ(vertices[i].y, expected[i][1]) << i;
    }
    TArrayRealPoints untouched;
    EXPECT_FALSE(loadSet.GetOutline(L::POINT_BACKFILL_OVER_HEEL_FACE, untouched)) << "a point";
    EXPECT_EQ(untouched.GetSize(), 0);
    // A value the function would not produce, so that a refused query can be shown to leave its
    // output alone.
    double width = -2.0;
    EXPECT_FALSE(loadSet.GetLineSet(L::POINT_HEEL_FACE_AT_FOOTING_TOP, untouched, width));
    EXPECT_FALSE(loadSet.GetPointSet(L::POINT_HEEL_FACE_AT_FOOTING_TOP, untouched, width));
    EXPECT_EQ(width, -2.0);
}

// Heights in feet and inches: H 108 = 9' 0", HB 120 = 10' 0", R 72, U 48, BD 48, the water 36;
// the strip 30 down, 60 from the stem, 24 wide, in the footing width's feet and inches.
TEST_F(LoadSetEntitiesTest, LengthDimensions)
{
    TLinkedDefaultWall linked;
    CLoadSet& loadSet = linked.loadSet;
    // The slope matters for dimension 27, which reaches the surface at the heel end: 120 + 60 x
    // 0.5 = 150. The other heights are measured to the surface at the stem and stay as they were.
    loadSet.m_BackfillSlope = std::atan(0.5);
    loadSet.m_LineStripDepth = 30.0;
    struct TCase {
        int id;
        int start;
        double length;
        const char* text;
        int placement;
        int tier;
    };
    const TCase cases[] = {
        {23, L::POINT_HEEL_FACE_AT_FOOTING_TOP, 108, "9' 0\"", 1, 1},
        {24, L::POINT_HEEL_END, 120, "10' 0\"", 1, 1},
        {25, L::POINT_TOE_END, 120, "10' 0\"", 2, 2},
        {26, L::POINT_TOE_FACE_AT_LOWER_GRADE, 72, "6' 0\"", 2, 1},
        {27, L::POINT_TOE_END, 150, "12' 6\"", 2, 1},
        {28, L::POINT_TOE_FACE_AT_BACKFILL, 48, "4' 0\"", 2, 1},
        {29, L::POINT_TOE_END, 48, "4' 0\"", 2, 1},
        {30, L::POINT_HEEL_END_AT_FOOTING_TOP, 36, "3' 0\"", 1, 2},
        {31, L::POINT_STRIP_END, 30, "2' 6\"", 1, 1},
        {32, L::POINT_LINE_STRIP_BELOW_BACKFILL, 60, "5' 0\"", 3, 1},
    };
    for (const TCase& c : cases) {
        // The outputs start at -2, a value that none of the cases expects, so an output left unset
        // shows up.
        int start = -2;
        double length = -2.0;
        CString text;
        int placement = -2;
        int tier = -2;
        ASSERT_TRUE(loadSet.GetLengthDimension(c.id, start, length, text, placement, tier)) << c.id;
        EXPECT_EQ(start, c.start) << c.id;
        EXPECT_NEAR(length, c.length, 1e-9) << c.id;
        EXPECT_EQ(text, c.text) << c.id;
        EXPECT_EQ(placement, c.placement) << c.id;
        EXPECT_EQ(tier, c.tier) << c.id;
    }

    int start = -2;
    double length = -2.0;
    CString text = "unchanged";
    int placement = -2;
    int tier = -2;
    // 33 is an id of the dimension kind, yet it is refused here because the default load set has
    // no strip. 22 and 34 lie on either side of the dimensions.
    for (int id : {22, 33, 34})
        EXPECT_FALSE(loadSet.GetLengthDimension(id, start, length, text, placement, tier)) << id;
    EXPECT_EQ(text, "unchanged");
    // Choosing the strip type makes its width available. The depth and distance dimensions 31 and
    // 32 were answered above without any such load.
    loadSet.m_LineStripType = LINE_STRIP_STRIP;
    ASSERT_TRUE(loadSet.GetLengthDimension(L::DIMENSION_STRIP_WIDTH, start, length, text, placement, tier));
    EXPECT_EQ(start, L::POINT_LINE_LOAD);
    EXPECT_EQ(length, 24.0);
    EXPECT_EQ(placement, 4);
}

// The backfill over the heel between x = 58 and 118 up to 120: 60 x 108 = 6480; the soil over
// the toe from the footing top to the lower grade: 48 x 36 = 1728.
TEST_F(LoadSetEntitiesTest, SoilPolygonsOfTheDefaultWall)
{
    TLinkedDefaultWall linked;
    // Made different from the backfill's 100 / 1728, so that each polygon shows which field its
    // weight came from.
    linked.loadSet.m_PassiveUnitWeight = 110.0 / 1728.0;
    const TPolygonCase backfill = {"backfill", kBackfillWeight, {{58, 12}, {118, 12}, {118, 120}, {58, 120}}, 6480.0};
    const TPolygonCase soilOverToe = {"soil over toe", 110.0 / 1728.0, {{0, 12}, {48, 12}, {48, 48}, {0, 48}}, 1728.0};

    TNamedPolygonArray polygons;
    // Shows that polygons are appended. Had the array been cleared, removing index 0 would take
    // away the backfill itself and the count would no longer match.
    polygons.Add(TNamedPolygon{"earlier", 1.0, {}});
    linked.loadSet.GetSoilPolygons(polygons, false);
    polygons.RemoveAt(0);
    ExpectPolygons(polygons, {backfill, soilOverToe});

    TNamedPolygonArray withoutBackfill;
    // Passing true leaves out the backfill and keeps the soil over the toe.
    linked.loadSet.GetSoilPolygons(withoutBackfill, true);
    ExpectPolygons(withoutBackfill, {soilOverToe});
}

// A 2:1 slope adds the wedge from (58, 120) to (118, 120) and (118, 120 + 60 / 2): 900; the
// tapered heel face adds the wedge from (68, 12) up to (68, 120) and (60.8, 120):
// 108 x 7.2 / 2 = 388.8.
TEST_F(LoadSetEntitiesTest, WedgesOfASlopeAndOfATaperedHeelFace)
{
    TLinkedDefaultWall sloped;
    sloped.loadSet.m_BackfillSlope = std::atan(0.5);
    TNamedPolygonArray polygons;
    sloped.loadSet.GetSoilPolygons(polygons, false);
    ASSERT_EQ(polygons.GetSize(), 3);
    // The wedge is in the middle, between the backfill over the heel and the soil over the toe.
    // The last entry is removed first, because removing index 0 would shift the others down.
    polygons.RemoveAt(2);
    polygons.RemoveAt(0);
    ExpectPolygons(polygons, {{"backfill", kBackfillWeight, {{58, 120}, {118, 120}, {118, 150}}, 900.0}});

    TLinkedLoadSet tapered;
    MakeTaperedStem(tapered.wall);
    TNamedPolygonArray taperedPolygons;
    tapered.loadSet.GetSoilPolygons(taperedPolygons, false);
    ASSERT_EQ(taperedPolygons.GetSize(), 3);
    taperedPolygons.RemoveAt(2);
    taperedPolygons.RemoveAt(0);
    // The wedge fills the gap between the upright line at x = 68 and the leaning face, so the main
    // backfill polygon can keep its upright side.
    ExpectPolygons(taperedPolygons, {{"backfill", kBackfillWeight, {{68, 12}, {68, 120}, {60.8, 120}}, 388.8}});
}

TEST_F(LoadSetEntitiesTest, SoilOverTheToeTurnsOverBelowTheFootingTop)
{
    TLinkedDefaultWall linked;
    // With a burial depth of 6 the lower grade lies below the footing top at 12. The polygon is
    // still returned, with height 6 - 12 = -6: its corners run clockwise and its area is 48 x -6 =
    // -288, so a sum over the areas subtracts it.
    linked.wall.m_BurialDepth = 6.0;
    TNamedPolygonArray polygons;
    linked.loadSet.GetSoilPolygons(polygons, true);
    ExpectPolygons(polygons, {{"soil over toe", kToeSoilWeight, {{0, 12}, {48, 12}, {48, 6}, {0, 6}}, -288.0}});
}
