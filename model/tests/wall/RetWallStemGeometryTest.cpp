#include "model/wall/RetWall.h"

#include "framework/geometry/Point2D.h"
#include "model/tests/wall/WallFixtures.h"
#include "model/tests/wall/WallTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct ThicknessCase {
    double h;
    double thickness;
};

TEST(RetWallStemThickness, TaperedSingleStemNarrowsLinearlyAndIsZeroOutside)
{
    CRetWall wall;
    MakeTaperedStem(wall);
    const ThicknessCase cases[] = {
        {0.0, 20.0},   // Tt + Et + Eh
        {60.0, 15.0},  // halfway between 20 and 10
        {90.0, 12.5},  // r = 0.75: 0.75 * 10 + 0.25 * 20
        {120.0, 10.0}, // Tt at the top
        {-0.1, 0.0},
        {120.1, 0.0},
    };
    for (const ThicknessCase& c : cases)
        EXPECT_NEAR(wall.GetStemThicknessAtHeight(c.h), c.thickness, kTolerance) << "h = " << c.h;
}

TEST(RetWallStemThickness, UntaperedStemIgnoresItsExtraThicknesses)
{
    CRetWall wall;
    MakeTaperedStem(wall);
    wall.m_Tapered = FALSE;
    wall.InvalidateCachedValues();
    for (double h : {0.0, 33.0, 120.0})
        EXPECT_DOUBLE_EQ(wall.GetStemThicknessAtHeight(h), 10.0) << "h = " << h;
}

TEST(RetWallStemThickness, StemWithoutHeightHasNoThickness)
{
    CRetWall wall;
    MakeTaperedStem(wall);
    wall.m_Height = 0.0;
    wall.InvalidateCachedValues();
    EXPECT_EQ(wall.GetStemThicknessAtHeight(0.0), 0.0);
}

TEST(RetWallStemThickness, SectionStemTakesTheUpperSectionAtAJoint)
{
    CRetWall wall;
    MakeSectionStem(wall, 16.0, 12.0, 8.0);
    const ThicknessCase cases[] = {
        {0.0, 16.0},  {20.0, 16.0}, {40.0, 12.0}, // the joint belongs to the section above
        {80.0, 8.0},  {120.0, 8.0},               // the stem top belongs to the top section
        {-0.1, 0.0},  {120.1, 0.0},
    };
    for (const ThicknessCase& c : cases)
        EXPECT_DOUBLE_EQ(wall.GetStemThicknessAtHeight(c.h), c.thickness) << "h = " << c.h;
}

TEST(RetWallStemFaces, SingleStemFacesFollowTheTaperAndExtendPastTheStem)
{
    CRetWall wall;
    MakeTaperedStem(wall);
    CPoint2D back;
    CPoint2D front;
    // y = 72 is h = 60, half way up: heel face 68 - 8 / 2 = 64, toe face 48 + 2 / 2 = 49,
    // 15 apart as the thickness says.
    wall.GetStemBackFacePointAtHeight(back, 72.0);
    wall.GetStemFrontFacePointAtHeight(front, 72.0);
    EXPECT_NEAR(back.x, 64.0, kTolerance);
    EXPECT_DOUBLE_EQ(back.y, 72.0);
    EXPECT_NEAR(front.x, 49.0, kTolerance);
    EXPECT_NEAR(back.x - front.x, wall.GetStemThicknessAtHeight(60.0), kTolerance);
    // The footing bottom lies 12 below the footing top: the heel face moves 8 * 12 / 120 = 0.8
    // further heelward, the toe face 2 * 12 / 120 = 0.2 further toeward.
    wall.GetStemBackFacePointAtHeight(back, 0.0);
    wall.GetStemFrontFacePointAtHeight(front, 0.0);
    EXPECT_NEAR(back.x, 68.8, kTolerance);
    EXPECT_NEAR(front.x, 47.8, kTolerance);
}

TEST(RetWallStemFaces, SectionStemStepsOnTheHeelSideOnly)
{
    CRetWall wall;
    MakeSectionStem(wall, 16.0, 12.0, 8.0);
    struct Case {
        double y;
        double backX;
    };
    const Case cases[] = {
        {0.0, 64.0},   // below the footing top: the bottom section, 48 + 16
        {52.0, 64.0},  // the first joint (h = 40) belongs to the lower section
        {72.0, 60.0},  // h = 60: 48 + 12
        {200.0, 56.0}, // above the stem top: the top section, 48 + 8
    };
    for (const Case& c : cases) {
        CPoint2D back;
        CPoint2D front;
        wall.GetStemBackFacePointAtHeight(back, c.y);
        wall.GetStemFrontFacePointAtHeight(front, c.y);
        EXPECT_DOUBLE_EQ(back.x, c.backX) << "y = " << c.y;
        EXPECT_DOUBLE_EQ(back.y, c.y);
        EXPECT_DOUBLE_EQ(front.x, 48.0);
        EXPECT_DOUBLE_EQ(front.y, c.y);
    }
}

TEST(RetWallStemFaces, SectionStemMissingSectionsLeavesTheBackFaceAlone)
{
    CRetWall wall;
    MakeSectionStem(wall, 16.0, 12.0, 8.0);
    wall.m_NumberOfStemSections = 3; // four sections asked for, three held
    wall.InvalidateCachedValues();
    CPoint2D back(-1.0, -2.0);
    wall.GetStemBackFacePointAtHeight(back, 30.0);
    EXPECT_EQ(back, CPoint2D(-1.0, -2.0));
}

