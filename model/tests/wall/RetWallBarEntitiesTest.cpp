#include "model/tests/wall/WallFixtures.h"

#include "model/tests/wall/WallTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// Bar diameters of the default sizes: #5 0.625 (heel, toe, transverse, horizontal and the
// second curtain's horizontal bars), #7 0.875 (main and second-curtain vertical bars), #8 1.0
// (dowels). Covers: 3 at the footing bottom, 2 at its top and at both stem faces.

using enum CRetWall::EEntity;

namespace {

using TPoints = std::vector<CRealPoint>;

TPoints ToVector(const TArrayRealPoints& points)
{
    return TPoints(points.GetData(), points.GetData() + points.GetSize());
}

void ExpectSamePoints(const TPoints& actual, const TPoints& expected, const char* what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, kTolerance) << what << ", point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, kTolerance) << what << ", point " << i;
        EXPECT_EQ(actual[i].z, 0.0) << what << ", point " << i;
    }
}

struct TAnswer {
    BOOL served = FALSE;
    TPoints points;
    double size = -1.0; // line width or dot diameter; -1 when left untouched
};

// Asked with lists that already hold a point, to show that answers are appended.
const CRealPoint kAlreadyThere(-99, -99);

TAnswer Ask(BOOL (CRetWall::*query)(int, TArrayRealPoints&, double&) const, const CRetWall& wall, int id)
{
    TArrayRealPoints points;
    points.Add(kAlreadyThere);
    TAnswer answer;
    answer.served = (wall.*query)(id, points, answer.size);
    EXPECT_EQ(points[0], kAlreadyThere) << id;
    answer.points = ToVector(points);
    answer.points.erase(answer.points.begin());
    return answer;
}

TAnswer LineSet(const CRetWall& wall, int id) { return Ask(&CRetWall::GetLineSet, wall, id); }
TAnswer PointSet(const CRetWall& wall, int id) { return Ask(&CRetWall::GetPointSet, wall, id); }

void ExpectLineSet(const CRetWall& wall, int id, double width, const TPoints& ends)
{
    const TAnswer answer = LineSet(wall, id);
    ASSERT_TRUE(answer.served) << "segment list " << id;
    EXPECT_DOUBLE_EQ(answer.size, width) << "segment list " << id;
    ExpectSamePoints(answer.points, ends, "segment list");
}

void ExpectDots(const CRetWall& wall, int id, double diameter, const TPoints& dots)
{
    const TAnswer answer = PointSet(wall, id);
    ASSERT_TRUE(answer.served) << "dot list " << id;
    EXPECT_DOUBLE_EQ(answer.size, diameter) << "dot list " << id;
    ExpectSamePoints(answer.points, dots, "dot list");
}

// Served, but nothing to draw, and the size left as it was.
void ExpectNoDots(const CRetWall& wall, int id)
{
    const TAnswer answer = PointSet(wall, id);
    EXPECT_TRUE(answer.served) << id;
    EXPECT_TRUE(answer.points.empty()) << id;
    EXPECT_EQ(answer.size, -1.0) << id;
}

void ExpectNotServed(const TAnswer& answer, int id)
{
    EXPECT_FALSE(answer.served) << id;
    EXPECT_TRUE(answer.points.empty()) << id;
    EXPECT_EQ(answer.size, -1.0) << id;
}

void ExpectLineSetsNotServed(const CRetWall& wall, std::initializer_list<int> ids)
{
    for (const int id : ids)
        ExpectNotServed(LineSet(wall, id), id);
}

// Vertical bars of the elevation, each from top to bottom, in the order of the abscissas.
TPoints Verticals(const std::vector<double>& xs, double top, double bottom)
{
    TPoints ends;
    for (const double x : xs) {
        ends.push_back({x, top});
        ends.push_back({x, bottom});
    }
    return ends;
}

// Horizontal bars across the elevation strip, from its right edge to its left.
TPoints Across(double halfWidth, const std::vector<double>& ys)
{
    TPoints ends;
    for (const double y : ys) {
        ends.push_back({halfWidth, y});
        ends.push_back({-halfWidth, y});
    }
    return ends;
}

TPoints Dots(double x, const std::vector<double>& ys)
{
    TPoints dots;
    for (const double y : ys)
        dots.push_back({x, y});
    return dots;
}

