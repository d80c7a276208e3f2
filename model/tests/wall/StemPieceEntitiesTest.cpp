#include "model/tests/wall/WallFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Its own namespace: the wall tests name the wall's entities alike.
namespace stem_piece_entities {

using enum CStemPiece::EEntity;
using enum CGraphicsEntityProvider::EEntityKind;
using enum CGraphicsEntityProvider::EPlacement;

namespace {

std::vector<CRealPoint> Points(const TArrayRealPoints& points)
{
    return std::vector<CRealPoint>(points.GetData(), points.GetData() + points.GetSize());
}

// Sections in the three-section wall: section 0 from 12 to 60, 1 from 60 to 96, 2 from 96 to
// 120, toe-side faces at x = 48; the elevation is W = H/2 = 60 wide, so W/2 = 30. Default bars:
// #5 (0.625) on the inner face with 2 cover, so the bar depth is t - 2 - 0.3125.
class StemPieceEntitiesTest : public WallDrawingTest {
protected:
    void SetUp() override { MakeThreeSectionWall(wall); }

    CStemPiece& Section(int i) { return *wall.GetStemPiece(i); }

    std::vector<CRealPoint> Bars(int section, int id)
    {
        TArrayRealPoints endpoints;
        double width = -1.0;
        EXPECT_TRUE(Section(section).GetLineSet(id, endpoints, width));
        EXPECT_DOUBLE_EQ(width, 0.625);
        return Points(endpoints);
    }

    // The elevation's bar abscissas, each bar once per pair of endpoints, all from top to bottom.
    std::vector<double> ElevationBarXs(int section, double top, double bottom)
    {
        std::vector<double> xs;
        const std::vector<CRealPoint> ends = Bars(section, ENTITY_ELEVATION_BARS);
        for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
            EXPECT_EQ(ends[i].x, ends[i + 1].x);
            EXPECT_DOUBLE_EQ(ends[i].y, top);
            EXPECT_DOUBLE_EQ(ends[i + 1].y, bottom);
            xs.push_back(ends[i].x);
        }
        return xs;
    }

    CRetWall wall;
};

} // namespace

TEST_F(StemPieceEntitiesTest, PointsInTheWall)
{
    // Section 1: t 12, h 36 from y0 = 60; bar depth 12 - 2.3125 = 9.6875.
    const struct {
        int id;
        double x;
        double y;
    } cases[] = {{POINT_BOTTOM_TOE, 48, 60},
                 {POINT_BOTTOM_HEEL, 60, 60},
                 {POINT_TOP_HEEL, 60, 96},
                 {POINT_TOP_TOE, 48, 96},
                 {POINT_THICKNESS_TOE, 48, 67.2},
                 {POINT_THICKNESS_HEEL, 60, 67.2},
                 {POINT_ELEVATION_BOTTOM_LEFT, -30, 60},
                 {POINT_ELEVATION_BOTTOM_RIGHT, 30, 60},
                 {POINT_ELEVATION_TOP_RIGHT, 30, 96},
                 {POINT_ELEVATION_TOP_LEFT, -30, 96},
                 {ENTITY_BAR_ANCHOR, 57.6875, 78},
                 {ENTITY_ELEVATION_ANCHOR, 0, 78},
                 {ENTITY_SECTION_OUTLINE, 48, 60}, // not a point: the origin, placed
                 {ENTITY_BARS, 48, 60}};
    for (const auto& c : cases) {
        const CRealPoint point = Section(1).GetPoint(c.id);
        EXPECT_DOUBLE_EQ(point.x, c.x) << c.id;
        EXPECT_DOUBLE_EQ(point.y, c.y) << c.id;
        EXPECT_EQ(point.z, 0.0) << c.id;
    }
    EXPECT_EQ(Section(2).GetPoint(POINT_BOTTOM_TOE), CRealPoint(48, 96));
    EXPECT_EQ(Section(2).GetPoint(POINT_ELEVATION_BOTTOM_LEFT), CRealPoint(-30, 96));
}

