#include "model/wall/RetWall.h"

#include "model/tests/wall/WallFixtures.h"
#include "model/tests/wall/WallTestSupport.h"

#include <gtest/gtest.h>

namespace {

// #5 bars at 12 in: 0.31 / 12 square inches per inch.
constexpr double kNo5At12 = 0.31 / 12.0;

void ExpectLayers(const CRetWall::TStemBarLayers& actual, const CRetWall::TStemBarLayers& expected)
{
    EXPECT_NEAR(actual.area1, expected.area1, kTolerance);
    EXPECT_NEAR(actual.depth1, expected.depth1, kTolerance);
    EXPECT_NEAR(actual.area2, expected.area2, kTolerance);
    EXPECT_NEAR(actual.depth2, expected.depth2, kTolerance);
}

struct LayoutCase {
    int layout;
    CRetWall::TStemBarLayers fromToeFace;
    CRetWall::TStemBarLayers fromBackfillFace;
};

TEST(RetWallStemBarLayers, SingleStemByLayout)
{
    CRetWall wall;
    MakeTaperedStem(wall);
    wall.m_CoverToeSide = 1.5;
    wall.m_SecondLayerBarSize = 2;        // #5
    wall.m_SecondLayerBarSpacing = 10.0;
    // At h = 60 the stem is 15 thick. Main bars #7 at 12: 0.60 / 12 = 0.05 per inch, half a
    // diameter 0.4375, backfill cover 2: 2.4375 from the backfill face, 12.5625 from the toe
    // face. Second layer #5 at 10: 0.031 per inch, 1.5 + 0.3125 = 1.8125 from the toe face.
    // The restrained single curtain lies 1.5 + 0.4375 = 1.9375 from the toe face.
    const LayoutCase cases[] = {
        {LAYOUT_SINGLE_CURTAIN, {0.05, 12.5625}, {0.05, 2.4375}},
        {LAYOUT_CENTERED_CURTAIN, {0.05, 7.5}, {0.05, 7.5}},
        {LAYOUT_TWO_CURTAINS, {0.05, 12.5625, 0.031, 1.8125}, {0.031, 13.1875, 0.05, 2.4375}},
        {LAYOUT_RESTRAINED_SINGLE_CURTAIN, {0.05, 1.9375}, {0.05, 13.0625}},
        {LAYOUT_UNREINFORCED, {}, {}},
        {5, {}, {}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.layout);
        wall.m_ReinforcementLayout = c.layout;
        ExpectLayers(wall.GetStemBarLayersAtHeight(60.0, false), c.fromToeFace);
        ExpectLayers(wall.GetStemBarLayersAtHeight(60.0, true), c.fromBackfillFace);
    }
}

TEST(RetWallStemBarLayers, DowelsAndCutOffBarsChangeTheMainArea)
{
    struct Case {
        bool lap;
        bool cutOff;
        int dowel;
        double y;
        double area;
    };
    // #7 at 12 (0.05 per inch); dowels lap up to 24, alternate bars stop at 36.
    const Case cases[] = {
        {true, false, 5, 20.0, 0.79 / 12.0},                 // the #8 dowel is the larger bar
        {true, false, 5, 24.0, 0.79 / 12.0},                 // the lap's end still counts
        {true, false, 5, 30.0, 0.05},
        {true, false, 2, 20.0, 0.05},                        // a #5 dowel is smaller than the #7
        {false, true, 5, 30.0, 0.025 + 0.60 / 24.0},         // half the bars, plus the cut ones
        {false, true, 5, 36.0, 0.05},
        {false, true, 5, 40.0, 0.025},                       // above the cutoff: half the bars
        {true, true, 5, 20.0, 0.79 / 24.0 + 0.60 / 24.0},
    };
    for (const Case& c : cases) {
        CRetWall wall;
        MakeTaperedStem(wall);
        wall.m_LapWithDowels = c.lap;
        wall.m_CutOffAlternateBars = c.cutOff;
        wall.m_DowelBarSize = c.dowel;
        wall.m_LapLength = 24.0;
        wall.m_CutoffLength = 36.0;
        EXPECT_NEAR(wall.GetStemBarLayersAtHeight(c.y, false).area1, c.area, kTolerance)
            << "lap " << c.lap << ", cut off " << c.cutOff << ", y " << c.y;
    }
}

// Three 12-in sections with the section defaults (#5 at 12 on the inner face, cover 2: bar
// depth 12 - 2 - 0.3125 = 9.6875 from the toe face, 2.3125 from the backfill face).
class RetWallSectionBarLayers : public testing::Test {
protected:
    RetWallSectionBarLayers() { MakeSectionStem(wall, 12.0, 12.0, 12.0); }

