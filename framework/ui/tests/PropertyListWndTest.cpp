// The property list window and the list dialog on the null backend: what a paint shows, the
// buttons, the keys, deleting and editing entries, and the dialog's selected row.

#include "framework/ui/tests/ContainerTestSupport.h"
#include "framework/ui/tests/ListTestCollection.h"

#include "framework/core/Hints.h"
#include "framework/ui/PropertyListDlg.h"
#include "framework/ui/PropertyListWnd.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/win32/MessageBoxCodes.h"
#include "platform/wnd/VirtualKeys.h"

namespace {

// Puts a list window into the parent with a recorder for its hints. Columns, buttons and source
// are left to each test, since their absence is tested too.
class PropertyListWndTest : public ContainerTest {
protected:
    PropertyListWndTest()
    {
        list = new CPropertyListWnd;
        list->Create(nullptr, "list", WS_CHILD | WS_VISIBLE, CRect(0, 0, 320, 200), &parent, 1);
        list->Attach(&hints);
    }
    // The list goes before the entries it observes.
    ~PropertyListWndTest() override
    {
        if (::IsWindow(listHandle()))
            list->DestroyWindow();
    }
    HWND listHandle() const { return list->GetSafeHwnd(); }

    // The texts drawn, with their colours, by one paint.
    std::vector<TDrawCall> Texts()
    {
        CRecordingDC dc;
        // Painting also lays the window out: row and button rectangles are set by it. Tests
        // therefore call Texts() before they click or read rectangles, even when they ignore the
        // texts.
        list->OnDraw(&dc);
        std::vector<TDrawCall> texts;
        for (const TDrawCall& call : dc.CallsOf(EDrawOp::DrawText)) {
            // Calls with DT_CALCRECT only measure and put nothing on the screen, so they are left
            // out along with empty texts.
            if ((call.format & DT_CALCRECT) == 0 && !call.text.IsEmpty())
                texts.push_back(call);
        }
        return texts;
    }
    std::vector<int> Hints() const
    {
        std::vector<int> heard;
        for (const auto& entry : hints.heard)
            heard.push_back(entry.hint);
        return heard;
    }

    CPropertyListWnd* list = nullptr;  // deletes itself with its window
    CHintRecorder hints;
    CTestEntries entries;
};

TEST_F(PropertyListWndTest, WithoutASourceOrEntriesItSaysSoInBlue)
{
    std::vector<TDrawCall> texts = Texts();
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0].text, "(no list source)");
    EXPECT_EQ(texts[0].textColor, RGB(0, 0, 255));

    list->AddColumn(CTestEntry::nameId, 1.0);
    list->AddColumn(CTestEntry::factorId, 1.0);
    list->SetSource(&entries);
    // Setting the source is the only thing told; adding the two columns sent no hint.
    EXPECT_EQ(Hints(), std::vector<int>{HINT_LIST_SOURCE_SET});
    texts = Texts();
    // No header is drawn in spite of two columns, because its labels come from the first entry and
    // there is none.
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0].text, "(list is empty)");
    EXPECT_EQ(texts[0].textColor, RGB(0, 0, 255));
}

