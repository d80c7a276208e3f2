/*
 * Checks CIntArray's unique adding, range filling, sorting, removal and moving to the front, each
 * by the whole contents left behind.
 */
#include "framework/util/IntArray.h"

#include "framework/tests/util/ArrayTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(IntArray, AddUnique)
{
    CIntArray array = MakeArray<CIntArray>({4});
    EXPECT_FALSE(array.AddUnique(4));
    EXPECT_TRUE(array.AddUnique(5));
    EXPECT_THAT(Values(array), ElementsAre(4, 5));
}

TEST(IntArray, FillRangeReplacesTheContents)
{
    CIntArray array = MakeArray<CIntArray>({9, 9});
    array.FillRange(3, 5);
    EXPECT_THAT(Values(array), ElementsAre(3, 4, 5));
    // A range whose first number is above its last is empty, and still clears the array.
    array.FillRange(5, 3);
    EXPECT_THAT(Values(array), IsEmpty());
    // A loop that counts an int up past the last number would overflow here.
    array.FillRange(INT_MAX - 1, INT_MAX);
    EXPECT_THAT(Values(array), ElementsAre(INT_MAX - 1, INT_MAX));
}

TEST(IntArray, SortRemoveAndMoveToFront)
{
    CIntArray array = MakeArray<CIntArray>({3, 1, 3, 2, 3});
    array.Sort();
    EXPECT_THAT(Values(array), ElementsAre(1, 2, 3, 3, 3));

    // All three 3s go and one comes back in front. A value that is absent, like the 7 below, is
    // simply inserted.
    array.MoveToFront(3);
    EXPECT_THAT(Values(array), ElementsAre(3, 1, 2));
    array.MoveToFront(7);
    EXPECT_THAT(Values(array), ElementsAre(7, 3, 1, 2));

    EXPECT_EQ(array.RemoveValue(3), 1);
    EXPECT_EQ(array.RemoveValue(3), 0);
    EXPECT_THAT(Values(array), ElementsAre(7, 1, 2));
}
