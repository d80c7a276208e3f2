/*
 * Runs a tree control on a null backend and checks item links, the refusal of stale handles, hit
 * testing and the order in which notifications arrive. The fixture makes the tree a child of a
 * parent window, and both write to one shared list of strings, so the list shows who heard a
 * notification first. The tree's own handlers run through reflected entries and answer FALSE,
 * after which the parent's map gets the same notification. Clicks and keys go in through the null
 * user driver, not by calling the handlers.
 */
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/NullControls.h"
#include "platform/wnd/NullUserDriver.h"
#include "platform/wnd/TreeCtrl.h"
#include "platform/wnd/VirtualKeys.h"
#include "testsupport/LogWnd.h"

#include <gtest/gtest.h>

namespace {

// A tree that hears its own notifications first, lets its parent have them too, and records
// the selection each click notification found.
class CNotedTree : public CTreeCtrl {
public:
    explicit CNotedTree(std::vector<std::string>& heard) : m_heard(heard) {}
    std::vector<HTREEITEM> selectedAtClick;

protected:
    BOOL OnClick(NMHDR*, LRESULT*)
    {
        // Read while the notification is being handled, so it holds the selection from before the
        // click took effect.
        selectedAtClick.push_back(GetSelectedItem());
        // FALSE marks the notification as not finished, which lets it go on to the parent.
        return FALSE;
    }
    BOOL OnKey(NMHDR* header, LRESULT*)
    {
        m_heard.push_back("tree:" + std::to_string(reinterpret_cast<NMTVKEYDOWN*>(header)->wVKey));
        return FALSE;
    }

    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::string>& m_heard;
};

BEGIN_MESSAGE_MAP(CNotedTree, CTreeCtrl)
NotifyReflectEntry(NM_CLICK, &CNotedTree::OnClick),
NotifyReflectEntry(TVN_KEYDOWN, &CNotedTree::OnKey),
END_MESSAGE_MAP()

// Hears the tree's notifications in its own map.
class CNotifiedParent : public CLogWnd {
public:
    CNotifiedParent(TMessageLog& log, std::vector<std::string>& heard) : CLogWnd(log, "parent"), m_heard(heard) {}

protected:
    void OnTreeClick(NMHDR*, LRESULT*) { m_heard.push_back("parent:click"); }
    void OnTreeKey(NMHDR* header, LRESULT*)
    {
        m_heard.push_back("parent:" + std::to_string(reinterpret_cast<NMTVKEYDOWN*>(header)->wVKey));
    }

    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::string>& m_heard;
};

// The 1 in both entries is the control id the fixture creates the tree with; under another id the
// tree's notifications would miss these handlers.
BEGIN_MESSAGE_MAP(CNotifiedParent, CLogWnd)
NotifyEntry(NM_CLICK, 1, &CNotifiedParent::OnTreeClick),
NotifyEntry(TVN_KEYDOWN, 1, &CNotifiedParent::OnTreeKey),
END_MESSAGE_MAP()

class TreeCtrlTest : public testing::Test {
protected:
    TreeCtrlTest()
    {
        parent.CreateTopLevel(CRect(0, 0, 400, 300));
        tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, CRect(0, 0, 200, 200), &parent, 1);
        project = tree.InsertItem("Project", 0, 0);
        wall = tree.InsertItem("Wall", 1, 1, project);
        loads = tree.InsertItem("Loads", 999, 999, project);
        other = tree.InsertItem("Other");
        // Opens Project so that Wall and Loads take up rows 1 and 2, which the hit tests count on.
        tree.Expand(project, TVE_EXPAND);
    }

    // Members are built in this order and destroyed in reverse, so both windows go before the
    // list, the log and the backend they use.
    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CNullUserDriver user{backend};
    TMessageLog log;
    std::vector<std::string> heard;
    CNotifiedParent parent{log, heard};
    CNotedTree tree{heard};
    HTREEITEM project = nullptr;
    HTREEITEM wall = nullptr;
    HTREEITEM loads = nullptr;
    HTREEITEM other = nullptr;
};