TEST(StemPieceEntities, WithoutAWallPointsStayInTheSectionsFrameAndNoBarsAreDrawn)
{
    const CStemPiece section; // 12 thick, 72 high, bar depth 9.6875, no elevation width
    EXPECT_EQ(section.GetPoint(POINT_BOTTOM_TOE), CRealPoint(0, 0));
    EXPECT_EQ(section.GetPoint(POINT_TOP_HEEL), CRealPoint(12, 72));
    EXPECT_EQ(section.GetPoint(POINT_THICKNESS_TOE), CRealPoint(0, 14.4));
    EXPECT_EQ(section.GetPoint(POINT_ELEVATION_TOP_RIGHT), CRealPoint(0, 72));
    EXPECT_EQ(section.GetPoint(ENTITY_BAR_ANCHOR), CRealPoint(9.6875, 36));
    TArrayRealPoints endpoints;
    double width = -1.0;
    EXPECT_FALSE(section.GetLineSet(ENTITY_BARS, endpoints, width));
    EXPECT_FALSE(section.GetLineSet(ENTITY_ELEVATION_BARS, endpoints, width));
    EXPECT_EQ(endpoints.GetSize(), 0);
    EXPECT_EQ(width, -1.0);
}

TEST_F(StemPieceEntitiesTest, KindsAndOutlines)
{
    const CStemPiece& section = Section(1);
    ExpectEntityKinds(section, {{-1, -1, kindNone},
                                {POINT_BOTTOM_TOE, POINT_ELEVATION_TOP_LEFT, kindPoint},
                                {ENTITY_SECTION_OUTLINE, ENTITY_ELEVATION_OUTLINE, kindOutline},
                                {ENTITY_HEIGHT_DIMENSION, ENTITY_THICKNESS_DIMENSION, kindDimension},
                                {ENTITY_THICKNESS_DIMENSION + 1, 20, kindNone},
                                {ENTITY_BAR_ANCHOR, ENTITY_ELEVATION_BARS, kindNone}}); // asked for directly

    TArrayRealPoints outline;
    ASSERT_TRUE(section.GetOutline(ENTITY_SECTION_OUTLINE, outline));
    EXPECT_EQ(Points(outline), (std::vector<CRealPoint>{{48, 60}, {48, 96}, {60, 96}, {60, 60}}));
    outline.RemoveAll();
    ASSERT_TRUE(section.GetOutline(ENTITY_ELEVATION_OUTLINE, outline));
    EXPECT_EQ(Points(outline), (std::vector<CRealPoint>{{-30, 60}, {-30, 96}, {30, 96}, {30, 60}}));
    outline.RemoveAll();
    for (int id : {POINT_ELEVATION_TOP_LEFT, ENTITY_HEIGHT_DIMENSION, ENTITY_BARS})
        EXPECT_FALSE(section.GetOutline(id, outline)) << id;
    EXPECT_EQ(outline.GetSize(), 0);
}

TEST_F(StemPieceEntitiesTest, HeightAndThicknessDimensions)
{
    Section(2).m_Type = STEM_MASONRY; // 8 in block, 7.625 wide
    const struct {
        int section;
        int id;
        int from;
        int to;
        const char* text;
        int placement;
    } cases[] = {{1, ENTITY_HEIGHT_DIMENSION, POINT_TOP_TOE, POINT_BOTTOM_TOE, "3' 0\"", placeLeft},
                 {1, ENTITY_THICKNESS_DIMENSION, POINT_THICKNESS_TOE, POINT_THICKNESS_HEEL, "12\"", placeAlong},
                 {2, ENTITY_HEIGHT_DIMENSION, POINT_TOP_TOE, POINT_BOTTOM_TOE, "2' 0\"", placeLeft},
                 {2, ENTITY_THICKNESS_DIMENSION, POINT_THICKNESS_TOE, POINT_THICKNESS_HEEL, "7.6\"", placeAlong}};
    for (const auto& c : cases) {
        int from = -1;
        int to = -1;
        CString text;
        int placement = -1;
        int tier = -1;
        ASSERT_TRUE(Section(c.section).GetPointToPointDimension(c.id, from, to, text, placement, tier)) << c.id;
        EXPECT_EQ(from, c.from);
        EXPECT_EQ(to, c.to);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(placement, c.placement);
        EXPECT_EQ(tier, 1);
    }
    int from = -1;
    int to = -1;
    CString text = "unchanged";
    int placement = -1;
    int tier = -1;
    for (int id : std::initializer_list<int>{POINT_BOTTOM_TOE, ENTITY_ELEVATION_OUTLINE, ENTITY_THICKNESS_DIMENSION + 1,
                                             ENTITY_BARS})
        EXPECT_FALSE(Section(1).GetPointToPointDimension(id, from, to, text, placement, tier)) << id;
    EXPECT_TRUE(from == -1 && to == -1 && text == "unchanged" && placement == -1 && tier == -1);
    double length = -1.0;
    EXPECT_FALSE(Section(1).GetLengthDimension(ENTITY_HEIGHT_DIMENSION, from, length, text, placement, tier));
}

