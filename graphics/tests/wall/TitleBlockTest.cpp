// The title block on the recording device at 96 pixels per inch in (0, 0, 300, 200).

#include "graphics/wall/TitleBlock.h"

#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

#include <string>

TEST(TitleBlock, CaptionsAndValuesStandBelowTheHeading)
{
    CRecordingDC dc;
    DrawTitleBlock(&dc, CRect(0, 0, 300, 200), "RETAINING WALL DESIGN", "Harbour Road", "IBC 2018", "");
    const auto texts = dc.DrawnTexts();
    ASSERT_EQ(texts.size(), 5u);
    const struct {
        const char* text;
        CRect rect;
        UINT format;
        LONG fontHeight;
        COLORREF color;
    } expected[] = {
        // Tahoma 11 pt: -MulDiv(110, 96, 720) = -15; Arial 6.5 pt -9, 8.5 pt -11.
        // In the band over the captions, trunc(96 x 0.3) = 28 high.
        {"RETAINING WALL DESIGN", {0, 0, 300, 28}, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX, -15, RGB(0, 0, 0)},
        // In by trunc(96 x 0.05) = 4, down by trunc(96 x 0.3) = 28, then 12, 22 and 12.
        {"PROJECT TITLE", {4, 28, 300, 200}, 0, -9, RGB(100, 0, 0)},
        {"Harbour Road", {4, 40, 300, 200}, DT_END_ELLIPSIS, -11, RGB(0, 0, 0)},
        {"BUILDING CODE", {4, 62, 300, 200}, 0, -9, RGB(100, 0, 0)},
        {"IBC 2018", {4, 74, 300, 200}, DT_END_ELLIPSIS, -11, RGB(0, 0, 0)},
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ(texts[i].rect, expected[i].rect) << expected[i].text;
        EXPECT_EQ(texts[i].format, expected[i].format) << expected[i].text;
        EXPECT_EQ(texts[i].font.GetLogFontRecord().lfHeight, expected[i].fontHeight) << expected[i].text;
        EXPECT_EQ(texts[i].textColor, expected[i].color) << expected[i].text;
        EXPECT_EQ(texts[i].bkMode, TRANSPARENT) << expected[i].text;
    }
    EXPECT_STREQ(texts[0].font.GetLogFontRecord().lfFaceName, "Tahoma");
    EXPECT_EQ(dc.GetCurrentFont(), CFont()) << "the device's font comes back";
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
}

TEST(TitleBlock, ACreatorAddsTwoLines)
{
    CRecordingDC dc;
    DrawTitleBlock(&dc, CRect(0, 0, 300, 200), "RETAINING WALL DESIGN", "Harbour Road", "IBC 2018", "J. Smith");
    const auto texts = dc.DrawnTexts();
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[5].text, "ORIGINAL CREATOR");
    EXPECT_EQ(texts[5].rect.top, 96);
    EXPECT_EQ(texts[6].text, "J. Smith");
    EXPECT_EQ(texts[6].rect.top, 108);
}

TEST(TitleBlock, AHeadingWiderThanTheBlockBreaksAndShrinksIntoItsBand)
{
    // Letters 8 wide: "RETAINING" (72), "WALL" and "DESIGN" on lines of their own in 80; three
    // lines of 15 would run past the band's 28, so the font comes down to 9 (27).
    CRecordingDC dc;
    DrawTitleBlock(&dc, CRect(0, 0, 80, 200), "RETAINING WALL DESIGN", "Harbour Road", "IBC 2018", "");
    std::string heading;
    for (const TDrawCall& text : dc.DrawnTexts()) {
        if (text.rect.top >= 28)
            break;
        heading += (heading.empty() ? "" : " ") + std::string(text.text);
        EXPECT_LE(text.text.GetLength() * 8, 80) << text.text;
        EXPECT_EQ(text.font.GetLogFontRecord().lfHeight, -9) << text.text;
        EXPECT_LE(text.rect.bottom, 28) << text.text;
    }
    EXPECT_EQ(heading, "RETAINING WALL DESIGN");
}
