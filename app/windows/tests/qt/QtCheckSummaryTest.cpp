// The checks summary on Qt offscreen, in the shared 8-point "Tahoma" (an em of 11 in DejaVu Sans
// Condensed, text 13 pixels high) with marks of 0.16 in: 15 x 15 at 96 dpi.

#include "app/windows/CheckSummaryWnd2.h"
#include "app/windows/tests/TestCheckSource.h"

#include "testsupport/HintLog.h"
#include "testsupport/LogWnd.h"
#include "testsupport/TestPaths.h"
#include "testsupport/qt/GoldenImage.h"
#include "testsupport/qt/QtUser.h"

#include "platform/gdi/DC.h"
#include "platform/qt/BitmapImages.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/Cursor.h"
#include "platform/wnd/PaintDC.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QColor Rgb(int r, int g, int b)
{
    return QColor(r, g, b);
}

class QtCheckSummaryTest : public testing::Test {
protected:
    QtCheckSummaryTest()
    {
        parent.CreateTopLevel(CRect(100, 100, 500, 600));
        font.CreatePointFont(80, "Tahoma");
        user.WaitActive(&parent);
    }
    CCheckSummaryWnd2& Show(int height, int width = 168)
    {
        summary.Create(nullptr, "summary", WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &parent, 1);
        summary.SetFont(&font);
        // The window manager's colours.
        summary.m_backgroundColor = RGB(220, 220, 220);
        summary.GetLinks().Attach(&clicks);
        return summary;
    }
    QImage Painted()
    {
        summary.Invalidate();
        user.Settle();
        return user.Grab(&summary);
    }
    CTextLink2Manager& Links() { return summary.GetLinks(); }
    std::vector<int> States()
    {
        std::vector<int> states;
        for (int g = 0; g < Links().GetGroupCount(); ++g)
            states.push_back(Links().GetCollapseState(g));
        return states;
    }
    // The stability checks of the golden image and one toe check.
    void FillTwoGroups()
    {
        CCheckGroup& stability = source.AddGroup(3, "Stability Checks");
        stability.AddCheckDescriptor("0.157 - Overturning", 0x30000, TRUE);
        stability.AddCheckDescriptor("1.250 - Sliding", 0x30100, FALSE);
        source.AddGroup(5, "Toe Checks").AddCheckDescriptor("0.420 - Toe Shear", 0x50000, TRUE);
    }

    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLogWnd parent{log, "parent"};
    CFont font;
    CCheckSummaryWnd2 summary{0.16};
    CTestCheckSource source;
    CHintLog clicks;
};

TEST_F(QtCheckSummaryTest, TheMarksAreCirclesWithATickOrACross)
{
    const QImage pass = BitmapImage(*summary.GetPassMark().Pixels());
    const QImage fail = BitmapImage(*summary.GetFailMark().Pixels());
    ASSERT_EQ(pass.size(), QSize(15, 15));
    ASSERT_EQ(fail.size(), QSize(15, 15));
    EXPECT_EQ(fail.pixelColor(7, 7), Rgb(255, 255, 255));
    EXPECT_EQ(fail.pixelColor(7, 4), Rgb(255, 0, 0));
    EXPECT_EQ(fail.pixelColor(0, 0), Rgb(254, 254, 254));
    EXPECT_EQ(pass.pixelColor(0, 0), Rgb(254, 254, 254));
    int green = 0;
    int white = 0;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            green += pass.pixelColor(x, y) == Rgb(0, 200, 0) ? 1 : 0;
            white += pass.pixelColor(x, y) == Rgb(255, 255, 255) ? 1 : 0;
        }
    }
    EXPECT_GT(green, 20);
    EXPECT_GT(white, 8);
}