TEST_F(PropertyListWndTest, ButtonsHeaderAndRowsStackFromTheTop)
{
    entries.Add("Dead", "1.2");
    entries.Add("Live", "1.6");
    list->SetSource(&entries);
    list->AddColumn(CTestEntry::nameId, 1.0);

    // One column: no header.
    std::vector<TDrawCall> texts = Texts();
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(texts[0].text, "Dead");
    // A column width of 1.0 is 96 pixels here, starting 2 pixels in: 2 + 96 = 98. Without buttons
    // and header the first row starts at 0 and is 14 high.
    EXPECT_EQ(texts[0].rect, CRect(2, 0, 98, 14));

    list->AddColumn(CTestEntry::missingId, 0.5);
    list->AddColumn(CTestEntry::factorId, 1.0);
    list->EnableButtons(true);
    texts = Texts();
    // Button rectangles are read after the paint above. Each is 50 wide and 18 high, which moves
    // everything below down by 18.
    const CButtonManager& buttons = *list->GetButtonManager();
    ASSERT_EQ(buttons.GetButtonCount(), 3);
    EXPECT_EQ(buttons.GetButton(0)->m_rect, CRect(0, 0, 50, 18));
    EXPECT_EQ(buttons.GetButton(1)->m_rect, CRect(50, 0, 100, 18));
    EXPECT_EQ(buttons.GetButton(2)->m_rect, CRect(100, 0, 150, 18));
    EXPECT_EQ(buttons.GetButton(0)->m_text, "Add");
    std::vector<CString> drawn;
    for (const TDrawCall& call : texts)
        drawn.push_back(call.text);
    // The order of drawing fixes the indexes used below: 0 to 2 are the buttons, 3 and 4 the
    // header, and the rows follow from 5.
    EXPECT_EQ(drawn, (std::vector<CString>{"Add", "Edit", "Delete", "Name", "Factor", "Dead", "1.2", "Live", "1.6"}));
    // The header from the first entry's labels, y 18 to 32; a missing item takes no room.
    EXPECT_EQ(texts[3].rect, CRect(2, 18, 98, 32));
    // Factor starts at 98, right where Name ends; the missing column's 0.5 would otherwise have
    // pushed it 48 pixels to the right.
    EXPECT_EQ(texts[4].rect, CRect(98, 18, 194, 32));
    EXPECT_EQ(texts[5].rect, CRect(2, 32, 98, 46));
    // Rows are looked up by page pointer, and a row spans the full window width of 320, not only
    // its columns.
    EXPECT_EQ(list->GetRowRects().at(entries.Page(0)), CRect(0, 32, 320, 46));

    // A narrow band: buttons a third of it wide.
    list->MoveWindow(0, 0, 120, 200);
    // Turning the buttons off and on makes them anew for the changed width: 120 / 3 = 40, less
    // than the usual 50.
    list->EnableButtons(false);
    list->EnableButtons(true);
    Texts();
    EXPECT_EQ(list->GetButtonManager()->GetButton(1)->m_rect, CRect(40, 0, 80, 18));
}

TEST_F(PropertyListWndTest, ClicksAndArrowsMoveTheSelectionWithinTheRows)
{
    for (const char* name : {"A", "B", "C"})
        entries.Add(name, "1");
    list->SetSource(&entries);
    list->AddColumn(CTestEntry::nameId, 1.0);
    Texts();
    list->UpdateWindow();
    // With neither buttons nor header the rows take y 0 to 14, 14 to 28 and 28 to 42, so y 20 hits
    // index 1.
    Click({30, 20});
    EXPECT_EQ(list->GetSelectedIndex(), 1);
    EXPECT_EQ(CWnd::GetFocus(), list);
    hints.heard.clear();
    struct TCase {
        UINT key;
        int selected;
    };
    // Starts from row 1. The second Up and the last Down meet an end and stay there instead of
    // wrapping around.
    for (const TCase& c : {TCase{VK_UP, 0}, TCase{VK_UP, 0}, TCase{VK_DOWN, 1}, TCase{VK_DOWN, 2}, TCase{VK_DOWN, 2}}) {
        user.KeyPress(c.key);
        user.RunUntilIdle();
        EXPECT_EQ(list->GetSelectedIndex(), c.selected);
    }
    // One change each for the first Up and the first two Downs.
    EXPECT_EQ(Hints(), std::vector<int>(3, HINT_LIST_SELECTION_CHANGED));
    // Below the rows: no selection.
    Click({30, 150});
    EXPECT_EQ(list->GetSelectedIndex(), -1);
}

