#include "model/tests/wall/WallFixtures.h"

#include "framework/geometry/Polygon2D.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using enum CRetWall::EEntity;
using enum CGraphicsEntityProvider::EEntityKind;
using enum CGraphicsEntityProvider::EPlacement;

// Ids without a point: the gaps of the point table (36, 38 to 40), the other entities and
// everything past them.
const std::vector<TPointCase> kNoPoints = {
    {POINT_ELEVATION_FOOTING_BOTTOM_RIGHT + 1, 0, 0},
    {ANCHOR_ELEVATION_CUT_OFF_BARS + 1, 0, 0},
    {ANCHOR_ELEVATION_CUT_OFF_BARS + 2, 0, 0},
    {ANCHOR_ELEVATION_CUT_OFF_BARS + 3, 0, 0},
    {OUTLINE_SECTION, 0, 0},
    {DIMENSION_ELEVATION_LAP_LENGTH, 0, 0},
    {ANCHOR_TOE_BARS - 1, 0, 0},
    {ENTITY_MAIN_BARS, 0, 0},
    {ENTITY_TRANSVERSE_BAR_DOTS, 0, 0},
    {ENTITY_TRANSVERSE_BAR_DOTS + 1, 0, 0},
    {-1, 0, 0},
};

// What an out-argument holds until the wall writes it; a length dimension leaves its end point so.
constexpr int kUntouched = -2;

std::vector<CRealPoint> Vertices(const TArrayRealPoints& points)
{
    return std::vector<CRealPoint>(points.GetData(), points.GetData() + points.GetSize());
}

double SignedArea(const TArrayRealPoints& vertices)
{
    CPolygon2D polygon;
    for (const CRealPoint& vertex : Vertices(vertices))
        polygon.AddVertex(vertex.ToPoint2D(), FALSE);
    return polygon.GetArea();
}

} // namespace

TEST(RetWallEntities, DefaultWallPoints)
{
    CRetWall wall;
    // Stem axis x = Lt + Et + Tt/2 = 53; elevation strip H/4 = 15 each side.
    ExpectPoints(wall, {{POINT_TOE_BOTTOM, 0, 0}, {POINT_TOE_TOP, 0, 12}, {POINT_STEM_TOE_BASE, 48, 12},
                        {POINT_STEM_TOP_TOE, 48, 60}, {POINT_STEM_TOP_MIDDLE, 53, 60}, {POINT_STEM_TOP_HEEL, 58, 60},
                        {POINT_STEM_HEEL_BASE, 58, 12}, {POINT_HEEL_TOP, 118, 12}, {POINT_HEEL_BOTTOM, 118, 0},
                        {POINT_TOE_FACE_BOTTOM, 48, 0}, {POINT_TOE_FACE_TOP, 48, 12}, {POINT_HEEL_FACE_BOTTOM, 58, 0},
                        {POINT_HEEL_FACE_TOP, 58, 12}, {POINT_KEY_TOE_TOP, 46, 0}, {POINT_KEY_HEEL_TOP, 60, 0},
                        {POINT_KEY_TOE_BOTTOM, 46, 0}, {POINT_KEY_HEEL_BOTTOM, 60, 0}, {POINT_TOE_AT_KEY_LEVEL, 0, 0},
                        {POINT_HEEL_AT_KEY_LEVEL, 118, 0}, {POINT_TOE_FACE_AT_KEY_LEVEL, 48, 0},
                        {POINT_HEEL_FACE_AT_KEY_LEVEL, 58, 0}, {POINT_STEM_AXIS_IN_FOOTING, 53, 6},
                        {POINT_TOE_MIDDLE, 24, 6}, {POINT_HEEL_MIDDLE, 88, 6}, {POINT_STEM_MIDDLE, 53, 36},
                        {POINT_LATERAL_SUPPORT, 48, 60}, {POINT_ELEVATION_TOP_LEFT, -15, 60},
                        {POINT_ELEVATION_TOP_RIGHT, 15, 60}, {POINT_ELEVATION_BOTTOM_LEFT, -15, 0},
                        {POINT_ELEVATION_BOTTOM_RIGHT, 15, 0}, {POINT_ELEVATION_FOOTING_TOP_LEFT, -15, 12},
                        {POINT_ELEVATION_FOOTING_TOP_RIGHT, 15, 12}, {POINT_ELEVATION_FOOTING_BOTTOM_LEFT, -15, 0},
                        {POINT_ELEVATION_FOOTING_BOTTOM_RIGHT, 15, 0}, {ANCHOR_ELEVATION_MAIN_BARS, 0, 30},
                        {ANCHOR_ELEVATION_LOWER_BARS, 0, 30}});
    ExpectPoints(wall, kNoPoints);
}

