/*
 * Checks that the folder controls of a setup dialog and the setup variables follow each other in
 * both directions. The fixture creates the dialog engine's host and a small folder tree, load()
 * has the engine load a dialog and fills it from the variables, and placeOf() reads back where a
 * control points. Variables have to be set before load(), or the dialog filled again after they
 * change. The second test goes the other way: it acts on the controls as a user would and then
 * looks at the variables and at the other controls.
 */
#include "setup/wizard/tests/DialogText.h"
#include "setup/wizard/tests/WizardFixture.h"

#include "platform/wnd/FolderLists.h"
#include "platform/wnd/ShellFolders.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"

#include <gtest/gtest.h>

namespace {

class FolderPagesTest : public WizardFixture {
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        TheDialogEngine().createDialogHost("C:\\Temp\\Setup");
        // The tests pick rows by number, so they rely on these being the two folders in C:\A,
        // listed Other before Sub.
        for (const char* folder : {"C:\\A\\Sub", "C:\\A\\Other"})
            ASSERT_TRUE(CreateDirectoryTree(folder));
        // The sole entry of Sub, and so row 0 of a shell list that shows that folder.
        ASSERT_TRUE(WriteFileContents("C:\\A\\Sub\\notes.txt", "n"));
    }

    // Returns the engine's own dialog, not a copy, so a later FillDialogFromVariables("1") changes
    // the controls the caller is looking at.
    TPoolTemplate& load(const std::string& children)
    {
        EXPECT_NE(TheDialogEngine().loadDialog("1", writeDialog("page", DialogText(children))), -1);
        FillDialogFromVariables("1");
        return *TheDialogEngine().getDialog("1", true);
    }

    // Where the component's window points: its folder, or a drive combo's drive.
    static std::string placeOf(TPoolTemplate& dialog, const char* name)
    {
        // The control's class is known only at run time, so the casts are tried in turn. The last
        // one is a reference cast: a window of some other class throws std::bad_cast instead of
        // passing for an empty place.
        CWnd* window = dialog.component(name)->window();
        if (auto* files = dynamic_cast<CFileListBox*>(window))
            return files->GetDirectory().str();
        if (auto* folders = dynamic_cast<CDirectoryListBox*>(window))
            return folders->GetDirectory().str();
        if (auto* drives = dynamic_cast<CDriveComboBox*>(window))
            return std::string(1, drives->GetDrive());
        if (auto* tree = dynamic_cast<CShellTree*>(window))
            return tree->GetFolder().str();
        if (auto* list = dynamic_cast<CShellList*>(window))
            return list->GetFolder().str();
        return dynamic_cast<CShellCombo&>(*window).GetFolder().str();
    }
};

std::string Placed(int top, const std::string& more = "")
{
    // The extra properties go last, so a Left given in them comes after the common Left of 10.
    return "    Left = 10\n    Top = " + std::to_string(top) + "\n    Width = 200\n    Height = 60\n" + more;
}

TEST_F(FolderPagesTest, FolderChoosersOpenAtTheNearestExistingTargetFolderOrTheirBoundPlace)
{
    // Of this path just C:\A exists. The walk upwards drops D, C and B and stops there.
    Variables().SetItem("TARGETDIR", "C:\\A\\B\\C\\D");
    Variables().SetItem("PICKED", "C:\\A\\Sub\\notes.txt");
    // The lower-case drive letter is deliberate: the combo is expected to report "C".
    Variables().SetItem("DRIVE", "c:\\Windows");
    const std::string tagOne = "    Tag = 1\n";
    TPoolTemplate& dialog = load(Child("Folders1", "TDirectoryListBox", Placed(0, tagOne)) + Child("Files1", "TFileListBox", Placed(60, tagOne))
        + Child("Drives1", "TDriveComboBox", Placed(120, tagOne)) + Child("Tree1", "TPTShellTree", Placed(180, tagOne))
        + Child("List1", "TPTShellList", Placed(240, tagOne)) + Child("Combo1", "TPTShellCombo", Placed(300, tagOne))
        + Child("Files2", "TFileListBox", Placed(0, "    Left = 250\n    Hint = 'PICKED'\n"))
        + Child("List2", "TPTShellList", Placed(60, "    Left = 250\n    Hint = '$PICKED$'\n"))
        + Child("Folders2", "TDirectoryListBox", Placed(120, "    Left = 250\n    Hint = 'PICKED'\n"))
        + Child("Drives2", "TDriveComboBox", Placed(180, "    Left = 250\n    Hint = 'DRIVE'\n"))
        + Child("Filter1", "TFilterComboBox", Placed(240, "    Left = 250\n    Filter = 'Texts|*.txt|All|*.*'\n")));
    EXPECT_EQ(TargetFolder().nearestFolder, "C:\\A\\");
    const std::pair<const char*, const char*> tagOnePlaces[] = {
        {"Folders1", "C:\\A"}, {"Files1", "C:\\A"}, {"Drives1", "C"}, {"Tree1", "C:\\A"}, {"List1", "C:\\A"}, {"Combo1", "C:\\A"}};
    for (const auto& [name, place] : tagOnePlaces)
        EXPECT_EQ(placeOf(dialog, name), place) << name;
    // Bound: the folder part of a file list's and a shell list's value, a directory list's only
    // when the value is a folder, a drive combo's drive.
    EXPECT_EQ(placeOf(dialog, "Files2"), "C:\\A\\Sub");
    // List2 names its variable as $PICKED$ and Files2 as plain PICKED; both spellings lead to the
    // same value.
    EXPECT_EQ(placeOf(dialog, "List2"), "C:\\A\\Sub");
    // The value names the file notes.txt, which is no folder, so the directory list is not moved
    // to it.
    EXPECT_EQ(placeOf(dialog, "Folders2"), "");
    EXPECT_EQ(placeOf(dialog, "Drives2"), "C");
    // The filter text is pairs of label and mask; the first pair, Texts and *.txt, is the one in
    // force after loading.
    EXPECT_EQ(dynamic_cast<CFilterComboBox&>(*dialog.component("Filter1")->window()).GetMask(), "*.txt");

    // A target on a missing drive: the walk ends at that drive's root, which does not exist, so
    // the folder controls stay where they were.
    Variables().SetItem("TARGETDIR", "Q:\\Apps\\Acme");
    FillDialogFromVariables("1");
    EXPECT_EQ(TargetFolder().nearestFolder, "");
    for (const auto& [name, place] : tagOnePlaces)
        EXPECT_EQ(placeOf(dialog, name), place) << name;
}

