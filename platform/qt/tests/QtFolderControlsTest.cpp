/*
 * Checks that the shell tree and the directory list react to input made in their Qt widgets, not
 * through their own methods. Both read folders from a source installed for the whole program, here
 * a fixed chain on drive C, so the results don't depend on the machine's disks. A test acts on the
 * QTreeWidget or QListWidget, lets the event loop settle and then compares the widget's items, the
 * control's state and the parent's logged notifications.
 */
#include "testsupport/LogWnd.h"
#include "testsupport/UserChangeCases.h"

#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/FolderLists.h"
#include "platform/wnd/FolderSource.h"
#include "platform/wnd/ShellFolders.h"
#include "testsupport/qt/QtUser.h"

#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <map>

namespace {

// C:\A\B\C, one folder under the other.
class CChainFolderSource : public CFolderSource {
public:
    std::vector<char> Drives() const override { return {'C'}; }
    std::vector<TFolderEntry> Entries(const CString& folder) const override
    {
        // Looks the folder up in its normalised spelling. The end of the chain has no entry, and
        // neither has an unknown path; both give an empty list.
        const auto found = m_children.find(NormalizedFolder(folder).str());
        return found != m_children.end() ? std::vector<TFolderEntry>{{found->second, true}} : std::vector<TFolderEntry>();
    }
    bool IsFolder(const CString& path) const override
    {
        const std::string normal = NormalizedFolder(path).str();
        // The last folder is named separately because it has nothing below it and so is no key of
        // the map.
        return normal == "C:\\A\\B\\C" || m_children.contains(normal);
    }
    bool IsFile(const CString&) const override { return false; }

private:
    // Maps a folder to the one name below it. The drive's key keeps its trailing backslash and the
    // others have none, which must match what NormalizedFolder returns.
    std::map<std::string, CString> m_children{{"C:\\", "A"}, {"C:\\A", "B"}, {"C:\\A\\B", "C"}};
};

class QtFolderControlsTest : public testing::Test {
protected:
    QtFolderControlsTest()
    {
        SetFolderSource(&source);
        parent.CreateTopLevel(CRect(100, 100, 600, 400));
        user.WaitActive(&parent);
        user.Settle();
    }
    // The body of the destructor runs before the members are destroyed, so the program lets go of
    // the source while it still exists.
    ~QtFolderControlsTest() override { SetFolderSource(nullptr); }

    CChainFolderSource source;
    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLogWnd parent{log, "parent"};
};

TEST_F(QtFolderControlsTest, ExpandingAShellTreesFolderInTheWidgetReadsTheFoldersBelowIt)
{
    CShellTree tree;
    tree.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 250, 250), &parent, 11);
    user.Settle();
    auto* widget = dynamic_cast<QTreeWidget*>(static_cast<QWidget*>(GetClientWidget(tree.m_hWnd)));
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(widget->topLevelItemCount(), 1);
    EXPECT_EQ(widget->topLevelItem(0)->child(0)->text(0), "A");
    // B exists in the source but isn't in the tree yet: the level below A is read when the drive
    // is expanded.
    EXPECT_EQ(widget->topLevelItem(0)->child(0)->childCount(), 0);

    widget->expandItem(widget->topLevelItem(0));
    user.Settle();
    QTreeWidgetItem* drive = widget->topLevelItem(0);
    EXPECT_TRUE(drive->isExpanded());
    ASSERT_EQ(drive->child(0)->childCount(), 1);
    EXPECT_EQ(drive->child(0)->child(0)->text(0), "B");
}

TEST_F(QtFolderControlsTest, ADoubleClickInADirectoryListOpensTheFolder)
{
    CDirectoryListBox folders;
    folders.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 250, 250), &parent, 12);
    ASSERT_TRUE(folders.SetDirectory("C:\\A"));
    user.Settle();
    auto* widget = dynamic_cast<QListWidget*>(static_cast<QWidget*>(GetClientWidget(folders.m_hWnd)));
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(widget->count(), 3);
    log.clear();
    // The rows are the drive, A and B, so item 2 is B, the folder to be opened.
    const QPoint row = widget->visualItemRect(widget->item(2)).center();
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(widget->viewport(), Qt::LeftButton, {}, row);
    user.Settle();
    EXPECT_EQ(folders.GetDirectory(), "C:\\A\\B");
    // Pressing the same row again doesn't repeat the selection change: the parent hears of one
    // selection and one new folder, both from control 12.
    EXPECT_EQ(CommandNotifications(log), (std::vector<std::pair<UINT, UINT>>{{12, LBN_SELCHANGE}, {12, FCN_FOLDERCHANGED}}));
    EXPECT_EQ(widget->count(), 4);
    // Rows are indented by two spaces a level, and C lies three levels below the drive.
    EXPECT_EQ(widget->item(3)->text(), "      C");
}

} // namespace
