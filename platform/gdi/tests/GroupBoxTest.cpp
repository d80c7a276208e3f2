/*
 * Draws group boxes through DrawGroupBox on a recording device context and checks the recorded
 * calls, not pixels. GroupBoxFont supplies the title font, whose height sets the distances in the
 * expected figures. PathOf then turns the recorded Line calls into one list of corners that can be
 * compared with the frame worked out by hand. The frame and inner rectangles are read back as
 * well, since DrawGroupBox can write to both.
 */
#include "platform/gdi/GroupBox.h"

#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

namespace {

CFont GroupBoxFont(int height)
{
    LOGFONT logFont;
    logFont.lfHeight = height;
    return CFont(logFont);
}

// Takes the start of the first line and the end of each line, so five lines give six points. A
// line's start is not compared with the end before it.
std::vector<CPoint> PathOf(const CRecordingDC& dc)
{
    std::vector<CPoint> path;
    for (const TDrawCall& line : dc.CallsOf(EDrawOp::Line)) {
        if (path.empty())
            path.push_back(line.points[0]);
        path.push_back(line.points[1]);
    }
    return path;
}

} // namespace

TEST(GroupBox, TheFrameLeavesAGapForItsTitle)
{
    // h 16, e 8, q 24, g 3, title 40 wide
    CRecordingDC dc(8, 96);
    const CFont font = GroupBoxFont(16);
    CRect frame(10, 10, 210, 110);
    RECT inner{};
    DrawGroupBox(frame, &dc, &inner, "Title", &font, RGB(1, 2, 3), RGB(4, 5, 6), FALSE);

    // The sides lie e = 8 inside the rectangle: 18, 18, 202, 102. The title starts at 18 + 24 = 42
    // and ends at 82, and the gap adds 3 on each side, 39 and 85.
    const std::vector<CPoint> expectedPath = {{39, 18}, {18, 18}, {18, 102}, {202, 102}, {202, 18}, {85, 18}};
    EXPECT_EQ(PathOf(dc), expectedPath);
    EXPECT_EQ(dc.CallsOf(EDrawOp::Line)[0].pen, CPen(PS_SOLID, 1, RGB(4, 5, 6)));
    const std::vector<TDrawCall> texts = dc.DrawnTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rect, CRect(42, 10, 82, 138));
    EXPECT_EQ(texts[0].format, DT_CENTER);
    EXPECT_EQ(texts[0].textColor, RGB(1, 2, 3));
    EXPECT_EQ(texts[0].font, font);
    // The inner rectangle lies one font height inside the frame lines: 18 + 16 = 34 and 202 - 16 =
    // 186.
    EXPECT_EQ(CRect(inner.left, inner.top, inner.right, inner.bottom), CRect(34, 34, 186, 86));
    EXPECT_EQ(dc.GetCurrentPen(), CPen());
    EXPECT_EQ(dc.GetCurrentFont(), CFont());
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
}

TEST(GroupBox, ATitleWiderThanTheBoxLeavesAStubOnTheRight)
{
    CRecordingDC dc(8, 96);
    const CFont font = GroupBoxFont(16);
    CRect frame(10, 10, 100, 110);
    DrawGroupBox(frame, &dc, nullptr, "Twelve chars", &font, 0, 0, FALSE);
    const std::vector<CPoint> path = PathOf(dc);
    ASSERT_EQ(path.size(), 6u);
    // Following the text would put this point at 42 + 96 + 3 = 141, beyond the right side.
    EXPECT_EQ(path.back(), CPoint(71, 18)) << "q - g = 21 units from the corner at 92";
    EXPECT_EQ(dc.DrawnTexts()[0].rect.Width(), 96) << "the title keeps its whole width";
}

TEST(GroupBox, GrowingMovesTheBottomDownByThreeFontHeights)
{
    CRecordingDC dc(8, 96);
    const CFont font = GroupBoxFont(16);
    CRect frame(10, 10, 210, 110);
    RECT inner{};
    DrawGroupBox(frame, &dc, &inner, "Title", &font, 0, 0, TRUE);
    // 110 + 3 x 16 = 158, written back to the caller's rectangle. The line follows at 158 - 8 =
    // 150 and the inner bottom at 150 - 16 = 134.
    EXPECT_EQ(frame.bottom, 158);
    EXPECT_EQ(PathOf(dc)[2], CPoint(18, 150));
    EXPECT_EQ(inner.bottom, 134);
}

TEST(GroupBox, NothingWithoutAFont)
{
    CRecordingDC dc;
    CRect frame(10, 10, 210, 110);
    RECT inner{1, 2, 3, 4};
    // Growing is asked for here too, yet without a font height the rectangle keeps its size.
    DrawGroupBox(frame, &dc, &inner, "Title", nullptr, 0, 0, TRUE);
    EXPECT_TRUE(dc.Calls().empty());
    EXPECT_EQ(frame, CRect(10, 10, 210, 110));
    EXPECT_EQ(inner.left, 1);
}