TEST_F(FolderPagesTest, AChoiceWritesItsVariableAndATagOneChooserMovesTheTargetFolder)
{
    Variables().SetItem("TARGETDIR", "C:\\A\\B\\C\\D");
    // Folders1 and Shown1 share CHOSEN, so a choice in the first has to show up in the second.
    // Target1 shows TARGETDIR, which no control here is told to set directly.
    TPoolTemplate& dialog = load(Child("Folders1", "TDirectoryListBox", Placed(0, "    Tag = 1\n    Hint = 'CHOSEN'\n"))
        + Child("Target1", "TEdit", "    Tag = 2\n    Hint = 'TARGETDIR'\n    Left = 250\n    Top = 0\n    Width = 200\n    Height = 21\n")
        + Child("Shown1", "TPTShellTree", Placed(60, "    Tag = 100\n    Hint = 'CHOSEN'\n"))
        + Child("List1", "TPTShellList", Placed(120, "    Hint = 'PICKED'\n"))
        + Child("Drives1", "TDriveComboBox", Placed(180, "    Hint = 'DRIVE'\n")));
    auto& folders = dynamic_cast<CDirectoryListBox&>(*dialog.component("Folders1")->window());
    ASSERT_EQ(folders.GetDirectory(), "C:\\A");
    // C:\, A, then Other and Sub: the user opens Sub.
    folders.SetCurSel(3);
    folders.SendMessage(WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_EQ(GetVariable("CHOSEN"), "C:\\A\\Sub");
    // The existing part C:\A is replaced by the chosen C:\A\Sub and the part that does not exist
    // yet, B\C\D, is kept behind it.
    EXPECT_EQ(GetVariable("TARGETDIR"), "C:\\A\\Sub\\B\\C\\D");
    EXPECT_EQ(dialog.getComponentPropertyText("Target1", "Text"), "C:\\A\\Sub\\B\\C\\D");
    EXPECT_EQ(dynamic_cast<CShellTree&>(*dialog.component("Shown1")->window()).GetFolder(), "C:\\A\\Sub");

    // A shell list writes a chosen file, never a folder; its folder once the user opens one.
    auto& list = dynamic_cast<CShellList&>(*dialog.component("List1")->window());
    ASSERT_TRUE(list.SetFolder("C:\\A\\Sub"));
    // A marker value, so that the next check can only pass if the choice really writes the
    // variable.
    Variables().SetItem("PICKED", "none");
    user.ChooseEntry(&list, 0);
    EXPECT_EQ(GetVariable("PICKED"), "C:\\A\\Sub\\notes.txt");
    ASSERT_TRUE(list.SetFolder("C:\\A"));
    // Row 0 is now the folder Other. Selecting it must leave the file chosen before in place.
    user.ChooseEntry(&list, 0);
    EXPECT_EQ(GetVariable("PICKED"), "C:\\A\\Sub\\notes.txt");
    // The double click opens the selected row, Other, and the list then writes the folder it has
    // moved to.
    list.SendMessage(WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_EQ(GetVariable("PICKED"), "C:\\A\\Other");

    user.ChooseEntry(dialog.component("Drives1")->window(), 0);
    // The variable receives the drive's root with its backslash, although GetDrive() gives just
    // the letter.
    EXPECT_EQ(GetVariable("DRIVE"), "C:\\");
}

} // namespace
