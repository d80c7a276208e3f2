/*
 * Drives the folder picker as a user would and checks the path it returns. The picker is modal, so
 * what the user does is queued on the backend before pickFolder() is called and runs while the
 * picker is open; the checks inside those actions look at the live window. The helpers find the
 * picker through the keyboard focus and reach its buttons through the tree's parent.
 */
#include "setup/wizard/tests/WizardFixture.h"

#include "platform/wnd/TreeCtrl.h"
#include "setup/machine/FileApi.h"
#include "setup/wizard/FolderPicker.h"
#include "setup/wizard/WindowedMessageBoxes.h"

#include <gmock/gmock.h>

namespace {

// The helpers work only while a picker is open and its tree has the focus: pickerTree() casts the
// focused window without a check.
class FolderPickerTest : public WizardFixture {
protected:
    // The tree of the picker on screen: the window with the focus.
    static CTreeCtrl& pickerTree() { return *static_cast<CTreeCtrl*>(CWnd::GetFocus()); }

    static HTREEITEM child(CTreeCtrl& tree, HTREEITEM parent, const char* text)
    {
        // Looks at direct children already in the tree and compares exactly, case included. A
        // folder whose parent has not been filled in yet gives null.
        for (HTREEITEM item = tree.GetChildItem(parent); item != nullptr; item = tree.GetNextSiblingItem(item))
            if (tree.GetItemText(item).str() == text)
                return item;
        return nullptr;
    }

    void clickButton(int id)
    {
        CRect rect;
        // The button is a sibling of the tree, so it is looked up by its id in their common parent
        // and clicked at its centre in screen coordinates.
        pickerTree().GetParent()->GetDlgItem(id)->GetWindowRect(&rect);
        user.Click(rect.CenterPoint());
    }
};

} // namespace

TEST_F(FolderPickerTest, TheUserPicksAFolderOfTheMachineOrCancels)
{
    // CreateDirectory makes one level, so the parent has to come first.
    ASSERT_TRUE(CreateDirectory("C:\\Apps"));
    ASSERT_TRUE(CreateDirectory("C:\\Apps\\Tools"));
    WindowedMessageBoxes boxes;

    backend.QueueUserAction([&] {
        CTreeCtrl& tree = pickerTree();
        const HTREEITEM drive = tree.GetRootItem();
        EXPECT_EQ(tree.GetItemText(drive).str(), "C:");
        const HTREEITEM apps = child(tree, drive, "Apps");
        ASSERT_NE(apps, nullptr);
        tree.SelectItem(apps);
        // The user clicks it: its folders are filled in.
        CRect rect;
        tree.GetWindowRect(&rect);
        user.Click(CPoint(rect.left + 2, rect.top + 2));
    });
    // Tools is looked up in a second action, because it is the click at the end of the first that
    // fills in the folders of Apps.
    backend.QueueUserAction([&] {
        CTreeCtrl& tree = pickerTree();
        const HTREEITEM apps = child(tree, tree.GetRootItem(), "Apps");
        tree.SelectItem(child(tree, apps, "Tools"));
        clickButton(IDOK);
    });
    EXPECT_EQ(boxes.pickFolder({"Browse for Folder", "", "", false}), "C:\\Apps\\Tools");

    backend.QueueUserAction([&] { clickButton(IDCANCEL); });
    // Cancelling gives no value at all, which callers can tell from a path.
    EXPECT_EQ(boxes.pickFolder({"Browse for Folder", "", "", false}), std::nullopt);
}

// Browsing for a target: the dialog's caption and prompt, the tree opened at the folder that
// exists of the target, and no setup drive among the drives; other pickers offer it.
TEST_F(FolderPickerTest, ATargetPickerOpensAtTheTargetAndLeavesOutTheSetupsOwnFolder)
{
    ASSERT_TRUE(CreateDirectoryTree("C:\\Apps\\Tools"));
    TheMachine().mount('S', scratch());
    WindowedMessageBoxes boxes;
    // Drives are the top level of the tree, so walking the root's siblings lists them all.
    const auto drives = [](CTreeCtrl& tree) {
        std::vector<std::string> names;
        for (HTREEITEM drive = tree.GetRootItem(); drive != nullptr; drive = tree.GetNextSiblingItem(drive))
            names.push_back(tree.GetItemText(drive).str());
        return names;
    };
    backend.QueueUserAction([&] {
        CTreeCtrl& tree = pickerTree();
        CString title;
        tree.GetParent()->GetWindowText(title);
        EXPECT_EQ(title.str(), "Acme Setup");
        bool prompted = false;
        // The prompt has no known id here, so the windows beside the tree are searched for its
        // text.
        for (CWnd* child = tree.GetParent()->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
            CString text;
            child->GetWindowText(text);
            prompted = prompted || text.str() == "Choose the folder for Acme:";
        }
        EXPECT_TRUE(prompted);
        EXPECT_THAT(drives(tree), testing::Not(testing::Contains("S:")));
        // Acme and Notes do not exist, so the picker opens two levels up.
        EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()).str(), "Tools");
        clickButton(IDOK);
    });
    // The target is given as C:\apps\TOOLS, but the result has the spelling the folders were
    // created with. The last argument, true, marks a target picker; with false below, S: is
    // offered.
    EXPECT_EQ(boxes.pickFolder({"Acme Setup", "Choose the folder for Acme:", "C:\\apps\\TOOLS\\Acme\\Notes", true}), "C:\\Apps\\Tools");

    backend.QueueUserAction([&] {
        EXPECT_THAT(drives(pickerTree()), testing::Contains("S:"));
        clickButton(IDCANCEL);
    });
    EXPECT_EQ(boxes.pickFolder({"Please locate your original setup sources to continue operation", "", "", false}), std::nullopt);
}
