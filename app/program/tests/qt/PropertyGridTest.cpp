// The program's property grids as a user works them: the boundaries of labels and values and of
// the grid and its help dragged, a cut text shown whole in a tip, a drop list as wide as its
// entries. On the test program's screen and on one of 1.5 device pixels a logical one.

#include "app/program/tests/qt/RunningProgram.h"
#include "app/windows/ProjectWindowsCIP_.h"
#include "framework/properties/PropertyItem2.h"
#include "framework/ui/AutoPropertyCtrl2.h"
#include "framework/ui/CustomTabSwitchedWnd.h"
#include "framework/ui/PropertyCtrlEx2.h"
#include "platform/gdi/DC.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/Cursor.h"
#include "platform/wnd/ListBox.h"
#include "platform/wnd/PaintDC.h"
#include "platform/wnd/ToolTipCtrl.h"
#include "testsupport/qt/TestScreen.h"

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using W = CProjectWindowsCIP_;

class PropertyGrid : public RunningProgramTest, public testing::WithParamInterface<TTestScreen> {
protected:
    CPropertyCtrlEx2& ShowInputPage(int page, CPropertyCtrlEx2* (CProjectWindowsCIP_::*pane)() const)
    {
        ShowTab(WallScreens().GetViewTabs(W::viewInput), page);
        return *(WallScreens().*pane)();
    }
    static CPropertyItem2* FindItem(CAutoPropertyCtrl2& grid, const std::function<bool(CPropertyItem2&)>& wanted)
    {
        for (CPropertyItem2* item : grid.GetVisibleItems()) {
            if (wanted(*item))
                return item;
        }
        return nullptr;
    }
    // The text a point shows is cut: wider in the grid's font than its room.
    static bool IsCutAt(CAutoPropertyCtrl2& grid, const CPropertyItem2& item, CPoint point)
    {
        CString text;
        CRect room;
        if (!item.GetShownTextAt(point, text, room))
            return false;
        CClientDC dc(&grid);
        dc->SelectObject(grid.GetFont());
        return dc->GetTextExtent(text).cx > room.Width();
    }
    // Inside the label: left of the value cell, or right of a check box.
    static CPoint LabelPoint(const CPropertyItem2& item)
    {
        const CRect& cell = item.GetValueRect();
        const int x = cell.left > item.m_rowRect.left ? (item.m_rowRect.left + cell.left) / 2 : cell.right + 20;
        return CPoint(x, item.m_rowRect.CenterPoint().y);
    }
    static CString ShownTip(CToolTipCtrl& tip)
    {
        const TToolTipTool* shown = ControlStateOf<TToolTipState>(tip.GetSafeHwnd())->Shown();
        return shown != nullptr ? shown->text : CString();
    }
    // The pointer moves there (the first move may end another window's capture) and rests
    // longer than the tip waits.
    void MoveTo(CWnd* window, CPoint point)
    {
        user.Move(window, CPoint(point.x - 1, point.y));
        user.Move(window, point);
    }
    void RestAt(CWnd* window, CPoint point)
    {
        MoveTo(window, point);
        QTest::qWait(700);
        user.Settle();
    }
};

TEST_P(PropertyGrid, ACutLabelOrValueShowsItsWholeTextInATipWhereThePointerRests)
{
    if (!RunsOnScreen(GetParam()))
        return;
    Start();
    NewWall();
    CAutoPropertyCtrl2& grid = *ShowInputPage(W::inputCriteria, &CProjectWindowsCIP_::GetCriteriaGrid).GetGrid();
    // "Stability Load Combs": its value "IBC Retaining Wall Stability" is cut in its cell.
    CPropertyItem2* combinations = FindItem(grid, [](CPropertyItem2& item) { return item.GetLabel() == "Stability Load Combs"; });
    ASSERT_NE(combinations, nullptr);
    const CPoint value = combinations->GetValueRect().CenterPoint();
    ASSERT_TRUE(IsCutAt(grid, *combinations, value));
    RestAt(&grid, value);
    EXPECT_EQ(ShownTip(grid.GetTextTip()), combinations->GetValueText());

    // A label that fits shows none; a cut one its whole text.
    CPropertyItem2* code = FindItem(grid, [](CPropertyItem2& item) { return item.GetLabel() == "Building Code"; });
    ASSERT_NE(code, nullptr);
    ASSERT_FALSE(IsCutAt(grid, *code, LabelPoint(*code)));
    RestAt(&grid, LabelPoint(*code));
    EXPECT_EQ(ShownTip(grid.GetTextTip()), "");
    // The stem's page, 2.6 in wide, cuts labels as "Material Properties Different Than Foo...".
    CAutoPropertyCtrl2& stem = *ShowInputPage(W::inputStem, &CProjectWindowsCIP_::GetStemGrid).GetGrid();
    CPropertyItem2* cut = FindItem(stem, [&](CPropertyItem2& item) { return !item.GetValueRect().IsRectEmpty() && IsCutAt(stem, item, LabelPoint(item)); });
    ASSERT_NE(cut, nullptr);
    RestAt(&stem, LabelPoint(*cut));
    EXPECT_EQ(ShownTip(stem.GetTextTip()), cut->GetLabel());
    // Off the grid, the tip goes.
    MoveTo(WallScreens().GetCheckSummary(), CPoint(20, 20));
    EXPECT_EQ(ShownTip(stem.GetTextTip()), "");
}

