/*
 * Checks the text search and split helpers by comparing their results with expected values. A
 * search gives a position counted from 1, or 0 for no match, and takes a start offset whose 0
 * means the end of the text when going backwards.
 */
#include "setup/base/TextSearch.h"
#include "setup/base/TextSplit.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(TextSearch, PositionsCountUtf16UnitsFromOne)
{
    struct Row {
        const char* subText;
        const char* text;
        bool caseSensitive;
        bool forward;
        int offset;
        // Expected position in UTF-16 units, not bytes: the euro sign and the G clef fill 1 + 2
        // units, so the x after them is at 4, although 7 bytes precede it.
        int position;
    };
    const Row rows[] = {
        {"ab", "xxabxxab", true, false, 0, 7}, // backwards from the end finds the last
        {"ab", "xxabxxab", true, true, 0, 0},  // forwards from 0 finds nothing
        {"ab", "xxabxxab", true, true, 1, 3},
        {"ab", "xxabxxab", true, true, 4, 7},
        {"ab", "xxabxxab", true, false, 6, 3},
        {"abc", "xxab", true, true, 1, 0}, // a partial match at the end is no match
        {"abc", "xxab", true, false, 0, 0},
        {"AB", "xxab", true, true, 1, 0},
        {"AB", "xxab", false, true, 1, 3},
        {"x", "\xE2\x82\xAC\xF0\x9D\x84\x9Ex", true, true, 1, 4}, // euro sign is 1 unit, G clef 2
        {"x", "\xE2\x82\xAC\xF0\x9D\x84\x9Ex", true, false, 0, 4},
        {"", "abc", true, true, 1, 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FindTextPos(row.subText, row.text, row.caseSensitive, row.forward, row.offset), row.position)
            << row.subText << " in " << row.text << " from " << row.offset;
    EXPECT_EQ(FindTextBackward("abcabc", "bc", 0), 5);
    // A negative offset finds nothing, even though the text holds two matches.
    EXPECT_EQ(FindTextBackward("abcabc", "bc", -3), 0);
}

TEST(TextSplit, SplitAtFirst)
{
    EXPECT_EQ(SplitAtFirst("a|b|c").before, "a");
    EXPECT_EQ(SplitAtFirst("a|b|c").after, "b|c");
    EXPECT_EQ(SplitAtFirst("abc").before, "abc");
    EXPECT_EQ(SplitAtFirst("abc").after, "");
    EXPECT_EQ(SplitAtFirst("k=v=w", "=").after, "v=w");
}

TEST(TextSplit, NameValueLinesTakeTheFirstValueOfARepeatedName)
{
    const NameValueLists lists = SplitNameValueText("A=1$NEWLINE$B=2$newline$a=3$NEWLINE$C");
    EXPECT_THAT(lists.names, ElementsAre("A", "B", "a", "C"));
    // The name a finds A first, so it reads 1 and not its own 3; C has no = and gets an empty
    // value.
    EXPECT_THAT(lists.values, ElementsAre("1", "2", "1", ""));
    EXPECT_TRUE(SplitNameValueText("").names.empty());
}
