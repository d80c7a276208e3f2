// The wheel and the keys scroll the program's windows, on the test program's screen and on one
// of 1.5 device pixels a logical one.

#include "app/program/tests/qt/RunningProgram.h"
#include "app/windows/ProjectWindowsCIP_.h"
#include "framework/properties/PropertyItem2.h"
#include "framework/ui/AutoPropertyCtrl2.h"
#include "framework/ui/CustomTabSwitchedWnd.h"
#include "framework/ui/PropertyCtrlEx2.h"
#include "framework/ui/PropertyHelpView2.h"
#include "framework/ui/RemoteDrawingWnd.h"
#include "platform/gdi/DC.h"
#include "platform/wnd/PaintDC.h"
#include "testsupport/qt/TestScreen.h"

#include <gtest/gtest.h>

namespace {

using W = CProjectWindowsCIP_;

class Scrolling : public RunningProgramTest, public testing::WithParamInterface<TTestScreen> {
protected:
    void ShowTab(CCustomTabSwitchedWnd* tabs, int tab)
    {
        user.Click(tabs, tabs->GetTabs()[static_cast<std::size_t>(tab)].rect.CenterPoint());
        ASSERT_EQ(tabs->GetCurrentTab(), tab);
    }
    // Somewhere inside the window, away from its edges.
    static CPoint Inside(CWnd* window)
    {
        CRect client;
        window->GetClientRect(&client);
        return CPoint(client.Width() / 2, client.Height() / 3);
    }
    int ScrollY(CScrollView* view) const { return view->GetDeviceScrollPosition().y; }
};

TEST_P(Scrolling, TheWheelScrollsTheWindowUnderThePointerByThreeLinesANotch)
{
    if (!RunsOnScreen(GetParam()))
        return;
    Start();
    NewWall();
    CPropertyCtrlEx2& criteria = *WallScreens().GetCriteriaGrid();
    CAutoPropertyCtrl2& grid = *criteria.GetGrid();
    CPropertyHelpView2& help = *criteria.GetHelpView();
    ASSERT_GT(grid.GetTotalSize().cy, grid.GetClientRect().Height());

    // A line of the grid is a row of one line: from the top of "Building Code" to the top of
    // "Concrete Load Combs" below it, a row and the gap.
    const std::vector<CPropertyItem2*>& rows = grid.GetVisibleItems();
    const auto code = std::find_if(rows.begin(), rows.end(), [](CPropertyItem2* item) { return item->GetLabel() == "Building Code"; });
    ASSERT_NE(code, rows.end());
    const int gridLine = (*std::next(code))->m_rowRect.top - (*code)->m_rowRect.top;
    EXPECT_EQ(gridLine, (*code)->m_rowRect.Height() + grid.m_gap);

    // The focus stays in the tree of the home page: the wheel goes where the pointer is.
    HomePage().GetTree()->SetFocus();
    user.Wheel(&grid, Inside(&grid), QPoint(0, -120));
    EXPECT_EQ(ScrollY(&grid), 3 * gridLine);
    // A touchpad's 16 pixels are a third of a notch, a line.
    user.Wheel(&grid, Inside(&grid), QPoint(0, -40), QPoint(0, -16));
    EXPECT_EQ(ScrollY(&grid), 4 * gridLine);
    user.Wheel(&grid, Inside(&grid), QPoint(0, 240));
    EXPECT_EQ(ScrollY(&grid), 0);

    // A line of the help is a line of its text.
    CClientDC dc(&help);
    dc->SelectObject(help.GetTextFont());
    const int helpLine = dc->GetTextExtent("Ag").cy;
    user.Wheel(&help, Inside(&help), QPoint(0, -120));
    EXPECT_EQ(ScrollY(&help), 3 * helpLine);
    EXPECT_EQ(ScrollY(&grid), 0);

    // A check page: a line a fifth of an inch.
    ShowTab(WallScreens().GetMainTabs(), W::viewChecks);
    ShowTab(WallScreens().GetViewTabs(W::viewChecks), W::checkStability);
    CRemoteDrawingWnd& page = *WallScreens().GetCheckDrawing(W::checkStability);
    user.Wheel(&page, Inside(&page), QPoint(0, -2 * 120));
    EXPECT_EQ(ScrollY(&page), 2 * 3 * (96 / 5));
}

TEST_P(Scrolling, PageDownAndEndScrollTheCheckPageThatHasTheFocus)
{
    if (!RunsOnScreen(GetParam()))
        return;
    Start();
    NewWall();
    ShowTab(WallScreens().GetMainTabs(), W::viewChecks);
    ShowTab(WallScreens().GetViewTabs(W::viewChecks), W::checkToe);
    CRemoteDrawingWnd& page = *WallScreens().GetCheckDrawing(W::checkToe);
    CRect client;
    page.GetClientRect(&client);
    // The toe page is 15 in long.
    ASSERT_EQ(page.GetTotalSize().cy, 15 * 96);
    user.Click(&page, Inside(&page));
    ASSERT_EQ(CWnd::GetFocus(), &page);
    user.KeyClick(Qt::Key_PageDown);
    EXPECT_EQ(ScrollY(&page), client.Height());
    user.KeyClick(Qt::Key_Down);
    EXPECT_EQ(ScrollY(&page), client.Height() + 96 / 5);
    user.KeyClick(Qt::Key_End);
    EXPECT_EQ(ScrollY(&page), 15 * 96 - client.Height());
    user.KeyClick(Qt::Key_Home);
    EXPECT_EQ(ScrollY(&page), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, Scrolling, testing::Values(TTestScreen{}, TTestScreen{1.5, QSize(1920, 1080)}));

} // namespace