    CStemPiece& Section(int i) { return *wall.GetStemPiece(i); }

    CRetWall wall;
};

TEST_F(RetWallSectionBarLayers, OverlappingBarsOnOneLineMakeOneLayer)
{
    // At h = 20 the middle section's bars reach 20 below its bottom (36 allowed).
    ExpectLayers(wall.GetStemBarLayersAtHeight(20.0, false), {2.0 * kNo5At12, 9.6875});
    ExpectLayers(wall.GetStemBarLayersAtHeight(20.0, true), {2.0 * kNo5At12, 2.3125});
}

TEST_F(RetWallSectionBarLayers, TwoCurtainsMakeTwoLayersDeeperFirst)
{
    // The middle section's #6 at 8 on the outer face: 0.44 / 8 = 0.055 per inch, 2 + 0.375 =
    // 2.375 from the toe face, 12 - 2.375 = 9.625 from the backfill face.
    Section(1).m_BarSize = 3;
    Section(1).m_BarSpacing = 8.0;
    Section(1).m_BarPosition = BARS_OUTER_FACE;
    ExpectLayers(wall.GetStemBarLayersAtHeight(20.0, false), {kNo5At12, 9.6875, 0.055, 2.375});
    ExpectLayers(wall.GetStemBarLayersAtHeight(20.0, true), {0.055, 9.625, kNo5At12, 2.3125});
}

TEST_F(RetWallSectionBarLayers, BackfillDepthsAreMeasuredAcrossTheSectionAtTheHeight)
{
    // A 16-in bottom section with #5 at 6 on the outer face (2.3125 from the toe face)
    // reaching 30 into an 8-in middle section whose bars lie 8 - 2.3125 = 5.6875 from the toe
    // face. Across the 8-in section from its backfill face the two lines lie 8 - 2.3125 =
    // 5.6875 and 8 - 5.6875 = 2.3125 deep.
    Section(0).m_Thickness = 16.0;
    Section(0).m_BarPosition = BARS_OUTER_FACE;
    Section(0).m_BarSpacing = 6.0;
    Section(0).m_EmbedmentAbove = 30.0;
    Section(1).m_Thickness = 8.0;
    Section(2).m_EmbedmentBelow = 0.0;
    wall.InvalidateCachedValues();
    ExpectLayers(wall.GetStemBarLayersAtHeight(60.0, false), {kNo5At12, 5.6875, 2.0 * kNo5At12, 2.3125});
    ExpectLayers(wall.GetStemBarLayersAtHeight(60.0, true), {2.0 * kNo5At12, 5.6875, kNo5At12, 2.3125});
}

TEST_F(RetWallSectionBarLayers, OfTwoNeighboursTheFartherBarLineCountsAndATieTakesTheUpper)
{
    // At h = 60 the bottom section's bars reach 30 up, the top section's 36 down.
    Section(0).m_EmbedmentAbove = 30.0;
    Section(0).m_BarSpacing = 4.0;   // 0.0775 per inch
    Section(2).m_BarSpacing = 6.0;   // 0.051667 per inch
    // All on one line: the section above joins.
    ExpectLayers(wall.GetStemBarLayersAtHeight(60.0, false), {kNo5At12 + 0.31 / 6.0, 9.6875});
    // The bottom section's bars on the outer face (2.3125) lie farther from the middle
    // section's (9.6875) than the top section's do.
    Section(0).m_BarPosition = BARS_OUTER_FACE;
    ExpectLayers(wall.GetStemBarLayersAtHeight(60.0, false), {kNo5At12, 9.6875, 0.0775, 2.3125});
}

TEST_F(RetWallSectionBarLayers, SectionsBeyondTheStemTakeNoPart)
{
    // Two sections in the stem (Hs 80); the stored third one's bars, on the outer face, would
    // reach 36 below its bottom at 80.
    Section(2).m_BarPosition = BARS_OUTER_FACE;
    wall.m_NumberOfStemSections = 1;
    wall.HandlePropertyChange(CRetWall::ITEM_NUMBER_OF_STEM_SECTIONS);
    ExpectLayers(wall.GetStemBarLayersAtHeight(60.0, false), {kNo5At12, 9.6875});
}

TEST_F(RetWallSectionBarLayers, NoSectionAtTheHeightGivesNoBars)
{
    for (double y : {-1.0, 120.5}) {
        ExpectLayers(wall.GetStemBarLayersAtHeight(y, false), {});
        ExpectLayers(wall.GetStemBarLayersAtHeight(y, true), {});
    }
}

} // namespace
