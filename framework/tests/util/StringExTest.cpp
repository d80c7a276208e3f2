/*
 * Pins the string helpers for splitting, whole-word replacement, padding and trimming. Tables
 * cover the splitting and replacing rules, while separate tests check output arguments, embedded
 * zero bytes and index limits. The methods that change the text return a count where one is
 * checked, so both the count and the text left behind are compared.
 */
#include "framework/util/StringEx.h"

#include "framework/tests/util/ArrayTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

struct SplitCase {
    const char* text;
    const char* separator;
    std::vector<std::string> pieces;
};

// A separator at the end adds no empty piece, while one at the start or doubled does: "a,,b,"
// gives a, an empty piece and b. Empty text gives no pieces, and an empty separator leaves the
// text whole.
const SplitCase kSplitCases[] = {
    {"a,,b,", ",", {"a", "", "b"}},
    {",a", ",", {"", "a"}},
    {",", ",", {""}},
    {"a,b", ",", {"a", "b"}},
    {"abc", ",", {"abc"}},
    {"", ",", {}},
    {"a::b::", "::", {"a", "b"}},
    {"abc", "", {"abc"}},
};

struct ReplaceCase {
    const char* text;
    const char* word;
    const char* replacement;
    const char* result;
    int count;
};

// A match counts only when no identifier character touches it on either side, so sin inside asin,
// sin_a or sin1 stays. An empty word matches nothing.
const ReplaceCase kReplaceCases[] = {
    {"asin(x)+sin(x)", "sin", "cos", "asin(x)+cos(x)", 1},
    {"sin", "sin", "cos", "cos", 1},
    {"sin_a+sin1+sin", "sin", "cos", "sin_a+sin1+cos", 1},
    // The search goes on behind the replacement, so a replacement holding the word is not revisited.
    {"x+x", "x", "xx", "xx+xx", 2},
    {"x*x", "x", "(x)", "(x)*(x)", 2},
    {"xx", "x", "y", "xx", 0},
    // Characters above 127 are not identifier characters.
    {"\xB5x", "x", "y", "\xB5y", 1},
    {"abc", "", "y", "abc", 0},
};

} // namespace

TEST(StringEx, Split)
{
    for (const SplitCase& c : kSplitCases) {
        CStringArray pieces;
        CStringEx(c.text).Split(c.separator, pieces);
        EXPECT_THAT(Texts(pieces), ElementsAreArray(c.pieces)) << '"' << c.text << "\" on \"" << c.separator << '"';
    }
}

TEST(StringEx, SplitAppendsToWhatTheArrayHolds)
{
    CStringArray pieces;
    pieces.Add("old");
    CStringEx("a,b").Split(",", pieces);
    EXPECT_THAT(Texts(pieces), ElementsAre("old", "a", "b"));
}

TEST(StringEx, SplitLinesKeepsEmptyLinesUnlessTrimming)
{
    const CStringEx text("one\r\n  two \n\n three\r\n");
    CStringArray lines;
    text.SplitLines(lines, false);
    EXPECT_THAT(Texts(lines), ElementsAre("one", "  two ", "", " three"));

    CStringArray trimmed;
    text.SplitLines(trimmed, true);
    // Trimming also drops lines that are empty, so four lines become three.
    EXPECT_THAT(Texts(trimmed), ElementsAre("one", "two", "three"));
}

TEST(StringEx, SplitAtFirst)
{
    // The preset values show that a failed split leaves both outputs untouched.
    CString left = "unchanged";
    CString right = "unchanged";
    EXPECT_FALSE(CStringEx("no separator").SplitAtFirst('=', left, right, true));
    EXPECT_EQ(left, "unchanged");
    EXPECT_EQ(right, "unchanged");

    // Only the first '=' splits; the second stays in the right part.
    ASSERT_TRUE(CStringEx(" key = a = b ").SplitAtFirst('=', left, right, false));
    EXPECT_EQ(left, " key ");
    EXPECT_EQ(right, " a = b ");

    ASSERT_TRUE(CStringEx(" key = a = b ").SplitAtFirst('=', left, right, true));
    EXPECT_EQ(left, "key");
    EXPECT_EQ(right, "a = b");
}

TEST(StringEx, ReplaceWholeWord)
{
    for (const ReplaceCase& c : kReplaceCases) {
        CStringEx text(c.text);
        EXPECT_EQ(text.ReplaceWholeWord(c.word, c.replacement), c.count) << c.text;
        EXPECT_EQ(text, c.result) << c.text;
    }
}

TEST(StringEx, ReplaceWholeWordMatchesAWordWithZeroBytesWhole)
{
    const auto bytes = [](const char* text, int length) { return CStringEx(CString(text, length)); };
    // The explicit length keeps the zero bytes, which would otherwise end the text.
    CStringEx text = bytes("a\0b+a\0c+\0", 9);
    // Comparing only up to the first zero byte would also match the a before \0c. The whole
    // three-byte word matches once, so 9 bytes become 7.
    EXPECT_EQ(text.ReplaceWholeWord(bytes("a\0b", 3), "x"), 1);
    EXPECT_EQ(text, bytes("x+a\0c+\0", 7));
    EXPECT_EQ(text.ReplaceWholeWord(bytes("\0q", 2), "y"), 0);
    EXPECT_EQ(text, bytes("x+a\0c+\0", 7));
}

TEST(StringEx, IdentifierChars)
{
    const CStringEx text("aZ9_ -\xE9");
    EXPECT_TRUE(text.IsIdentifierChar(0));
    EXPECT_TRUE(text.IsIdentifierChar(1));
    EXPECT_TRUE(text.IsIdentifierChar(2));
    EXPECT_TRUE(text.IsIdentifierChar(3));
    EXPECT_FALSE(text.IsIdentifierChar(4));
    EXPECT_FALSE(text.IsIdentifierChar(5));
    // Index 6 holds \xE9, which is no identifier character whatever the locale says. Indices -1
    // and 7 lie outside the text and give false instead of failing.
    EXPECT_FALSE(text.IsIdentifierChar(6));
    EXPECT_FALSE(text.IsIdentifierChar(-1));
    EXPECT_FALSE(text.IsIdentifierChar(7));
}

TEST(StringEx, CountPadAndTrimCharacters)
{
    EXPECT_EQ(CStringEx("a=b==c").CountChar('='), 3);
    EXPECT_EQ(CStringEx("abc").CountChar('='), 0);

    CStringEx padded("ab");
    padded.PadRight(5, '.');
    EXPECT_EQ(padded, "ab...");
    // A length below the current one never shortens the text.
    padded.PadRight(3, '.');
    EXPECT_EQ(padded, "ab...");

    CStringEx number("1.2000");
    // The result is the number of characters removed; trimming stops at the 2, so zeros further
    // left would stay.
    EXPECT_EQ(number.TrimTrailingChar('0'), 3);
    EXPECT_EQ(number, "1.2");
    EXPECT_EQ(number.TrimTrailingChar('0'), 0);
}