TPoints Concat(std::initializer_list<TPoints> parts)
{
    TPoints all;
    for (const TPoints& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The default wall's transverse bars: r = 0.3125 between x = 3 + r = 3.3125 and
// 118 - 3 - r = 114.6875, L = 111.375, n = ceil(111.375 / 12) = 10 at a pitch of 11.1375; a
// row under the heel bars at 12 - 2 - 0.625 - r = 9.0625 and one over the toe bars at
// 3 + dT + r.
TPoints DefaultTransverseDots(double bottomRow)
{
    TPoints dots;
    for (int i = 0; i <= 10; ++i) {
        const double x = 3.3125 + i * 11.1375;
        dots.push_back({x, 9.0625});
        dots.push_back({x, bottomRow});
    }
    return dots;
}

// Two curtains on the default footing with a 12 in stem: B = 48 + 12 + 60 = 120, faces at
// x = 48 and 60, H = 60 (strip half-width 15). Main bars #7 at 6, hooked into the heel, every
// second one cut off 24 above the footing, the others lapped 18 with #8 dowels. Second curtain
// #5 at 10 hooked into the toe; its horizontal bars #4 at 9.
void MakeTwoCurtainWall(CRetWall& wall)
{
    wall.m_StemTopThickness = 12.0;
    wall.m_ReinforcementLayout = LAYOUT_TWO_CURTAINS;
    wall.m_VerticalBarSpacing = 6.0;
    wall.m_CutOffAlternateBars = TRUE;
    wall.m_CutoffLength = 24.0;
    wall.m_LapWithDowels = TRUE;
    wall.m_LapLength = 18.0;
    wall.m_SecondLayerBarSize = 2;
    wall.m_SecondLayerBarSpacing = 10.0;
    wall.m_SameForBothLayers = FALSE;
    wall.m_SecondLayerHorzBarSize = 1;
    wall.m_SecondLayerHorzBarSpacing = 9.0;
    wall.InvalidateCachedValues();
}

} // namespace

TEST(RetWallBarEntities, DefaultWall)
{
    const CRetWall wall;
    // Main bar line 2 + 0.4375 inside the heel face x = 58: from (55.5625, 60) to (55.5625, 12).
    // The hook into the heel starts 12 - 3 - 1.5 * 0.625 = 8.0625 below the footing top, at
    // y = 3.9375, and runs 12 toward the heel.
    ExpectLineSet(wall, ENTITY_MAIN_BARS, 0.875, {{55.5625, 60}, {55.5625, 3.9375}, {55.5625, 3.9375},
                                                  {67.5625, 3.9375}});
    EXPECT_DOUBLE_EQ(wall.GetLowestMainBarLevel(), 3.9375);
    // Toe bars 3 + 0.3125 up, across the whole footing; heel bars 2 + 0.3125 down, from the heel end.
    ExpectLineSet(wall, ENTITY_TOE_BARS, 0.625, {{0, 3.3125}, {118, 3.3125}});
    ExpectLineSet(wall, ENTITY_HEEL_BARS, 0.625, {{118, 9.6875}, {0, 9.6875}});
    // Elevation: H/4 = 15, bars at 0 and +-12 from 60 - 0.875 down to the hook level.
    ExpectLineSet(wall, ENTITY_ELEVATION_MAIN_BARS, 0.875, Verticals({0, 12, -12}, 59.125, 3.9375));
    // Horizontal bars: 0.3125 + 0.4375 on the toe side of the main bars, the first 2 + 0.3125
    // below the top, then every 12 while above the footing top.
    const std::vector<double> horizontal = {57.6875, 45.6875, 33.6875, 21.6875};
    ExpectDots(wall, ENTITY_HORIZONTAL_BAR_DOTS, 0.625, Dots(54.8125, horizontal));
    ExpectLineSet(wall, ENTITY_ELEVATION_HORIZONTAL_BARS, 0.625, Across(15, horizontal));
    // Second-curtain elevation bars of a single stem stand from 60 - 0.875 down to 0.
    ExpectLineSet(wall, ENTITY_ELEVATION_SECOND_CURTAIN_BARS, 0.875, Verticals({0, 12, -12}, 59.125, 0));
    ExpectLineSet(wall, ENTITY_ELEVATION_SECOND_HORIZONTAL_BARS, 0.625, {});
    ExpectNoDots(wall, ENTITY_SECOND_HORIZONTAL_BAR_DOTS);
    ExpectDots(wall, ENTITY_TRANSVERSE_BAR_DOTS, 0.625, DefaultTransverseDots(3 + 0.625 + 0.3125));
    ExpectLineSetsNotServed(wall, {ENTITY_SECOND_CURTAIN_BARS, ENTITY_ELEVATION_DOWELS});

    ExpectPoints(wall, {{POINT_CUT_OFF_BAR_TOP, 55.5625, 12 + 36}, {POINT_LAP_TOP, 55.5625, 12 + 24},
                        {ANCHOR_ELEVATION_CUT_OFF_BARS, 0, 12 + 18},
                        // nothing cut off yet
                        {ANCHOR_ELEVATION_HORIZONTAL_BARS, -6, 57.6875},
                        {ANCHOR_ELEVATION_SECOND_HORIZONTAL_BARS, 0, 0}, {ANCHOR_TOE_BARS, 9, 3.3125},
                        {ANCHOR_LAST_TRANSVERSE_BAR, 114.6875, 3.9375}, {ANCHOR_HEEL_BARS, 118 - 6, 12 - 2 + 0.3125},
                        {ANCHOR_FIRST_TRANSVERSE_BAR, 3.3125, 9.0625}, {ANCHOR_MAIN_BARS, 55.5625, 60 - 4.8},
                        {ANCHOR_HORIZONTAL_BARS, 54.8125, 57.6875}, {ANCHOR_SECOND_CURTAIN_BARS, 0, 0},
                        {ANCHOR_SECOND_HORIZONTAL_BARS, 0, 0}});
}

TEST(RetWallBarEntities, TaperedWallFollowsTheInclinedBarLine)
{
    // The tapered wall with a heel taper of 22: Tb = 37 and B = 127; the heel face runs from
    // (73, 15) up to (51, 135), 22 across for 120 up and 122 along. Straight #7 bars at 12,
    // 12.2 past the footing top, every second one cut off 60 above it, the others lapped 30.
    CRetWall wall;
    MakeTaperedKeyedWall(wall);
    wall.m_ExtraThicknessAtHeel = 22.0;
    wall.m_VerticalBarEmbedment = STEM_BARS_STRAIGHT;
    wall.m_VerticalBarLd = 12.2;
    wall.m_CutoffLength = 60.0;
    wall.m_LapWithDowels = TRUE;
    wall.m_LapLength = 30.0;
    wall.InvalidateCachedValues();
    // Main bar line 2.4375 inside the heel face: (48.5625, 135) to (70.5625, 15). Straight bars
    // run on 12.2 along it, (2.2, -12), to (72.7625, 3). The cut-off tick at y = 75, halfway
    // down, x = 48.5625 + 11, is 0.02 * 135 = 2.7 long; the lap top at y = 45, three quarters
    // down, x = 48.5625 + 16.5; the dowel 0.75 toward the toe.
    ExpectLineSet(wall, ENTITY_MAIN_BARS, 0.875,
                  {{48.5625, 135}, {72.7625, 3}, {59.5625, 72.3}, {56.8625, 75}, {64.3125, 45}, {69.8125, 15}});
    EXPECT_DOUBLE_EQ(wall.GetLowestMainBarLevel(), 3.0);
    // The main bars' label 0.1 * 120 down the bar.
    ExpectPoints(wall, {{POINT_CUT_OFF_BAR_TOP, 59.5625, 75},
                        {POINT_LAP_TOP, 65.0625, 45},
                        {ANCHOR_MAIN_BARS, 48.5625 + 12.0 * 11 / 61, 135 - 12.0 * 60 / 61}});

    // Horizontal bars 0.75 toward the toe: from (47.8125, 135 - 2.3125) every 12 toward
    // (69.8125, 15), 22 across for 117.6875 down: 10 of them within its length of 119.73.
    const double length = std::hypot(22.0, 117.6875);
    TPoints dots;
    for (int i = 0; i < 10; ++i)
        dots.push_back({47.8125 + 12 * i * 22 / length, 132.6875 - 12 * i * 117.6875 / length});
    ExpectDots(wall, ENTITY_HORIZONTAL_BAR_DOTS, 0.625, dots);
    ExpectPoints(wall, {{ANCHOR_ELEVATION_HORIZONTAL_BARS, -6, 132.6875}, {ANCHOR_HORIZONTAL_BARS, 47.8125, 132.6875}});
    // The toe bars end at the footing's heel end.
    ExpectLineSet(wall, ENTITY_TOE_BARS, 0.625, {{0, 3.3125}, {127, 3.3125}});
}

TEST(RetWallBarEntities, TwoCurtainsWithCutOffBarsAndDowels)
{
    CRetWall wall;
    MakeTwoCurtainWall(wall);
    // Main bars at x = 60 - 2.4375 = 57.5625, hooked at 3.9375. Tick at the cut-off point
    // (57.5625, 12 + 24), 0.02 * 60 = 1.2 long; dowel 0.75 toward the toe from the lap top
    // (57.5625, 12 + 18) down to the footing top.
    ExpectLineSet(wall, ENTITY_MAIN_BARS, 0.875,
                  {{57.5625, 60},
                   {57.5625, 3.9375},
                   {57.5625, 3.9375},
                   {69.5625, 3.9375},
                   {57.5625, 34.8},
                   {56.3625, 36},
                   {56.8125, 30},
                   {56.8125, 12}});
    // Second curtain 2 + 0.3125 inside the toe face, hooked 8.0625 down and 12 toward the toe.
    ExpectLineSet(wall, ENTITY_SECOND_CURTAIN_BARS, 0.625, {{50.3125, 60}, {50.3125, 3.9375}, {50.3125, 3.9375},
                                                            {38.3125, 3.9375}});

    // Elevation at 0, +-6 and +-12: the +-6 bars are cut off (from 36 down to 3.9375); the
    // others run from 59.125 down to the lap at 12 + 18 + 1.75 = 31.75 and step 1.75 aside,
    // toward positive x on both sides, down to the footing top.
    ExpectLineSet(wall, ENTITY_ELEVATION_MAIN_BARS, 0.875,
                  {{0, 59.125},    {0, 31.75},     {0, 31.75},      {1.75, 31.75},   {1.75, 31.75},   {1.75, 12},
                   {6, 36},        {6, 3.9375},    {-6, 36},        {-6, 3.9375},    {12, 59.125},    {12, 31.75},
                   {12, 31.75},    {13.75, 31.75}, {13.75, 31.75},  {13.75, 12},     {-12, 59.125},   {-12, 31.75},
                   {-12, 31.75},   {-10.25, 31.75}, {-10.25, 31.75}, {-10.25, 12}});
    // Dowels under the full bars, from the lap top 30 down to the hook level.
    ExpectLineSet(wall, ENTITY_ELEVATION_DOWELS, 1.0, Verticals({0, 12, -12}, 30, 3.9375));
    // Second curtain at 0 and +-10, from 60 - 0.625 down to the end of its hook.
    ExpectLineSet(wall, ENTITY_ELEVATION_SECOND_CURTAIN_BARS, 0.625, Verticals({0, 10, -10}, 59.375, 3.9375));

    const std::vector<double> first = {57.6875, 45.6875, 33.6875, 21.6875};
    ExpectDots(wall, ENTITY_HORIZONTAL_BAR_DOTS, 0.625, Dots(57.5625 - 0.75, first));
    ExpectLineSet(wall, ENTITY_ELEVATION_HORIZONTAL_BARS, 0.625, Across(15, first));
    // #4 at 9 on the heel side of the second curtain, 0.3125 + 0.25 from it, the first
    // 2 + 0.25 below the top: 45.75 down to the footing top holds six.
    const std::vector<double> second = {57.75, 48.75, 39.75, 30.75, 21.75, 12.75};
    ExpectDots(wall, ENTITY_SECOND_HORIZONTAL_BAR_DOTS, 0.5, Dots(50.875, second));
    ExpectLineSet(wall, ENTITY_ELEVATION_SECOND_HORIZONTAL_BARS, 0.5, Across(15, second));

    ExpectPoints(wall, {{POINT_CUT_OFF_BAR_TOP, 57.5625, 36}, {POINT_LAP_TOP, 57.5625, 30},
                        {ANCHOR_ELEVATION_CUT_OFF_BARS, 6, 12 + 12}, {ANCHOR_ELEVATION_HORIZONTAL_BARS, -3, 57.6875},
                        {ANCHOR_ELEVATION_SECOND_HORIZONTAL_BARS, -5, 57.75}, {ANCHOR_MAIN_BARS, 57.5625, 55.2},
                        {ANCHOR_HORIZONTAL_BARS, 56.8125, 57.6875}, {ANCHOR_SECOND_CURTAIN_BARS, 50.3125, 60 - 14.4},
                        {ANCHOR_SECOND_HORIZONTAL_BARS, 50.875, 39.75}});
}

TEST(RetWallBarEntities, RestrainedSingleCurtainHookedIntoTheToe)
{
    CRetWall wall;
    wall.m_HasLateralSupport = TRUE;
    wall.m_ReinforcementLayout = LAYOUT_RESTRAINED_SINGLE_CURTAIN;
    wall.m_VerticalBarEmbedment = STEM_BARS_HOOK_INTO_TOE;
    wall.m_ToeBarEmbedment = TOE_BARS_HOOK_INTO_STEM;
    wall.InvalidateCachedValues();
    // The curtain 2 + 0.4375 inside the toe face x = 48. Its hook starts 12 - 3 - 0.4375 =
    // 8.5625 below the footing top and runs to the toe end less the cover. The toe bars are
    // that hook, so they are not drawn and take the stem bar's #7.
    ExpectLineSet(wall, ENTITY_MAIN_BARS, 0.875, {{50.4375, 60}, {50.4375, 3.4375}, {50.4375, 3.4375}, {3, 3.4375}});
    EXPECT_DOUBLE_EQ(wall.GetLowestMainBarLevel(), 3.4375);
    ExpectLineSetsNotServed(wall, {ENTITY_TOE_BARS});
    ExpectDots(wall, ENTITY_HORIZONTAL_BAR_DOTS, 0.625, Dots(50.4375 + 0.75, {57.6875, 45.6875, 33.6875, 21.6875}));
    ExpectDots(wall, ENTITY_TRANSVERSE_BAR_DOTS, 0.625, DefaultTransverseDots(3 + 0.875 + 0.3125));
    ExpectPoints(wall, {{ANCHOR_TOE_BARS, 9, 3.4375}, {ANCHOR_LAST_TRANSVERSE_BAR, 114.6875, 4.1875},
                        {POINT_CUT_OFF_BAR_TOP, 50.4375, 48}, {ANCHOR_MAIN_BARS, 50.4375, 55.2}});
}

TEST(RetWallBarEntities, UnreinforcedStemDrawsOnlyFootingBars)
{
    CRetWall wall;
    wall.m_ReinforcementLayout = LAYOUT_UNREINFORCED;
    wall.m_LapWithDowels = TRUE;
    wall.InvalidateCachedValues();
    ExpectLineSetsNotServed(wall, {ENTITY_MAIN_BARS, ENTITY_SECOND_CURTAIN_BARS, ENTITY_ELEVATION_MAIN_BARS});
    ExpectNoDots(wall, ENTITY_HORIZONTAL_BAR_DOTS);
    ExpectNoDots(wall, ENTITY_SECOND_HORIZONTAL_BAR_DOTS);
    // No main bars to lap: the dowels are served, empty, and the main bars' level is the footing top.
    ExpectLineSet(wall, ENTITY_ELEVATION_DOWELS, 1.0, {});
    EXPECT_DOUBLE_EQ(wall.GetLowestMainBarLevel(), 12.0);
    ExpectLineSet(wall, ENTITY_ELEVATION_HORIZONTAL_BARS, 0.625, {});
    ExpectLineSet(wall, ENTITY_TOE_BARS, 0.625, {{0, 3.3125}, {118, 3.3125}});
    ExpectLineSet(wall, ENTITY_HEEL_BARS, 0.625, {{118, 9.6875}, {0, 9.6875}});
    ExpectDots(wall, ENTITY_TRANSVERSE_BAR_DOTS, 0.625, DefaultTransverseDots(3.9375));
    ExpectPoints(wall, {{ANCHOR_ELEVATION_CUT_OFF_BARS, 0, 0}, {ANCHOR_ELEVATION_HORIZONTAL_BARS, 0, 0},
                        {ANCHOR_MAIN_BARS, 0, 0}, {ANCHOR_HORIZONTAL_BARS, 0, 0}});
}

TEST(RetWallBarEntities, WithoutFootingBarsTheTransverseBarsHaveNoRows)
{
    CRetWall wall;
    wall.m_HasHeelReinforcement = FALSE;
    wall.m_HasToeReinforcement = FALSE;
    ExpectLineSetsNotServed(wall, {ENTITY_TOE_BARS, ENTITY_HEEL_BARS});
    ExpectDots(wall, ENTITY_TRANSVERSE_BAR_DOTS, 0.625, {});
    ExpectPoints(wall, {{ANCHOR_LAST_TRANSVERSE_BAR, 0, 0}, {ANCHOR_FIRST_TRANSVERSE_BAR, 0, 0}});
    wall.m_HasHeelReinforcement = TRUE;
    EXPECT_EQ(PointSet(wall, ENTITY_TRANSVERSE_BAR_DOTS).points.size(), 11u);
    wall.m_HasTransverseBars = FALSE;
    ExpectNoDots(wall, ENTITY_TRANSVERSE_BAR_DOTS);
}

TEST(RetWallBarEntities, TransverseBarsForAnyRun)
{
    CRetWall wall;
    // A spacing longer than the run still puts a bar at each end.
    wall.m_TransverseBarSpacing = 200.0;
    ExpectDots(wall, ENTITY_TRANSVERSE_BAR_DOTS, 0.625, {{3.3125, 9.0625}, {3.3125, 3.9375}, {114.6875, 9.0625},
                                                         {114.6875, 3.9375}});
    // Covers that leave a run of 0 (118 - 2 * 58.6875 - 0.625) hold one bar at each row,
    // covers that leave less hold none.
    wall.m_ToeBarCover = 58.6875;
    ExpectDots(wall, ENTITY_TRANSVERSE_BAR_DOTS, 0.625, {{59, 9.0625}, {59, 59.625}});
    wall.m_ToeBarCover = 60.0;
    ExpectDots(wall, ENTITY_TRANSVERSE_BAR_DOTS, 0.625, {});
    wall.m_ToeBarCover = 3.0;
    // Far too many bars to draw: none; a spacing only a file can hold: not served.
    wall.m_TransverseBarSpacing = 0.01;
    ExpectDots(wall, ENTITY_TRANSVERSE_BAR_DOTS, 0.625, {});
    for (const double spacing : {0.0, -12.0}) {
        wall.m_TransverseBarSpacing = spacing;
        ExpectNotServed(PointSet(wall, ENTITY_TRANSVERSE_BAR_DOTS), ENTITY_TRANSVERSE_BAR_DOTS);
    }
}

TEST(RetWallBarEntities, FootingBarsByEmbedment)
{
    CRetWall wall;
    const struct {
        int embedment;
        TPoints ends;
    } heel[] = {
        {HEEL_BARS_SPECIFIED_LD, {{118, 9.6875}, {118 - 60 - 24, 9.6875}}},
        // Hooked down at the toe end, 2.3125 in, to 2 dT above the footing bottom's cover.
        {HEEL_BARS_HOOK_DOWN, {{118, 9.6875}, {2.3125, 9.6875}, {2.3125, 9.6875}, {2.3125, 3 + 1.25}}},
        {7, {}},
    };
    for (const auto& c : heel) {
        wall.m_HeelBarEmbedment = c.embedment;
        ExpectLineSet(wall, ENTITY_HEEL_BARS, 0.625, c.ends);
    }
    wall.m_ToeBarEmbedment = TOE_BARS_SPECIFIED_LD;
    ExpectLineSet(wall, ENTITY_TOE_BARS, 0.625, {{0, 3.3125}, {48 + 24, 3.3125}});
}

TEST(RetWallBarEntities, SecondCurtainByEmbedment)
{
    CRetWall wall;
    MakeTwoCurtainWall(wall);
    wall.m_SecondLayerBarLd = 10.0;
    const struct {
        int embedment;
        TPoints ends;
        double lowest;
    } cases[] = {
        {STEM_BARS_STRAIGHT, {{50.3125, 60}, {50.3125, 2}}, 2},
        {STEM_BARS_HOOK_INTO_HEEL, {{50.3125, 60}, {50.3125, 3.9375}, {50.3125, 3.9375}, {62.3125, 3.9375}}, 3.9375},
        {7, {}, 0},
    };
    for (const auto& c : cases) {
        wall.m_SecondLayerBarEmbedment = c.embedment;
        ExpectLineSet(wall, ENTITY_SECOND_CURTAIN_BARS, 0.625, c.ends);
        ExpectLineSet(wall, ENTITY_ELEVATION_SECOND_CURTAIN_BARS, 0.625, Verticals({0, 10, -10}, 59.375, c.lowest));
    }
}

TEST(RetWallBarEntities, LowestMainBarLevelOfHookedAndStraightBars)
{
    CRetWall wall;
    const struct {
        int embedment;
        double ld;
        double lowest;
    } cases[] = {
        {STEM_BARS_HOOK_INTO_HEEL, 12, 3 + 1.5 * 0.625}, // hooked over the toe bars
        {STEM_BARS_HOOK_INTO_TOE, 12, 3 + 0.5 * 0.875},
        {STEM_BARS_STRAIGHT, 12, 0},
        {STEM_BARS_STRAIGHT, 20, -8}, // into a key below the footing
        {STEM_BARS_STRAIGHT, 0, 12},  // ends at the footing top
        {7, 12, 12},                  // no bar drawn
    };
    for (const auto& c : cases) {
        wall.m_VerticalBarEmbedment = c.embedment;
        wall.m_VerticalBarLd = c.ld;
        EXPECT_DOUBLE_EQ(wall.GetLowestMainBarLevel(), c.lowest) << c.embedment << " " << c.ld;
    }
    wall.m_VerticalBarEmbedment = STEM_BARS_STRAIGHT;
    wall.m_VerticalBarLd = 0.0;
    ExpectLineSet(wall, ENTITY_MAIN_BARS, 0.875, {{55.5625, 60}, {55.5625, 12}});
}

TEST(RetWallBarEntities, CutOffBarsNeedASecondPosition)
{
    CRetWall wall;
    wall.m_CutOffAlternateBars = TRUE;
    wall.m_CutoffLength = 24.0;
    // A spacing of H/4 leaves the single full bar in the middle, and the label with it.
    wall.m_VerticalBarSpacing = 15.0;
    ExpectLineSet(wall, ENTITY_ELEVATION_MAIN_BARS, 0.875, Verticals({0}, 59.125, 3.9375));
    ExpectPoints(wall, {{ANCHOR_ELEVATION_CUT_OFF_BARS, 0, 24}});
    // At 6 the bars at +-6 are cut off from 36 down.
    wall.m_VerticalBarSpacing = 6.0;
    ExpectLineSet(wall, ENTITY_ELEVATION_MAIN_BARS, 0.875,
                  Concat({Verticals({0}, 59.125, 3.9375), Verticals({6, -6}, 36, 3.9375),
                          Verticals({12, -12}, 59.125, 3.9375)}));
    ExpectPoints(wall, {{ANCHOR_ELEVATION_CUT_OFF_BARS, 6, 24}});
    // Back to one position, the label is back in the middle: no earlier drawing is remembered.
    wall.m_VerticalBarSpacing = 15.0;
    ExpectPoints(wall, {{ANCHOR_ELEVATION_CUT_OFF_BARS, 0, 24}});
    // At 4: +-4 and +-12 are cut off, the outermost is kept.
    wall.m_VerticalBarSpacing = 4.0;
    ExpectPoints(wall, {{ANCHOR_ELEVATION_CUT_OFF_BARS, 12, 24}});
}

TEST(RetWallBarEntities, ElevationBarsForAnySpacing)
{
    CRetWall wall;
    MakeTwoCurtainWall(wall);
    // Spacings only a file can hold, or far too small to draw, give no bars and no label.
    for (const double spacing : {0.0, -6.0, 1e-9}) {
        wall.m_VerticalBarSpacing = spacing;
        wall.m_SecondLayerBarSpacing = spacing;
        ExpectLineSet(wall, ENTITY_ELEVATION_MAIN_BARS, 0.875, {});
        ExpectLineSet(wall, ENTITY_ELEVATION_DOWELS, 1.0, {});
        ExpectLineSet(wall, ENTITY_ELEVATION_SECOND_CURTAIN_BARS, 0.625, {});
        ExpectPoints(wall, {{ANCHOR_ELEVATION_CUT_OFF_BARS, 0, 0}});
    }
}

TEST(RetWallBarEntities, HorizontalBarsForAnySpacing)
{
    CRetWall wall;
    MakeTwoCurtainWall(wall);
    for (const double spacing : {0.0, -12.0}) {
        wall.m_HorizontalBarSpacing = spacing;
        wall.m_SecondLayerHorzBarSpacing = spacing;
        ExpectNotServed(PointSet(wall, ENTITY_HORIZONTAL_BAR_DOTS), ENTITY_HORIZONTAL_BAR_DOTS);
        ExpectNotServed(PointSet(wall, ENTITY_SECOND_HORIZONTAL_BAR_DOTS), ENTITY_SECOND_HORIZONTAL_BAR_DOTS);
        ExpectLineSet(wall, ENTITY_ELEVATION_HORIZONTAL_BARS, 0.625, {});
        ExpectLineSet(wall, ENTITY_ELEVATION_SECOND_HORIZONTAL_BARS, 0.5, {});
        ExpectPoints(wall, {{ANCHOR_ELEVATION_HORIZONTAL_BARS, 0, 0}, {ANCHOR_ELEVATION_SECOND_HORIZONTAL_BARS, 0, 0},
                            {ANCHOR_HORIZONTAL_BARS, 0, 0}, {ANCHOR_SECOND_HORIZONTAL_BARS, 0, 0}});
    }
    wall.m_HorizontalBarSpacing = 1e-9;
    ExpectDots(wall, ENTITY_HORIZONTAL_BAR_DOTS, 0.625, {});
    // The second curtain shares the first one's spacing when both layers are the same.
    wall.m_SameForBothLayers = TRUE;
    ExpectDots(wall, ENTITY_SECOND_HORIZONTAL_BAR_DOTS, 0.625, {});
    wall.m_HorizontalBarSpacing = 16.0;
    ExpectDots(wall, ENTITY_SECOND_HORIZONTAL_BAR_DOTS, 0.625, Dots(50.3125 + 0.625, {57.6875, 41.6875, 25.6875}));
}

TEST(RetWallBarEntities, NoHorizontalBars)
{
    CRetWall wall;
    MakeTwoCurtainWall(wall);
    wall.m_HasHorizontalBars = FALSE;
    ExpectNoDots(wall, ENTITY_HORIZONTAL_BAR_DOTS);
    ExpectNoDots(wall, ENTITY_SECOND_HORIZONTAL_BAR_DOTS);
    ExpectLineSet(wall, ENTITY_ELEVATION_HORIZONTAL_BARS, 0.625, {});
    ExpectLineSet(wall, ENTITY_ELEVATION_SECOND_HORIZONTAL_BARS, 0.5, {});
}

TEST(RetWallBarEntities, StemOfSections)
{
    CRetWall wall;
    MakeThreeSectionWall(wall);
    wall.m_LapWithDowels = TRUE;
    ExpectLineSetsNotServed(wall, {ENTITY_MAIN_BARS, ENTITY_SECOND_CURTAIN_BARS, ENTITY_ELEVATION_MAIN_BARS,
                                   ENTITY_ELEVATION_DOWELS, ENTITY_ELEVATION_SECOND_CURTAIN_BARS,
                                   ENTITY_ELEVATION_SECOND_HORIZONTAL_BARS});
    ExpectNoDots(wall, ENTITY_SECOND_HORIZONTAL_BAR_DOTS);

    // The main bars come from the sections, bottom first, each with its own #5: the bottom one
    // hooked into the heel from 60, the others 36 down into the section below.
    CGraphicsLineSetArray sets;
    ASSERT_TRUE(wall.GetLineSets(ENTITY_MAIN_BARS, sets));
    ASSERT_EQ(sets.GetSize(), 3);
    const TPoints bars[] = {{{61.6875, 60}, {61.6875, 3.9375}, {61.6875, 3.9375}, {73.6875, 3.3125}},
                            {{57.6875, 96}, {57.6875, 24}},
                            {{53.6875, 120}, {53.6875, 60}}};
    for (int i = 0; i < 3; ++i) {
        ExpectSamePoints(ToVector(*sets[i]), bars[i], "section bars");
        EXPECT_DOUBLE_EQ(sets[i]->lineWidth, 0.625);
    }
    EXPECT_DOUBLE_EQ(wall.GetLowestMainBarLevel(), 3.3125);

    // Horizontal bars every 12 from 120 - 2.3125 down to the footing top, each beside the bars
    // of the section at its height: x = 48 + t - 2 - 0.625 - 0.3125 for t = 8, 12 and 16.
    const TPoints dots = {{53.0625, 117.6875}, {53.0625, 105.6875}, {57.0625, 93.6875},
                          {57.0625, 81.6875},  {57.0625, 69.6875},  {61.0625, 57.6875},
                          {61.0625, 45.6875},  {61.0625, 33.6875},  {61.0625, 21.6875}};
    ExpectDots(wall, ENTITY_HORIZONTAL_BAR_DOTS, 0.625, dots);
    ExpectLineSet(wall, ENTITY_ELEVATION_HORIZONTAL_BARS, 0.625,
                  Across(30, {117.6875, 105.6875, 93.6875, 81.6875, 69.6875, 57.6875, 45.6875, 33.6875, 21.6875}));
    ExpectLineSet(wall, ENTITY_TOE_BARS, 0.625, {{0, 3.3125}, {124, 3.3125}});
    ExpectPoints(wall, {{ANCHOR_ELEVATION_HORIZONTAL_BARS, -6, 117.6875}, {ANCHOR_HORIZONTAL_BARS, 53.0625, 117.6875},
                        {ANCHOR_MAIN_BARS, 0, 0}, {ANCHOR_ELEVATION_CUT_OFF_BARS, 0, 0}});
}

TEST(RetWallBarEntities, StemOfSectionsWithoutASectionForEveryDot)
{
    CRetWall wall;
    MakeThreeSectionWall(wall);
    // A cover that puts the first horizontal bar above the top section finds no section for it.
    wall.m_CoverBackfillSide = -10.0;
    ExpectNotServed(PointSet(wall, ENTITY_HORIZONTAL_BAR_DOTS), ENTITY_HORIZONTAL_BAR_DOTS);
    // A fourth section wanted but missing: the stem has no height and no bars are drawn, but
    // the sections held still answer.
    wall.m_CoverBackfillSide = 2.0;
    wall.m_NumberOfStemSections = 3;
    wall.InvalidateCachedValues();
    ExpectDots(wall, ENTITY_HORIZONTAL_BAR_DOTS, 0.625, {});
    CGraphicsLineSetArray sets;
    EXPECT_TRUE(wall.GetLineSets(ENTITY_MAIN_BARS, sets));
    EXPECT_EQ(sets.GetSize(), 3);
}

TEST(RetWallBarEntities, OnlyTheMainBarsOfSectionsComeInSets)
{
    CRetWall wall;
    CGraphicsLineSetArray sets;
    EXPECT_FALSE(wall.GetLineSets(ENTITY_MAIN_BARS, sets));
    MakeThreeSectionWall(wall);
    for (const int id : {ANCHOR_SECOND_HORIZONTAL_BARS, ENTITY_SECOND_CURTAIN_BARS, ENTITY_ELEVATION_MAIN_BARS,
                         ENTITY_HORIZONTAL_BAR_DOTS})
        EXPECT_FALSE(wall.GetLineSets(id, sets)) << id;
    EXPECT_EQ(sets.GetSize(), 0);
}

TEST(RetWallBarEntities, IdsNotServed)
{
    CRetWall wall;
    MakeTwoCurtainWall(wall);
    for (const int id : std::initializer_list<int>{-1, POINT_TOE_BOTTOM, OUTLINE_SECTION, ANCHOR_SECOND_HORIZONTAL_BARS,
                                                   ENTITY_HORIZONTAL_BAR_DOTS, ENTITY_TRANSVERSE_BAR_DOTS,
                                                   ENTITY_TRANSVERSE_BAR_DOTS + 1})
        ExpectNotServed(LineSet(wall, id), id);
    for (const int id : std::initializer_list<int>{-1, POINT_CUT_OFF_BAR_TOP, ANCHOR_TOE_BARS, ENTITY_MAIN_BARS,
                                                   ENTITY_ELEVATION_SECOND_HORIZONTAL_BARS,
                                                   ENTITY_TRANSVERSE_BAR_DOTS + 1})
        ExpectNotServed(PointSet(wall, id), id);
}

TEST(RetWallBarEntities, AnswersFollowTheFields)
{
    CRetWall wall;
    ExpectLineSet(wall, ENTITY_HEEL_BARS, 0.625, {{118, 9.6875}, {0, 9.6875}});
    wall.m_HeelBarSize = 5; // #8
    wall.m_HeelLength = 72.0;
    wall.HandlePropertyChange(CRetWall::ITEM_HEEL_LENGTH);
    ExpectLineSet(wall, ENTITY_HEEL_BARS, 1.0, {{130, 9.5}, {0, 9.5}});
}

// The default wall of a new project: the greatest backfill 108 above the footing top puts the
// stem top 48 higher, at 12 + 156 = 168.
TEST(RetWallBarEntities, DefaultWallUnderItsGreatestBackfill)
{
    CRetWall wall;
    wall.m_MaxBackfillHeight = 108.0;
    wall.InvalidateCachedValues();
    ExpectLineSet(wall, ENTITY_MAIN_BARS, 0.875,
                  {{55.5625, 168}, {55.5625, 3.9375}, {55.5625, 3.9375}, {67.5625, 3.9375}});
    ExpectDots(wall, ENTITY_TRANSVERSE_BAR_DOTS, 0.625, DefaultTransverseDots(3.9375));
    // 168 - 2 - 0.3125 = 165.6875, then every 12 down to 21.6875, the last above the footing top.
    std::vector<double> horizontal;
    for (int i = 0; i < 13; ++i)
        horizontal.push_back(165.6875 - 12.0 * i);
    ExpectDots(wall, ENTITY_HORIZONTAL_BAR_DOTS, 0.625, Dots(54.8125, horizontal));
    // The elevation strip is 168 / 2 wide: bars 12 apart out to 36 either side of its middle.
    ExpectLineSet(wall, ENTITY_ELEVATION_MAIN_BARS, 0.875,
                  Verticals({0, 12, -12, 24, -24, 36, -36}, 168 - 0.875, 3.9375));
}