TEST(RetWallEntities, TaperedWallWithKeyPoints)
{
    CRetWall wall;
    MakeTaperedKeyedWall(wall);
    // Stem axis x = 36 + 3 + 6 = 45; strip H/4 = 33.75. The support at y = 135 - 30 = 105 lies on
    // the toe face from (36, 15) to (39, 135): x = 36 + 3 * 90 / 120 = 38.25. Cut-off bars put
    // the main bars' label at 0.7 H = 94.5 and the lower bars' label at Tf + 40 / 2 = 35.
    ExpectPoints(wall, {{POINT_TOE_BOTTOM, 0, 0}, {POINT_TOE_TOP, 0, 15}, {POINT_STEM_TOE_BASE, 36, 15},
                        {POINT_STEM_TOP_TOE, 39, 135}, {POINT_STEM_TOP_MIDDLE, 45, 135}, {POINT_STEM_TOP_HEEL, 51, 135},
                        {POINT_STEM_HEEL_BASE, 60, 15}, {POINT_HEEL_TOP, 114, 15}, {POINT_HEEL_BOTTOM, 114, 0},
                        {POINT_TOE_FACE_BOTTOM, 36, 0}, {POINT_TOE_FACE_TOP, 36, 15}, {POINT_HEEL_FACE_BOTTOM, 60, 0},
                        {POINT_HEEL_FACE_TOP, 60, 15}, {POINT_KEY_TOE_TOP, 42, 0}, {POINT_KEY_HEEL_TOP, 54, 0},
                        {POINT_KEY_TOE_BOTTOM, 42, -18}, {POINT_KEY_HEEL_BOTTOM, 54, -18},
                        {POINT_TOE_AT_KEY_LEVEL, 0, -18}, {POINT_HEEL_AT_KEY_LEVEL, 114, -18},
                        {POINT_TOE_FACE_AT_KEY_LEVEL, 36, -18}, {POINT_HEEL_FACE_AT_KEY_LEVEL, 60, -18},
                        {POINT_STEM_AXIS_IN_FOOTING, 45, 7.5}, {POINT_TOE_MIDDLE, 18, 7.5},
                        {POINT_HEEL_MIDDLE, 87, 7.5}, {POINT_STEM_MIDDLE, 45, 75}, {POINT_LATERAL_SUPPORT, 38.25, 105},
                        {POINT_ELEVATION_TOP_LEFT, -33.75, 135}, {POINT_ELEVATION_TOP_RIGHT, 33.75, 135},
                        {POINT_ELEVATION_BOTTOM_LEFT, -33.75, -18}, {POINT_ELEVATION_BOTTOM_RIGHT, 33.75, -18},
                        {POINT_ELEVATION_FOOTING_TOP_LEFT, -33.75, 15}, {POINT_ELEVATION_FOOTING_TOP_RIGHT, 33.75, 15},
                        {POINT_ELEVATION_FOOTING_BOTTOM_LEFT, -33.75, 0},
                        {POINT_ELEVATION_FOOTING_BOTTOM_RIGHT, 33.75, 0}, {ANCHOR_ELEVATION_MAIN_BARS, 0, 94.5},
                        {ANCHOR_ELEVATION_LOWER_BARS, 0, 35}});
    ExpectPoints(wall, kNoPoints);
}

