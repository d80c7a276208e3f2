#include "platform/win32/MulDiv.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct TMulDivCase {
    int number;
    int numerator;
    int denominator;
    int expected;
};

TEST(MulDiv, RoundsHalvesAwayFromZeroAndRefusesWhatCannotBeAnswered)
{
    const TMulDivCase cases[] = {
        {7, 6, 4, 11},       // 10.5 up
        {-7, 6, 4, -11},     // -10.5 away from zero
        {7, -6, 4, -11},
        {7, 6, -4, -11},
        {-7, -6, -4, -11},
        {5, 6, 4, 8},        // 7.5
        {13, 6, 4, 20},      // 19.5
        {10, 6, 4, 15},      // exact
        {8, 96, 72, 11},     // 10.67: an 8-point font is 11 pixels
        {-11, 72, 96, -8},   // -8.25
        {15, 72, 96, 11},    // 11.25
        {3, 1, 0, -1},       // no denominator
        {std::numeric_limits<int>::max(), 2, 1, -1},  // too large
        {std::numeric_limits<int>::max(), 2, 4, 1073741824},  // the product may pass int
    };
    for (const TMulDivCase& c : cases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected) << c.number << " " << c.numerator << " " << c.denominator;
}

} // namespace
