/*
 * Checks a field of position and value pairs that is read by linear interpolation. Pairs may be
 * added in any order with sorting put off, and reading by position must still answer as if sorted.
 * Readings outside the range, by position or by index, must leave the caller's variables alone, so
 * the tests fill these with known values first.
 */
#include "framework/util/DoubleField1D.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

// Added out of order and not sorted at once, so reading must sort first.
class DoubleField1DTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        field.AddValue(10.0, 100.0, false);
        field.AddValue(0.0, 0.0, false);
        field.AddValue(20.0, 50.0, false);
    }

    CDoubleField1D field;
};

struct ReadCase {
    double position;
    double value;
};

// At 2.5, a quarter of the way from 0 to 100 gives 25; at 19, nine tenths of the way from 100 down
// to 50 gives 55.
const ReadCase kReadCases[] = {
    {0.0, 0.0}, {2.5, 25.0}, {10.0, 100.0}, {15.0, 75.0}, {19.0, 55.0}, {20.0, 50.0},
};

} // namespace

TEST_F(DoubleField1DTest, InterpolatesBetweenTheNeighbouringPairs)
{
    for (const ReadCase& c : kReadCases) {
        double value = -1.0;
        EXPECT_TRUE(field.GetValueAt(c.position, value)) << c.position;
        EXPECT_DOUBLE_EQ(value, c.value) << c.position;
    }
}

TEST_F(DoubleField1DTest, OutsideTheRangeLeavesTheValueAlone)
{
    // NaN compares false with everything, so a check that only asks for "below the minimum or
    // above the maximum" would let it through.
    for (double position : {-0.001, 20.001, std::nan("")}) {
        double value = -1.0;
        EXPECT_FALSE(field.GetValueAt(position, value)) << position;
        EXPECT_EQ(value, -1.0);
    }
}

TEST_F(DoubleField1DTest, KeepsTheRangesAndReadsPairsByIndex)
{
    EXPECT_EQ(field.GetSize(), 3);
    EXPECT_EQ(field.GetMinPosition(), 0.0);
    EXPECT_EQ(field.GetMaxPosition(), 20.0);
    EXPECT_EQ(field.GetMinValue(), 0.0);
    EXPECT_EQ(field.GetMaxValue(), 100.0);

    // Makes index 1 the pair at position 10; in the order of adding it was the pair at 0.
    field.Sort();
    double value = -1.0;
    double position = -1.0;
    field.GetAt(1, value, position);
    EXPECT_EQ(value, 100.0);
    EXPECT_EQ(position, 10.0);

    field.GetAt(3, value, position);
    field.GetAt(-1, value, position);
    EXPECT_EQ(value, 100.0);
    EXPECT_EQ(position, 10.0);
}

TEST(DoubleField1D, EmptyFieldAnswersNothing)
{
    CDoubleField1D field;
    double value = -1.0;
    EXPECT_FALSE(field.GetValueAt(0.0, value));
    // The limits start reversed, so any first pair replaces them; a minimum above the maximum
    // marks an empty field.
    EXPECT_EQ(field.GetMinPosition(), DBL_MAX);
    EXPECT_EQ(field.GetMaxPosition(), -DBL_MAX);
    EXPECT_EQ(field.GetMinValue(), DBL_MAX);
    EXPECT_EQ(field.GetMaxValue(), -DBL_MAX);
}

TEST(DoubleField1D, TwoPairsAtOnePositionAnswerTheFirstThere)
{
    CDoubleField1D field;
    field.AddValue(0.0, 1.0, true);
    field.AddValue(10.0, 2.0, true);
    field.AddValue(10.0, 5.0, true);
    field.AddValue(20.0, 6.0, true);

    double value = 0.0;
    ASSERT_TRUE(field.GetValueAt(10.0, value));
    EXPECT_EQ(value, 2.0);
    // Halfway between 2.0 and 6.0. The reading at 5 below is halfway between 1.0 and 5.0.
    ASSERT_TRUE(field.GetValueAt(15.0, value));
    EXPECT_DOUBLE_EQ(value, 4.0);
    ASSERT_TRUE(field.GetValueAt(5.0, value));
    EXPECT_DOUBLE_EQ(value, 3.0);
}

TEST(DoubleField1D, SinglePairAnswersItsValueAtItsPosition)
{
    CDoubleField1D field;
    field.AddValue(3.0, 7.0, false);
    double value = 0.0;
    // With one pair there is no neighbour to interpolate to.
    ASSERT_TRUE(field.GetValueAt(3.0, value));
    EXPECT_EQ(value, 7.0);
}
