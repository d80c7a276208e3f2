#include "model/tests/wall/WallFixtures.h"

#include "framework/geometry/Polygon2D.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Ids without a point: the gaps of the table, the other entities and everything past them.
const std::vector<TPointCase> kNoPoints = {{36, 0, 0}, {38, 0, 0},    {39, 0, 0},    {40, 0, 0},   {45, 0, 0},
                                          {68, 0, 0}, {9999, 0, 0}, {10008, 0, 0}, {10019, 0, 0}, {10020, 0, 0},
                                          {-1, 0, 0}};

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
    ExpectPoints(wall, {{0, 0, 0},     {1, 0, 12},   {2, 48, 12},  {3, 48, 60},  {4, 53, 60},   {5, 58, 60},
                        {6, 58, 12},   {7, 118, 12}, {8, 118, 0},  {9, 48, 0},   {10, 48, 12},  {11, 58, 0},
                        {12, 58, 12},  {13, 46, 0},  {14, 60, 0},  {15, 46, 0},  {16, 60, 0},   {17, 0, 0},
                        {18, 118, 0},  {19, 48, 0},  {20, 58, 0},  {21, 53, 6},  {22, 24, 6},   {23, 88, 6},
                        {24, 53, 36},  {25, 48, 60}, {28, -15, 60}, {29, 15, 60}, {30, -15, 0}, {31, 15, 0},
                        {32, -15, 12}, {33, 15, 12}, {34, -15, 0}, {35, 15, 0}, {41, 0, 30},   {44, 0, 30}});
    ExpectPoints(wall, kNoPoints);
}

TEST(RetWallEntities, TaperedWallWithKeyPoints)
{
    CRetWall wall;
    MakeTaperedKeyedWall(wall);
    // Stem axis x = 36 + 3 + 6 = 45; strip H/4 = 33.75. The support at y = 135 - 30 = 105 lies on
    // the toe face from (36, 15) to (39, 135): x = 36 + 3 * 90 / 120 = 38.25. Cut-off bars put
    // label 41 at 0.7 H = 94.5 and label 44 at Tf + 40 / 2 = 35.
    ExpectPoints(wall, {{0, 0, 0},       {1, 0, 15},       {2, 36, 15},       {3, 39, 135},     {4, 45, 135},
                        {5, 51, 135},    {6, 60, 15},      {7, 114, 15},      {8, 114, 0},      {9, 36, 0},
                        {10, 36, 15},    {11, 60, 0},      {12, 60, 15},      {13, 42, 0},      {14, 54, 0},
                        {15, 42, -18},   {16, 54, -18},    {17, 0, -18},      {18, 114, -18},   {19, 36, -18},
                        {20, 60, -18},   {21, 45, 7.5},    {22, 18, 7.5},     {23, 87, 7.5},    {24, 45, 75},
                        {25, 38.25, 105}, {28, -33.75, 135}, {29, 33.75, 135}, {30, -33.75, -18}, {31, 33.75, -18},
                        {32, -33.75, 15}, {33, 33.75, 15}, {34, -33.75, 0},   {35, 33.75, 0},   {41, 0, 94.5},
                        {44, 0, 35}});
    ExpectPoints(wall, kNoPoints);
}

TEST(RetWallEntities, MultiSectionWallPoints)
{
    CRetWall wall;
    MakeThreeSectionWall(wall);
    // Points 3 to 5 keep the single-stem formulas: 3 at Lt + Et = 50, 4 at 50 + Tt/2 = 54,
    // 5 at B - Lh - Eh = 56. The support lies on the toe face x = Lt at 120 - 20. The cut-off
    // bars are a single stem's, so the labels stay at H/2.
    ExpectPoints(wall, {{0, 0, 0},     {1, 0, 12},    {2, 48, 12},   {3, 50, 120},  {4, 54, 120},  {5, 56, 120},
                        {6, 64, 12},   {7, 124, 12},  {8, 124, 0},   {9, 48, 0},    {10, 48, 12},  {11, 64, 0},
                        {12, 64, 12},  {13, 49, 0},   {14, 63, 0},   {15, 49, 0},   {16, 63, 0},   {17, 0, 0},
                        {18, 124, 0},  {19, 48, 0},   {20, 64, 0},   {21, 54, 6},   {22, 24, 6},   {23, 94, 6},
                        {24, 54, 66},  {25, 48, 100}, {28, -30, 120}, {29, 30, 120}, {30, -30, 0}, {31, 30, 0},
                        {32, -30, 12}, {33, 30, 12},  {34, -30, 0},  {35, 30, 0},   {41, 0, 60},   {44, 0, 60}});
}

