/*
 * Checks that comma texts survive writing and reading, how loosely written ones are read, and how
 * multi-string values are put together. Expected values with NUL characters are given with their
 * lengths, since a string made from the bare literal would end at the first NUL.
 */
#include "setup/base/CommaText.h"
#include "setup/base/MultiString.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using Fields = std::vector<std::string>;

TEST(CommaText, WritingThenReadingKeepsEveryFieldInItsPlace)
{
    // Holds the fields that are easily lost: empty ones at any place, separators and quotes inside
    // a field, a trailing backslash, and non-ASCII text.
    const std::vector<Fields> lists = {
        {"a", "", "b", ""},
        {"", "", ""},
        {"with,comma", "with blank", "with \"quote\"", "tab\there", "plain"},
        {""},
        {"C:\\Program Files\\App\\", "HKLM|"},
        {"\xC3\xA9t\xC3\xA9", "\xF0\x9D\x84\x9E"},
    };
    for (const Fields& fields : lists)
        EXPECT_EQ(ReadCommaText(WriteCommaText(fields)), fields) << WriteCommaText(fields);
    // A single empty field is written as a pair of quotes, which sets it apart from the empty
    // list, written as "".
    EXPECT_EQ(WriteCommaText({""}), "\"\"");
    EXPECT_EQ(WriteCommaText({"a b", "c\"d"}), "\"a b\",\"c\"\"d\"");
    EXPECT_EQ(WriteCommaText({}), "");
}

TEST(CommaText, ReadingSplitsAtBlanksOutsideQuotes)
{
    EXPECT_THAT(ReadCommaText(""), IsEmpty());
    EXPECT_THAT(ReadCommaText("   "), IsEmpty());
    EXPECT_THAT(ReadCommaText("a b,c"), ElementsAre("a", "b", "c"));
    // Blanks around a comma belong to that one separator and add no empty field.
    EXPECT_THAT(ReadCommaText("a , b"), ElementsAre("a", "b"));
    EXPECT_THAT(ReadCommaText(",a,"), ElementsAre("", "a", ""));
    EXPECT_THAT(ReadCommaText("\"unterminated, field"), ElementsAre("unterminated, field"));
    // The closing quote ends the field even without a separator, so "cd" starts a new one.
    EXPECT_THAT(ReadCommaText("\"ab\"cd"), ElementsAre("ab", "cd"));
    EXPECT_THAT(ReadCommaText(std::string("a\0b", 3)), ElementsAre("a", "b"));
}

TEST(CommaText, NestedReaderUnwrapsUntilNotOneField)
{
    const std::string inner = WriteCommaText({"x", "y z", ""});
    const std::string twice = WriteCommaText({WriteCommaText({inner})});
    EXPECT_THAT(ReadNestedCommaText(twice), ElementsAre("x", "y z", ""));
    // The quotes unwrap to one empty field, and reading that gives no fields.
    EXPECT_THAT(ReadNestedCommaText("\"\""), IsEmpty());
    EXPECT_THAT(ReadNestedCommaText("abc"), ElementsAre("abc"));
    // Unwrapping takes away the quotes that protected the blank, so the next reading splits there.
    EXPECT_THAT(ReadNestedCommaText("\"C:\\a b\""), ElementsAre("C:\\a", "b"));
}

TEST(CommaText, QuoteSpacedCommaTextQuotesItemsWithBlanks)
{
    EXPECT_EQ(QuoteSpacedCommaText("a,b c,d"), "a,\"b c\",d");
    EXPECT_THAT(ReadCommaText(QuoteSpacedCommaText("a,b c,d")), ElementsAre("a", "b c", "d"));
}

TEST(MultiString, PlainItemsFirstThenAddedItems)
{
    // "c" moves ahead of "+b", which keeps its plus; each item ends with a NUL and one more closes
    // the value.
    EXPECT_EQ(BuildMultiStringValue("a[~]+b[~]c"), std::string("a\0c\0+b\0\0", 8));
    // Without plain items the first added item loses its plus, while the second keeps it.
    EXPECT_EQ(BuildMultiStringValue("+a[~]+b"), std::string("a\0+b\0\0", 6));
    EXPECT_EQ(BuildMultiStringValue("x$NULL$y"), std::string("x~y\0\0", 5));
    EXPECT_EQ(BuildMultiStringValue(""), std::string("\0\0", 2));
    // A plus anywhere makes an item an added one and only the first plus goes: "1+2+3" becomes
    // "12+3". The final "[~]" adds no empty item.
    const MultiStringItems items = SplitMultiStringText("a[~]1+2+3[~]");
    EXPECT_THAT(items.plain, ElementsAre("a"));
    EXPECT_THAT(items.added, ElementsAre("12+3"));
}