TEST(RetWallEntities, MultiSectionWallPoints)
{
    CRetWall wall;
    MakeThreeSectionWall(wall);
    // The stem top's corners keep the single-stem formulas: the toe corner at Lt + Et = 50, the
    // middle at 50 + Tt/2 = 54, the heel corner at B - Lh - Eh = 56. The support lies on the toe
    // face x = Lt at 120 - 20. The cut-off bars are a single stem's, so the labels stay at H/2.
    ExpectPoints(wall, {{POINT_TOE_BOTTOM, 0, 0}, {POINT_TOE_TOP, 0, 12}, {POINT_STEM_TOE_BASE, 48, 12},
                        {POINT_STEM_TOP_TOE, 50, 120}, {POINT_STEM_TOP_MIDDLE, 54, 120}, {POINT_STEM_TOP_HEEL, 56, 120},
                        {POINT_STEM_HEEL_BASE, 64, 12}, {POINT_HEEL_TOP, 124, 12}, {POINT_HEEL_BOTTOM, 124, 0},
                        {POINT_TOE_FACE_BOTTOM, 48, 0}, {POINT_TOE_FACE_TOP, 48, 12}, {POINT_HEEL_FACE_BOTTOM, 64, 0},
                        {POINT_HEEL_FACE_TOP, 64, 12}, {POINT_KEY_TOE_TOP, 49, 0}, {POINT_KEY_HEEL_TOP, 63, 0},
                        {POINT_KEY_TOE_BOTTOM, 49, 0}, {POINT_KEY_HEEL_BOTTOM, 63, 0}, {POINT_TOE_AT_KEY_LEVEL, 0, 0},
                        {POINT_HEEL_AT_KEY_LEVEL, 124, 0}, {POINT_TOE_FACE_AT_KEY_LEVEL, 48, 0},
                        {POINT_HEEL_FACE_AT_KEY_LEVEL, 64, 0}, {POINT_STEM_AXIS_IN_FOOTING, 54, 6},
                        {POINT_TOE_MIDDLE, 24, 6}, {POINT_HEEL_MIDDLE, 94, 6}, {POINT_STEM_MIDDLE, 54, 66},
                        {POINT_LATERAL_SUPPORT, 48, 100}, {POINT_ELEVATION_TOP_LEFT, -30, 120},
                        {POINT_ELEVATION_TOP_RIGHT, 30, 120}, {POINT_ELEVATION_BOTTOM_LEFT, -30, 0},
                        {POINT_ELEVATION_BOTTOM_RIGHT, 30, 0}, {POINT_ELEVATION_FOOTING_TOP_LEFT, -30, 12},
                        {POINT_ELEVATION_FOOTING_TOP_RIGHT, 30, 12}, {POINT_ELEVATION_FOOTING_BOTTOM_LEFT, -30, 0},
                        {POINT_ELEVATION_FOOTING_BOTTOM_RIGHT, 30, 0}, {ANCHOR_ELEVATION_MAIN_BARS, 0, 60},
                        {ANCHOR_ELEVATION_LOWER_BARS, 0, 60}});
}

TEST(RetWallEntities, PointsFollowTheFieldsAtEveryCall)
{
    CRetWall wall;
    EXPECT_DOUBLE_EQ(wall.GetPoint(POINT_HEEL_TOP).x, 118.0);
    wall.m_HeelLength = 72.0;
    wall.HandlePropertyChange(CRetWall::ITEM_HEEL_LENGTH);
    EXPECT_DOUBLE_EQ(wall.GetPoint(POINT_HEEL_TOP).x, 130.0);
}

