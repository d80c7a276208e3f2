/*
 * Pins how a string array joins, copies ranges and matches elements, mostly by running tables of
 * inputs against expected results. Arrays are built with MakeArray, and results are turned into
 * plain values by Texts and Values so that matchers can compare them. Output arrays are filled
 * beforehand where a method must append instead of replace.
 */
#include "framework/util/StringArrayEx.h"

#include "framework/tests/util/ArrayTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

struct JoinCase {
    std::initializer_list<const char*> elements;
    bool skipDuplicates;
    const char* joined;
};

// With skipDuplicates a repeat of the first element stays (a, b, a gives a|b|a), but a repeat of a
// later one goes, even when not adjacent: a, b, c, b, c, d gives a|b|c|d.
const JoinCase kJoinCases[] = {
    {{}, true, ""},
    {{"a"}, true, "a"},
    {{"a", "b", "a"}, true, "a|b|a"},
    {{"a", "b", "b"}, true, "a|b"},
    {{"a", "b", "b"}, false, "a|b|b"},
    {{"a", "b", "c", "b", "c", "d"}, true, "a|b|c|d"},
    {{"a", "a"}, true, "a|a"},
};

struct RangeCase {
    int first;
    int last;
    std::vector<std::string> copied;
};

const RangeCase kRangeCases[] = {
    {1, 2, {"b", "c"}},
    {0, 0, {"a"}},
    {0, 2, {"a", "b", "c"}},
    {2, 1, {}},
    {-1, 1, {}},
    {1, 3, {}},
};

} // namespace

TEST(StringArrayEx, Join)
{
    for (const JoinCase& c : kJoinCases) {
        const CStringArrayEx array = MakeArray<CStringArrayEx>(c.elements);
        EXPECT_EQ(array.Join("|", c.skipDuplicates), c.joined) << c.joined;
    }
}

TEST(StringArrayEx, SaveHistoryJoinsAndPads)
{
    CStringEx history = MakeArray<CStringArrayEx>({"v2", "v1", "v1"}).Join(CString('\x11'), true);
    history.PadRight(1024, '\x12');
    ASSERT_EQ(history.GetLength(), 1024);
    EXPECT_EQ(history.Left(6), "v2\x11v1\x12");
    // The joined text takes 5 characters (v2, separator, v1), as the second v1 is dropped, so
    // padding fills the other 1019.
    EXPECT_EQ(history.CountChar('\x12'), 1024 - 5);
}

TEST(StringArrayEx, CopyRange)
{
    const CStringArrayEx array = MakeArray<CStringArrayEx>({"a", "b", "c"});
    for (const RangeCase& c : kRangeCases) {
        CStringArray out;
        out.Add("kept");
        array.CopyRange(c.first, c.last, out);
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.copied.begin(), c.copied.end());
        EXPECT_THAT(Texts(out), ElementsAreArray(expected)) << c.first << ".." << c.last;
    }
}

TEST(StringArrayEx, PrefixedElementsAreFoundAndRemovedCaseSensitively)
{
    CStringArrayEx array = MakeArray<CStringArrayEx>({"Load 1", "load 2", "Wall", "Load 3"});
    CIntArray indices;
    // The -1 shows that found indices are appended.
    indices.Add(-1);
    array.FindPrefixed("Load", indices);
    EXPECT_THAT(Values(indices), ElementsAre(-1, 0, 3));

    EXPECT_EQ(array.RemovePrefixed("Load"), 2);
    EXPECT_THAT(Texts(array), ElementsAre("load 2", "Wall"));
    EXPECT_EQ(array.RemovePrefixed("Load"), 0);
}

TEST(StringArrayEx, ContainsComparesExactly)
{
    const CStringArrayEx array = MakeArray<CStringArrayEx>({"Wall", "Footing"});
    EXPECT_TRUE(array.Contains("Wall"));
    EXPECT_FALSE(array.Contains("wall"));
    EXPECT_FALSE(array.Contains("Wal"));
    EXPECT_FALSE(CStringArrayEx().Contains(""));
}
