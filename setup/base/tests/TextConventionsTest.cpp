/*
 * Pins down the text rules the setup code shares: what counts as true, how case is ignored, how
 * bad bytes are read, which numbers are accepted and how line ends are marked. Tables of inputs
 * run through related functions side by side, so a change in one of them shows up against the
 * others.
 */
#include "setup/base/BooleanText.h"
#include "setup/base/DecimalText.h"
#include "setup/base/Newlines.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/base/Utf8.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

TEST(BooleanText, TheThreeFlavoursDisagreeWhereTheirCallersNeedThemTo)
{
    struct Row {
        const char* text;
        bool isTrue;
        bool exactlyTrue;
        bool trueWord;
    };
    // "-1" is true for TextIsTrue alone, and only upper-case "TRUE" passes TextIsExactlyTrue. "1"
    // and a text with a leading blank fail all three.
    const Row rows[] = {
        {"true", true, false, true},
        {"True", true, false, true},
        {"TRUE", true, true, true},
        {"-1", true, false, false},
        {"1", false, false, false},
        {"yes", false, false, false},
        {"", false, false, false},
        {" TRUE", false, false, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TextIsTrue(row.text), row.isTrue) << row.text;
        EXPECT_EQ(TextIsExactlyTrue(row.text), row.exactlyTrue) << row.text;
        EXPECT_EQ(TextIsTrueWord(row.text), row.trueWord) << row.text;
    }
    EXPECT_TRUE(TextIsWord("false", "FALSE"));
    EXPECT_EQ(BoolToText(true), "TRUE");
    EXPECT_EQ(BoolToText(false), "FALSE");
}

TEST(TextCase, ComparesByUnicodeUpperCase)
{
    EXPECT_TRUE(SameText("Program Files", "PROGRAM FILES"));
    EXPECT_TRUE(SameText("\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89")); // été, ÉTÉ
    EXPECT_TRUE(SameText("\xCE\xB1\xCE\xB2", "\xCE\x91\xCE\x92"));   // Greek alpha beta
    EXPECT_FALSE(SameText("a", "b"));
    // Ordering by upper-cased code points: "_" (U+005F) sorts after "Z" but "z" does not.
    EXPECT_LT(CompareText("z", "_"), 0);
    // Digits compare one by one, not as numbers: "1" is below "9", so "a10" comes first.
    EXPECT_LT(CompareText("a10", "a9"), 0);
    EXPECT_EQ(CompareText("abc", "ABC"), 0);
}

TEST(TextCase, BytesThatAreNotUtf8CompareAsReplacementCharacters)
{
    // FF can never start a sequence, and the final C3 lacks its second byte; each becomes one
    // U+FFFD.
    EXPECT_EQ(SanitizeUtf8("a\xFF" "b\xC3"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
    EXPECT_TRUE(SameText("\xFF", "\xEF\xBF\xBD"));
    EXPECT_EQ(UpperCase("x\xC0\x80y"), "X\xEF\xBF\xBD\xEF\xBF\xBDY"); // an overlong NUL is two bad bytes
    // The euro sign takes one UTF-16 unit and the clef a surrogate pair, 1 + 2 = 3.
    EXPECT_EQ(Utf16Length("\xE2\x82\xAC\xF0\x9D\x84\x9E"), 3u);         // euro sign, G clef
    EXPECT_EQ(Utf16ToUtf8(u"\xD834"), "\xEF\xBF\xBD");
}

TEST(DecimalText, StrictReaderTakesOnlyASignAndDigits)
{
    EXPECT_EQ(ReadDecimalInt64("0"), 0);
    EXPECT_EQ(ReadDecimalInt64("-1500"), -1500);
    EXPECT_EQ(ReadDecimalInt64("9223372036854775807"), INT64_MAX);
    // Neither a plus sign nor blanks are accepted, and 9223372036854775808 is one more than the
    // type can hold.
    for (const char* bad : {"", "-", "+1", " 1", "1 ", "1.0", "0x10", "abc", "9223372036854775808", "--1"}) {
        EXPECT_FALSE(IsDecimalInt64(bad)) << bad;
        try {
            ReadDecimalInt64(bad);
            // Reached only when the reader did not throw, so a wrongly accepted text fails the
            // test.
            ADD_FAILURE() << bad;
        } catch (const ConversionError& error) {
            // The message must quote the rejected text, even when it is empty.
            EXPECT_THAT(error.what(), HasSubstr("'" + std::string(bad) + "'"));
        }
    }
    // The magnitude of this value does not fit a signed 64-bit number, so negating it before
    // writing the digits would overflow.
    EXPECT_EQ(Int64ToText(INT64_MIN), "-9223372036854775808");
}

TEST(Newlines, EncodeCrLfAndDecodeTheMarkerInAnyCase)
{
    // Only the pair CR LF becomes a marker; a lone LF or CR stays as it is.
    EXPECT_EQ(EncodeNewlines("a\r\nb\nc\r"), "a$NEWLINE$b\nc\r");
    // The last marker lacks its closing "$" and so stays text, though it follows a complete one
    // directly.
    EXPECT_EQ(DecodeNewlines("a$newline$b$NewLine$$NEWLINE"), "a\r\nb\r\n$NEWLINE");
}