TEST_F(PropertyListWndTest, DeletingAsksFirstAndEmptiesTheSelection)
{
    entries.Add("Only", "1");
    list->SetSource(&entries);
    list->AddColumn(CTestEntry::nameId, 1.0);
    Texts();
    // Nothing is selected yet, so a message appears instead of the question and no answer has to
    // be queued.
    list->DeleteSelected();
    ASSERT_EQ(ui.Messages().size(), 1U);
    EXPECT_EQ(ui.Messages()[0].text, "Please select an item from the list to delete!");

    list->SetSelection(entries.Page(0));
    // The answer is queued beforehand because the question is asked and answered within
    // DeleteSelected.
    ui.QueueAnswer(IDNO);
    list->DeleteSelected();
    EXPECT_EQ(entries.GetCount(), 1);
    // Removes the hints heard so far, leaving only those of the confirmed deletion.
    hints.heard.clear();
    ui.QueueAnswer(IDYES);
    list->DeleteSelected();
    EXPECT_EQ(ui.Messages().back().text, "Are you sure you want to delete the selected item?");
    EXPECT_EQ(ui.Messages().back().type, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(entries.GetCount(), 0);
    EXPECT_EQ(list->GetSelectedIndex(), -1);
    EXPECT_EQ(list->GetSelection(), nullptr);
    // Emptying the selection along with the entry sends no selection hint of its own; observers
    // get the deletion alone.
    EXPECT_EQ(Hints(), std::vector<int>{HINT_LIST_ENTRY_DELETED});
    EXPECT_EQ(Texts().at(0).text, "(list is empty)");
}

TEST_F(PropertyListWndTest, ReadOnlyRowsAndRefusalsChangeNothing)
{
    entries.Add("Fixed", "1");
    entries.Add("Free", "2");
    list->SetSource(&entries);
    list->AddColumn(CTestEntry::nameId, 1.0);
    list->EnableButtons(true);
    // Rows are marked read-only by index, not by page: 0 is "Fixed".
    list->m_readOnlyRows.Add(0);
    Texts();
    // Edit with nothing selected.
    list->SendMessage(ButtonPressedMessage(), 0, CPropertyListWnd::buttonEdit);
    EXPECT_EQ(ui.Messages().back().text, "Please select an item from the list to edit!");

    list->SetSelection(entries.Page(0));
    // A button press reaches the list as a message with the button's id in its last parameter, so
    // no click has to be aimed.
    list->SendMessage(ButtonPressedMessage(), 0, CPropertyListWnd::buttonEdit);
    list->SendMessage(ButtonPressedMessage(), 0, CPropertyListWnd::buttonDelete);
    // One message from the edit without a selection and one for each refused button. Deleting
    // stops at the read-only check, before any question is asked.
    ASSERT_EQ(ui.Messages().size(), 3U);
    for (int i : {1, 2}) {
        EXPECT_EQ(ui.Messages()[i].text, "This item is read-only and cannot be edited or deleted");
        EXPECT_EQ(ui.Messages()[i].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    }
    EXPECT_EQ(entries.GetCount(), 2);

    // Here the user agrees but the collection returns FALSE. The entry then stays and so does its
    // selection, unlike after a successful deletion.
    entries.refuseRemove = true;
    list->SetSelection(entries.Page(1));
    ui.QueueAnswer(IDYES);
    list->DeleteSelected();
    EXPECT_EQ(ui.Messages().back().text, "Failed to delete the item");
    EXPECT_EQ(entries.GetCount(), 2);
    EXPECT_EQ(list->GetSelectedIndex(), 1);

    entries.refuseAdd = true;
    list->SendMessage(ButtonPressedMessage(), 0, CPropertyListWnd::buttonAdd);
    EXPECT_EQ(ui.Messages().back().text, "Could not create a new item");
    EXPECT_EQ(entries.GetCount(), 2);
}

TEST_F(PropertyListWndTest, AnEntryRemovedElsewhereIsForgotten)
{
    entries.Add("A", "1");
    entries.Add("B", "2");
    list->SetSource(&entries);
    list->AddColumn(CTestEntry::nameId, 1.0);
    Texts();
    list->SetSelection(entries.Page(1));
    // Removes the entry behind the list's back. The collection's notice arrives when the entry is
    // already destroyed, so the list can only compare the address and must drop its pointers.
    ASSERT_TRUE(entries.Remove(entries.Page(1)));
    EXPECT_EQ(list->GetSelection(), nullptr);
    // All row rectangles go, not just the removed one, as they are keyed by page pointers; the
    // next paint fills them again.
    EXPECT_TRUE(list->GetRowRects().empty());
    EXPECT_EQ(Texts().size(), 1U);
}

TEST_F(PropertyListWndTest, OnlyAListThatAddsItselfOffersThePopupMenu)
{
    entries.Add("A", "1");
    list->SetSource(&entries);
    list->AddColumn(CTestEntry::nameId, 1.0);
    Texts();
    user.RightClick({30, 5});
    user.RunUntilIdle();
    // Without buttons a right click on a row shows no menu at all.
    EXPECT_TRUE(backend.ShownPopups().empty());

    list->EnableButtons(true);
    // This flag is set together with the buttons before the menu is expected.
    list->m_noDoubleClickEdit = true;
    backend.QueuePopupChoice(ID_LIST_ADD_NEW_ITEM);
    // The point lies below the buttons and the single row, which end at 18 + 14 = 32, so the menu
    // does not depend on hitting an entry.
    user.RightClick({30, 40});
    user.RunUntilIdle();
    EXPECT_EQ(backend.ShownPopups().size(), 1U);
    // The queued choice went through the collection's AddNew, taking the count from 1 to 2.
    EXPECT_EQ(entries.GetCount(), 2);

    entries.refuseAdd = true;
    backend.QueuePopupChoice(ID_LIST_ADD_NEW_ITEM);
    user.RightClick({30, 40});
    user.RunUntilIdle();
    // The menu reports a refusal in other words and with another icon than the Add button does, so
    // the two paths are checked apart.
    EXPECT_EQ(ui.Messages().back().text, "Can't create the new item!");
    EXPECT_EQ(ui.Messages().back().type, static_cast<UINT>(MB_OK | MB_ICONERROR));
}

TEST_F(PropertyListWndTest, TheEditDialogIsSizedByTheEntryAndOnlyOkNotifies)
{
    struct TCase {
        int items;
        CSize size;
    };
    // Three more items make the dialog 75 pixels higher, 200 to 275, while the width stays 400.
    for (const TCase& c : {TCase{2, {400, 200}}, TCase{5, {400, 275}}}) {
        CTestEntries sized;
        sized.Add("Wind", "1.0", c.items);
        list->SetSource(&sized);
        list->AddColumn(CTestEntry::nameId, 1.0);
        Texts();
        list->SetSelection(sized.Page(0));
        hints.heard.clear();
        // EditItem does not return until the dialog closes, so what the user does is queued first
        // and runs while the dialog is open. The captured locals are still alive then.
        backend.QueueUserAction([&] {
            CWnd* dialog = CWnd::GetActiveWindow();
            ASSERT_NE(dialog, nullptr);
            CRect window;
            dialog->GetWindowRect(&window);
            EXPECT_EQ(window.Size(), c.size);
            CString title;
            dialog->GetWindowText(title);
            EXPECT_EQ(title, "Edit Wind");
            // Changes the entry itself, as an edit in the dialog would, so Cancel has something to
            // undo.
            sized.Entry(0).name.SetText("Gust");
            dialog->SendMessage(ButtonPressedMessage(), 0, CModalWnd::resultCancel);
        });
        list->EditItem(sized.Page(0));
        // The entry's keeper put it back; nothing was told.
        EXPECT_EQ(sized.Entry(0).name.GetText(), "Wind");
        EXPECT_TRUE(Hints().empty());

        backend.QueueUserAction([&] {
            sized.Entry(0).name.SetText("Gust");
            CWnd::GetActiveWindow()->SendMessage(ButtonPressedMessage(), 0, CModalWnd::resultOK);
        });
        list->EditItem(sized.Page(0));
        EXPECT_EQ(sized.Entry(0).name.GetText(), "Gust");
        EXPECT_EQ(Hints(), std::vector<int>{HINT_LIST_ENTRY_EDITED});
        // The collection heard of one change although the dialog was opened twice: Cancel reported
        // nothing to it either.
        EXPECT_EQ(sized.changed, 1);
        // The collection ends with this pass, so the list must let go of it first. The columns are
        // cleared too, or the next pass would show the name twice and draw a header.
        list->SetSource(nullptr);
        list->m_columns.clear();
    }
}

class PropertyListDlgTest : public ContainerTest {};

TEST_F(PropertyListDlgTest, TheDialogKeepsTheRowSelectedWhenItCloses)
{
    CTestEntries cases;
    for (const char* name : {"Dead", "Live", "Wind"})
        cases.Add(name, "1");
    // Runs once without and once with a selection, each time with a new dialog, so no row can
    // carry over from the first pass.
    for (const bool choose : {false, true}) {
        CPropertyListDlg dialog(&cases);
        dialog.m_width = 300;
        dialog.m_height = 200;
        dialog.GetListWnd()->AddColumn(CTestEntry::nameId, 1.5);
        // DoModal returns only after the dialog is closed, so the checks and the closing OK are
        // queued before it starts.
        backend.QueueUserAction([&] {
            EXPECT_EQ(dialog.GetListRect(), CRect(12, 12, 282, 124));
            ASSERT_EQ(dialog.GetButtonManager().GetButtonCount(), 1);
            EXPECT_EQ(dialog.GetButtonManager().GetButton(0)->m_text, "OK");
            CPropertyListWnd& list = *dialog.GetListWnd();
            // Paints at once, before the row height is read.
            list.UpdateWindow();
            EXPECT_EQ(list.GetRowHeight(), 14);
            if (choose)
                list.SetSelection(cases.Page(1));
            dialog.SendMessage(ButtonPressedMessage(), 0, CModalWnd::resultOK);
        });
        EXPECT_EQ(dialog.DoModal(), CModalWnd::resultOK);
        // Asked after the dialog has closed, so the index must have been kept by the dialog
        // itself: 1 for the chosen "Live", -1 when nothing was selected.
        EXPECT_EQ(dialog.GetSelectedIndex(), choose ? 1 : -1);
    }
}

} // namespace
