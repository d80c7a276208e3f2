/*
 * Drives the grid through whole edit cycles with simulated keys and clicks: select an item, open
 * its editor, type, then commit, get refused or cancel. Each test first shows the fixture's page,
 * because clicks are aimed at the row rectangles left by the last paint. Results are read in three
 * places: the items' values and selection flags, the grid's editing state, and the hints counted
 * by gridHints. The hint count runs on through a test unless it is cleared, so later expectations
 * include earlier changes.
 */
#include "framework/ui/tests/PropertyGridFixture.h"

#include "platform/wnd/Cursor.h"
#include "platform/wnd/Edit.h"

namespace {

CString TextOf(const CWnd* window)
{
    CString text;
    window->GetWindowText(text);
    return text;
}

TEST_F(PropertyGridTest, TabAndShiftTabWalkTheVisibleItemsAroundTheEnds)
{
    ShowPage();
    // Groups are never in the list; the lip height is not while the box is unchecked.
    const std::vector<CPropertyItem2*> expected = {&page.width, &page.depth, &page.hasLip, &page.shape, &page.note};
    EXPECT_EQ(grid->GetVisibleItems(), expected);

    struct TCase {
        const char* name;
        CPropertyItem2* from;
        bool shift;
        CPropertyItem2* to;
    };
    const TCase cases[] = {
        {"forward", &page.width, false, &page.depth},
        {"forward out of a group", &page.depth, false, &page.hasLip},
        {"last to first", &page.note, false, &page.width},
        {"first to last", &page.width, true, &page.note},
        {"backward into a group", &page.hasLip, true, &page.depth},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Drops an editor that an earlier case may have left open, so that each case starts from a
        // selection alone.
        grid->CancelEdit();
        grid->SelectItem(test.from);
        grid->SetFocus();
        Key(VK_TAB, test.shift);
        EXPECT_EQ(grid->GetSelectedItem(), test.to);
        // The selection flag must move with the selection: cleared on the item left, set on the
        // one reached.
        EXPECT_EQ(test.from->m_selected, 0);
        EXPECT_EQ(test.to->m_selected, 1);
    }

    // Closing a group takes its children out of the Tab order.
    page.size.m_collapsed = 1;
    // The collapsed flag is written straight into the group, so the page is set again to rebuild
    // the visible list. That leaves hasLip, shape and note, and Tab from the last one wraps to
    // hasLip instead of width.
    grid->SetProvider(&page, TRUE);
    grid->SelectItem(&page.note);
    grid->SetFocus();
    Key(VK_TAB);
    EXPECT_EQ(grid->GetSelectedItem(), &page.hasLip);
}

TEST_F(PropertyGridTest, TabWithNothingSelectedChangesNothing)
{
    ShowPage();
    // The grid has the focus but no selection, so Tab has no item to start from; it must neither
    // pick one nor move the focus away.
    grid->SetFocus();
    Key(VK_TAB);
    EXPECT_EQ(grid->GetSelectedItem(), nullptr);
    EXPECT_EQ(grid->GetEditingItem(), nullptr);
    EXPECT_EQ(CWnd::GetFocus(), grid);
}

TEST_F(PropertyGridTest, TabFromAnItemNoLongerShownCommitsItsEditAndSelectsNothing)
{
    ShowPage();
    ClickValue(page.width);
    ASSERT_EQ(grid->GetEditingItem(), &page.width);
    user.Type("20");
    // The edited item leaves the visible list while its editor is open.
    grid->m_hiddenIds.Add(1);
    // Adding the id alone does not refilter the list. A change reported by another item makes the
    // grid rebuild it, while the editor on width stays open.
    grid->Update(0, &page.depth, HINT_ITEM_VALUE_CHANGED, 0, 0);
    ASSERT_EQ(std::find(grid->GetVisibleItems().begin(), grid->GetVisibleItems().end(), &page.width), grid->GetVisibleItems().end());
    // The hint just sent was passed on and counted too. Clearing the counter leaves the commit
    // caused by Tab as the only one to be found.
    gridHints.Clear();
    Key(VK_TAB);
    EXPECT_EQ(page.width.GetValue(), 20.0);
    EXPECT_EQ(gridHints.Count(HINT_ITEM_VALUE_CHANGED), 1);
    // The edit is stored although its item is out of the list. With no position in the list there
    // is no next item, so no editor opens and nothing gets selected.
    EXPECT_EQ(grid->GetEditingItem(), nullptr);
    EXPECT_EQ(grid->GetSelectedItem(), nullptr);
    EXPECT_EQ(page.width.m_selected, 0);
    EXPECT_EQ(FocusedEditor(), nullptr);
    for (const CPropertyItem2* item : grid->GetVisibleItems())
        EXPECT_EQ(item->m_selected, 0) << item->GetLabel();
}

TEST_F(PropertyGridTest, ATypedValueIsStoredByEnterAndByTabWhichOpensTheNextEditor)
{
    ShowPage();
    ClickValue(page.width);
    ASSERT_EQ(grid->GetEditingItem(), &page.width);
    CWnd* editor = FocusedEditor();
    ASSERT_NE(editor, nullptr);
    // The editor opens with the stored 12.0 written with two decimals.
    EXPECT_EQ(TextOf(editor), "12.00");
    // Typing has to replace the text the editor opened with, or the value stored below could not
    // be 20.0.
    user.Type("20");
    Key(VK_TAB);
    EXPECT_EQ(page.width.GetValue(), 20.0);
    EXPECT_EQ(gridHints.Count(HINT_ITEM_VALUE_CHANGED), 1);
    EXPECT_EQ(grid->GetEditingItem(), &page.depth);
    EXPECT_EQ(grid->GetSelectedItem(), &page.depth);
    ASSERT_NE(FocusedEditor(), nullptr);
    // The first editor's object must outlive the commit, since it is asked here whether it still
    // shows.
    EXPECT_FALSE(editor->IsWindowVisible());

    user.Type("9.5");
    Key(VK_RETURN);
    EXPECT_EQ(page.depth.GetValue(), 9.5);
    // Enter stores like Tab but stays put: no neighbouring editor opens.
    EXPECT_EQ(grid->GetEditingItem(), nullptr);
    EXPECT_EQ(FocusedEditor(), nullptr);
}

TEST_F(PropertyGridTest, ARefusedValueKeepsItsEditorAndTipUntilCorrectedOrCancelled)
{
    ShowPage();
    ClickValue(page.width);
    // Zero is the value that width refuses; the message expected below names this rule.
    user.Type("0");
    Key(VK_RETURN);
    // Refused: nothing stored, nothing notified, the editor open with the limit's message.
    EXPECT_EQ(page.width.GetValue(), 12.0);
    EXPECT_EQ(gridHints.Count(HINT_ITEM_VALUE_CHANGED), 0);
    EXPECT_EQ(grid->GetEditingItem(), &page.width);
    ASSERT_TRUE(grid->IsErrorTipShown());
    const TToolTipTool* tip = ControlStateOf<TToolTipState>(grid->GetErrorTip())->Shown();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text, "Width cannot be zero.");
    // The tip hangs from the lower left corner of the row. The row's own coordinates can be
    // compared directly because the grid lies at the screen's origin.
    EXPECT_EQ(ControlStateOf<TToolTipState>(grid->GetErrorTip())->position, CPoint(page.width.m_rowRect.left, page.width.m_rowRect.bottom));
    // While a refused value stands, the grid holds the mouse capture, so that a click elsewhere
    // comes to it first. Esc has to release it again, which is checked at the end.
    EXPECT_EQ(CWnd::GetCapture(), grid);

