/*
 * Checks the recording device context that the drawing tests rely on. Drawing calls are stored
 * with the pen, brush, font, colours and mode in force at that moment, and Calls, CallsOf and
 * DrawnTexts give them back for comparison. Text is measured with a fixed character width and the
 * height of the selected font, so that extents can be worked out by hand. Saved states, line
 * positions, image lists and arcs are covered too.
 */
#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

namespace {

CFont FontOfHeight(int height)
{
    LOGFONT logFont;
    logFont.lfHeight = height;
    logFont.SetFaceName("Tahoma");
    return CFont(logFont);
}

} // namespace

TEST(RecordingDC, SelectAnswersThePreviousObjectAndCallsCarryTheState)
{
    CRecordingDC dc;
    const CPen red(PS_SOLID, 2, RGB(255, 0, 0));
    EXPECT_EQ(dc.SelectObject(red), CPen());
    EXPECT_EQ(dc.SelectObject(CBrush(RGB(1, 2, 3))), CBrush());
    dc.SetBkMode(TRANSPARENT);
    dc.Rectangle(CRect(1, 2, 3, 4));
    // The pen is changed after the rectangle was drawn. The recorded call must still show the red
    // one, so it has to hold a copy of the state.
    EXPECT_EQ(dc.SelectObject(CPen()), red);

    ASSERT_EQ(dc.Calls().size(), 1u);
    const TDrawCall& call = dc.Calls()[0];
    EXPECT_EQ(call.op, EDrawOp::Rectangle);
    EXPECT_EQ(call.rect, CRect(1, 2, 3, 4));
    EXPECT_EQ(call.pen, red);
    EXPECT_EQ(call.brush.GetColor(), RGB(1, 2, 3));
    EXPECT_EQ(call.bkMode, TRANSPARENT);
}

TEST(RecordingDC, LinesRunFromTheCurrentPosition)
{
    CRecordingDC dc;
    // MoveTo adds no Line call, it sets where the next line starts. Each LineTo then leaves the
    // position at its end.
    dc.MoveTo(1, 1);
    dc.LineTo(5, 1);
    dc.LineTo(5, 9);
    const std::vector<TDrawCall> lines = dc.CallsOf(EDrawOp::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points, (std::vector<CPoint>{CPoint(1, 1), CPoint(5, 1)}));
    EXPECT_EQ(lines[1].points, (std::vector<CPoint>{CPoint(5, 1), CPoint(5, 9)}));
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(5, 9));
}

TEST(RecordingDC, RestoreGoesBackToTheSavedLevel)
{
    CRecordingDC dc;
    // SaveDC answers a level that RestoreDC takes later, while -1 means the latest saved state.
    const int first = dc.SaveDC();
    dc.SelectObject(FontOfHeight(20));
    dc.SetTextColor(RGB(9, 9, 9));
    dc.SaveDC();
    dc.SelectObject(FontOfHeight(30));
    // Goes back to the second save, where the font of height 20 was selected.
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.LineHeight(), 20);
    // Returns to the state before the font and the colour were set, and no saved level remains for
    // the last call.
    EXPECT_TRUE(dc.RestoreDC(first));
    EXPECT_EQ(dc.LineHeight(), CRecordingDC::kDefaultLineHeight);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_FALSE(dc.RestoreDC(-1));
}

TEST(RecordingDC, MetricsFollowTheSelectedFont)
{
    CRecordingDC dc(7, 120);
    // A negative font height is measured by its size without the sign, so a line is 18 high and
    // four characters of 7 are 28 wide.
    dc.SelectObject(FontOfHeight(-18));
    TEXTMETRIC metrics;
    dc.GetTextMetrics(metrics);
    EXPECT_EQ(metrics.tmHeight, 18);
    EXPECT_EQ(dc.GetTextExtent("abcd"), CSize(28, 18));
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 120);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 120);
    EXPECT_EQ(dc.GetDeviceCaps(12), 0);
}

