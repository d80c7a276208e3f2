#include "platform/gdi/DC.h"
#include "platform/gdi/TextLayout.h"

#include <gtest/gtest.h>

namespace {

// 8 pixels a character, as the recording device measures.
int Measure(const CString& text)
{
    return text.GetLength() * 8;
}

std::vector<CString> Texts(const std::vector<TTextLine>& lines)
{
    std::vector<CString> texts;
    for (const TTextLine& line : lines)
        texts.push_back(line.text);
    return texts;
}

TEST(TextLayout, LinesFollowTheFlags)
{
    struct TCase {
        const char* text;
        int width;
        UINT format;
        std::vector<CString> lines;
    };
    const TCase cases[] = {
        {"one\r\ntwo\nthree", 100, DT_NOPREFIX, {"one", "two", "three"}},
        {"one\ntwo", 100, DT_SINGLELINE | DT_NOPREFIX, {"one\ntwo"}},
        // 80 pixels hold ten characters: "aaaa bbbb" is 9.
        {"aaaa bbbb cccc", 80, DT_WORDBREAK, {"aaaa bbbb", "cccc"}},
        {"abcdefghijkl xy", 40, DT_WORDBREAK, {"abcdefghijkl", "xy"}},
        {"abcdefghijkl xy", 40, DT_WORDBREAK | DT_EDITCONTROL, {"abcde", "fghij", "kl xy"}},
        {"a\n\nb", 100, DT_WORDBREAK, {"a", "", "b"}},
        // "&&" draws one "&", a single "&" is not drawn.
        {"Save && &Close", 200, 0, {"Save & Close"}},
        {"Save && &Close", 200, DT_NOPREFIX, {"Save && &Close"}},
        // 56 pixels hold seven characters: four and the dots.
        {"abcdefghij", 56, DT_SINGLELINE | DT_END_ELLIPSIS, {"abcd..."}},
        // 120 pixels hold fifteen characters: two of the folder, the dots and the file name.
        {"C:\\walls\\north.vxl", 120, DT_SINGLELINE | DT_PATH_ELLIPSIS, {"C:...\\north.vxl"}},
    };
    for (const TCase& test : cases)
        EXPECT_EQ(Texts(LayoutText(test.text, test.width, test.format, Measure)), test.lines) << test.text;
}

TEST(TextLayout, APrefixUnderlinesTheNextCharacterOnItsLine)
{
    const std::vector<TTextLine> lines = LayoutText("First\nSe&cond", 100, 0, Measure);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].underline, -1);
    EXPECT_EQ(lines[1].text, "Second");
    EXPECT_EQ(lines[1].underline, 2);
}

} // namespace
