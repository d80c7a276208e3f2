// The program's windows in the frame's least size (800 x 600), on the test program's screen and
// on one of 1.5 device pixels a logical one, and grown again: every tab is reached, a drawing
// wider than its window scrolls sideways, the checks summary unfolds.

#include "app/program/tests/qt/RunningProgram.h"
#include "app/windows/CheckSummaryWnd2.h"
#include "app/windows/ProjectWindowsCIP_.h"
#include "app/windows/TextLink2Manager.h"
#include "framework/ui/CustomTabSwitchedWnd.h"
#include "framework/ui/RemoteDrawingWnd.h"
#include "platform/ui/WindowStyles.h"
#include "testsupport/qt/TestScreen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using W = CProjectWindowsCIP_;

class SmallWindow : public RunningProgramTest, public testing::WithParamInterface<TTestScreen> {
protected:
    void StartSmall()
    {
        Start();
        NewWall();
        frame->MoveWindow(0, 0, 800, 600);
        user.Settle();
    }
    std::vector<int> SummaryStates() const
    {
        CTextLink2Manager& links = WallScreens().GetCheckSummary()->GetLinks();
        std::vector<int> states;
        for (int group = 0; group < links.GetGroupCount(); ++group)
            states.push_back(links.GetCollapseState(group));
        return states;
    }
};

TEST_P(SmallWindow, EveryTabOfEveryStripIsReachedByTheMouseAndByTab)
{
    if (!RunsOnScreen(GetParam()))
        return;
    StartSmall();
    CCustomTabSwitchedWnd* main = WallScreens().GetMainTabs();
    // The Force Calcs View's nine tabs do not fit: its strip shows arrows.
    ShowTab(main, W::viewForceCalcs);
    ASSERT_FALSE(WallScreens().GetViewTabs(W::viewForceCalcs)->GetScrollArrowRect(true).IsRectEmpty());
    const std::vector<std::pair<CCustomTabSwitchedWnd*, int>> strips = {
        {main, -1},
        {WallScreens().GetViewTabs(W::viewInput), W::viewInput},
        {WallScreens().GetViewTabs(W::viewForceCalcs), W::viewForceCalcs},
        {WallScreens().GetViewTabs(W::viewChecks), W::viewChecks},
    };
    for (const auto& [tabs, view] : strips) {
        if (view >= 0)
            ShowTab(main, view);
        const int count = static_cast<int>(tabs->GetTabs().size());
        // By the mouse, the arrows first where the tab is out of view: last to first.
        for (int i = count - 1; i >= 0; --i)
            ShowTab(tabs, i);
        // A click on the current tab gives the strip the keys; Tab walks round, Shift+Tab back.
        user.Click(tabs, tabs->GetTabs()[0].rect.CenterPoint());
        ASSERT_TRUE(tabs->HasFocusFlag()) << view;
        for (int k = 1; k <= count; ++k) {
            user.KeyClick(Qt::Key_Tab);
            EXPECT_EQ(tabs->GetCurrentTab(), k % count) << view;
            EXPECT_TRUE(IsTabInView(*tabs, k % count)) << view << " tab " << k % count;
        }
        user.KeyClick(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(tabs->GetCurrentTab(), count - 1) << view;
        EXPECT_TRUE(IsTabInView(*tabs, count - 1)) << view;
    }
}

TEST_P(SmallWindow, ADrawingWiderThanItsWindowScrollsSideways)
{
    if (!RunsOnScreen(GetParam()))
        return;
    StartSmall();
    ShowTab(WallScreens().GetMainTabs(), W::viewChecks);
    ShowTab(WallScreens().GetViewTabs(W::viewChecks), W::checkToe);
    CRemoteDrawingWnd& page = *WallScreens().GetCheckDrawing(W::checkToe);
    // 8.25 in at 96 pixels an inch, a line a fifth of an inch (19).
    ASSERT_EQ(page.GetTotalSize().cx, 792);
    CRect client;
    page.GetClientRect(&client);
    ASSERT_LT(client.Width(), 792);
    EXPECT_TRUE(page.GetStyle() & WS_HSCROLL);
    user.Wheel(&page, CPoint(50, 50), QPoint(-120, 0));
    EXPECT_EQ(page.GetDeviceScrollPosition().x, 3 * 19);
    user.Click(&page, CPoint(50, 50));
    user.KeyClick(Qt::Key_Right);
    EXPECT_EQ(page.GetDeviceScrollPosition().x, 4 * 19);
    user.Wheel(&page, CPoint(50, 50), QPoint(-20 * 120, 0));
    EXPECT_EQ(page.GetDeviceScrollPosition().x, 792 - client.Width());
}

TEST_P(SmallWindow, TheChecksSummaryUnfoldsItsGroupsWhenTheWindowGrows)
{
    if (!RunsOnScreen(GetParam()))
        return;
    StartSmall();
    const std::vector<int> folded = SummaryStates();
    ASSERT_EQ(folded.size(), 4U);
    EXPECT_NE(std::count(folded.begin(), folded.end(), CTextLink2Manager::collapsedToFit), 0);
    user.PlaceTopLevel(frame, QRect(0, 0, 1180, 960));
    EXPECT_EQ(SummaryStates(), std::vector<int>(4, CTextLink2Manager::expanded));
    user.PlaceTopLevel(frame, QRect(0, 0, 784, 561));
    EXPECT_EQ(SummaryStates(), folded);
}

// The summary's test wants a screen tall enough for all its groups.
INSTANTIATE_TEST_SUITE_P(Screens, SmallWindow, testing::Values(TTestScreen{1.0, QSize(1280, 1024)}, TTestScreen{1.5, QSize(1920, 1600)}));

} // namespace
