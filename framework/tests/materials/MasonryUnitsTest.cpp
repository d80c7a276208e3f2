/*
 * Pins the masonry lookup tables for widths, depths and wall weights, and the values derived from
 * them. Weights are tabulated in pounds per square foot and answered per square inch, hence the
 * division by 144.
 */
#include "framework/materials/MasonryUnits.h"

#include <gtest/gtest.h>

TEST(MasonryUnits, WidthsByIndex)
{
    struct Case {
        int index;
        double nominal;
        double actual;
        double depth;
    };
    // In the first four rows the actual width is the nominal one less 0.4 in. Indices 7 and -1
    // share one fallback row, 12, 12 and 1.
    const Case cases[] = {
        {0, 6.0, 5.6, 2.75}, {1, 8.0, 7.6, 5.25},  {3, 12.0, 11.6, 9.0},
        {5, 16.0, 15.6, 13.0}, {7, 12.0, 12.0, 1.0}, {-1, 12.0, 12.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(GetMasonryNominalWidth(c.index), c.nominal);
        EXPECT_EQ(GetMasonryActualWidth(c.index), c.actual);
        EXPECT_EQ(GetMasonryDepthTableValue(c.index), c.depth);
    }
}

TEST(MasonryUnits, WallWeightsPerSquareInch)
{
    EXPECT_DOUBLE_EQ(GetMasonryWallWeight(1, 2, 0), 84.0 / 144.0);
    EXPECT_DOUBLE_EQ(GetMasonryWallWeight(5, 2, 6), 82.0 / 144.0);
    EXPECT_DOUBLE_EQ(GetMasonryWallWeight(0, 0, 3), 36.0 / 144.0);
    // The lighter classes stop at 12 in: wider units read that column.
    EXPECT_DOUBLE_EQ(GetMasonryWallWeight(4, 1, 0), 124.0 / 144.0);
    EXPECT_DOUBLE_EQ(GetMasonryWallWeight(5, 0, 6), 47.0 / 144.0);
    // One argument at a time leaves its range; unlike the widths, a weight then answers 0, not a
    // fallback row.
    EXPECT_EQ(GetMasonryWallWeight(6, 2, 0), 0.0);
    EXPECT_EQ(GetMasonryWallWeight(1, 3, 0), 0.0);
    EXPECT_EQ(GetMasonryWallWeight(1, 2, 7), 0.0);
}

TEST(MasonryUnits, WeightPerWidthAndModulus)
{
    // Fully grouted 8 in heavy units: 84 psf over 7.6 in actual (or 8 in nominal).
    EXPECT_DOUBLE_EQ(GetMasonryWallWeightPerWidth(1, 2, 0, TRUE), 84.0 / 144.0 / 7.6);
    EXPECT_DOUBLE_EQ(GetMasonryWallWeightPerWidth(1, 2, 0, FALSE), 84.0 / 144.0 / 8.0);
    // The modulus is 900 times the strength: 900 x 1500 = 1,350,000.
    EXPECT_EQ(CalcMasonryModulus(1500.0), 1350000.0);
}
