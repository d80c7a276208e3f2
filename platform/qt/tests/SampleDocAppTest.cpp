/*
 * Takes a sample document application through a whole session with real Qt menus and dialogs:
 * edit, save under a new name, cancel File New, then drop the changes and reopen the file from the
 * recent files. The steps build on one another, as the saved file, the window title and the recent
 * files entry carry over to the next one. WithFileMenu issues the commands, and answers to the
 * dialogs they bring up are registered before it is called.
 */
#include "testsupport/SampleDocApp.h"

#include "platform/qt/QtUserInterface.h"
#include "platform/qt/QtWindowBackend.h"
#include "testsupport/IsolatedRegistryTest.h"
#include "testsupport/TemporaryFolder.h"
#include "testsupport/qt/QtUser.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using namespace SampleDocApp;

std::vector<BYTE> BytesOf(const std::filesystem::path& path)
{
    // Opened in binary mode so that no byte is translated; a file that cannot be opened gives an
    // empty vector.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

QAction* ActionStartingWith(QMenu& menu, const QString& start)
{
    // The first match in menu order is returned, or null if there is none.
    for (QAction* action : menu.actions()) {
        if (action->text().startsWith(start))
            return action;
    }
    return nullptr;
}

class SampleDocAppTest : public IsolatedRegistryTest {
protected:
    CString Title() const
    {
        CString title;
        app.Frame()->GetWindowText(title);
        return title;
    }
    // Opens the File menu with its mnemonic and runs the action on it.
    void WithFileMenu(const std::function<void(QMenu&)>& action)
    {
        user.KeyClick(Qt::Key_F, Qt::AltModifier);
        // The open menu is found as Qt's active popup, so it must have opened during the key
        // click. Settle afterwards lets the chosen command run to its end, dialogs included,
        // before the test goes on.
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        action(*popup);
        user.Settle();
    }

    CScopedQtUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    TemporaryFolder folder;
    CSampleApp app;
};

TEST_F(SampleDocAppTest, ADocumentSavedAsAskedBeforeItIsLeftAndOpenedAgainFromTheRecentFiles)
{
    ASSERT_TRUE(app.InitInstance());
    ASSERT_TRUE(user.WaitActive(app.Frame()));
    user.Settle();
    EXPECT_EQ(Title(), "Untitled - Sample");

    app.Document()->Edit("hello", 42);
    QStringList filters;
    user.OnNextDialog([&](QDialog& shown) {
        auto* files = qobject_cast<QFileDialog*>(&shown);
        ASSERT_NE(files, nullptr);
        filters = files->nameFilters();
        // The name typed whole, folder and all, into the name field, which has the focus.
        auto* name = files->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        // Given without an extension; the file checked below is "a.smp", with the extension added
        // by the save.
        name->setText(QString::fromStdString((folder.path() / "a").string()));
        shown.accept();
    });
    WithFileMenu([](QMenu& menu) { CQtUser::Choose(menu, "Save &As..."); });
    EXPECT_EQ(filters, (QStringList{"Sample Files (*.smp) (*.smp)", "All Files (*.*) (*)"}));
    const std::filesystem::path saved = folder.path() / "a.smp";
    // The length 5, the letters of "hello", then 42 as four bytes with the lowest first: 1 + 5 + 4
    // = 10 bytes.
    EXPECT_EQ(BytesOf(saved), (std::vector<BYTE>{0x05, 0x68, 0x65, 0x6c, 0x6c, 0x6f, 0x2a, 0x00, 0x00, 0x00}));
    EXPECT_EQ(Title(), "a.smp - Sample");
    EXPECT_EQ(RecentFileEntry(1), saved.string());

    app.Document()->Edit("other", 7);
    QString question;
    user.OnNextMessageBox([&](QMessageBox& box) {
        question = box.text();
        // Cancel must stop the New command as a whole: the edited text and the title stay as they
        // were.
        CQtUser::Press(box, QMessageBox::Cancel);
    });
    WithFileMenu([](QMenu& menu) { CQtUser::Choose(menu, "&New"); });
    EXPECT_EQ(question, "Save changes to a.smp?");
    EXPECT_EQ(app.Document()->m_text, "other");
    EXPECT_EQ(Title(), "a.smp - Sample");
    EXPECT_EQ(BytesOf(saved).size(), 10U);

    // Leave the changes and open the file again from its entry.
    user.OnNextMessageBox([](QMessageBox& box) { CQtUser::Press(box, QMessageBox::No); });
    WithFileMenu([](QMenu& menu) {
        // The entry's text goes on with the file's name after the number, so it is found by its
        // start and then chosen by its full text.
        QAction* recent = ActionStartingWith(menu, "&1 ");
        ASSERT_NE(recent, nullptr);
        EXPECT_TRUE(recent->isEnabled());
        CQtUser::Choose(menu, recent->text());
    });
    // The values come from the file, not from the edit to "other" and 7, which No has discarded; a
    // document just read counts as unmodified.
    EXPECT_EQ(app.Document()->m_text, "hello");
    EXPECT_EQ(app.Document()->m_number, 42);
    EXPECT_FALSE(app.Document()->IsModified());
    EXPECT_EQ(Title(), "a.smp - Sample");
}

} // namespace
