/*
 * Clicks the grid's dialog buttons with simulated mouse and key input, answers the dialogs that
 * open, and checks the bound values and the number of value-changed hints. Each answer is queued
 * before the click that opens its dialog: OnNextDialog takes Qt's own dialogs, OnNextLayerDialog
 * the layer's. The answer has to close the dialog, because the checks follow directly after the
 * click. One test accepts every dialog, one cancels them all, and one measures the text dialog's
 * layout.
 */
#include "testsupport/LogWnd.h"

#include "framework/ui/AutoPropertyCtrl2.h"
#include "framework/ui/StandardPropertyDialogs.h"
#include "framework/ui/TextEntryDlg.h"
#include "framework/ui/tests/DialogItemsPage.h"
#include "framework/ui/tests/SmallPropertyPage.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/Dialog.h"
#include "platform/wnd/FontDialog.h"
#include "testsupport/TemporaryFolder.h"
#include "testsupport/qt/QtUser.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The grid with the dialog items fills a 300 x 400 top-level window on the Qt backend, with
// the standard dialogs installed.
class QtStandardPropertyDialogsTest : public testing::Test {
protected:
    QtStandardPropertyDialogsTest()
    {
        SetPropertyDialogService(&dialogs);
        parent.CreateTopLevel(CRect(100, 100, 400, 500));
        grid = new CAutoPropertyCtrl2;
        grid->Create(nullptr, "grid", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 400), &parent, 1);
        grid->Attach(&gridHints);
        grid->SetProvider(&items, TRUE);
        user.WaitActive(&parent);
        user.Settle();
        // Drops the hints raised during setup, so the tests can compare absolute counts.
        gridHints.Clear();
    }
    // The body runs before the members are destroyed, so the service is uninstalled while dialogs
    // still exists.
    ~QtStandardPropertyDialogsTest() override { SetPropertyDialogService(nullptr); }

    // The layer dialog that is up: the active window.
    static CWnd& ActiveDialog() { return *CWnd::GetActiveWindow(); }
    // Clicks the dialog's control in its middle.
    void ClickControl(int id)
    {
        // Looks in the active window, so this works only inside an answer, while the dialog is up.
        CWnd* control = ActiveDialog().GetDlgItem(id);
        CRect rect;
        control->GetClientRect(&rect);
        user.Click(control, rect.CenterPoint());
    }

    // Members are destroyed in reverse order: parent goes while the backend and the items shown in
    // its grid still exist.
    CStandardPropertyDialogs dialogs;
    CScopedHeadlessUserInterface ui;
    TDialogItemsPage items;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLogWnd parent{log, "parent"};
    CAutoPropertyCtrl2* grid = nullptr;  // deletes itself with its window
    CHintCounter gridHints;
    TemporaryFolder folder;
};

