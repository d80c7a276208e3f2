#include "model/wall/RetWall.h"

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

} // namespace