TEST_F(StemPieceEntitiesTest, BottomBarLineByBaseEmbedment)
{
    // Section 0: 16 thick, bar at x = 48 + 13.6875 from its top at 60. Toe cover 3, so the
    // hook level is 0.3125 + 3 = 3.3125.
    const double x = 61.6875;
    const struct {
        int embedment;
        std::vector<CRealPoint> ends;
    } cases[] = {
        {STEM_BARS_HOOK_INTO_HEEL, {{x, 60}, {x, 3.9375}, {x, 3.9375}, {x + 12, 3.3125}}},
        {STEM_BARS_HOOK_INTO_TOE, {{x, 60}, {x, 3.3125}, {x, 3.3125}, {3, 3.3125}}},
        {STEM_BARS_STRAIGHT, {{x, 60}, {x, 12 - 36}}},
    };
    for (const auto& c : cases) {
        Section(0).m_BaseEmbedmentType = c.embedment;
        EXPECT_EQ(Bars(0, ENTITY_BARS), c.ends) << c.embedment;
    }
}

TEST_F(StemPieceEntitiesTest, UpperBarLinesRunIntoTheirNeighbours)
{
    Section(1).m_EmbedmentAbove = 10.0;
    Section(2).m_EmbedmentAbove = 10.0; // kept from before it became the top section
    // Section 1 (bar at 48 + 9.6875) laps 10 into section 2 and 36 down into section 0; only
    // the bottom section hooks. The top section (bar at 48 + 5.6875) stops at the wall top.
    EXPECT_EQ(Bars(1, ENTITY_BARS), (std::vector<CRealPoint>{{57.6875, 106}, {57.6875, 24}}));
    EXPECT_EQ(Bars(2, ENTITY_BARS), (std::vector<CRealPoint>{{53.6875, 120}, {53.6875, 60}}));
    // The top section's elevation bars still run the 10 above the top.
    const std::vector<double> xs = ElevationBarXs(2, 130, 60);
    EXPECT_EQ(xs.size(), 6u);
}

TEST_F(StemPieceEntitiesTest, ElevationBarsAtTheirSpacing)
{
    // W/2 = 30, spacing 12: bars at 0 (twice), 12, -12, 24 and -24. Section 0 shares its spacing
    // with section 1, so it shifts by 2 db = 1.25; it hooks, so its bars end at the toe cover.
    EXPECT_EQ(ElevationBarXs(0, 60, 3), (std::vector<double>{1.25, 1.25, 13.25, -10.75, 25.25, -22.75}));
    EXPECT_EQ(ElevationBarXs(1, 96, 24), (std::vector<double>{0, 0, 12, -12, 24, -24}));
    EXPECT_EQ(ElevationBarXs(2, 120, 60), (std::vector<double>{1.25, 1.25, 13.25, -10.75, 25.25, -22.75}));
}

TEST_F(StemPieceEntitiesTest, OnlyEvenSectionsBesideAnEqualNeighbourShift)
{
    Section(1).m_BarSpacing = 16.0;
    EXPECT_EQ(ElevationBarXs(0, 60, 3).front(), 0.0);
    EXPECT_EQ(ElevationBarXs(2, 120, 60).front(), 0.0);
    // A section beyond the count still counts as a neighbour.
    auto extra = std::make_unique<CStemPiece>();
    extra->m_Wall = &wall;
    wall.m_StemSections.Add(std::move(extra));
    EXPECT_EQ(ElevationBarXs(2, 120, 60).front(), 1.25);
    EXPECT_EQ(ElevationBarXs(1, 96, 24).front(), 0.0);
}

TEST_F(StemPieceEntitiesTest, ElevationBarsForAnySpacing)
{
    const struct {
        double spacing;
        std::vector<double> xs;
    } cases[] = {
        {30.0, {0, 0}},       // the next bar would stand on the strip's edge
        {29.0, {0, 0, 29, -29}},
        {0.0, {}},            // spacings that only a file can hold draw no bars
        {-12.0, {}},
        {1e-9, {}},           // far too many bars to draw: none rather than billions
    };
    for (const auto& c : cases) {
        Section(1).m_BarSpacing = c.spacing;
        EXPECT_EQ(ElevationBarXs(1, 96, 24), c.xs) << c.spacing;
    }
}

} // namespace stem_piece_entities
