/*
 * Holds CString and the C-locale helpers to exact results at their edges: other locales, texts
 * longer than a small buffer, positions outside the text, bytes above 0x7F. Each test builds its
 * own texts, but the edit test is one chain in which every expectation rests on the edits before
 * it. Two tests change the process-wide C locale and set it back before they check anything, so a
 * failed expectation leaves no foreign locale to later tests.
 */
#include "platform/mfc/String.h"

#include "platform/mfc/Exceptions.h"

#include "testsupport/DecimalCommaLocale.h"

#include <gtest/gtest.h>

#include <string>

TEST(String, FormatIgnoresTheUserLocale)
{
    // Without a decimal comma in force the test would pass whatever Format did, so it skips
    // instead.
    if (!SwitchToDecimalCommaLocale())
        GTEST_SKIP() << "no locale with a decimal comma can be made here";
    CString text;
    text.Format("%0.3lf|%d", 1234.5, 7);
    char* end = nullptr;
    const double parsed = ParseDoubleInCLocale("2.75", &end);
    SwitchBackToCLocale();
    EXPECT_EQ(text, "1234.500|7");
    EXPECT_DOUBLE_EQ(parsed, 2.75);
}

TEST(String, FormatKeepsTextsOfEveryLength)
{
    // With "|7" added the results have 2, 3, 256, 257, 258, 259 and 1002 characters, so cutting at
    // a fixed buffer of 256 bytes would show.
    for (const int length : {0, 1, 254, 255, 256, 257, 1000}) {
        const std::string expected = std::string(static_cast<std::size_t>(length), 'x') + "|7";
        CString text;
        text.Format("%s|%d", std::string(static_cast<std::size_t>(length), 'x').c_str(), 7);
        EXPECT_EQ(std::string(text), expected) << length;
        text.AppendFormat("%s", "!");
        EXPECT_EQ(text.GetLength(), length + 3);
    }
}

TEST(String, KeepsWindows1252Bytes)
{
    CString unit("lb/ft\xB3");
    EXPECT_EQ(unit.GetLength(), 6);
    // Where char is signed, 0xB3 reads as -77, hence the cast before comparing.
    EXPECT_EQ(static_cast<unsigned char>(unit[5]), 0xB3);
    unit.MakeUpper();
    EXPECT_EQ(unit, "LB/FT\xB3");
}

TEST(String, ExtractionClampsLikeThePlatform)
{
    const CString text("abcdef");
    EXPECT_EQ(text.Mid(2), "cdef");
    EXPECT_EQ(text.Mid(2, 2), "cd");
    EXPECT_EQ(text.Mid(4, 10), "ef");
    EXPECT_EQ(text.Mid(10), "");
    // The negative start becomes 0 and the count stays 2; it is not shortened by the three
    // positions before the text.
    EXPECT_EQ(text.Mid(-3, 2), "ab");
    EXPECT_EQ(text.Left(10), "abcdef");
    EXPECT_EQ(text.Right(2), "ef");
    EXPECT_EQ(text.Right(-1), "");
}

TEST(String, SearchAndEdit)
{
    CString text("  a,b;;c  ");
    EXPECT_EQ(text.Find(','), 3);
    // The start position itself is searched, and the result counts from the beginning of the text,
    // not from the start position.
    EXPECT_EQ(text.Find(';', 6), 6);
    EXPECT_EQ(text.Find("b;"), 4);
    EXPECT_EQ(text.Find('x'), -1);
    EXPECT_EQ(text.ReverseFind(';'), 6);
    text.Trim();
    EXPECT_EQ(text, "a,b;;c");
    // Replacing a character by itself counts as no replacement, though the text has two
    // semicolons.
    EXPECT_EQ(text.Replace(';', ';'), 0);
    EXPECT_EQ(text.Replace(";", "--"), 2);
    EXPECT_EQ(text, "a,b----c");
    EXPECT_EQ(text.Remove('-'), 4);
    EXPECT_EQ(text, "a,bc");
    text.Insert(1, "XY");
    EXPECT_EQ(text, "aXY,bc");
    text.Delete(1, 2);
    EXPECT_EQ(text, "a,bc");
    CString padded("xxhixx");
    EXPECT_EQ(padded.Trim('x'), "hi");
}

TEST(String, CompareNoCaseIgnoresOnlyAsciiCase)
{
    EXPECT_EQ(CString("Rebar Fy").CompareNoCase("REBAR FY"), 0);
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
    EXPECT_GT(CString("b").CompareNoCase("A"), 0);
    // These are the small and capital e acute of Windows-1252; bytes outside ASCII are not folded.
    EXPECT_NE(CString("\xE9").CompareNoCase("\xC9"), 0);
}

TEST(String, TokenizeSkipsEmptyTokensAndEndsWithMinusOne)
{
    const CString text(";;a;bc;;d;");
    int position = 0;
    std::vector<std::string> tokens;
    // The position tells the end, not the token: the call that finds nothing more sets it to -1,
    // and its token is not collected.
    for (CString token = text.Tokenize(";", position); position != -1; token = text.Tokenize(";", position))
        tokens.push_back(token.str());
    EXPECT_EQ(tokens, (std::vector<std::string>{"a", "bc", "d"}));
}

TEST(String, IndexOutsideTheTextIsAnInvalidArgument)
{
    CString text("ab");
    EXPECT_EQ(text.GetAt(2), '\0') << "the terminator may be read";
    EXPECT_THROW(text.GetAt(3), CInvalidArgException);
    EXPECT_THROW(text.SetAt(2, 'x'), CInvalidArgException);
    EXPECT_THROW(text.SetAt(-1, 'x'), CInvalidArgException);
}

namespace {

std::tm SaturdayEvening()
{
    std::tm time{};
    // Years count from 1900 and months from 0, so 11 is December. Nothing here derives the weekday
    // from the date, so tm_wday must be changed along with it.
    time.tm_year = 2026 - 1900;
    time.tm_mon = 11;
    time.tm_mday = 5;
    time.tm_wday = 6;
    time.tm_hour = 21;
    time.tm_min = 5;
    return time;
}

} // namespace

TEST(String, FormatTimeInCLocaleNamesDaysInEnglish)
{
    // Where the German locale is not installed the test still checks the format, but no longer
    // that the names stay English.
    const bool german = std::setlocale(LC_TIME, "de_DE.UTF-8") != nullptr;
    const std::string text = FormatTimeInCLocale("%A, %B %d, %Y %I:%M %p", SaturdayEvening(), 128);
    if (german)
        std::setlocale(LC_TIME, "C");
    EXPECT_EQ(text, "Saturday, December 05, 2026 09:05 PM");
}

TEST(String, FormatTimeInCLocaleAnswersEmptyWhenTheBufferIsTooSmall)
{
    // The four digits need a fifth byte for the terminator.
    EXPECT_EQ(FormatTimeInCLocale("%Y", SaturdayEvening(), 5), "2026");
    EXPECT_EQ(FormatTimeInCLocale("%Y", SaturdayEvening(), 4), "");
}
