/*
 * Checks the colour, font, file and text dialogs that open from cells of a property grid, and that
 * their answers reach the edited values. The fixture installs the dialogs as the property dialog
 * service and shows a page of items in the grid. The dialogs are modal, so a click returns only
 * after its dialog has closed; the answer or the user's actions must be queued before the click.
 * Results are read from the page's values and from the count of change hints.
 */
#include "framework/ui/StandardPropertyDialogs.h"
#include "framework/ui/TextEntryDlg.h"
#include "framework/ui/tests/DialogItemsPage.h"
#include "framework/ui/tests/PropertyGridFixture.h"
#include "platform/wnd/FontDialog.h"
#include "platform/wnd/ListBox.h"

namespace {

class StandardPropertyDialogsTest : public PropertyGridTest {
protected:
    StandardPropertyDialogsTest()
    {
        // The service is a member of this fixture, so the destructor takes it out again before the
        // member is destroyed.
        SetPropertyDialogService(&dialogs);
        grid->SetProvider(&items, TRUE);
        user.RunUntilIdle();
        // Showing the page may send hints of its own; clearing them lets the tests count only what
        // the dialogs cause.
        gridHints.Clear();
    }
    ~StandardPropertyDialogsTest() override { SetPropertyDialogService(nullptr); }

    void Click(CPoint point)
    {
        user.Click(point);
        user.RunUntilIdle();
    }
    // Chooses the entry of the font dialog's list that has the text.
    void Choose(int listId, const char* text)
    {
        // The active window is the open dialog, so this must run inside a queued user action,
        // while the dialog is up.
        auto* list = static_cast<CListBox*>(CWnd::GetActiveWindow()->GetDlgItem(listId));
        for (int i = 0; i < list->GetCount(); ++i) {
            CString entry;
            list->GetText(i, entry);
            if (entry == text)
                user.ChooseEntry(list, i);
        }
    }

    CStandardPropertyDialogs dialogs;
    TDialogItemsPage items;
};

TEST_F(StandardPropertyDialogsTest, EachAnswerBecomesTheValueWithOneNotification)
{
    backend.QueueColorDialogAnswer(RGB(10, 20, 30));
    Click(items.ColourCell());
    EXPECT_EQ(items.colourValue, RGB(10, 20, 30));
    EXPECT_TRUE(backend.ShownColorDialogs().back().fullOpen);

    backend.QueueUserAction([&] {
        Choose(IDC_FONTFACES, "Verdana");
        Choose(IDC_FONTSIZES, "10");
        user.KeyPress(VK_RETURN);
    });
    Click(TDialogItemsPage::ButtonOf(items.font));
    // Ten points are 13 pixels (lfHeight -13) of the 96 an inch.
    EXPECT_STREQ(items.fontValue.lfFaceName, "Verdana");
    // The height comes from whole pixels: 10 * 96 / 72 = 13.33 becomes 13, so the value is 13 / 96
    // inch and not 10 / 72.
    EXPECT_DOUBLE_EQ(items.fontValue.GetHeightInches(), 13.0 / 96);

    backend.QueueFileDialogAnswer("/drawings/logo.png");
    Click(TDialogItemsPage::ButtonOf(items.logo));
    EXPECT_EQ(items.logoValue, "/drawings/logo.png");
    EXPECT_TRUE(backend.ShownFileDialogs().back().open);
    // The dialog starts with the old value's file name, without its directory.
    EXPECT_EQ(backend.ShownFileDialogs().back().name, "old.png");

    backend.QueueUserAction([&] {
        user.Type("One");
        user.KeyPress(VK_RETURN);
        // Enter adds a line while the text has the focus. Tab then moves on to a button, where
        // Enter closes the dialog and accepts the text.
        user.Type("Two");
        user.KeyPress(VK_TAB);
        user.KeyPress(VK_RETURN);
    });
    Click(TDialogItemsPage::ButtonOf(items.notes));
    EXPECT_EQ(items.notesValue, "One\r\nTwo");
    // Four dialogs were answered, with one hint for each.
    EXPECT_EQ(gridHints.Count(HINT_ITEM_VALUE_CHANGED), 4);
}

TEST_F(StandardPropertyDialogsTest, CancelChangesAndNotifiesNothing)
{
    backend.QueueColorDialogAnswer(std::nullopt);
    Click(items.ColourCell());
    backend.QueueUserAction([&] {
        Choose(IDC_FONTFACES, "Verdana");
        user.KeyPress(VK_ESCAPE);
    });
    // Copied before the click, to compare with afterwards.
    const CLogFont font = items.fontValue;
    Click(TDialogItemsPage::ButtonOf(items.font));
    backend.QueueFileDialogAnswer(std::nullopt);
    Click(TDialogItemsPage::ButtonOf(items.logo));
    backend.QueueUserAction([&] {
        user.Type("Gone");
        user.KeyPress(VK_ESCAPE);
    });
    Click(TDialogItemsPage::ButtonOf(items.notes));

    EXPECT_EQ(items.colourValue, RGB(1, 2, 3));
    EXPECT_TRUE(items.fontValue == font);
    EXPECT_EQ(items.logoValue, "/nowhere/old.png");
    EXPECT_EQ(items.notesValue, "First");
    EXPECT_EQ(gridHints.Count(HINT_ITEM_VALUE_CHANGED), 0);
    // Proves that the dialogs did open, so the values are unchanged because of the cancelling and
    // not because a click missed.
    EXPECT_EQ(backend.ShownColorDialogs().size(), 1U);
    EXPECT_EQ(backend.ShownFileDialogs().size(), 1U);
}

TEST_F(StandardPropertyDialogsTest, TheTextDialogEditsTheTextOnItsTemplate)
{
    CTextEntryDlg dialog(&parent);
    dialog.m_text = "First\r\nSecond";
    backend.QueueUserAction([&] {
        CRect client;
        dialog.GetClientRect(&client);
        // These are dialog units; MapDialogRect turns them into pixels by the dialog's font before
        // the comparison.
        CRect edit(7, 7, 443, 323);
        dialog.MapDialogRect(&edit);
        CRect shown;
        dialog.GetDlgItem(IDC_TEXTENTRY_TEXT)->GetWindowRect(&shown);
        dialog.ScreenToClient(&shown);
        EXPECT_EQ(shown, edit);
        CString text;
        dialog.GetDlgItemText(IDC_TEXTENTRY_TEXT, text);
        EXPECT_EQ(text, "First\r\nSecond");
        // Enter makes a new line and the dialog stays.
        user.KeyPress(VK_RETURN);
        dialog.GetDlgItemText(IDC_TEXTENTRY_TEXT, text);
        // The whole text was selected when the dialog opened, so the new line replaced it.
        EXPECT_EQ(text, "\r\n");
        EXPECT_TRUE(dialog.IsWindowVisible());
        user.KeyPress(VK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The control held only a line break by then, but cancelling does not copy it back into
    // m_text.
    EXPECT_EQ(dialog.m_text, "First\r\nSecond");
}

} // namespace
