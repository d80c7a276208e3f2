/*
 * Pins which operations of CDoubleArray compare with a tolerance and which compare exactly, and
 * the order they leave the elements in. Only Contains takes a tolerance here.
 */
#include "framework/util/DoubleArray.h"

#include "framework/tests/util/ArrayTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using ::testing::ElementsAre;

TEST(DoubleArray, ContainsIncludesTheTolerance)
{
    const CDoubleArray array = MakeArray<CDoubleArray>({1.0, 4.0});
    // 1.5 lies exactly 0.5 from 1.0, and binary fractions hold both without error, so the limit
    // itself is tested and not a rounding.
    EXPECT_TRUE(array.Contains(1.5, 0.5));
    EXPECT_TRUE(array.Contains(3.75, 0.25));
    EXPECT_FALSE(array.Contains(1.5, 0.49));
    EXPECT_TRUE(array.Contains(4.0, 0.0));
    EXPECT_FALSE(CDoubleArray().Contains(0.0, 1.0));
}

TEST(DoubleArray, AddUniqueComparesExactly)
{
    CDoubleArray array = MakeArray<CDoubleArray>({1.0});
    EXPECT_FALSE(array.AddUnique(1.0));
    // Doubles near 1.0 are about 2.2e-16 apart, so the sum really is another number.
    EXPECT_TRUE(array.AddUnique(1.0 + 1e-12));
    EXPECT_EQ(array.GetSize(), 2);
}

TEST(DoubleArray, InsertSortedKeepsAnAscendingArrayAscending)
{
    CDoubleArray array = MakeArray<CDoubleArray>({1.0, 2.0, 3.0});
    array.InsertSorted(2.5);
    array.InsertSorted(0.0);
    array.InsertSorted(5.0);
    // A value already there is inserted again, not dropped.
    array.InsertSorted(2.0);
    EXPECT_THAT(Values(array), ElementsAre(0.0, 1.0, 2.0, 2.0, 2.5, 3.0, 5.0));

    CDoubleArray empty;
    empty.InsertSorted(7.0);
    EXPECT_THAT(Values(empty), ElementsAre(7.0));
}

TEST(DoubleArray, RemoveValueRemovesEveryExactlyEqualElement)
{
    CDoubleArray array = MakeArray<CDoubleArray>({2.0, 1.0, 2.0, 2.0 + 1e-12, 2.0});
    EXPECT_EQ(array.RemoveValue(2.0), 3);
    EXPECT_THAT(Values(array), ElementsAre(1.0, 2.0 + 1e-12));
    EXPECT_EQ(array.RemoveValue(9.0), 0);
}

TEST(DoubleArray, RemoveDuplicatesKeepsTheLastOccurrence)
{
    // The 1.0 at index 0 gives way to the one at 2, and the 2.0 at 1 and 4 to the one at 5, which
    // leaves 1, 3, 2.
    CDoubleArray array = MakeArray<CDoubleArray>({1.0, 2.0, 1.0, 3.0, 2.0, 2.0});
    array.RemoveDuplicates();
    EXPECT_THAT(Values(array), ElementsAre(1.0, 3.0, 2.0));
}

TEST(DoubleArray, Sort)
{
    CDoubleArray array = MakeArray<CDoubleArray>({3.0, -1.0, 2.0, -1.5});
    array.Sort();
    EXPECT_THAT(Values(array), ElementsAre(-1.5, -1.0, 2.0, 3.0));
}
