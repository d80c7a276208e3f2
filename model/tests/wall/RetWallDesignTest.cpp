#include "model/wall/RetWall.h"

#include "model/tests/wall/WallFixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(RetWallDesign, AKeyEncasesTheEndsOfStraightStemBars)
{
    // Default wall, straight #7 bars 12 in into a 12 in footing: the bar ends at the footing
    // bottom, so the key is ceil(0 + 3) = 3 in deep, 0.875 + 6 = 6.875 in wide, and starts
    // 0.4375 + 3 in toeward of the bar line at x = 55.5625 in: 52.125 in.
    CRetWall wall;
    wall.m_VerticalBarEmbedment = STEM_BARS_STRAIGHT;
    wall.PositionKeyToEmbedStemBars();
    EXPECT_TRUE(wall.m_HasKey);
    EXPECT_DOUBLE_EQ(wall.m_KeyDepth, 3.0);
    EXPECT_DOUBLE_EQ(wall.m_KeyWidth, 6.875);
    EXPECT_DOUBLE_EQ(wall.m_KeyLocation, 52.125);
    EXPECT_EQ(wall.m_KeyPosition, KEY_SPECIFIED);

    CRetWall hooked;
    hooked.PositionKeyToEmbedStemBars();
    EXPECT_FALSE(hooked.m_HasKey);
}

TEST(RetWallDesign, ASingleStemTakesTheLapAsGiven)
{
    CRetWall wall;
    EXPECT_TRUE(wall.SetSpliceLength(0, 17.3));
    EXPECT_DOUBLE_EQ(wall.m_LapLength, 17.3);
}


TEST(RetWallDesign, AJointLapGoesWhollyToOneSideWithinTheStem)
{
    // Three 40 in sections, so the joints stand 40 and 80 in up a 120 in stem. A lap goes up
    // where only the lower section's bars reach up, down where only the upper's reach down, and
    // otherwise from the thinner section into the thicker; up it may reach the stem top, down
    // the footing top.
    struct TCase {
        double bottom, middle, top;
        int splice;
        double lowerAbove, upperBelow;
        double length;
        bool accepted;
        double lowerAboveAfter, upperBelowAfter;
    } cases[] = {
        {16, 12, 8, 0, 0, 36, 30.2, true, 0, 31},
        {16, 12, 8, 0, 0, 36, 40.5, false, 0, 36},
        {16, 12, 8, 0, 10, 0, 79.1, true, 80, 0},
        {16, 12, 8, 0, 10, 0, 80.2, false, 10, 0},
        {16, 12, 8, 1, 0, 0, 40.0, true, 0, 40},
        {8, 12, 16, 1, 0, 0, 40.5, false, 0, 0},
        {8, 12, 16, 1, 0, 0, 39.5, true, 40, 0},
        {12, 12, 12, 0, 5, 5, 20.0, true, 20, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "splice " << c.splice << ", " << c.length << " in");
        CRetWall wall;
        MakeSectionStem(wall, c.bottom, c.middle, c.top);
        CStemPiece& lower = *wall.GetStemPiece(c.splice);
        CStemPiece& upper = *wall.GetStemPiece(c.splice + 1);
        lower.m_EmbedmentAbove = c.lowerAbove;
        upper.m_EmbedmentBelow = c.upperBelow;
        EXPECT_EQ(wall.SetSpliceLength(c.splice, c.length), c.accepted);
        EXPECT_DOUBLE_EQ(lower.m_EmbedmentAbove, c.lowerAboveAfter);
        EXPECT_DOUBLE_EQ(upper.m_EmbedmentBelow, c.upperBelowAfter);
    }

    CRetWall wall;
    MakeSectionStem(wall, 16, 12, 8);
    EXPECT_FALSE(wall.SetSpliceLength(2, 10.0)) << "no section above the top one";
}

} // namespace
