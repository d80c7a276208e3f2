/*
 * Drives a property grid with simulated mouse, wheel and key input on the Qt backend and checks
 * how its value editors open, commit, refuse and close. The fixture puts the grid in a parent
 * window and has it edit the items of a small page. Each test clicks a value, finds the editor or
 * drop-down list that opened, and compares the page's stored values with the grid's editing item,
 * the mouse capture or the count of change hints. A derived fixture adds the steps for the list.
 * Input needs an active window, so the constructor waits for that before a test starts.
 */
#include "testsupport/LogWnd.h"

#include "framework/ui/AutoPropertyCtrl2.h"
#include "framework/ui/tests/SmallPropertyPage.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/ListBox.h"
#include "testsupport/qt/QtUser.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

// Goes from the window's handle to its Qt client widget. The dynamic_cast gives null when that
// widget is not a TWidget, so the caller must name the right class.
template <class TWidget>
TWidget* WidgetOf(const CWnd* window)
{
    return dynamic_cast<TWidget*>(static_cast<QWidget*>(GetClientWidget(window->GetSafeHwnd())));
}

// The grid fills a 300 x 400 top-level window on the Qt backend.
class QtPropertyEditorsTest : public testing::Test {
protected:
    QtPropertyEditorsTest()
    {
        parent.CreateTopLevel(CRect(100, 100, 400, 500));
        grid = new CAutoPropertyCtrl2;
        grid->Create(nullptr, "grid", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 400), &parent, 1);
        grid->Attach(&gridHints);
        grid->SetProvider(&page, TRUE);
        user.WaitActive(&parent);
        user.Settle();
    }

    // The value's rectangle does not follow scrolling, so this hits the item only while the grid
    // is at scroll position 0.
    void ClickValue(const CPropertyItem2& item) { user.Click(grid, item.GetValueRect().CenterPoint()); }
    CWnd* FocusedEditor() const { return FocusedEditorOf(grid); }

    // Members are destroyed in reverse order: the parent goes before the log it writes to, the
    // backend it runs on and the page its grid shows.
    CScopedHeadlessUserInterface ui;
    TSmallPage page;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLogWnd parent{log, "parent"};
    CAutoPropertyCtrl2* grid = nullptr;  // deletes itself with its window
    CHintCounter gridHints;
};

TEST_F(QtPropertyEditorsTest, AClickOnAnotherValueCommitsAValidValueAndOpensThatEditor)
{
    ClickValue(page.width);
    CWnd* first = FocusedEditor();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(WidgetOf<QLineEdit>(first)->hasFocus());
    // With the capture in the editor, the next click anywhere goes to it first, which lets it
    // commit before another item is opened.
    EXPECT_EQ(CWnd::GetCapture(), first);
    user.Type("30");

    ClickValue(page.depth);
    // The stored value is 30 and not a mix with the old 12, so typing replaced the text the editor
    // opened with.
    EXPECT_EQ(page.width.GetValue(), 30.0);
    EXPECT_EQ(gridHints.Count(HINT_ITEM_VALUE_CHANGED), 1);
    EXPECT_EQ(grid->GetEditingItem(), &page.depth);
    CWnd* second = FocusedEditor();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The first editor is hidden, not destroyed: its pointer is still used here after the second
    // one has opened.
    EXPECT_FALSE(first->IsWindowVisible());
    EXPECT_EQ(CWnd::GetCapture(), second);
    EXPECT_EQ(WidgetOf<QLineEdit>(second)->text(), "8.00");
}