TEST(RetWallEntities, EntityKinds)
{
    const CRetWall wall;
    ExpectEntityKinds(wall, {{-5, -1, kindNone},
                             {POINT_TOE_BOTTOM, ANCHOR_ELEVATION_LOWER_BARS, kindPoint},
                             {OUTLINE_SECTION, OUTLINE_ELEVATION_FOOTING, kindOutline},
                             {DIMENSION_STEM_TOP_THICKNESS, DIMENSION_ELEVATION_LAP_LENGTH, kindDimension},
                             {DIMENSION_ELEVATION_LAP_LENGTH + 1, 200, kindNone},
                             {ANCHOR_TOE_BARS, ENTITY_TRANSVERSE_BAR_DOTS, kindNone}}); // asked for directly
}

TEST(RetWallEntities, SingleStemOutlines)
{
    CRetWall wall;
    MakeTaperedKeyedWall(wall);
    const struct {
        int id;
        std::vector<CRealPoint> vertices;
    } cases[] = {
        {OUTLINE_SECTION,
         {{0, 0}, {0, 15}, {36, 15}, {39, 135}, {51, 135}, {60, 15}, {114, 15}, {114, 0}, {54, 0}, {54, -18}, {42, -18},
          {42, 0}}},
        {OUTLINE_FOOTING, {{0, 0}, {0, 15}, {114, 15}, {114, 0}, {54, 0}, {54, -18}, {42, -18}, {42, 0}}},
        {OUTLINE_SINGLE_STEM, {{36, 15}, {39, 135}, {51, 135}, {60, 15}}},
        {OUTLINE_ELEVATION, {{-33.75, 135}, {33.75, 135}, {33.75, -18}, {-33.75, -18}}},
        {OUTLINE_ELEVATION_FOOTING, {{-33.75, 15}, {33.75, 15}, {33.75, 0}, {-33.75, 0}}},
    };
    for (const auto& c : cases) {
        TArrayRealPoints vertices;
        vertices.Add({-1, -1});
        ASSERT_TRUE(wall.GetOutline(c.id, vertices)) << c.id;
        std::vector<CRealPoint> expected = {{-1, -1}};
        expected.insert(expected.end(), c.vertices.begin(), c.vertices.end());
        EXPECT_EQ(Vertices(vertices), expected) << "outline " << c.id << " is appended";
    }
    // Footing 114 x 15, key 12 x 18, stem 12 x 120 plus tapers of 3 and 9 over 120, run clockwise.
    TArrayRealPoints whole;
    wall.GetOutline(OUTLINE_SECTION, whole);
    EXPECT_DOUBLE_EQ(SignedArea(whole), -(1710.0 + 216.0 + 1440.0 + 180.0 + 540.0));

    TArrayRealPoints vertices;
    int perOutline = -7;
    for (int id : {OUTLINE_SECTION, OUTLINE_FOOTING, OUTLINE_SINGLE_STEM, OUTLINE_ELEVATION, OUTLINE_ELEVATION_FOOTING})
        EXPECT_FALSE(wall.GetOutlines(id, vertices, perOutline)) << id;
    for (int id : {ANCHOR_ELEVATION_LOWER_BARS, DIMENSION_STEM_TOP_THICKNESS, ENTITY_MAIN_BARS})
        EXPECT_FALSE(wall.GetOutline(id, vertices)) << id;
    EXPECT_EQ(vertices.GetSize(), 0);
    EXPECT_EQ(perOutline, -7);
}

TEST(RetWallEntities, WithoutKeyTheKeyCornersLieOnTheFootingBottom)
{
    const CRetWall wall;
    TArrayRealPoints footing;
    ASSERT_TRUE(wall.GetOutline(OUTLINE_FOOTING, footing));
    const std::vector<CRealPoint> expected = {{0, 0},  {0, 12},  {118, 12}, {118, 0},
                                              {60, 0}, {60, 0},  {46, 0},   {46, 0}};
    EXPECT_EQ(Vertices(footing), expected);
}

