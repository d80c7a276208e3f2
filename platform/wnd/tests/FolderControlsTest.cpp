/*
 * Tests list boxes, combo boxes and a tree that browse folders, fed from an in-memory table
 * instead of a disk. The fixture installs that table as the global folder source, and the controls
 * are children of a logging window, so their notifications can be read from its log. The tests
 * pair two kinds of change: one made by the program, which must stay silent, and one made by
 * simulated clicks and keys, which must notify the parent.
 */
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/FolderLists.h"
#include "platform/wnd/FolderSource.h"
#include "platform/wnd/NullControls.h"
#include "platform/wnd/NullUserDriver.h"
#include "platform/wnd/ShellFolders.h"
#include "platform/wnd/VirtualKeys.h"
#include "testsupport/LogWnd.h"
#include "testsupport/UserChangeCases.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Folders C:\A\B (with X, y, y\deep and notes.txt), C:\Data's files, and an empty D:.
class CTableFolderSource : public CFolderSource {
public:
    std::vector<char> Drives() const override { return {'C', 'D'}; }
    std::vector<TFolderEntry> Entries(const CString& folder) const override
    {
        // Normalizing first lets "C:\\Data\\" and "C:\\Data" find the same key. An unknown folder
        // yields an empty list just as an empty one does; IsFolder is what tells them apart.
        const auto found = m_folders.find(NormalizedFolder(folder).str());
        return found != m_folders.end() ? found->second : std::vector<TFolderEntry>();
    }
    bool IsFolder(const CString& path) const override { return m_folders.contains(NormalizedFolder(path).str()); }
    bool IsFile(const CString& path) const override
    {
        // Looks the name up among its parent's entries and compares the whole joined path, so the
        // match is exact, including case. A folder of that name does not count.
        for (const TFolderEntry& entry : Entries(ParentFolder(path)))
            if (!entry.isFolder && JoinFolderPath(ParentFolder(path), entry.name) == path)
                return true;
        return false;
    }

private:
    // The keys decide what IsFolder accepts, so even an empty folder needs its own entry here as
    // well as one in its parent. The entries are unsorted and in mixed case, so the order that the
    // tests expect has to come from the controls.
    std::map<std::string, std::vector<TFolderEntry>> m_folders{
        {"C:\\", {{"Data", true}, {"A", true}, {"boot.ini", false}}},
        {"C:\\A", {{"B", true}}},
        {"C:\\A\\B", {{"y", true}, {"notes.txt", false}, {"X", true}}},
        {"C:\\A\\B\\X", {}},
        {"C:\\A\\B\\y", {{"deep", true}}},
        {"C:\\A\\B\\y\\deep", {}},
        {"C:\\Data", {{"b.txt", false}, {"A.TXT", false}, {"c.log", false}, {"sub", true}}},
        {"C:\\Data\\sub", {}},
        {"D:\\", {}},
    };
};

class FolderControlsTest : public testing::Test {
protected:
    FolderControlsTest()
    {
        // Set before any control exists, since the controls get their folders through this global
        // pointer.
        SetFolderSource(&source);
        parent.CreateTopLevel(CRect(0, 0, 600, 400));
    }
    // Runs before the members are destroyed, so the global pointer never outlives the table it
    // points to.
    ~FolderControlsTest() override { SetFolderSource(nullptr); }

    std::vector<std::pair<UINT, UINT>> Notifications() const { return CommandNotifications(log); }

    // The texts of a list or combo box's entries.
    static std::vector<std::string> Entries(const CListItemsWnd& list)
    {
        std::vector<std::string> texts;
        for (int index = 0; index < list.GetCount(); ++index)
            texts.push_back(ListItems::Item(list.GetSafeHwnd(), index)->text.str());
        return texts;
    }

    // A list at the parent's left edge: the middle of its entry's row.
    static CPoint Row(int index) { return CPoint(20, index * kNullListRowHeight + kNullListRowHeight / 2); }

    CTableFolderSource source;
    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CNullUserDriver user{backend};
    TMessageLog log;
    // Comes after the log it writes to and the driver that serves it: members are destroyed in
    // reverse order, so the window goes first.
    CLogWnd parent{log, "parent"};
};

using Texts = std::vector<std::string>;

