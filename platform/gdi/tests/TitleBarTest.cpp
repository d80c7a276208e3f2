/*
 * Draws title bars with TTitleBarStyle on a recording device context and checks the stripes,
 * frames, text and inner rectangle. The bar takes the top rows and the body the rest, and the
 * inner rectangle is what the body leaves for content. The scheme decides whether the style's own
 * colours and kind count, so the tests set it to 0 before they rely on those.
 */
#include "platform/gdi/TitleBar.h"

#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

TEST(TitleBar, TheFixedSchemeDrawsItsOwnColoursWhateverWasSet)
{
    TTitleBarStyle style;
    EXPECT_EQ(style.barHeight, 25);
    EXPECT_EQ(style.titleFont.GetDisplayText(), "Tahoma, 14 pt");
    EXPECT_EQ(style.titleFont.lfWeight, FW_BOLD);
    // These three settings must have no effect, because scheme keeps its default value.
    style.barColor = RGB(1, 2, 3);
    style.bodyColor = RGB(4, 5, 6);
    style.kind = TTitleBarStyle::kindFramed;

    CRecordingDC dc;
    const CPen pen(PS_DASH, 3, RGB(9, 9, 9));
    dc.SelectObject(pen);
    CRect inner;
    style.Draw(&dc, CRect(10, 20, 110, 120), "Title", &inner);

    const std::vector<TDrawCall> fills = dc.CallsOf(EDrawOp::FillSolidRect);
    // The rectangle is 100 high: 25 rows of bar leave 75 for the body, each filled by its own
    // call.
    ASSERT_EQ(fills.size(), 25u + 75u) << "one stripe a row of the bar and of the body";
    EXPECT_EQ(fills[0].color, RGB(128, 0, 0));
    EXPECT_EQ(fills[24].color, RGB(128, 0, 0));
    EXPECT_EQ(fills[25].rect, CRect(10, 45, 110, 46));
    EXPECT_EQ(fills[25].color, RGB(220, 200, 200));
    const std::vector<TDrawCall> texts = dc.DrawnTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Title");
    EXPECT_EQ(texts[0].rect, CRect(10, 20, 110, 45));
    EXPECT_EQ(texts[0].format, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    EXPECT_EQ(texts[0].textColor, RGB(255, 255, 255));
    EXPECT_EQ(texts[0].bkMode, TRANSPARENT);
    EXPECT_EQ(texts[0].font.GetLogFontRecord().lfHeight, 18);  // 14 / 72 x 96 = 18.67
    // The body is (10, 45, 110, 120), and the inner rectangle lies 3 pixels inside it.
    EXPECT_EQ(inner, CRect(13, 48, 107, 117));
    // The caller's pen, font and background mode are back after drawing.
    EXPECT_EQ(dc.GetCurrentPen(), pen);
    EXPECT_EQ(dc.GetCurrentFont(), CFont());
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
}

TEST(TitleBar, AFramedBodyIsInsetByItsFrames)
{
    TTitleBarStyle style;
    style.scheme = 0;
    style.kind = TTitleBarStyle::kindFramed;
    style.frameLineCount = 2;
    style.barColor = RGB(100, 0, 200);
    CRecordingDC dc;
    CRect inner;
    style.Draw(&dc, CRect(0, 0, 50, 60), "", &inner);

    const std::vector<TDrawCall> fills = dc.CallsOf(EDrawOp::FillSolidRect);
    // The fills are the 25 rows of the bar; a framed body is outlined, not filled.
    ASSERT_EQ(fills.size(), 25u);
    EXPECT_EQ(fills[0].color, RGB(100, 0, 200));
    // Each channel goes half of the way to 255: 100 + 155 / 2 = 177, 0 + 255 / 2 = 127, 200 + 55 /
    // 2 = 227, in whole numbers.
    EXPECT_EQ(fills[12].color, RGB(177, 127, 227)) << "the middle reaches the lightened colour";
    const std::vector<TDrawCall> frames = dc.CallsOf(EDrawOp::Rectangle);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].rect, CRect(0, 25, 50, 60));
    // The second frame lies one pixel inside the first, so two frames leave an inner rectangle two
    // pixels inside the body.
    EXPECT_EQ(frames[1].rect, CRect(1, 26, 49, 59));
    EXPECT_EQ(frames[1].pen, CPen(PS_SOLID, 1, RGB(100, 0, 200)));
    EXPECT_EQ(frames[1].brush, CBrush::Null());
    EXPECT_EQ(inner, CRect(2, 27, 48, 58));
}

TEST(TitleBar, NothingForAnEmptyRectangleOrAnUnknownKind)
{
    TTitleBarStyle style;
    CRecordingDC dc;
    CRect inner(1, 2, 3, 4);
    style.Draw(&dc, CRect(10, 10, 10, 50), "Title", &inner);
    style.scheme = 0;
    // The kind matters once scheme is 0, so both are set. In neither call is the inner rectangle
    // written.
    style.kind = 2;
    style.Draw(&dc, CRect(0, 0, 50, 50), "Title", &inner);
    EXPECT_TRUE(dc.Calls().empty());
    EXPECT_EQ(inner, CRect(1, 2, 3, 4));
}