TEST(RetWallEntities, MultiSectionOutlineClimbsTheToeFaceAndStepsDownTheHeelSide)
{
    CRetWall wall;
    MakeThreeSectionWall(wall);
    TArrayRealPoints outline;
    ASSERT_TRUE(wall.GetOutline(OUTLINE_SECTION, outline));
    // Footing from the heel top round the (flat) key to the toe top; the sections' toe faces
    // from 12 to 60, 60 to 96 and 96 to 120 at x = 48; their heel faces at 48 + 8, 12 and 16.
    const std::vector<CRealPoint> expected = {
        {124, 12}, {124, 0},  {63, 0},   {63, 0},   {49, 0},  {49, 0},  {0, 0},   {0, 12},  {48, 12},  {48, 60},
        {48, 60},  {48, 96},  {48, 96},  {48, 120}, {56, 120}, {56, 96}, {60, 96}, {60, 60}, {64, 60}, {64, 12}};
    EXPECT_EQ(Vertices(outline), expected);
    // Footing 124 x 12 and sections 16 x 48, 12 x 36 and 8 x 24, run clockwise.
    EXPECT_DOUBLE_EQ(SignedArea(outline), -(1488.0 + 768.0 + 432.0 + 192.0));
}

TEST(RetWallEntities, MultiSectionOutlineSkipsMissingSections)
{
    CRetWall wall;
    MakeThreeSectionWall(wall);
    wall.m_NumberOfStemSections = 3; // four sections wanted, three held
    TArrayRealPoints outline;
    ASSERT_TRUE(wall.GetOutline(OUTLINE_SECTION, outline));
    EXPECT_EQ(outline.GetSize(), 8 + 3 * 4);
}

TEST(RetWallEntities, MultiSectionOutlinesByList)
{
    CRetWall wall;
    MakeThreeSectionWall(wall);
    TArrayRealPoints vertices;
    int perOutline = -7;
    EXPECT_TRUE(wall.GetOutlines(OUTLINE_SINGLE_STEM, vertices, perOutline));
    EXPECT_EQ(vertices.GetSize(), 0);
    EXPECT_EQ(perOutline, -7);

    ASSERT_TRUE(wall.GetOutlines(OUTLINE_ELEVATION, vertices, perOutline));
    const std::vector<CRealPoint> band = {{-30, 12}, {30, 12}, {30, 0}, {-30, 0}};
    EXPECT_EQ(Vertices(vertices), band);
    EXPECT_EQ(perOutline, 4);

    for (int id : {OUTLINE_SECTION, OUTLINE_FOOTING, OUTLINE_ELEVATION_FOOTING})
        EXPECT_FALSE(wall.GetOutlines(id, vertices, perOutline)) << id;
}

namespace {

struct TDimensionCase {
    int id;
    int from;    // start point
    int to;      // end point of a point-to-point dimension; a length dimension leaves it untouched
    double size; // length of a length dimension, else the distance between the points
    const char* text;
    int placement;
    int tier;
};

// One question in either form, its out-arguments starting at values the wall never gives.
struct TDimensionAnswer {
    BOOL served = FALSE;
    int from = kUntouched;
    int to = kUntouched;
    double length = kUntouched;
    CString text = "unchanged";
    int placement = kUntouched;
    int tier = kUntouched;