    // Neither Tab nor a click on another item moves on; the clicked item is not selected.
    Key(VK_TAB);
    EXPECT_EQ(grid->GetSelectedItem(), &page.width);
    ClickValue(page.depth);
    EXPECT_EQ(grid->GetSelectedItem(), &page.width);
    EXPECT_EQ(page.depth.m_selected, 0);
    EXPECT_EQ(grid->GetEditingItem(), &page.width);
    EXPECT_TRUE(grid->IsErrorTipShown());

    // A click on its own cell opens the editor again with the stored text; the tip stays.
    ClickValue(page.width);
    ASSERT_NE(FocusedEditor(), nullptr);
    // The refused 0 is gone from the editor; it shows the stored value again, yet the edit still
    // counts as refused until it is committed or cancelled.
    EXPECT_EQ(TextOf(FocusedEditor()), "12.00");
    EXPECT_EQ(grid->GetEditingItem(), &page.width);
    EXPECT_TRUE(grid->IsErrorTipShown());

    // Esc closes the editor and keeps the old value.
    ASSERT_NE(FocusedEditor(), nullptr);
    Key(VK_ESCAPE);
    EXPECT_EQ(page.width.GetValue(), 12.0);
    EXPECT_EQ(grid->GetEditingItem(), nullptr);
    EXPECT_FALSE(grid->IsErrorTipShown());
    EXPECT_EQ(ControlStateOf<TToolTipState>(grid->GetErrorTip())->Shown(), nullptr);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_EQ(FocusedEditor(), nullptr);
}