TEST_P(PropertyGrid, TheBoundariesOfLabelsAndValuesAndOfTheHelpAreDragged)
{
    if (!RunsOnScreen(GetParam()))
        return;
    Start();
    NewWall();
    CPropertyCtrlEx2& footing = ShowInputPage(W::inputFooting, &CProjectWindowsCIP_::GetFootingGrid);
    CAutoPropertyCtrl2& grid = *footing.GetGrid();
    CPropertyItem2* toe = FindItem(grid, [](CPropertyItem2& item) { return item.GetLabel() == "Toe Length"; });
    ASSERT_NE(toe, nullptr);
    // The value column starts at 0.6 of the width: int(0.6 x width).
    const int width = grid.GetClientRect().Width();
    ASSERT_EQ(toe->GetValueRect().left, static_cast<int>(0.6 * width));
    const CPoint divider(toe->GetValueRect().left, toe->GetValueRect().CenterPoint().y);
    MoveTo(&grid, divider);
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_SIZEWE));
    user.Press(&grid, divider);
    user.Move(&grid, CPoint(divider.x + 40, divider.y));
    user.Release(&grid, CPoint(divider.x + 40, divider.y));
    user.Settle();
    EXPECT_DOUBLE_EQ(grid.m_valueColumnRatio, static_cast<double>(divider.x + 40) / width);
    EXPECT_EQ(toe->GetValueRect().left, static_cast<int>(grid.m_valueColumnRatio * width));
    EXPECT_EQ(grid.GetEditingItem(), nullptr);

    // The grid is 2.6 in wide; its boundary with the help moves 60 to the right.
    ASSERT_EQ(footing.GetGridWidth(), static_cast<int>(2.6 * 96));
    const int boundary = footing.GetGridWidth();
    const int y = 100;
    MoveTo(&footing, CPoint(boundary, y));
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_SIZEWE));
    user.Press(&footing, CPoint(boundary, y));
    user.Move(&footing, CPoint(boundary + 60, y));
    user.Release(&footing, CPoint(boundary + 60, y));
    EXPECT_EQ(footing.GetGridWidth(), boundary + 60);
    CRect placed;
    grid.GetWindowRect(&placed);
    EXPECT_EQ(placed.Width(), boundary + 60);
    CRect slider;
    footing.GetSlider().GetWindowRect(&slider);
    footing.ScreenToClient(&slider);
    EXPECT_EQ(slider.left, boundary + 60);
}

TEST_P(PropertyGrid, ADroppedListIsAsWideAsItsLongestEntry)
{
    if (!RunsOnScreen(GetParam()))
        return;
    Start();
    NewWall();
    CAutoPropertyCtrl2& grid = *ShowInputPage(W::inputStem, &CProjectWindowsCIP_::GetStemGrid).GetGrid();
    CPropertyItem2* type = FindItem(grid, [](CPropertyItem2& item) { return item.GetLabel() == "Stem Type"; });
    ASSERT_NE(type, nullptr);
    user.Click(&grid, type->GetValueRect().CenterPoint());
    auto* list = static_cast<CListBox*>(grid.GetDlgItem(CDropListPropertyItem2::kListId));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->IsWindowVisible());
    // As Qt's list measures its entries: the widest fits the list's own area.
    auto* widget = dynamic_cast<QListWidget*>(static_cast<QWidget*>(GetClientWidget(list->GetSafeHwnd())));
    ASSERT_NE(widget, nullptr);
    EXPECT_LE(widget->sizeHintForColumn(0), widget->viewport()->width());
    // Widened to the right, and moved left as far as the grid's edge asks.
    CRect placed;
    list->GetWindowRect(&placed);
    grid.ScreenToClient(&placed);
    EXPECT_GE(placed.Width(), type->GetValueRect().Width());
    EXPECT_LE(placed.left, type->GetValueRect().left);
    EXPECT_LE(placed.right, grid.GetClientRect().right);
    user.KeyClick(Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(Screens, PropertyGrid, testing::Values(TTestScreen{}, TTestScreen{1.5, QSize(1920, 1080)}));

} // namespace