TEST_F(QtStandardPropertyDialogsTest, EachButtonOpensTheRealDialogWhoseAnswerBecomesTheValue)
{
    user.OnNextDialog([](QDialog& shown) {
        auto* colors = qobject_cast<QColorDialog*>(&shown);
        ASSERT_NE(colors, nullptr);
        // The colour dialog holds several line edits; the one for the hex code is recognised by
        // its leading '#'. Selecting its text first makes the typing replace it.
        for (QLineEdit* edit : shown.findChildren<QLineEdit*>()) {
            if (edit->text().startsWith('#')) {
                edit->selectAll();
                QTest::keyClicks(edit, "#0a141e");
            }
        }
        QTest::mouseClick(shown.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    user.Click(grid, items.ColourCell());
    // Hex 0a, 14 and 1e are 10, 20 and 30.
    EXPECT_EQ(items.colourValue, RGB(10, 20, 30));
    EXPECT_EQ(gridHints.Count(HINT_ITEM_VALUE_CHANGED), 1);


    // The font dialog is the layer's own: the face and the size typed into their lists.
    user.OnNextLayerDialog([&](CDialog& dialog) {
        EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDC_FONTFACES));
        user.Type("Verdana");
        user.KeyClick(Qt::Key_Tab);
        user.KeyClick(Qt::Key_Tab);
        user.Type("10");
        user.KeyClick(Qt::Key_Return);
    });
    user.Click(grid, TDialogItemsPage::ButtonOf(items.font));
    EXPECT_STREQ(items.fontValue.lfFaceName, "Verdana");
    // 10 points at 96 dpi are 13.33 pixels, rounded to 13, hence 13 / 96 inch and not 10 / 72.
    EXPECT_DOUBLE_EQ(items.fontValue.GetHeightInches(), 13.0 / 96);
    // The counter is not cleared between steps, so each accepted dialog must add exactly one.
    EXPECT_EQ(gridHints.Count(HINT_ITEM_VALUE_CHANGED), 2);

    const std::string logo = (folder.path() / "logo.png").string();
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // dialog looks for it.
    std::ofstream(logo) << "png";
    user.OnNextDialog([&](QDialog& shown) {
        // The whole path as if pasted: typed, it would open the name completer's list.
        auto* field = shown.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(field, nullptr);
        field->setText(QString::fromStdString(logo));
        QTest::keyClick(field, Qt::Key_Return);
    });
    user.Click(grid, TDialogItemsPage::ButtonOf(items.logo));
    EXPECT_EQ(items.logoValue, CString(logo));
    EXPECT_EQ(gridHints.Count(HINT_ITEM_VALUE_CHANGED), 3);

    user.OnNextLayerDialog([&](CDialog& dialog) {
        user.Type("One");
        user.KeyClick(Qt::Key_Return);
        user.Type("Two");
        // Return must have started a new line in the text instead of pressing OK.
        EXPECT_TRUE(dialog.IsWindowVisible());
        ClickControl(IDOK);
    });
    user.Click(grid, TDialogItemsPage::ButtonOf(items.notes));
    EXPECT_EQ(items.notesValue, "One\r\nTwo");
    EXPECT_EQ(gridHints.Count(HINT_ITEM_VALUE_CHANGED), 4);
}

// "MS Sans Serif" 8 stands in Liberation Sans at an em of 11: dialog units of (6, 12).
TEST_F(QtStandardPropertyDialogsTest, TheTextDialogKeepsItsProportionsInItsRealFont)
{
    CTextEntryDlg dialog(&parent);
    user.OnShown(&dialog, [&] {
        CRect client;
        dialog.GetClientRect(&client);
        // Units scale by 6 / 4 across and 12 / 8 down, both 1.5: 450 x 350 units give 675 x 525
        // pixels.
        EXPECT_EQ(client, CRect(0, 0, 675, 525));
        CRect edit;
        dialog.GetDlgItem(IDC_TEXTENTRY_TEXT)->GetWindowRect(&edit);
        dialog.ScreenToClient(&edit);
        // A margin of 7 units is 10.5 pixels, rounded up to 11; the right edge at 443 units is
        // 664.5, so 665.
        EXPECT_EQ(edit, CRect(11, 11, 665, 485));
        CRect ok;
        dialog.GetDlgItem(IDOK)->GetWindowRect(&ok);
        dialog.ScreenToClient(&ok);
        EXPECT_EQ(ok, CRect(507, 494, 582, 515));
        // Ends the modal loop; without it DoModal would not return.
        user.KeyClick(Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(QtStandardPropertyDialogsTest, CancelChangesAndNotifiesNothing)
{
    user.OnNextDialog([](QDialog& shown) { shown.reject(); });
    user.Click(grid, items.ColourCell());
    user.OnNextLayerDialog([&](CDialog&) {
        // Typed before cancelling, so that there is a pending change to discard.
        user.Type("Verdana");
        user.KeyClick(Qt::Key_Escape);
    });
    const CLogFont font = items.fontValue;
    user.Click(grid, TDialogItemsPage::ButtonOf(items.font));
    user.OnNextDialog([](QDialog& shown) { shown.reject(); });
    user.Click(grid, TDialogItemsPage::ButtonOf(items.logo));
    user.OnNextLayerDialog([&](CDialog&) {
        user.Type("Gone");
        ClickControl(IDCANCEL);
    });
    user.Click(grid, TDialogItemsPage::ButtonOf(items.notes));

    EXPECT_EQ(items.colourValue, RGB(1, 2, 3));
    EXPECT_TRUE(items.fontValue == font);
    EXPECT_EQ(items.logoValue, "/nowhere/old.png");
    EXPECT_EQ(items.notesValue, "First");
    EXPECT_EQ(gridHints.Count(HINT_ITEM_VALUE_CHANGED), 0);
}

} // namespace