TEST_F(PropertyGridTest, TheFocusLeavingTheEditorCommitsOnlyAnAcceptedValue)
{
    ShowPage();
    ClickValue(page.width);
    user.Type("0");
    // Moving the focus to the parent is an attempt to commit, as Enter is. The refused 0 therefore
    // leaves both the item in editing and the tip, although the focus has gone.
    parent.SetFocus();
    EXPECT_EQ(page.width.GetValue(), 12.0);
    EXPECT_EQ(grid->GetEditingItem(), &page.width);
    EXPECT_TRUE(grid->IsErrorTipShown());

    // Ends the refused edit, so that the second round starts without its tip and its editing
    // state.
    grid->CancelEdit();
    ClickValue(page.width);
    user.Type("14");
    parent.SetFocus();
    EXPECT_EQ(page.width.GetValue(), 14.0);
    EXPECT_EQ(grid->GetEditingItem(), nullptr);
    // To the grid itself the focus goes without a commit.
    ClickValue(page.depth);
    user.Type("3");
    grid->SetFocus();
    // The typed 3 is not stored: depth keeps its 8.0 and remains the item being edited.
    EXPECT_EQ(page.depth.GetValue(), 8.0);
    EXPECT_EQ(grid->GetEditingItem(), &page.depth);
}

TEST_F(PropertyGridTest, AClickOnAnotherItemCommitsTheValidValueAndOpensThatItem)
{
    ShowPage();
    ClickValue(page.width);
    user.Type("30");
    ClickValue(page.depth);
    // One click does two things in order: it commits 30 to width, and only because that is
    // accepted does it select and open depth. A refused value would have kept the click from
    // moving on.
    EXPECT_EQ(page.width.GetValue(), 30.0);
    EXPECT_EQ(grid->GetSelectedItem(), &page.depth);
    EXPECT_EQ(grid->GetEditingItem(), &page.depth);
    EXPECT_EQ(page.width.m_selected, 0);
}

