// The program on screens of 1.5 and 2 device pixels a logical one: laid out in logical pixels
// as on any screen, its pictures scaled smoothly.

#include "app/program/tests/qt/RunningProgram.h"
#include "app/windows/CheckSummaryWnd2.h"
#include "app/windows/TextLink2Manager.h"
#include "testsupport/TestPaths.h"
#include "testsupport/qt/GoldenImage.h"
#include "testsupport/qt/TestScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class ScaledScreen : public RunningProgramTest, public testing::WithParamInterface<TTestScreen> {
protected:
    // The golden picture of this scale, taken at 1.5 only.
    void CompareAtOneAndAHalf(const QImage& image, const char* name) const
    {
        if (GetParam().scale == 1.5) {
            EXPECT_TRUE(MatchesGolden(image, std::string(ZV_TEST_DATA_DIR) + "/" + name, ZV_TEST_OUTPUT_DIR));
        }
    }
};

TEST_P(ScaledScreen, TheChecksSummaryShowsEveryRatioWholeInRowsThatDoNotOverlap)
{
    if (!RunsOnScreen(GetParam()))
        return;
    Start();
    NewWall();
    CCheckSummaryWnd2& summary = *WallScreens().GetCheckSummary();
    const QImage image = user.Grab(&summary);
    CRect client;
    summary.GetClientRect(&client);
    EXPECT_EQ(image.size(), QSize(client.Width(), client.Height()) * GetParam().scale);

    // The list lies 2 pixels inside; a row's text is whole when it ends inside the list.
    const CRect inside(2, 2, client.right - 2, client.bottom - 2);
    CTextLink2Manager& links = summary.GetLinks();
    std::vector<CRect> rows;
    int whole = 0;
    for (int i = 0; i < links.GetLinkCount(); ++i) {
        const CTextLink2& link = links.GetLink(i);
        if (link.titleEntry || links.GetCollapseState(link.group) >= CTextLink2Manager::collapsedToFit)
            continue;
        EXPECT_LE(link.rect.right, inside.right) << link.text.str();
        EXPECT_LE(link.rect.bottom, inside.bottom) << link.text.str();
        rows.push_back(link.rect);
        ++whole;
    }
    ASSERT_GE(whole, 4);
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_GE(rows[i].top, rows[i - 1].bottom) << i;
    // Each group's title row starts below the one before and within the window.
    const std::vector<CRect>& headers = links.GetHeaderRects();
    for (std::size_t i = 1; i < headers.size(); ++i)
        EXPECT_GT(headers[i].top, headers[i - 1].bottom);
    EXPECT_LE(headers.back().bottom, inside.bottom);
    CompareAtOneAndAHalf(image, "checks-summary-1.5.png");
}

TEST_P(ScaledScreen, TheMainFrameIsLaidOutInLogicalPixelsAndFitsTheScreen)
{
    if (!RunsOnScreen(GetParam()))
        return;
    Start();
    NewWall();
    CRect window;
    frame->GetWindowRect(&window);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(QRect(window.left, window.top, window.Width(), window.Height())));
    CRect client;
    frame->GetClientRect(&client);
    const QImage image = user.Grab(frame);
    EXPECT_EQ(image.size(), QSize(client.Width(), client.Height()) * GetParam().scale);
    CompareAtOneAndAHalf(image, "main-frame-1.5.png");
}

// 1280 x 720 and 1280 x 800 logical pixels.
INSTANTIATE_TEST_SUITE_P(Screens, ScaledScreen, testing::Values(TTestScreen{1.5, QSize(1920, 1080)}, TTestScreen{2.0, QSize(2560, 1600)}));

} // namespace