TEST(RetWallBarLines, MainBarLineByLayout)
{
    CRetWall wall;
    MakeTaperedStem(wall);
    // #7 bars: half a diameter is 0.4375; both covers 2.
    struct Case {
        int layout;
        double topX;
        double bottomX;
    };
    const Case cases[] = {
        {LAYOUT_SINGLE_CURTAIN, 60.0 - 2.4375, 68.0 - 2.4375},
        {LAYOUT_TWO_CURTAINS, 60.0 - 2.4375, 68.0 - 2.4375},
        {LAYOUT_CENTERED_CURTAIN, 60.0 - 5.0, 60.0 - 5.0},                  // half of Tt from the top corner
        {LAYOUT_UNREINFORCED, 60.0, 68.0},                                 // the heel-side face
        {LAYOUT_RESTRAINED_SINGLE_CURTAIN, 50.0 + 2.4375, 48.0 + 2.4375}, // off the toe-side face
    };
    for (const Case& c : cases) {
        wall.m_ReinforcementLayout = c.layout;
        CPoint2D top;
        CPoint2D bottom;
        wall.GetMainBarLine(top, bottom);
        EXPECT_NEAR(top.x, c.topX, kTolerance) << "layout " << c.layout;
        EXPECT_NEAR(bottom.x, c.bottomX, kTolerance) << "layout " << c.layout;
        EXPECT_DOUBLE_EQ(top.y, 132.0);
        EXPECT_DOUBLE_EQ(bottom.y, 12.0);
    }
}

TEST(RetWallBarLines, SecondBarLineLiesOffTheToeFace)
{
    CRetWall wall;
    MakeTaperedStem(wall);
    wall.m_SecondLayerBarSize = 2; // #5: half a diameter 0.3125
    wall.m_CoverToeSide = 1.5;
    CPoint2D top;
    CPoint2D bottom;
    wall.GetSecondBarLine(top, bottom);
    EXPECT_NEAR(top.x, 50.0 + 1.8125, kTolerance);
    EXPECT_DOUBLE_EQ(top.y, 132.0);
    EXPECT_NEAR(bottom.x, 48.0 + 1.8125, kTolerance);
    EXPECT_DOUBLE_EQ(bottom.y, 12.0);
}

struct SingleHeightCase {
    int measuredFrom;
    double height;
    double newStemHeight;
    double expectedHeight;
};

TEST(RetWallSetStemHeight, SingleStemRewritesHeightByItsReference)
{
    const SingleHeightCase cases[] = {
        {HEIGHT_FROM_FOOTING_BOTTOM, 72.0, 72.0, 84.0}, // Hs 60 -> 72: 72 + Tf 12
        {HEIGHT_FROM_FOOTING_TOP, 60.0, 90.0, 90.0},
        {HEIGHT_FROM_BACKFILL, 48.0, 100.0, 70.0},      // backfill 30 above the footing: 100 - 30
    };
    for (const SingleHeightCase& c : cases) {
        CRetWall wall;
        wall.m_MaxBackfillHeight = 30.0;
        wall.m_HeightMeasuredFrom = c.measuredFrom;
        wall.m_Height = c.height;
        wall.InvalidateCachedValues();
        wall.SetStemHeight(c.newStemHeight);
        EXPECT_DOUBLE_EQ(wall.m_Height, c.expectedHeight) << "measured from " << c.measuredFrom;
        EXPECT_DOUBLE_EQ(wall.GetStemHeight(), c.newStemHeight);
        EXPECT_DOUBLE_EQ(wall.GetTotalHeight(), 12.0 + c.newStemHeight);
    }
}

TEST(RetWallSetStemHeight, StemWithoutHeightIsLeftAlone)
{
    CRetWall wall;
    wall.m_HeightMeasuredFrom = HEIGHT_FROM_FOOTING_TOP;
    wall.m_Height = 0.0;
    wall.InvalidateCachedValues();
    wall.SetStemHeight(50.0);
    EXPECT_EQ(wall.m_Height, 0.0);
}

TEST(RetWallSetStemHeight, SectionStemChangesTheTopSectionOrScalesAll)
{
    struct Case {
        double h;
        double heights[3];
    };
    const Case cases[] = {
        {100.0, {40.0, 40.0, 20.0}}, // the top section gives up 20
        {60.0, {20.0, 20.0, 20.0}},  // more than the top section holds: every section * 60 / 120
        {150.0, {40.0, 40.0, 70.0}}, // the top section grows by 30
        {120.0, {40.0, 40.0, 40.0}}, // no change
    };
    for (const Case& c : cases) {
        CRetWall wall;
        MakeSectionStem(wall, 16.0, 12.0, 8.0);
        wall.GetStemHeight(); // cached at 120 before the change
        wall.SetStemHeight(c.h);
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(wall.GetStemPiece(i)->m_Height, c.heights[i]) << "h = " << c.h << ", section " << i;
        EXPECT_DOUBLE_EQ(wall.GetStemHeight(), c.h);
        EXPECT_DOUBLE_EQ(wall.GetTotalHeight(), 12.0 + c.h);
    }
}

TEST(RetWallSetStemHeight, SurplusSectionsAreNotScaled)
{
    CRetWall wall;
    MakeSectionStem(wall, 16.0, 12.0, 8.0);
    wall.m_NumberOfStemSections = 1; // two sections in the stem; the third stays stored
    wall.HandlePropertyChange(CRetWall::ITEM_NUMBER_OF_STEM_SECTIONS);
    wall.SetStemHeight(40.0);        // Hs 80, the top section holds 40: scale by 1/2
    EXPECT_DOUBLE_EQ(wall.GetStemPiece(0)->m_Height, 20.0);
    EXPECT_DOUBLE_EQ(wall.GetStemPiece(1)->m_Height, 20.0);
    EXPECT_DOUBLE_EQ(wall.GetStemPiece(2)->m_Height, 40.0);
}

} // namespace