    bool IsUntouched() const
    {
        return from == kUntouched && to == kUntouched && length == kUntouched && text == "unchanged" &&
               placement == kUntouched && tier == kUntouched;
    }
};

enum EForm { BY_LENGTH, POINT_TO_POINT };

TDimensionAnswer Ask(const CRetWall& wall, int id, EForm form)
{
    TDimensionAnswer a;
    a.served = form == BY_LENGTH ? wall.GetLengthDimension(id, a.from, a.length, a.text, a.placement, a.tier)
                                 : wall.GetPointToPointDimension(id, a.from, a.to, a.text, a.placement, a.tier);
    return a;
}

void ExpectDimensions(const CRetWall& wall, EForm form, const std::vector<TDimensionCase>& cases)
{
    for (const TDimensionCase& c : cases) {
        const TDimensionAnswer a = Ask(wall, c.id, form);
        ASSERT_TRUE(a.served) << c.id;
        EXPECT_EQ(a.from, c.from) << c.id;
        EXPECT_EQ(a.to, c.to) << c.id;
        EXPECT_DOUBLE_EQ(form == BY_LENGTH ? a.length : wall.GetPointDistance(a.from, a.to), c.size) << c.id;
        EXPECT_EQ(a.text, c.text) << c.id;
        EXPECT_EQ(a.placement, c.placement) << c.id;
        EXPECT_EQ(a.tier, c.tier) << c.id;
    }
}

// The ids the wall serves in one form; an id not served leaves the arguments as they were.
std::vector<int> ServedIds(const CRetWall& wall, EForm form)
{
    std::vector<int> served;
    for (int id = -1; id <= ENTITY_TRANSVERSE_BAR_DOTS; ++id) {
        const TDimensionAnswer a = Ask(wall, id, form);
        if (a.served)
            served.push_back(id);
        else
            EXPECT_TRUE(a.IsUntouched()) << "dimension " << id << " not served changed its arguments";
    }
    return served;
}

} // namespace

// English units show feet as feet and inches, inches with one decimal, with the marks ' and ".
TEST_F(WallDrawingTest, DefaultWallDimensions)
{
    const CRetWall wall;
    ExpectDimensions(wall, BY_LENGTH,
        {{DIMENSION_TOTAL_HEIGHT_AT_TOE, POINT_TOE_BOTTOM, kUntouched, 60, "5' 0\"", placeLeft, 3},
         {DIMENSION_TOTAL_HEIGHT_AT_HEEL, POINT_HEEL_BOTTOM, kUntouched, 60, "5' 0\"", placeLeft, 2},
         {DIMENSION_STEM_HEIGHT_AT_HEEL, POINT_HEEL_TOP, kUntouched, 48, "4' 0\"", placeLeft, 1},
         {DIMENSION_STEM_HEIGHT_AT_TOE, POINT_TOE_TOP, kUntouched, 48, "4' 0\"", placeLeft, 1},
         {DIMENSION_STEM_HEIGHT, POINT_STEM_TOE_BASE, kUntouched, 48, "4' 0\"", placeLeft, 2},
         {DIMENSION_BURIAL_DEPTH, POINT_TOE_BOTTOM, kUntouched, 48, "4' 0\"", placeLeft, 1}});
    ExpectDimensions(wall, POINT_TO_POINT,
        {{DIMENSION_STEM_TOP_THICKNESS, POINT_STEM_TOP_TOE, POINT_STEM_TOP_HEEL, 10, "10\"", placeAlong, 1},
         {DIMENSION_FOOTING_WIDTH, POINT_TOE_AT_KEY_LEVEL, POINT_HEEL_AT_KEY_LEVEL, 118, "9' 10\"", placeBelow, 2},
         {DIMENSION_TOE_LENGTH, POINT_TOE_AT_KEY_LEVEL, POINT_TOE_FACE_AT_KEY_LEVEL, 48, "4' 0\"", placeBelow, 1},
         {DIMENSION_HEEL_LENGTH, POINT_HEEL_FACE_AT_KEY_LEVEL, POINT_HEEL_AT_KEY_LEVEL, 60, "5' 0\"", placeBelow, 1},
         {DIMENSION_TOE_THICKNESS, POINT_TOE_BOTTOM, POINT_TOE_TOP, 12, "12\"", placeAlong, 1},
         {DIMENSION_HEEL_THICKNESS, POINT_HEEL_TOP, POINT_HEEL_BOTTOM, 12, "12\"", placeRight, 1}});
    EXPECT_EQ(ServedIds(wall, BY_LENGTH), (std::vector<int>{DIMENSION_TOTAL_HEIGHT_AT_TOE,
                                                            DIMENSION_TOTAL_HEIGHT_AT_HEEL,
                                                            DIMENSION_STEM_HEIGHT_AT_HEEL, DIMENSION_STEM_HEIGHT_AT_TOE,
                                                            DIMENSION_STEM_HEIGHT, DIMENSION_BURIAL_DEPTH}));
    EXPECT_EQ(ServedIds(wall, POINT_TO_POINT), (std::vector<int>{DIMENSION_STEM_TOP_THICKNESS, DIMENSION_FOOTING_WIDTH,
                                                                 DIMENSION_TOE_LENGTH, DIMENSION_HEEL_LENGTH,
                                                                 DIMENSION_TOE_THICKNESS, DIMENSION_HEEL_THICKNESS}));
}

