/*
 * Checks the shared table of interface texts and the size formatter that takes its unit names from
 * it. The table outlives a test, so the fixture resets it afterwards; a replacement left in place
 * would change what later tests read.
 */
#include "setup/engine/FormatSize.h"
#include "setup/engine/UiTextTable.h"

#include <gtest/gtest.h>

class TextTableTest : public testing::Test {
protected:
    void TearDown() override { UiTexts().reset(); }
};

TEST_F(TextTableTest, EnglishDefaultsKeepTheirBlanksAndTheIgnoredLinesAreEmpty)
{
    EXPECT_EQ(UiText(2), "Setup resource not found");
    EXPECT_EQ(UiText(5), "Runtime error in install: ");
    EXPECT_EQ(UiText(27), " Proxy Information (optional) ");
    EXPECT_EQ(UiText(54), "");
    EXPECT_EQ(UiText(90), "Please select the language to use during the installation:");
    for (int line = 91; line <= 111; ++line)
        EXPECT_EQ(UiText(line), "") << line;
    EXPECT_EQ(UiText(112), "Unable to play Flash movie");
    EXPECT_EQ(UiText(126), "<no version information>");
}

TEST_F(TextTableTest, ReplacedAsAWholeAndReset)
{
    UiTextLines german{};
    german[5] = "Bytes";
    UiTexts().replace(german);
    EXPECT_EQ(UiText(6), "Bytes");
    // A replacement is not merged with the defaults: a line left empty in the new array reads as
    // empty, not as English.
    EXPECT_EQ(UiText(2), "");
    UiTexts().reset();
    EXPECT_EQ(UiText(6), "bytes");
}

TEST_F(TextTableTest, FormatSizeTruncatesAndGroupsDigits)
{
    struct Row {
        std::int64_t bytes;
        const char* text;
    };
    // The unit changes at 1 MiB and 1 GiB, and division drops the remainder. INT64_MIN has no
    // positive counterpart in 64 bits, so its digits cannot be had by plain negation.
    const Row rows[] = {
        {0, "0 bytes"},
        {999, "999 bytes"},
        {1048575, "1,048,575 bytes"},
        {1048576, "1,024 KB"},
        {1073741823, "1,048,575 KB"}, // 1,048,575.999 truncated
        {1073741824, "1,024 MB"},
        {5000000000, "4,768 MB"}, // 4,768.37
        {-1500, "-1,500 bytes"},
        {INT64_MIN, "-9,223,372,036,854,775,808 bytes"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FormatSize(row.bytes), row.text) << row.bytes;
    UiTextLines units{};
    units[7] = "Mo";
    UiTexts().replace(units);
    EXPECT_EQ(FormatSize(1073741824), "1,024 Mo");
}