TEST_F(PropertyGridTest, SpaceTogglesTheSelectedCheckBoxAndTheDependentItemShowsBelowIt)
{
    ShowPage();
    grid->SelectItem(&page.hasLip);
    grid->SetFocus();
    // Selecting the item may already have invalidated something; the log is cleared to keep only
    // what Space causes.
    GridPeer().ClearLog();
    Key(VK_SPACE);
    EXPECT_EQ(page.hasLip.GetIntValue(), 1);
    EXPECT_EQ(gridHints.Count(HINT_ITEM_VALUE_CHANGED), 1);
    const std::vector<CPropertyItem2*> expected = {&page.width, &page.depth, &page.hasLip, &page.lipHeight, &page.shape, &page.note};
    EXPECT_EQ(grid->GetVisibleItems(), expected);
    // Everything below the box's row may have moved: repainted without erasing.
    const TInvalidation below{CRect(0, page.hasLip.m_rowRect.bottom, 300, 400), false};
    const auto& invalidations = GridPeer().Invalidations();
    // Searches for one matching entry instead of comparing the whole list, since the grid may
    // invalidate other areas for the same key.
    EXPECT_NE(std::find_if(invalidations.begin(), invalidations.end(),
                           [&](const TInvalidation& entry) { return entry.rect == below.rect && !entry.erase; }),
              invalidations.end());
    user.RunUntilIdle();
    // The item that has just appeared takes the place directly under its master, one gap lower,
    // which shows that the rows were laid out anew.
    EXPECT_EQ(page.lipHeight.m_rowRect.top, page.hasLip.m_rowRect.bottom + grid->m_gap);
}

TEST_F(PropertyGridTest, TheSecondPressOfADoubleClickIsAClickToo)
{
    ShowPage();
    user.DoubleClick(page.hasLip.GetValueRect().CenterPoint());
    user.RunUntilIdle();
    // Two presses toggle the box from 0 to 1 and back to 0, with one hint each. Were the second
    // press ignored, the value would be 1 and the count 1.
    EXPECT_EQ(page.hasLip.GetIntValue(), 0);
    EXPECT_EQ(gridHints.Count(HINT_ITEM_VALUE_CHANGED), 2);
    EXPECT_EQ(grid->GetSelectedItem(), &page.hasLip);
}

TEST_F(PropertyGridTest, ShownOnScreenTheInvalidationFollowsTheScrollPosition)
{
    // A client too short for the page scrolls; the area below the master is given on screen.
    grid->MoveWindow(0, 0, 300, 80);
    ShowPage();
    // Scrolled by 20, a row whose bottom is at 50 on the page shows it at 30 in the window. Row
    // rectangles stay in page coordinates; invalidations are in window coordinates.
    grid->ScrollToPosition(CPoint(0, 20));
    user.RunUntilIdle();
    GridPeer().ClearLog();
    grid->SelectItem(&page.hasLip);
    page.hasLip.Toggle();
    // The client rectangle is asked for instead of taken as 300 x 80, because a scroll bar may use
    // up part of the window.
    CRect client;
    grid->GetClientRect(&client);
    const auto& invalidations = GridPeer().Invalidations();
    const CRect expected(0, page.hasLip.m_rowRect.bottom - 20, client.right, client.bottom);
    EXPECT_NE(std::find_if(invalidations.begin(), invalidations.end(),
                           [&](const TInvalidation& entry) { return entry.rect == expected && !entry.erase; }),
              invalidations.end());
    // The selected item repaints its own cell where it shows, erasing.
    CRect cell = page.hasLip.GetValueRect();
    cell.OffsetRect(0, -20);
    EXPECT_NE(std::find_if(invalidations.begin(), invalidations.end(),
                           [&](const TInvalidation& entry) { return entry.rect == cell && entry.erase; }),
              invalidations.end());
}

TEST_F(PropertyGridTest, TheIBeamShowsOverAnEditableValueOnly)
{
    ShowPage();
    const CRect cell = page.width.GetValueRect();
    user.Move(cell.CenterPoint());
    EXPECT_EQ(backend.ShownCursor(), LoadCursor(nullptr, IDC_IBEAM));
    // Ten pixels from the row's left edge is over the label, at the same height as the value, so
    // only the horizontal position decides the cursor.
    user.Move(CPoint(page.width.m_rowRect.left + 10, cell.CenterPoint().y));
    EXPECT_EQ(backend.ShownCursor(), LoadCursor(nullptr, IDC_ARROW));
}