TEST_F(FolderControlsTest, MasksMatchNamesWithoutRegardToCase)
{
    // Some rows fix less obvious rules: *.* also takes a name without a dot, blanks after a
    // semicolon are ignored, ? stands for exactly one character here ("ab" but not "abc"), and an
    // empty mask matches nothing.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"readme.txt", "*.txt", true}, {"README.TXT", "*.txt", true}, {"readme.txt", "*.log", false}, {"noext", "*.*", true},
        {"a.log", "*.txt; *.log", true}, {"ab", "a?", true}, {"abc", "a?", false}, {"a", "", false},
    };
    for (const auto& [name, mask, matches] : cases)
        EXPECT_EQ(NameMatchesMask(name, mask), matches) << name << " " << mask;
}

TEST_F(FolderControlsTest, AFileListShowsTheMatchingFilesOfItsFolder)
{
    CFileListBox files;
    files.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &parent, 10);
    EXPECT_EQ(files.GetCount(), 0);
    ASSERT_TRUE(files.SetDirectory("C:\\Data\\"));
    EXPECT_EQ(files.GetDirectory(), "C:\\Data");
    // The subfolder is left out, and the order ignores case: A.TXT comes before b.txt.
    EXPECT_EQ(Entries(files), (Texts{"A.TXT", "b.txt", "c.log"}));
    files.SetMask("*.txt");
    EXPECT_EQ(Entries(files), (Texts{"A.TXT", "b.txt"}));
    EXPECT_EQ(files.GetFileName(), "");

    // A file: its folder and the file chosen; a folder: the folder; anything else changes nothing.
    ASSERT_TRUE(files.SetFileName("C:\\Data\\b.txt"));
    EXPECT_EQ(files.GetFileName(), "C:\\Data\\b.txt");
    ASSERT_TRUE(files.SetFileName("C:\\Data\\sub"));
    EXPECT_EQ(files.GetDirectory(), "C:\\Data\\sub");
    // A refused path leaves the folder as it was, which the check two lines down confirms.
    EXPECT_FALSE(files.SetFileName("C:\\Data\\missing.txt"));
    EXPECT_FALSE(files.SetDirectory("Q:\\"));
    EXPECT_EQ(files.GetDirectory(), "C:\\Data\\sub");
    EXPECT_TRUE(Notifications().empty());

    files.SetDirectory("C:\\Data");
    log.clear();
    // The *.txt mask still holds after the folder changes, so the rows are A.TXT and b.txt, and
    // row 1 is b.txt.
    user.Click(Row(1));
    EXPECT_EQ(Notifications(), (std::vector<std::pair<UINT, UINT>>{{10, LBN_SELCHANGE}}));
    EXPECT_EQ(files.GetFileName(), "C:\\Data\\b.txt");
}

TEST_F(FolderControlsTest, ADirectoryListShowsTheChainAndTheSubfoldersAndOpensWhatTheUserOpens)
{
    CDirectoryListBox folders;
    folders.Create(WS_CHILD | WS_VISIBLE | LBS_SORT, CRect(0, 0, 200, 200), &parent, 11);
    ASSERT_TRUE(folders.SetDirectory("C:\\A\\B"));
    // Two blanks of indent stand for each level below the drive. The rows keep the order of the
    // path although LBS_SORT was asked for, and the folder itself, at index 2, is the selected
    // one.
    EXPECT_EQ(Entries(folders), (Texts{"C:\\", "  A", "    B", "      X", "      y"}));
    EXPECT_EQ(folders.GetCurSel(), 2);
    EXPECT_TRUE(Notifications().empty());

    // A double click chooses the entry, then opens it.
    user.DoubleClick(Row(4));
    EXPECT_EQ(Notifications(), (std::vector<std::pair<UINT, UINT>>{{11, LBN_SELCHANGE}, {11, FCN_FOLDERCHANGED}}));
    EXPECT_EQ(folders.GetDirectory(), "C:\\A\\B\\y");
    // Four levels below the drive, hence eight blanks.
    EXPECT_EQ(Entries(folders).back(), "        deep");
    // Enter on entry 0 goes up to the drive, so the list shrinks to the drive and its two
    // subfolders; boot.ini is no folder and stays out.
    ExpectOneNotificationPerChange({{"Enter on the drive", [&] { folders.SetCurSel(0); folders.SetFocus(); user.KeyPress(VK_RETURN); }, 11,
                                       FCN_FOLDERCHANGED, 1,
                                       [&] { return folders.GetDirectory() == "C:\\" && Entries(folders) == Texts{"C:\\", "  A", "  Data"}; }}},
        log);
    // Opening the folder shown changes nothing.
    log.clear();
    // Row 0 is both the selected entry and the open folder, so neither a selection change nor a
    // folder change is reported.
    user.DoubleClick(Row(0));
    EXPECT_EQ(folders.GetDirectory(), "C:\\");
    EXPECT_EQ(Notifications(), (std::vector<std::pair<UINT, UINT>>{}));
}

