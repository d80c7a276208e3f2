// The rounding of chart ranges to round tick values, worked by hand.

#include "graphics/plot/GrphBknd.h"

#include "framework/units/Quantity.h"

#include <gtest/gtest.h>

#include <limits>

// Checks chart-range rounding from the bottom up: first the single rounded number, then the range
// widened to multiples of a step built from two such numbers, then a background applying that to
// its x and y axes. The range functions rewrite the caller's variables in place, so the tests read
// results from the arguments they passed. A background needs its quantities set before a range has
// any effect.
TEST(GrphBknd, NiceNumbersAreOneTwoOrFiveTimesAPowerOfTen)
{
    const struct {
        double x;
        bool round;
        double nice;
    } cases[] = {
        {1234.0, false, 2000.0}, {285.7, true, 200.0}, {45.0, true, 50.0}, {0.25, true, 0.2},
        {7.0, true, 10.0},       {5.0, false, 5.0},    {1.0, false, 1.0},  {1.5, true, 2.0},
        {0.03, false, 0.05},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CGrphBknd::NiceNumber(c.x, c.round), c.nice) << c.x << (c.round ? " rounded" : "");
}

TEST(GrphBknd, NiceRangesWidenToMultiplesOfTheStep)
{
    const struct {
        double min, max;
        int ticks;
        double niceMin, niceMax;
    } cases[] = {
        // Range 2000, step nice(2000 / 7) = 200.
        {0.0, 1234.0, 8, 0.0, 1400.0},
        // Range 10, step nice(10 / 4) = 2.
        {-3.0, 7.0, 5, -4.0, 8.0},
        {0.0, 8.0, 6, 0.0, 8.0},
    };
    for (const auto& c : cases) {
        double min = c.min;
        double max = c.max;
        EXPECT_TRUE(CGrphBknd::NiceRange(min, max, c.ticks));
        EXPECT_DOUBLE_EQ(min, c.niceMin) << c.min << ".." << c.max;
        EXPECT_DOUBLE_EQ(max, c.niceMax) << c.min << ".." << c.max;
    }
}

TEST(GrphBknd, RangesWithoutARoundStepStayAsTheyWere)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // None of these has a finite power of ten to scale by; 0 marks that there is no step.
    for (const double x : {0.0, -5.0, infinity, nan})
        EXPECT_EQ(CGrphBknd::NiceNumber(x, true), 0.0) << x;
    const struct {
        double min, max;
        int ticks;
    } cases[] = {{2.0, 2.0, 5}, {5.0, 1.0, 5}, {0.0, infinity, 5}, {nan, 1.0, 5}, {0.0, 10.0, 1}, {0.0, 10.0, 0}};
    for (const auto& c : cases) {
        double min = c.min;
        double max = c.max;
        EXPECT_FALSE(CGrphBknd::NiceRange(min, max, c.ticks)) << c.min << ".." << c.max << " in " << c.ticks;
        // NaN never equals itself, so an untouched NaN minimum needs its own test.
        EXPECT_TRUE(min == c.min || (std::isnan(min) && std::isnan(c.min)));
        EXPECT_EQ(max, c.max);
    }
}

TEST(GrphBknd, TheXRangeRoundsByTheVerticalDivisionsAndTheYRangeByTheHorizontal)
{
    CGrphBknd background;
    background.SetQuantities(&GetDummyQuantity(), &GetDummyQuantity());
    // Five horizontal grid intervals (along y) and eight vertical ones (along x).
    background.SetDivisions(5, 8);
    double xMin = 0.0, xMax = 1234.0, yMin = -3.0, yMax = 7.0;
    background.SetRange(xMin, xMax, yMin, yMax, false, false);
    EXPECT_EQ(xMax, 1400.0) << "x in eight intervals: step 200";
    EXPECT_EQ(yMin, -4.0) << "y in five intervals: step 2";
    EXPECT_EQ(yMax, 8.0);
    EXPECT_EQ(background.GetXMax(), 1400.0);

    double exactXMax = 1234.0, x0 = 0.0, y0 = -3.0, y1 = 7.0;
    background.SetRange(x0, exactXMax, y0, y1, true, true);
    EXPECT_EQ(exactXMax, 1234.0) << "exact on both axes";
    EXPECT_EQ(y0, -3.0);
}

TEST(GrphBknd, SetRangeNeedsBothQuantitiesAndTwoRanges)
{
    CGrphBknd background;
    double xMin = 0.0, xMax = 1234.0, yMin = -3.0, yMax = 7.0;
    background.SetRange(xMin, xMax, yMin, yMax, false, false);
    EXPECT_EQ(xMax, 1234.0) << "no quantities";
    background.SetQuantities(&GetDummyQuantity(), &GetDummyQuantity());
    double flat = 2.0;
    double alsoFlat = 2.0;
    background.SetRange(xMin, xMax, flat, alsoFlat, false, false);
    EXPECT_EQ(xMax, 1234.0) << "a y range of no height";
    // The flat y range stops the x range too: neither the caller's value nor the stored maximum
    // changes.
    EXPECT_EQ(background.GetXMax(), 0.0);
}

TEST(GrphBknd, TheRangeIsRoundedInTheUnitItIsShownIn)
{
    // Lengths in feet: 0 to 100 in (8.33 ft) with 4 intervals rounds to 0 to 10 ft = 120 in.
    const CQuantity feet("Height", QK_LENGTH, 1);
    CGrphBknd background;
    background.SetQuantities(&feet, &feet);
    background.SetDivisions(4, 4);
    double xMin = 0.0, xMax = 100.0, yMin = 0.0, yMax = 100.0;
    // 8.33 ft goes up to 10, and 10 / 3 rounds to a step of 5 ft. Rounded in inches, the step
    // would be 50 and the maximum would stay 100.
    background.SetRange(xMin, xMax, yMin, yMax, false, false);
    EXPECT_DOUBLE_EQ(xMax, 120.0);
    EXPECT_DOUBLE_EQ(yMax, 120.0);
}