TEST_F(PropertyGridTest, AHintWithoutSenderOnlyPassesOn)
{
    ShowPage();
    // Checking the box in code sends no hint, so the visible list is now out of date: lipHeight
    // should show but does not. If the hint without a sender led to a rebuild, the item would turn
    // up below and give it away.
    page.hasLip.SetChecked(TRUE);
    GridPeer().ClearLog();
    grid->Update(0, nullptr, HINT_ITEM_VALUE_CHANGED, 0, 0);
    EXPECT_EQ(gridHints.Count(HINT_ITEM_VALUE_CHANGED), 1);
    EXPECT_EQ(std::find(grid->GetVisibleItems().begin(), grid->GetVisibleItems().end(), &page.lipHeight), grid->GetVisibleItems().end());
    EXPECT_TRUE(GridPeer().Invalidations().empty());
    // Other hints are not the grid's business.
    grid->Update(0, &page.width, HINT_INPUT_MODIFIED, 0, 0);
    EXPECT_EQ(gridHints.Count(HINT_ITEM_VALUE_CHANGED), 1);
}

// Tells its page twice that it changed when clicked, as an item that changes two values.
class CDoublyNotifyingItem : public CCheckboxPropertyItem2 {
public:
    using CCheckboxPropertyItem2::CCheckboxPropertyItem2;
    BOOL OnLButtonDown(UINT flags, int x, int y) override
    {
        // The base class is not called, so the box does not toggle; the two notifications are all
        // that a click brings about.
        NotifyValueChanged();
        NotifyValueChanged();
        return FALSE;
    }
};

TEST_F(PropertyGridTest, TwoChangesDuringOneClickPassAsOne)
{
    CDoublyNotifyingItem item("Both");
    grid->AddItem(&item);
    // Runs the pending paint, which gives the item the row rectangle that the click is aimed at.
    user.RunUntilIdle();
    user.Click(item.m_rowRect.CenterPoint());
    EXPECT_EQ(gridHints.Count(HINT_ITEM_VALUE_CHANGED), 1);
    // Outside a click every change passes.
    item.OnLButtonDown(0, 0, 0);
    // The one hint from the click plus two from the direct call make 3. The merging must therefore
    // end with the click and not swallow later changes.
    EXPECT_EQ(gridHints.Count(HINT_ITEM_VALUE_CHANGED), 3);
    // The item is a local while the grid belongs to the fixture, so the grid has to let go of it
    // before it is destroyed.
    grid->DetachFromItems();
}

TEST_F(PropertyGridTest, AChoiceWithTheMouseIsStoredAtOnceAndArrowKeysStoreNothing)
{
    ShowPage();
    ClickValue(page.shape);
    // The drop-down list is a child window of the grid, found by its fixed id.
    CWnd* list = grid->GetDlgItem(CDropListPropertyItem2::kListId);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->IsWindowVisible());
    EXPECT_EQ(CWnd::GetFocus(), list);
    EXPECT_EQ(CWnd::GetCapture(), list);

    // A choice with the mouse needs no Enter: it stores entry 2, sends one hint and closes the
    // list.
    user.ChooseEntry(list, 2);
    EXPECT_EQ(page.shape.GetCurSel(), 2);
    EXPECT_EQ(gridHints.Count(HINT_ITEM_VALUE_CHANGED), 1);
    EXPECT_FALSE(list->IsWindowVisible());
    EXPECT_EQ(grid->GetEditingItem(), nullptr);

    ClickValue(page.shape);
    ASSERT_TRUE(list->IsWindowVisible());
    Key(VK_DOWN);
    // Down moves the highlight inside the open list from entry 2 to 3, but the item keeps 2 until
    // Enter.
    EXPECT_EQ(page.shape.GetCurSel(), 2);
    EXPECT_TRUE(list->IsWindowVisible());
    Key(VK_RETURN);
    EXPECT_EQ(page.shape.GetCurSel(), 3);
    EXPECT_FALSE(list->IsWindowVisible());
    // One hint for the mouse choice and one for Enter; the arrow key adds none.
    EXPECT_EQ(gridHints.Count(HINT_ITEM_VALUE_CHANGED), 2);
}

} // namespace