TEST(RetWallEntities, PointsFollowTheFieldsAtEveryCall)
{
    CRetWall wall;
    EXPECT_DOUBLE_EQ(wall.GetPoint(7).x, 118.0);
    wall.m_HeelLength = 72.0;
    wall.HandlePropertyChange(6); // "Heel Length"
    EXPECT_DOUBLE_EQ(wall.GetPoint(7).x, 130.0);
}

TEST(RetWallEntities, EntityKinds)
{
    const CRetWall wall;
    const struct {
        int first;
        int last;
        int kind;
    } ranges[] = {{-5, -1, 9}, {0, 44, 3}, {45, 49, 0}, {50, 68, 4}, {69, 200, 9}, {10000, 10019, 9}};
    for (const auto& range : ranges) {
        for (int id = range.first; id <= range.last; ++id)
            EXPECT_EQ(wall.GetEntityKind(id), range.kind) << id;
    }
}

TEST(RetWallEntities, SingleStemOutlines)
{
    CRetWall wall;
    MakeTaperedKeyedWall(wall);
    const struct {
        int id;
        std::vector<CRealPoint> vertices;
    } cases[] = {
        {45, {{0, 0}, {0, 15}, {36, 15}, {39, 135}, {51, 135}, {60, 15}, {114, 15}, {114, 0}, {54, 0}, {54, -18},
              {42, -18}, {42, 0}}},
        {46, {{0, 0}, {0, 15}, {114, 15}, {114, 0}, {54, 0}, {54, -18}, {42, -18}, {42, 0}}},
        {47, {{36, 15}, {39, 135}, {51, 135}, {60, 15}}},
        {48, {{-33.75, 135}, {33.75, 135}, {33.75, -18}, {-33.75, -18}}},
        {49, {{-33.75, 15}, {33.75, 15}, {33.75, 0}, {-33.75, 0}}},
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
    wall.GetOutline(45, whole);
    EXPECT_DOUBLE_EQ(SignedArea(whole), -(1710.0 + 216.0 + 1440.0 + 180.0 + 540.0));

    TArrayRealPoints vertices;
    int perOutline = -7;
    for (int id : {45, 46, 47, 48, 49})
        EXPECT_FALSE(wall.GetOutlines(id, vertices, perOutline)) << id;
    for (int id : {44, 50, 10008})
        EXPECT_FALSE(wall.GetOutline(id, vertices)) << id;
    EXPECT_EQ(vertices.GetSize(), 0);
    EXPECT_EQ(perOutline, -7);
}

TEST(RetWallEntities, WithoutKeyTheKeyCornersLieOnTheFootingBottom)
{
    const CRetWall wall;
    TArrayRealPoints footing;
    ASSERT_TRUE(wall.GetOutline(46, footing));
    const std::vector<CRealPoint> expected = {{0, 0},  {0, 12},  {118, 12}, {118, 0},
                                              {60, 0}, {60, 0},  {46, 0},   {46, 0}};
    EXPECT_EQ(Vertices(footing), expected);
}

TEST(RetWallEntities, MultiSectionOutlineClimbsTheToeFaceAndStepsDownTheHeelSide)
{
    CRetWall wall;
    MakeThreeSectionWall(wall);
    TArrayRealPoints outline;
    ASSERT_TRUE(wall.GetOutline(45, outline));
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
    ASSERT_TRUE(wall.GetOutline(45, outline));
    EXPECT_EQ(outline.GetSize(), 8 + 3 * 4);
}

TEST(RetWallEntities, MultiSectionOutlinesByList)
{
    CRetWall wall;
    MakeThreeSectionWall(wall);
    TArrayRealPoints vertices;
    int perOutline = -7;
    EXPECT_TRUE(wall.GetOutlines(47, vertices, perOutline));
    EXPECT_EQ(vertices.GetSize(), 0);
    EXPECT_EQ(perOutline, -7);

    ASSERT_TRUE(wall.GetOutlines(48, vertices, perOutline));
    const std::vector<CRealPoint> band = {{-30, 12}, {30, 12}, {30, 0}, {-30, 0}};
    EXPECT_EQ(Vertices(vertices), band);
    EXPECT_EQ(perOutline, 4);

    for (int id : {45, 46, 49})
        EXPECT_FALSE(wall.GetOutlines(id, vertices, perOutline)) << id;
}

namespace {

struct TDimensionCase {
    int id;
    int from;    // start point
    int to;      // end point of a point-to-point dimension, -2 for a length dimension
    double size; // length of a length dimension, else the distance between the points
    const char* text;
    int placement;
    int tier;
};

// One question in either form, its out-arguments starting at values the wall never gives.
struct TDimensionAnswer {
    BOOL served = FALSE;
    int from = -2;
    int to = -2;
    double length = -2.0;
    CString text = "unchanged";
    int placement = -2;
    int tier = -2;

    bool IsUntouched() const
    {
        return from == -2 && to == -2 && length == -2.0 && text == "unchanged" && placement == -2 && tier == -2;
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
    for (int id = -1; id <= 10019; ++id) {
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
    ExpectDimensions(wall, BY_LENGTH, {{56, 0, -2, 60, "5' 0\"", 2, 3},
                                      {57, 8, -2, 60, "5' 0\"", 2, 2},
                                      {58, 7, -2, 48, "4' 0\"", 2, 1},
                                      {59, 1, -2, 48, "4' 0\"", 2, 1},
                                      {60, 2, -2, 48, "4' 0\"", 2, 2},
                                      {66, 0, -2, 48, "4' 0\"", 2, 1}});
    ExpectDimensions(wall, POINT_TO_POINT, {{50, 3, 5, 10, "10\"", 0, 1},
                                           {51, 17, 18, 118, "9' 10\"", 4, 2},
                                           {52, 17, 19, 48, "4' 0\"", 4, 1},
                                           {53, 20, 18, 60, "5' 0\"", 4, 1},
                                           {54, 0, 1, 12, "12\"", 0, 1},
                                           {55, 7, 8, 12, "12\"", 1, 1}});
    EXPECT_EQ(ServedIds(wall, BY_LENGTH), (std::vector<int>{56, 57, 58, 59, 60, 66}));
    EXPECT_EQ(ServedIds(wall, POINT_TO_POINT), (std::vector<int>{50, 51, 52, 53, 54, 55}));
}

TEST_F(WallDrawingTest, KeyAndBarDimensionsOfASingleStem)
{
    CRetWall wall;
    MakeTaperedKeyedWall(wall);
    wall.m_LapWithDowels = TRUE;
    wall.m_LapLength = 30.0;
    // Bar lengths in inches; the key depth in feet and inches; the footing width at the key bottom.
    ExpectDimensions(wall, BY_LENGTH, {{64, 6, -2, 30, "30\"", 1, 1},
                                      {65, 6, -2, 40, "40\"", 1, 2},
                                      {67, 33, -2, 40, "40\"", 1, 2},
                                      {68, 33, -2, 30, "30\"", 1, 1}});
    ExpectDimensions(wall, POINT_TO_POINT, {{50, 3, 5, 12, "12\"", 0, 1},
                                           {51, 17, 18, 114, "9' 6\"", 4, 2},
                                           {61, 0, 13, 42, "3' 6\"", 4, 1},
                                           {62, 13, 14, 12, "12\"", 4, 1},
                                           {63, 14, 16, 18, "1' 6\"", 1, 1}});
    EXPECT_EQ(ServedIds(wall, BY_LENGTH), (std::vector<int>{56, 57, 58, 59, 60, 64, 65, 66, 67, 68}));
    EXPECT_EQ(ServedIds(wall, POINT_TO_POINT), (std::vector<int>{50, 51, 52, 53, 54, 55, 61, 62, 63}));

    wall.m_LapWithDowels = FALSE;
    EXPECT_EQ(ServedIds(wall, BY_LENGTH), (std::vector<int>{56, 57, 58, 59, 60, 65, 66, 67}));
    wall.m_CutOffAlternateBars = FALSE;
    wall.m_LapWithDowels = TRUE;
    EXPECT_EQ(ServedIds(wall, BY_LENGTH), (std::vector<int>{56, 57, 58, 59, 60, 64, 66, 68}));
}

TEST_F(WallDrawingTest, AStemOfSectionsHasNoSingleStemDimensions)
{
    CRetWall wall;
    MakeThreeSectionWall(wall);
    wall.m_LapWithDowels = TRUE;
    wall.m_HasKey = TRUE;
    wall.InvalidateCachedValues();
    EXPECT_EQ(ServedIds(wall, BY_LENGTH), (std::vector<int>{56, 57, 58, 59, 60, 66}));
    EXPECT_EQ(ServedIds(wall, POINT_TO_POINT), (std::vector<int>{51, 52, 53, 54, 55, 61, 62, 63}));
}

TEST_F(WallDrawingTest, DimensionTextsFollowTheChosenUnits)
{
    GetTzqQuantityManager()->SetMetricDefaults();
    CRetWall wall;
    MakeTaperedKeyedWall(wall);
    // 135 in = 3.429 m; 15 in = 381 mm; 18 in = 0.4572 m; 40 in = 101.6 cm.
    ExpectDimensions(wall, BY_LENGTH, {{56, 0, -2, 135, "3.43 m", 2, 3}, {65, 6, -2, 40, "101.6 cm", 1, 2}});
    ExpectDimensions(wall, POINT_TO_POINT, {{54, 0, 1, 15, "381 mm", 0, 1}, {63, 14, 16, 18, "0.46 m", 1, 1}});
}