TEST_F(QtCheckSummaryTest, GroupsFoldTheFirstFirstUntilTheListFits)
{
    // As drawn: a group of four checks is its title row 13, a separator 1, 4 rows of 15 and a
    // separator, 75 open; folded, the marks take a title row's 13 in place of the rows, 28. The
    // list is drawn 2 pixels inside the window, so a window fits 4 less than its height.
    struct TCase {
        int height;
        std::vector<int> states;
    };
    const TCase cases[] = {
        {304, {0, 0, 0, 0}},  // 4 x 75 = 300
        {303, {2, 0, 0, 0}},  // 28 + 3 x 75 = 253
        {256, {2, 2, 0, 0}},  // 253 > 252: 56 + 150 = 206
        {209, {2, 2, 2, 0}},  // 206 > 205: 84 + 75 = 159
        {115, {2, 2, 2, 2}},  // 4 x 28 = 112 > 111 still: all are folded and fitting stops
    };
    source.AddGroupsOfFour(4);
    Show(400);
    summary.SetCheckSource(&source);
    CClientDC dc(&summary);
    EXPECT_EQ(Links().MeasureGroup(dc, 0), 75);
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.height);
        summary.MoveWindow(0, 0, 168, 400);
        source.SayRebuilt();
        summary.MoveWindow(0, 0, 168, test.height);
        EXPECT_EQ(States(), test.states);
    }
    EXPECT_EQ(Links().MeasureGroup(dc, 0), 28);
    // Drawn, the last group ends where it was measured to: 2 + 4 x 28 = 114.
    Painted();
    EXPECT_EQ(Links().GetHeaderRects()[3].top, 2 + 3 * 28);

    // Grown again, without a new calculation: the groups folded to fit open as far as they fit.
    summary.MoveWindow(0, 0, 168, 260);
    EXPECT_EQ(States(), (std::vector<int>{2, 0, 0, 0}));
    summary.MoveWindow(0, 0, 168, 400);
    EXPECT_EQ(States(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(QtCheckSummaryTest, WhatTheUserOpensOrClosesStaysSoAndAnotherGroupFoldsInstead)
{
    source.AddGroupsOfFour(4);
    Show(300);
    summary.SetCheckSource(&source);
    EXPECT_EQ(States(), (std::vector<int>{2, 0, 0, 0}));
    Painted();
    user.Click(&summary, Links().GetHeaderRects()[0].CenterPoint());
    EXPECT_EQ(States(), (std::vector<int>{1, 2, 0, 0}));

    // Closed by the user: never opened by fitting, however tall the window grows; the room it
    // leaves opens the group folded to fit (75 + 75 + 28 + 75 = 253 fits 296).
    Painted();
    user.Click(&summary, Links().GetHeaderRects()[2].CenterPoint());
    EXPECT_EQ(States(), (std::vector<int>{1, 0, 3, 0}));
    summary.MoveWindow(0, 0, 168, 500);
    EXPECT_EQ(States(), (std::vector<int>{1, 0, 3, 0}));
    Painted();
    user.Click(&summary, Links().GetHeaderRects()[2].CenterPoint());
    EXPECT_EQ(States(), (std::vector<int>{1, 0, 1, 0}));
}

TEST_F(QtCheckSummaryTest, TheListIsPaintedGroupByGroupWithItsRowsAndMarks)
{
    FillTwoGroups();
    Show(300);
    summary.SetCheckSource(&source);
    const QImage image = Painted();
    ASSERT_EQ(image.size(), QSize(168, 300));
    EXPECT_EQ(image.pixelColor(1, 1), Rgb(220, 220, 220));
    // The title row (2, 2, 166, 15), its icon's square from x 153, the separator at y 15.
    EXPECT_EQ(image.pixelColor(140, 8), Rgb(200, 200, 200));
    EXPECT_EQ(Links().GetHeaderRects()[0], CRect(153, 2, 166, 15));
    EXPECT_EQ(image.pixelColor(140, 15), Rgb(200, 200, 200));
    // Rows of 15 from y 16: the passed check, then the failed one's mark at (2, 31).
    EXPECT_EQ(Links().GetLink(1).rect.top, 16);
    EXPECT_EQ(image.pixelColor(160, 20), Rgb(230, 230, 230));
    EXPECT_EQ(image.pixelColor(9, 38), Rgb(255, 255, 255));
    EXPECT_EQ(image.pixelColor(9, 35), Rgb(255, 0, 0));
    EXPECT_EQ(image.pixelColor(2, 16), Rgb(230, 230, 230));
    // The separator at 16 + 2 x 15 = 46; the toe checks' title row from 47.
    EXPECT_EQ(Links().GetHeaderRects()[1], CRect(153, 47, 166, 60));
    EXPECT_TRUE(MatchesGolden(image, std::string(ZV_TEST_DATA_DIR) + "/check-summary.png", ZV_TEST_OUTPUT_DIR));
}

TEST_F(QtCheckSummaryTest, AFoldedGroupShowsItsMarksInARow)
{
    source.AddGroupsOfFour(2);
    Show(300);
    summary.SetCheckSource(&source);
    Painted();
    EXPECT_EQ(Links().GetHeaderRects()[1].top, 77);
    user.Click(&summary, Links().GetHeaderRects()[0].CenterPoint());
    Painted();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Links().GetLink(1 + i).rect, CRect(2 + 12 * i, 16, 2 + 12 * i + 14, 30)) << i;
    // 16 + 13, the separator, then the next group.
    EXPECT_EQ(Links().GetHeaderRects()[1].top, 30);
}

TEST_F(QtCheckSummaryTest, AClickOnACheckTellsItsKeyAndHoveringLightsItUp)
{
    FillTwoGroups();
    Show(300);
    summary.SetCheckSource(&source);
    Painted();
    const CRect sliding = Links().GetLink(2).rect;
    user.Click(&summary, sliding.CenterPoint());
    EXPECT_EQ(clicks.m_heard, (std::vector<std::pair<int, int>>{{HINT_CHECK_LINK_CLICKED, 0x30100}}));
    // On the title's text and between the groups: nothing.
    user.Click(&summary, CPoint(20, 8));
    user.Click(&summary, CPoint(20, 46));
    EXPECT_EQ(clicks.m_heard.size(), 1u);

    user.Move(&summary, sliding.CenterPoint());
    EXPECT_EQ(Links().GetHoveredLink(), &Links().GetLink(2));
    EXPECT_EQ(CWnd::GetCapture(), &summary);
    EXPECT_EQ(GetCursorId(GetCursor()), IDC_HAND);
    const QImage lit = Painted();
    bool blue = false;
    for (int y = sliding.top; y < sliding.bottom; ++y) {
        for (int x = sliding.left + 15; x < sliding.right; ++x)
            blue = blue || lit.pixelColor(x, y) == Rgb(0, 0, 255);
    }
    EXPECT_TRUE(blue);
    user.Move(&summary, CPoint(100, 250));
    EXPECT_EQ(Links().GetHoveredLink(), nullptr);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_NE(GetCursorId(GetCursor()), IDC_HAND);
}

TEST_F(QtCheckSummaryTest, WithoutChecksTheEmptyMessageIsCentred)
{
    Show(300);
    summary.SetCheckSource(&source);
    const QImage image = Painted();
    // Word-broken and centred: dark text pixels on both sides of the middle, nothing at the edges.
    int left = 0;
    int right = 0;
    for (int y = 2; y < 60; ++y) {
        for (int x = 2; x < 166; ++x) {
            if (image.pixelColor(x, y).red() < 100)
                (x < 84 ? left : right) += 1;
        }
        EXPECT_EQ(image.pixelColor(2, y), Rgb(220, 220, 220));
    }
    EXPECT_GT(left, 10);
    EXPECT_GT(right, 10);
}

} // namespace