TEST(RecordingDC, CalcRectMeasuresWithoutDrawing)
{
    // Lines are split first and measured after. "one two" is 7 x 8 = 56 wide and two lines are 32
    // high. Empty text still takes one line, and four line breaks make five lines, 80 high. The
    // twelve-letter word needs 96 pixels, so the rectangle grows from 40 to 96.
    struct TCase {
        const char* text;
        int width;
        UINT format;
        CRect expected;
    };
    // 8 pixels a character, 16 a line.
    const TCase cases[] = {
        {"Depth", 100, DT_SINGLELINE, CRect(0, 0, 40, 16)},
        {"", 100, DT_SINGLELINE, CRect(0, 0, 0, 16)},
        {"one two\nthree", 200, 0, CRect(0, 0, 56, 32)},
        {"\n\n\n\n", 200, DT_WORDBREAK, CRect(0, 0, 0, 80)},
        // "aaaa bbbb cccc" in 80 pixels: "aaaa bbbb" (72) fits, "cccc" wraps.
        {"aaaa bbbb cccc", 80, DT_WORDBREAK, CRect(0, 0, 72, 32)},
        // A word wider than the rectangle widens it.
        {"abcdefghijkl xy", 40, DT_WORDBREAK, CRect(0, 0, 96, 32)},
    };
    for (const TCase& c : cases) {
        CRecordingDC dc;
        // The bottom starts at 0, so the height found afterwards comes from the measuring.
        CRect rect(0, 0, c.width, 0);
        const int height = dc.DrawText(c.text, rect, c.format | DT_CALCRECT);
        EXPECT_EQ(rect, c.expected) << c.text;
        EXPECT_EQ(height, c.expected.Height()) << c.text;
        // The measuring call is recorded as DrawText, but DrawnTexts leaves it out, so tests can
        // count drawn text alone.
        EXPECT_TRUE(dc.DrawnTexts().empty());
        EXPECT_EQ(dc.CallsOf(EDrawOp::DrawText).size(), 1u);
    }
}

TEST(RecordingDC, DrawnTextKeepsItsRectangle)
{
    CRecordingDC dc;
    CRect rect(10, 20, 30, 40);
    // Fourteen characters need 112 pixels and the rectangle has 20. The text is recorded whole,
    // the ellipsis flag does not shorten it, and one line of 16 is returned.
    EXPECT_EQ(dc.DrawText("long text here", rect, DT_SINGLELINE | DT_END_ELLIPSIS), 16);
    EXPECT_EQ(rect, CRect(10, 20, 30, 40));
    ASSERT_EQ(dc.DrawnTexts().size(), 1u);
    EXPECT_EQ(dc.DrawnTexts()[0].text, "long text here");
    EXPECT_EQ(dc.DrawnTexts()[0].format, DT_SINGLELINE | DT_END_ELLIPSIS);
}

TEST(RecordingDC, ImagesDrawOnlyFromALoadedList)
{
    CRecordingDC dc;
    // A list without a bitmap answers FALSE and records nothing, which the count of one call below
    // confirms.
    EXPECT_FALSE(CImageList().Draw(&dc, 0, CPoint(1, 1)));
    EXPECT_TRUE(CImageList(119, CSize(16, 16)).Draw(&dc, 1, CPoint(3, 4)));
    ASSERT_EQ(dc.Calls().size(), 1u);
    EXPECT_EQ(dc.Calls()[0].bitmapId, 119u);
    EXPECT_EQ(dc.Calls()[0].image, 1);
    EXPECT_EQ(dc.Calls()[0].points, std::vector<CPoint>{CPoint(3, 4)});
}

TEST(RecordingDC, ArcsAreRecordedWithTheirRays)
{
    CRecordingDC dc;
    // The corners are given in reverse and recorded in normal order, while the two points keep
    // their values and their order.
    dc.Arc(CRect(30, 30, 10, 10), CPoint(1, 2), CPoint(3, 4));
    const std::vector<TDrawCall> arcs = dc.CallsOf(EDrawOp::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].rect, CRect(10, 10, 30, 30));
    EXPECT_EQ(arcs[0].points, (std::vector<CPoint>{{1, 2}, {3, 4}}));
}