TEST_F(FolderControlsTest, DriveAndFilterCombosOfferTheDrivesAndTheFilters)
{
    CDriveComboBox drives;
    drives.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &parent, 12);
    EXPECT_EQ(Entries(drives), (Texts{"C:", "D:"}));
    // The null character means that no drive has been chosen yet.
    EXPECT_EQ(drives.GetDrive(), '\0');
    // Lower case is accepted and reported back as the capital letter; an unknown drive is refused
    // and D stays chosen.
    EXPECT_TRUE(drives.SetDrive('d'));
    EXPECT_EQ(drives.GetDrive(), 'D');
    EXPECT_FALSE(drives.SetDrive('Q'));
    EXPECT_EQ(drives.GetDrive(), 'D');

    CFilterComboBox filters;
    filters.Create(WS_CHILD | WS_VISIBLE, CRect(210, 0, 400, 200), &parent, 13);
    EXPECT_EQ(Entries(filters), (Texts{"All files (*.*)"}));
    // Names and masks alternate between the bars, so four parts make two filters. The first
    // becomes the current one, which is why GetMask gives its mask without a selection being made.
    filters.SetFilter("Texts (*.txt)|*.txt;*.log|Everything|*.*");
    EXPECT_EQ(Entries(filters), (Texts{"Texts (*.txt)", "Everything"}));
    EXPECT_EQ(filters.GetMask(), "*.txt;*.log");
    EXPECT_TRUE(Notifications().empty());

    ExpectOneNotificationPerChange({{"a drive chosen", [&] { user.ChooseEntry(&drives, 0); }, 12, CBN_SELCHANGE, 1, [&] { return drives.GetDrive() == 'C'; }},
                                       {"a filter chosen", [&] { user.ChooseEntry(&filters, 1); }, 13, CBN_SELCHANGE, 1,
                                           [&] { return filters.GetMask() == "*.*"; }}},
        log);
}

TEST_F(FolderControlsTest, AShellTreeOpensTheChainToItsFolderAndReadsFoldersAsTheyAreShown)
{
    CShellTree tree;
    tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), &parent, 14);
    // A null item stands for the top level, so the same helper lists the drives.
    const auto childTexts = [&](HTREEITEM item) {
        Texts texts;
        for (HTREEITEM child = item != nullptr ? tree.GetChildItem(item) : tree.GetRootItem(); child != nullptr; child = tree.GetNextSiblingItem(child))
            texts.push_back(tree.GetItemText(child).str());
        return texts;
    };
    const auto childNamed = [&](HTREEITEM item, const char* text) {
        for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child))
            if (tree.GetItemText(child) == text)
                return child;
        return HTREEITEM(nullptr);
    };
    EXPECT_EQ(childTexts(nullptr), (Texts{"C:", "D:"}));
    // The drive's subfolders are already there before anything is expanded, sorted and without
    // boot.ini.
    EXPECT_EQ(childTexts(tree.GetRootItem()), (Texts{"A", "Data"}));
    EXPECT_EQ(tree.GetFolder(), "");

    ASSERT_TRUE(tree.SetFolder("C:\\A\\B\\"));
    EXPECT_FALSE(tree.SetFolder("C:\\A\\missing"));
    EXPECT_EQ(tree.GetFolder(), "C:\\A\\B");
    const HTREEITEM b = tree.GetSelectedItem();
    EXPECT_EQ(childTexts(b), (Texts{"X", "y"}));
    const HTREEITEM y = childNamed(b, "y");
    // y does have a subfolder, but it is not read yet: a folder's children are filled in when its
    // parent is expanded, and B is only selected so far.
    EXPECT_EQ(childTexts(y), Texts{});
    EXPECT_TRUE(SentOf(log, WM_NOTIFY).empty());

    // Expanded by the user, B's subfolders get theirs.
    tree.SetFocus();
    // Expands the selected item, B, and makes y visible.
    user.KeyPress(VK_RIGHT);
    user.RunUntilIdle();
    EXPECT_EQ(childTexts(y), Texts{"deep"});
    // From B the first press reaches X and the second y.
    user.KeyPress(VK_DOWN);
    user.KeyPress(VK_DOWN);
    EXPECT_EQ(tree.GetFolder(), "C:\\A\\B\\y");
}