TEST_F(TreeCtrlTest, ItemsLinkAndGoWithTheirChildren)
{
    EXPECT_EQ(tree.GetRootItem(), project);
    EXPECT_EQ(tree.GetChildItem(project), wall);
    EXPECT_EQ(tree.GetNextSiblingItem(wall), loads);
    EXPECT_EQ(tree.GetNextSiblingItem(loads), nullptr);
    EXPECT_EQ(tree.GetNextSiblingItem(project), other);
    EXPECT_EQ(tree.GetParentItem(loads), project);
    const HTREEITEM first = tree.InsertItem("First", project, TVI_FIRST);
    EXPECT_EQ(tree.GetChildItem(project), first);
    EXPECT_EQ(tree.GetItemText(loads), "Loads");
    EXPECT_TRUE(tree.SetItemData(loads, 42));
    EXPECT_EQ(tree.GetItemData(loads), 42U);

    tree.SelectItem(wall);
    // Project takes First, Wall and Loads with it. Of five items just Other stays, and the
    // selection on Wall is cleared.
    EXPECT_TRUE(tree.DeleteItem(project));
    EXPECT_EQ(tree.GetCount(), 1U);
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
    // Deleted handles are refused, never followed.
    EXPECT_EQ(tree.GetItemText(wall), "");
    EXPECT_FALSE(tree.SetItemData(loads, 1));
    EXPECT_FALSE(tree.SelectItem(wall));
    EXPECT_FALSE(tree.DeleteItem(loads));
    EXPECT_FALSE(tree.Expand(project, TVE_EXPAND));
    EXPECT_EQ(tree.InsertItem("Orphan", project), nullptr);

    // Another tree's handles are refused too.
    CTreeCtrl second;
    second.Create(WS_CHILD, CRect(0, 0, 10, 10), &parent, 2);
    // Other is still alive in the first tree, so it is refused for its owner and not for being
    // deleted.
    EXPECT_FALSE(second.SelectItem(other));
    EXPECT_EQ(second.GetParentItem(other), nullptr);
    EXPECT_TRUE(tree.DeleteAllItems());
    EXPECT_EQ(tree.GetRootItem(), nullptr);
}

TEST_F(TreeCtrlTest, AClickNotifiesBeforeTheSelectionMovesAndHitTestsFindTheItem)
{
    tree.SelectItem(other);
    // Rows of 16: Project, Wall, Loads, Other; Wall's label starts after two indents.
    user.Click(CPoint(60, 16 + 8));
    EXPECT_EQ(tree.selectedAtClick, std::vector<HTREEITEM>{other});
    EXPECT_EQ(tree.GetSelectedItem(), wall);
    EXPECT_EQ(heard, std::vector<std::string>{"parent:click"});

    UINT flags = 0;
    // y is 2 * 16 + 3 = 35, and 35 / 16 gives row 2, Loads. x 60 lies on the label, x 5 in the
    // indent of the same row.
    EXPECT_EQ(tree.HitTest(CPoint(60, 2 * 16 + 3), &flags), loads);
    EXPECT_EQ(flags, TVHT_ONITEMLABEL);
    EXPECT_EQ(tree.HitTest(CPoint(5, 2 * 16 + 3), &flags), loads);
    EXPECT_EQ(flags, TVHT_ONITEMINDENT);
    // 150 / 16 is row 9, below the four rows shown.
    EXPECT_EQ(tree.HitTest(CPoint(60, 150), &flags), nullptr);
    EXPECT_EQ(flags, TVHT_NOWHERE);
    tree.Expand(project, TVE_COLLAPSE);
    // With Project closed, row 1 belongs to Other. The flags argument may be left out.
    EXPECT_EQ(tree.HitTest(CPoint(60, 16 + 3)), other);
}

TEST_F(TreeCtrlTest, TheKeyNotificationReachesTheTreeBeforeItsParent)
{
    tree.SetFocus();
    user.KeyPress(VK_DELETE);
    // 46 is the value of VK_DELETE.
    EXPECT_EQ(heard, (std::vector<std::string>{"tree:46", "parent:46"}));
}

} // namespace
