/*
 * Drives the file, colour, folder and font dialogs through their widgets as a user would and
 * checks what DoModal and the getters answer. DoModal blocks, so the callback that types and
 * clicks is registered beforehand and runs while the dialog is open. The first three appear as Qt
 * dialogs and are reached with OnNextDialog; the font dialog is built from the window layer's own
 * controls and is reached with OnShown.
 */
#include "testsupport/LogWnd.h"

#include "platform/qt/QtStandardDialogs.h"
#include "platform/qt/QtUserInterface.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/wnd/ColorDialog.h"
#include "platform/wnd/FileDialog.h"
#include "platform/wnd/FontDialog.h"
#include "platform/wnd/ListBox.h"
#include "testsupport/TemporaryFolder.h"
#include "testsupport/qt/QtUser.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Pairs of a description and a pattern, separated by bars, with a double bar at the end.
constexpr char kDxfFilter[] = "DXF file format(*.dxf) |*.dxf|All Files (*.*)|*.*||";

class QtStandardDialogsTest : public testing::Test {
protected:
    QtStandardDialogsTest()
    {
        owner.CreateTopLevel(CRect(100, 100, 900, 700));
        user.WaitActive(&owner);
    }

    // Types into the dialog's name field and presses Enter, as the user does.
    static void TypeName(QDialog& dialog, const QString& name)
    {
        auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(field, nullptr);
        field->setFocus();
        // Clears a name the dialog may have proposed, as the typed keys would otherwise be added
        // to it.
        field->clear();
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
    }

    CScopedQtUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLogWnd owner{log, "owner"};
    TemporaryFolder folder;
};

TEST_F(QtStandardDialogsTest, ASaveDialogIsQtsOwnWithTheFiltersAndTheDefaultExtension)
{
    // Each pair becomes "description (pattern)", joined by two semicolons. The pattern *.* turns
    // into *, because on Windows it means every file, while as a plain wildcard it would miss
    // names without a dot.
    EXPECT_EQ(QtNameFilters(ParseFileDialogFilter(kDxfFilter)), "DXF file format(*.dxf) (*.dxf);;All Files (*.*) (*)");
    // The file is there before the dialog opens. OFN_OVERWRITEPROMPT is not among the flags below,
    // so no question may appear, and no answer to one is registered.
    std::ofstream(folder.path() / "wall.dxf") << "old";
    for (int round = 0; round < 2; ++round) {
        // The second time the file exists: without the overwrite prompt it is replaced.
        CFileDialog dialog(FALSE, "dxf", nullptr, OFN_HIDEREADONLY | OFN_EXPLORER, kDxfFilter, &owner);
        dialog.m_ofn.lpstrInitialDir = folder.path().c_str();
        dialog.m_ofn.lpstrTitle = "Save DXF File As";
        bool ownerDisabled = false;
        user.OnNextDialog([&](QDialog& shown) {
            auto* files = qobject_cast<QFileDialog*>(&shown);
            ASSERT_NE(files, nullptr);
            EXPECT_TRUE(files->testOption(QFileDialog::DontUseNativeDialog));
            EXPECT_EQ(files->windowTitle(), "Save DXF File As");
            EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(files->nameFilters(), (QStringList{"DXF file format(*.dxf) (*.dxf)", "All Files (*.*) (*)"}));
            // The owner must be disabled while the dialog is open and usable again after DoModal,
            // as the checks below confirm.
            ownerDisabled = !owner.IsWindowEnabled();
            TypeName(shown, "wall");
        });
        ASSERT_EQ(dialog.DoModal(), IDOK) << round;
        // The name was typed without an extension; "dxf" from the constructor is added to it.
        EXPECT_TRUE(dialog.GetPathName().str().ends_with("/wall.dxf")) << dialog.GetPathName().str();
        EXPECT_TRUE(ownerDisabled);
        EXPECT_TRUE(owner.IsWindowEnabled());
    }
}

TEST_F(QtStandardDialogsTest, TheOverwritePromptsNoKeepsTheDialogOpen)
{
    std::ofstream(folder.path() / "wall.dxf") << "old";
    CFileDialog dialog(FALSE, "dxf", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kDxfFilter, &owner);
    dialog.m_ofn.lpstrInitialDir = folder.path().c_str();
    CString asked;
    bool stayed = false;
    // Both answers are registered before DoModal, since the question opens inside the dialog: the
    // Return key in TypeName brings it up, No is pressed, and TypeName then returns with the file
    // dialog still there. The dialog is rejected at the end so that DoModal can return.
    user.OnNextMessageBox([&](QMessageBox& box) {
        asked = FromQString(box.text());
        CQtUser::Press(box, QMessageBox::No);
    });
    user.OnNextDialog([&](QDialog& shown) {
        TypeName(shown, "wall");
        stayed = shown.isVisible();
        shown.reject();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(asked, "wall.dxf already exists.\nDo you want to replace it?");
    EXPECT_TRUE(stayed);
}

TEST_F(QtStandardDialogsTest, TheColourAndFolderDialogsAnswerThroughTheirWidgets)
{
    CColorDialog color(RGB(200, 100, 50), CC_FULLOPEN, &owner);
    user.OnNextDialog([&](QDialog& shown) {
        auto* colors = qobject_cast<QColorDialog*>(&shown);
        ASSERT_NE(colors, nullptr);
        EXPECT_TRUE(colors->testOption(QColorDialog::DontUseNativeDialog));
        EXPECT_EQ(colors->currentColor(), QColor(200, 100, 50));
        QLineEdit* html = nullptr;
        // The field for the colour's hex code is recognised by its text, which starts with '#'.
        // The search also meets the line edits inside the spin boxes, which hold plain numbers.
        for (QLineEdit* edit : shown.findChildren<QLineEdit*>())
            html = edit->text().startsWith('#') ? edit : html;
        ASSERT_NE(html, nullptr);
        // With the old code selected, typing replaces it. The hex pairs 0a, 14 and 1e are 10, 20
        // and 30.
        html->selectAll();
        QTest::keyClicks(html, "#0a141e");
        QTest::mouseClick(shown.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    ASSERT_EQ(color.DoModal(), IDOK);
    EXPECT_EQ(color.GetColor(), RGB(10, 20, 30));

    std::filesystem::create_directory(folder.path() / "drawings");
    CFolderPickerDialog picker(CString(folder.path().string()), 0, &owner);
    // The bare name is resolved against the folder the picker starts in, so the answer is the full
    // path of "drawings".
    user.OnNextDialog([&](QDialog& shown) { TypeName(shown, "drawings"); });
    ASSERT_EQ(picker.DoModal(), IDOK);
    EXPECT_EQ(picker.GetFolderPath(), CString((folder.path() / "drawings").string()));
}

TEST_F(QtStandardDialogsTest, TheFontDialogIsTheLayersOwnOnQtToo)
{
    LOGFONT given;
    given.SetFaceName("Arial");
    given.lfHeight = -15;
    CFontDialog dialog(&given, CF_EFFECTS | CF_SCREENFONTS, nullptr, &owner);
    user.OnShown(&dialog, [&] {
        auto* sizes = static_cast<CListBox*>(dialog.GetDlgItem(IDC_FONTSIZES));
        CString size;
        sizes->GetText(sizes->GetCurSel(), size);
        // The list shows points: a height of 15 pixels at 96 dpi is 15 x 72 / 96 = 11.25, shown as
        // 11. Accepting without a change must still give back the LOGFONT as it was passed in,
        // with -15.
        EXPECT_EQ(size, "11");
        user.KeyClick(Qt::Key_Return);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.m_lf == given);
}

} // namespace
