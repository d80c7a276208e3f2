/*
 * Checks the Windows-1252 conversions both ways, including what replaces a character that the
 * other side lacks.
 */
#include "platform/mfc/Windows1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Windows1252, TheHighControlRangeIsNotLatin1)
{
    struct TCase {
        const char* bytes;
        const char* utf8;
    };
    // The second row holds the five bytes to which Windows-1252 gives no character; each becomes
    // U+FFFD.
    const TCase cases[] = {
        {"\x80", "\u20AC"}, {"\x96", "\u2013"}, {"\xB0", "\u00B0"}, {"\xBB", "\u00BB"}, {"\xA7", "\u00A7"},
        {"\x81", "\uFFFD"}, {"\x8D", "\uFFFD"}, {"\x8F", "\uFFFD"}, {"\x90", "\uFFFD"}, {"\x9D", "\uFFFD"},
    };
    for (const TCase& test : cases)
        EXPECT_EQ(Windows1252ToUtf8(test.bytes), test.utf8) << static_cast<int>(static_cast<unsigned char>(test.bytes[0]));
}

TEST(Windows1252, BackFromUnicodeKeepsWhatTheSetHas)
{
    EXPECT_EQ(Utf8ToWindows1252("5 \u00B0 \u20AC \u2013"), "5 \xB0 \x80 \x96");
    // Gamma is not in the set, and 0xFF can never occur in UTF-8; each gives one question mark.
    EXPECT_EQ(Utf8ToWindows1252("\u03B3 \xFF"), "? ?");
}

} // namespace