TEST_F(FolderControlsTest, AShellListShowsFoldersThenFilesAndOpensFolders)
{
    CShellList list;
    list.Create(WS_CHILD | WS_VISIBLE | LBS_SORT, CRect(0, 0, 200, 200), &parent, 15);
    ASSERT_TRUE(list.SetFolder("C:\\A\\B\\"));
    // Folders stay ahead of files even with LBS_SORT; by name alone notes.txt would come before X.
    EXPECT_EQ(Entries(list), (Texts{"X", "y", "notes.txt"}));
    EXPECT_EQ(list.GetSelectedPath(), "");
    // The cases build on each other. The double click lands on the file that the first case chose,
    // so the selection does not change again, and opening a file leaves the folder alone. The last
    // case selects y from the program, which is silent, and opens it with Enter.
    ExpectOneNotificationPerChange(
        {
            {"a file chosen", [&] { user.Click(Row(2)); }, 15, LBN_SELCHANGE, 1, [&] { return list.GetSelectedPath() == "C:\\A\\B\\notes.txt"; }},
            {"a file opened", [&] { user.DoubleClick(Row(2)); }, 15, LBN_SELCHANGE, 0, [&] { return list.GetFolder() == "C:\\A\\B"; }},
            {"a folder opened", [&] { list.SetCurSel(1); list.SetFocus(); user.KeyPress(VK_RETURN); }, 15, FCN_FOLDERCHANGED, 1,
                [&] { return list.GetFolder() == "C:\\A\\B\\y" && Entries(list) == Texts{"deep"}; }},
        },
        log);
}

TEST_F(FolderControlsTest, AShellComboShowsTheDrivesWithTheChainOfItsFolderAndGoesWhereTheUserChooses)
{
    CShellCombo combo;
    combo.Create(WS_CHILD | WS_VISIBLE | CBS_SORT, CRect(0, 0, 200, 200), &parent, 16);
    EXPECT_EQ(Entries(combo), (Texts{"C:\\", "D:\\"}));
    ASSERT_TRUE(combo.SetFolder("C:\\A\\B"));
    EXPECT_EQ(Entries(combo), (Texts{"C:\\", "  A", "    B", "D:\\"}));
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_FALSE(combo.SetFolder("Q:\\"));
    ExpectOneNotificationPerChange(
        {
            {"a folder of the chain", [&] { user.ChooseEntry(&combo, 1); }, 16, CBN_SELCHANGE, 1,
                [&] { return combo.GetFolder() == "C:\\A" && Entries(combo) == Texts{"C:\\", "  A", "D:\\"} && combo.GetCurSel() == 1; }},
            {"another drive", [&] { user.ChooseEntry(&combo, 2); }, 16, CBN_SELCHANGE, 1,
                [&] { return combo.GetFolder() == "D:\\" && Entries(combo) == Texts{"C:\\", "D:\\"} && combo.GetCurSel() == 1; }},
        },
        log);
}

TEST_F(FolderControlsTest, WithoutASourceTheControlsShowNothing)
{
    SetFolderSource(nullptr);
    CShellTree tree;
    tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), &parent, 17);
    CDriveComboBox drives;
    drives.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &parent, 18);
    CDirectoryListBox folders;
    folders.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &parent, 19);
    EXPECT_EQ(tree.GetCount(), 0U);
    EXPECT_EQ(drives.GetCount(), 0);
    EXPECT_FALSE(folders.SetDirectory("C:\\"));
    EXPECT_EQ(folders.GetCount(), 0);
}

} // namespace