TEST_F(QtPropertyEditorsTest, AClickElsewhereWhileTheValueIsRefusedIsSwallowed)
{
    ClickValue(page.width);
    CWnd* editor = FocusedEditor();
    ASSERT_NE(editor, nullptr);
    // The page refuses 0 for the width, so the click that follows cannot commit and the stored 12
    // must survive.
    user.Type("0");
    ClickValue(page.depth);
    EXPECT_EQ(page.width.GetValue(), 12.0);
    EXPECT_EQ(grid->GetEditingItem(), &page.width);
    EXPECT_EQ(grid->GetSelectedItem(), &page.width);
    EXPECT_EQ(page.depth.m_selected, 0);
    EXPECT_TRUE(grid->IsErrorTipShown());
    EXPECT_EQ(FocusedEditor(), editor);
    // Focus and capture part here: keys still reach the editor, while the grid takes the mouse to
    // swallow further clicks.
    EXPECT_EQ(CWnd::GetCapture(), grid);

    // Clicked again, the tip stays; Esc ends it all and keeps the value.
    ClickValue(page.depth);
    EXPECT_TRUE(grid->IsErrorTipShown());
    EXPECT_EQ(page.depth.m_selected, 0);
    user.KeyClick(Qt::Key_Escape);
    EXPECT_FALSE(grid->IsErrorTipShown());
    EXPECT_EQ(grid->GetEditingItem(), nullptr);
    EXPECT_EQ(page.width.GetValue(), 12.0);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(QtPropertyEditorsTest, AnOpenEditorMovesWithTheContentThatTheWheelScrolls)
{
    // Too low for the page: the wheel scrolls it while the editor stays open over its value.
    grid->MoveWindow(0, 0, 300, 90);
    ClickValue(page.depth);
    CWnd* editor = FocusedEditor();
    ASSERT_NE(editor, nullptr);
    // Converts the window's screen rectangle to grid coordinates, so that places taken before and
    // after the scroll can be compared.
    const auto placeOf = [&](CWnd* window) {
        CRect place;
        window->GetWindowRect(&place);
        grid->ScreenToClient(&place);
        return place;
    };
    const CRect before = placeOf(editor);
    // An angle of -120 is one wheel notch towards the user, which scrolls down.
    user.Wheel(grid, CPoint(150, 10), QPoint(0, -120));
    const int scrolled = grid->GetDeviceScrollPosition().y;
    ASSERT_GT(scrolled, 0);
    CRect expected = before;
    // Scrolling down moves content up: with a scroll position of 20, an editor whose top was at 50
    // would now be at 30.
    expected.OffsetRect(0, -scrolled);
    EXPECT_EQ(placeOf(editor), expected);
    EXPECT_EQ(grid->GetEditingItem(), &page.depth);
    CRect value = page.depth.GetValueRect();
    value.OffsetRect(0, -scrolled);
    EXPECT_TRUE(placeOf(editor).PtInRect(value.CenterPoint()));
}

class QtPropertyListTest : public QtPropertyEditorsTest {
protected:
    // A closed list stays as a hidden child window, so finding it by its id is not enough. The
    // result is null unless the click has made it visible.
    CListBox* OpenList()
    {
        ClickValue(page.shape);
        auto* list = static_cast<CListBox*>(grid->GetDlgItem(CDropListPropertyItem2::kListId));
        return list != nullptr && list->IsWindowVisible() ? list : nullptr;
    }
    // The item's rectangle is relative to the viewport, while a click is given relative to the
    // whole widget; mapTo adds the frame between them. The row must exist and be scrolled into
    // view.
    CPoint EntryPoint(const CListBox& list, int row) const
    {
        auto* widget = WidgetOf<QListWidget>(&list);
        const QRect rect = widget->visualItemRect(widget->item(row));
        const QPoint at = widget->viewport()->mapTo(widget, rect.center());
        return CPoint(at.x(), at.y());
    }
};

TEST_F(QtPropertyListTest, TheMouseChoiceIsStoredAtOnceTheArrowKeysOnlyMoveItAndEnterStoresIt)
{
    CListBox* list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(CWnd::GetCapture(), list);
    user.Click(list, EntryPoint(*list, 2));
    EXPECT_EQ(page.shape.GetCurSel(), 2);
    EXPECT_EQ(gridHints.Count(HINT_ITEM_VALUE_CHANGED), 1);
    EXPECT_FALSE(list->IsWindowVisible());
    EXPECT_EQ(grid->GetEditingItem(), nullptr);

    // The same window is shown again, now starting from the stored choice 2: Down gives 3, and two
    // Ups give 1.
    ASSERT_EQ(OpenList(), list);
    user.KeyClick(Qt::Key_Down);
    EXPECT_EQ(list->GetCurSel(), 3);
    user.KeyClick(Qt::Key_Up);
    user.KeyClick(Qt::Key_Up);
    EXPECT_EQ(list->GetCurSel(), 1);
    EXPECT_EQ(page.shape.GetCurSel(), 2);
    EXPECT_TRUE(list->IsWindowVisible());
    EXPECT_EQ(gridHints.Count(HINT_ITEM_VALUE_CHANGED), 1);
    user.KeyClick(Qt::Key_Return);
    EXPECT_EQ(page.shape.GetCurSel(), 1);
    EXPECT_FALSE(list->IsWindowVisible());
    EXPECT_EQ(gridHints.Count(HINT_ITEM_VALUE_CHANGED), 2);
}

TEST_F(QtPropertyListTest, EscClosesTheListWithTheChoiceItHadBefore)
{
    CListBox* list = OpenList();
    ASSERT_NE(list, nullptr);
    user.KeyClick(Qt::Key_Down);
    user.KeyClick(Qt::Key_Down);
    // The highlight must really have left 0, or the check after Esc would pass without anything
    // being undone.
    ASSERT_EQ(list->GetCurSel(), 2);
    user.KeyClick(Qt::Key_Escape);
    EXPECT_FALSE(list->IsWindowVisible());
    EXPECT_EQ(page.shape.GetCurSel(), 0);
    EXPECT_EQ(grid->GetEditingItem(), nullptr);
}

TEST_F(QtPropertyListTest, TheScrollArrowOfALongListWorksWhileTheListHoldsTheCapture)
{
    // Enough extra entries to overflow the list, so that it gets a scroll bar.
    for (int i = 0; i < 30; ++i) {
        CString entry;
        entry.Format("Shape %d", i);
        page.shape.AddString(entry);
    }
    CListBox* list = OpenList();
    ASSERT_NE(list, nullptr);
    QScrollBar* bar = WidgetOf<QListWidget>(list)->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    CRect client;
    list->GetClientRect(&client);
    EXPECT_EQ(list->GetTopIndex(), 0);
    // The lower arrow, right of the client area, at its bottom.
    user.Click(list, CPoint(client.right + bar->width() / 2, client.bottom - 4));
    EXPECT_GT(list->GetTopIndex(), 0);
    EXPECT_TRUE(list->IsWindowVisible());
    // The click on the scroll bar must not count as a click outside, which would commit and close
    // the list.
    EXPECT_EQ(CWnd::GetCapture(), list);
    EXPECT_EQ(gridHints.Count(HINT_ITEM_VALUE_CHANGED), 0);
}

TEST_F(QtPropertyListTest, ADroppedListKeepsTheWheelWhereverThePointerIs)
{
    for (int i = 0; i < 30; ++i) {
        CString entry;
        entry.Format("Shape %d", i);
        page.shape.AddString(entry);
    }
    grid->MoveWindow(0, 0, 300, 200);
    CListBox* list = OpenList();
    ASSERT_NE(list, nullptr);
    // Over the grid's first row, away from the list: three entries, and the grid stays.
    user.Wheel(grid, CPoint(20, 8), QPoint(0, -120));
    EXPECT_EQ(list->GetTopIndex(), 3);
    EXPECT_EQ(grid->GetDeviceScrollPosition().y, 0);
    EXPECT_TRUE(list->IsWindowVisible());
    EXPECT_EQ(gridHints.Count(HINT_ITEM_VALUE_CHANGED), 0);
}

TEST_F(QtPropertyListTest, AClickOutsideTheListCommitsAndReachesTheWindowUnderIt)
{
    CListBox* list = OpenList();
    ASSERT_NE(list, nullptr);
    // Moves the highlight in code, with no mouse choice or Enter; the item must still hold 3 once
    // the click has closed the list.
    list->SetCurSel(3);
    // A click on the list's own cell closes it without opening it again.
    ClickValue(page.shape);
    EXPECT_FALSE(list->IsWindowVisible());
    EXPECT_EQ(page.shape.GetCurSel(), 3);
    EXPECT_EQ(grid->GetSelectedItem(), &page.shape);
    // A click on another value opens that editor.
    ASSERT_EQ(OpenList(), list);
    ClickValue(page.depth);
    EXPECT_FALSE(list->IsWindowVisible());
    EXPECT_EQ(grid->GetEditingItem(), &page.depth);
}

} // namespace
