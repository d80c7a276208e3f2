/*
 * Checks the number helpers: formatting, nearness, maximum, cotangent and the test for number
 * characters. Most are tables of cases with their answers. FormatFixed is instead held against the
 * C library's snprintf, first on chosen hard values and then on a large random set crowded around
 * rounding ties.
 */
#include "framework/util/Numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

struct FormatCase {
    double value;
    int decimals;
    const char* text;
};

// The text is first written with the given decimals, then a run of zeros at its end shrinks to
// one: 1.5000 becomes 1.50 and 2.0000 becomes 2.0. A single zero stays, as in 1.2340, and with no
// decimals there is no point, so the zeros of 100 stay too.
const FormatCase kFormatCases[] = {
    {3.14159, 4, "3.1416"},
    {2.0, 4, "2.0"},
    {0.25, 4, "0.250"},
    {100.0, 0, "100"},
    {1.5, 4, "1.50"},
    {1.234, 4, "1.2340"},
    {0.9, 4, "0.90"},
    {0.004, 4, "0.0040"},
    {0.0025, 4, "0.0025"},
    {12.5, 4, "12.50"},
    {100.0, 2, "100.0"},
    {1000.0, 4, "1000.0"},
    {-2.0, 4, "-2.0"},
    {0.0, 4, "0.0"},
    {1.0, 1, "1.0"},
    {123456.0, 3, "123456.0"},
};

struct RoundCase {
    double value;
    double rounded;
};

// Half away from zero, as the program's exported rounding does.
const RoundCase kRoundCases[] = {
    {2.5, 3.0}, {-2.5, -3.0}, {-2.7, -3.0}, {-2.3, -2.0}, {0.5, 1.0}, {-0.5, -1.0}, {0.49, 0.0}, {1.5, 2.0},
};

} // namespace

TEST(Numbers, FormatDoubleShrinksTrailingZerosAfterThePoint)
{
    for (const FormatCase& c : kFormatCases)
        EXPECT_EQ(FormatDouble(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
}

// Ties that binary fractions make, signed zero, huge and tiny values, and the values printf
// alone writes: FormatFixed must write what the C library's printf writes.
TEST(Numbers, FormatFixedWritesWhatPrintfWrites)
{
    // 0.125 and 2.5 are exact ties, which printf rounds to even under the default rounding mode:
    // "0.12" and "2". 1.005 and 2.675 only look like ties, as the stored doubles lie just below.
    const double values[] = {0.0,   -0.0,   0.125,  2.5,  0.5,    1.005,  -0.0049, 1e-7,
                             1e22,  1e300,  DBL_MAX, -DBL_MAX, 123.456, 2.675, 0.045, -1.5,
                             std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    for (const double value : values) {
        for (const int decimals : {0, 1, 2, 3, 4, 6, 17, 120}) {
            // The longest text is -DBL_MAX with 120 decimals: a sign, 309 digits, a point and 120
            // more, 431 characters.
            char expected[512];
            std::snprintf(expected, sizeof expected, "%0.*lf", decimals, value);
            EXPECT_EQ(std::string(FormatFixed(value, decimals)), expected) << value << " with " << decimals;
        }
    }
    // Negative decimals count as none.
    EXPECT_EQ(std::string(FormatFixed(1.25, -3)), "1");
}

// Values of every size with few decimals, and values at and next to the halfway points
// between two texts, where a scaled value's own rounding could tip the text either way.
TEST(Numbers, FormatFixedWritesWhatPrintfWritesAcrossSizesAndNearHalves)
{
    // The fixed seed gives the same numbers in every run with one library, so a mismatch can be
    // repeated.
    std::mt19937_64 random(44);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-9, 13);
    std::uniform_int_distribution<long long> whole(0, 99999999);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i)
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    for (int decimals = 0; decimals <= 9; ++decimals) {
        for (int i = 0; i < 400; ++i) {
            // With 12 and two decimals this is 12.5 / 100 = 0.125, midway between 0.12 and 0.13.
            // The doubles right beside it must fall to their own side.
            const double half = (static_cast<double>(whole(random)) + 0.5) / std::pow(10.0, decimals);
            for (const double value : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300), -half})
                values.push_back(value);
        }
    }
    int mismatches = 0;
    for (const double value : values) {
        for (int decimals = 0; decimals <= 10; ++decimals) {
            char expected[512];
            std::snprintf(expected, sizeof expected, "%0.*lf", decimals, value);
            // The count goes up only on a mismatch, and only the first ten are reported, so a
            // general failure among some 400000 comparisons does not flood the output.
            if (std::string(FormatFixed(value, decimals)) != expected && ++mismatches <= 10)
                ADD_FAILURE() << expected << " with " << decimals << " came out " << FormatFixed(value, decimals);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(Numbers, StandardRoundIsTheProgramsRounding)
{
    // Held against std::round itself. It differs from the formatting above: 2.5 rounds to 3 here
    // but prints as "2" with no decimals.
    for (const RoundCase& c : kRoundCases)
        EXPECT_EQ(std::round(c.value), c.rounded) << c.value;
}

TEST(Numbers, FormatString)
{
    EXPECT_EQ(FormatString("12*d = 12*(%s) = %s", "0.50", "6.0"), "12*d = 12*(0.50) = 6.0");
    EXPECT_EQ(FormatString("%d|%0.2lf", 7, 1.25), "7|1.25");
}

TEST(Numbers, NearnessIsStrict)
{
    EXPECT_TRUE(IsNearlyEqual(1.0, 1.25, 0.5));
    // The difference is exactly 0.5, with no rounding, and a difference equal to the tolerance is
    // no longer near.
    EXPECT_FALSE(IsNearlyEqual(1.0, 1.5, 0.5));
    EXPECT_FALSE(IsNearlyEqual(1.5, 1.0, 0.5));
    EXPECT_TRUE(IsNearlyZero(-1e-6, 1e-5));
    EXPECT_FALSE(IsNearlyZero(1e-5, 1e-5));
    EXPECT_FALSE(IsNearlyZero(-1e-5, 1e-5));
}

TEST(Numbers, MaxDouble)
{
    EXPECT_EQ(MaxDouble(1.0, 2.0), 2.0);
    EXPECT_EQ(MaxDouble(2.0, 1.0), 2.0);
    EXPECT_EQ(MaxDouble(-3.0, -4.0), -3.0);
}

TEST(Numbers, Cotangent)
{
    EXPECT_DOUBLE_EQ(Cotangent(std::numbers::pi / 4), 1.0);
    EXPECT_DOUBLE_EQ(Cotangent(std::numbers::pi / 6), std::sqrt(3.0));
    EXPECT_DOUBLE_EQ(Cotangent(-std::numbers::pi / 3), -1.0 / std::sqrt(3.0));
    // The tangent is zero here, and the answer is the largest finite double instead of an
    // infinity.
    EXPECT_EQ(Cotangent(0.0), DBL_MAX);
}

TEST(Numbers, IsNumberChar)
{
    for (char ch : {'0', '5', '9', '.'})
        EXPECT_TRUE(IsNumberChar(ch)) << ch;
    // Signs and exponents do not count, so "-2" and "1e5" are not made of number characters alone.
    for (char ch : {'-', '+', 'e', ',', ' ', '/', ':'})
        EXPECT_FALSE(IsNumberChar(ch)) << ch;
}