TEST_F(WallDrawingTest, KeyAndBarDimensionsOfASingleStem)
{
    CRetWall wall;
    MakeTaperedKeyedWall(wall);
    wall.m_LapWithDowels = TRUE;
    wall.m_LapLength = 30.0;
    // Bar lengths in inches; the key depth in feet and inches; the footing width at the key bottom.
    ExpectDimensions(wall, BY_LENGTH,
        {{DIMENSION_LAP_LENGTH, POINT_STEM_HEEL_BASE, kUntouched, 30, "30\"", placeRight, 1},
         {DIMENSION_CUTOFF_LENGTH, POINT_STEM_HEEL_BASE, kUntouched, 40, "40\"", placeRight, 2},
         {DIMENSION_ELEVATION_CUTOFF_LENGTH, POINT_ELEVATION_FOOTING_TOP_RIGHT, kUntouched, 40, "40\"", placeRight, 2},
         {DIMENSION_ELEVATION_LAP_LENGTH, POINT_ELEVATION_FOOTING_TOP_RIGHT, kUntouched, 30, "30\"", placeRight, 1}});
    ExpectDimensions(wall, POINT_TO_POINT,
        {{DIMENSION_STEM_TOP_THICKNESS, POINT_STEM_TOP_TOE, POINT_STEM_TOP_HEEL, 12, "12\"", placeAlong, 1},
         {DIMENSION_FOOTING_WIDTH, POINT_TOE_AT_KEY_LEVEL, POINT_HEEL_AT_KEY_LEVEL, 114, "9' 6\"", placeBelow, 2},
         {DIMENSION_KEY_OFFSET, POINT_TOE_BOTTOM, POINT_KEY_TOE_TOP, 42, "3' 6\"", placeBelow, 1},
         {DIMENSION_KEY_WIDTH, POINT_KEY_TOE_TOP, POINT_KEY_HEEL_TOP, 12, "12\"", placeBelow, 1},
         {DIMENSION_KEY_DEPTH, POINT_KEY_HEEL_TOP, POINT_KEY_HEEL_BOTTOM, 18, "1' 6\"", placeRight, 1}});
    EXPECT_EQ(ServedIds(wall, BY_LENGTH), (std::vector<int>{DIMENSION_TOTAL_HEIGHT_AT_TOE,
                                                            DIMENSION_TOTAL_HEIGHT_AT_HEEL,
                                                            DIMENSION_STEM_HEIGHT_AT_HEEL, DIMENSION_STEM_HEIGHT_AT_TOE,
                                                            DIMENSION_STEM_HEIGHT, DIMENSION_LAP_LENGTH,
                                                            DIMENSION_CUTOFF_LENGTH, DIMENSION_BURIAL_DEPTH,
                                                            DIMENSION_ELEVATION_CUTOFF_LENGTH,
                                                            DIMENSION_ELEVATION_LAP_LENGTH}));
    EXPECT_EQ(ServedIds(wall, POINT_TO_POINT), (std::vector<int>{DIMENSION_STEM_TOP_THICKNESS, DIMENSION_FOOTING_WIDTH,
                                                                 DIMENSION_TOE_LENGTH, DIMENSION_HEEL_LENGTH,
                                                                 DIMENSION_TOE_THICKNESS, DIMENSION_HEEL_THICKNESS,
                                                                 DIMENSION_KEY_OFFSET, DIMENSION_KEY_WIDTH,
                                                                 DIMENSION_KEY_DEPTH}));

    wall.m_LapWithDowels = FALSE;
    EXPECT_EQ(ServedIds(wall, BY_LENGTH), (std::vector<int>{DIMENSION_TOTAL_HEIGHT_AT_TOE,
                                                            DIMENSION_TOTAL_HEIGHT_AT_HEEL,
                                                            DIMENSION_STEM_HEIGHT_AT_HEEL, DIMENSION_STEM_HEIGHT_AT_TOE,
                                                            DIMENSION_STEM_HEIGHT, DIMENSION_CUTOFF_LENGTH,
                                                            DIMENSION_BURIAL_DEPTH,
                                                            DIMENSION_ELEVATION_CUTOFF_LENGTH}));
    wall.m_CutOffAlternateBars = FALSE;
    wall.m_LapWithDowels = TRUE;
    EXPECT_EQ(ServedIds(wall, BY_LENGTH), (std::vector<int>{DIMENSION_TOTAL_HEIGHT_AT_TOE,
                                                            DIMENSION_TOTAL_HEIGHT_AT_HEEL,
                                                            DIMENSION_STEM_HEIGHT_AT_HEEL, DIMENSION_STEM_HEIGHT_AT_TOE,
                                                            DIMENSION_STEM_HEIGHT, DIMENSION_LAP_LENGTH,
                                                            DIMENSION_BURIAL_DEPTH, DIMENSION_ELEVATION_LAP_LENGTH}));
}

TEST_F(WallDrawingTest, AStemOfSectionsHasNoSingleStemDimensions)
{
    CRetWall wall;
    MakeThreeSectionWall(wall);
    wall.m_LapWithDowels = TRUE;
    wall.m_HasKey = TRUE;
    wall.InvalidateCachedValues();
    EXPECT_EQ(ServedIds(wall, BY_LENGTH), (std::vector<int>{DIMENSION_TOTAL_HEIGHT_AT_TOE,
                                                            DIMENSION_TOTAL_HEIGHT_AT_HEEL,
                                                            DIMENSION_STEM_HEIGHT_AT_HEEL, DIMENSION_STEM_HEIGHT_AT_TOE,
                                                            DIMENSION_STEM_HEIGHT, DIMENSION_BURIAL_DEPTH}));
    EXPECT_EQ(ServedIds(wall, POINT_TO_POINT), (std::vector<int>{DIMENSION_FOOTING_WIDTH, DIMENSION_TOE_LENGTH,
                                                                 DIMENSION_HEEL_LENGTH, DIMENSION_TOE_THICKNESS,
                                                                 DIMENSION_HEEL_THICKNESS, DIMENSION_KEY_OFFSET,
                                                                 DIMENSION_KEY_WIDTH, DIMENSION_KEY_DEPTH}));
}

TEST_F(WallDrawingTest, DimensionTextsFollowTheChosenUnits)
{
    GetTzqQuantityManager()->SetMetricDefaults();
    CRetWall wall;
    MakeTaperedKeyedWall(wall);
    // 135 in = 3.429 m; 15 in = 381 mm; 18 in = 0.4572 m; 40 in = 101.6 cm.
    ExpectDimensions(wall, BY_LENGTH,
        {{DIMENSION_TOTAL_HEIGHT_AT_TOE, POINT_TOE_BOTTOM, kUntouched, 135, "3.43 m", placeLeft, 3},
         {DIMENSION_CUTOFF_LENGTH, POINT_STEM_HEEL_BASE, kUntouched, 40, "101.6 cm", placeRight, 2}});
    ExpectDimensions(wall, POINT_TO_POINT,
        {{DIMENSION_TOE_THICKNESS, POINT_TOE_BOTTOM, POINT_TOE_TOP, 15, "381 mm", placeAlong, 1},
         {DIMENSION_KEY_DEPTH, POINT_KEY_HEEL_TOP, POINT_KEY_HEEL_BOTTOM, 18, "0.46 m", placeRight, 1}});
}
