#include "setup/wizard/tests/WizardFixture.h"

#include "platform/wnd/TreeCtrl.h"
#include "setup/machine/FileApi.h"
#include "setup/wizard/FolderPicker.h"
#include "setup/wizard/WindowedMessageBoxes.h"

namespace {

class FolderPickerTest : public WizardFixture {
protected:
    // The tree of the picker on screen: the window with the focus.
    static CTreeCtrl& pickerTree() { return *static_cast<CTreeCtrl*>(CWnd::GetFocus()); }

    static HTREEITEM child(CTreeCtrl& tree, HTREEITEM parent, const char* text)
    {
        for (HTREEITEM item = tree.GetChildItem(parent); item != nullptr; item = tree.GetNextSiblingItem(item))
            if (tree.GetItemText(item).str() == text)
                return item;
        return nullptr;
    }

    void clickButton(int id)
    {
        CRect rect;
        pickerTree().GetParent()->GetDlgItem(id)->GetWindowRect(&rect);
        user.Click(rect.CenterPoint());
    }
};

} // namespace

TEST_F(FolderPickerTest, TheUserPicksAFolderOfTheMachineOrCancels)
{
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
    backend.QueueUserAction([&] {
        CTreeCtrl& tree = pickerTree();
        const HTREEITEM apps = child(tree, tree.GetRootItem(), "Apps");
        tree.SelectItem(child(tree, apps, "Tools"));
        clickButton(IDOK);
    });
    EXPECT_EQ(boxes.pickFolder("Browse for Folder"), "C:\\Apps\\Tools");

    backend.QueueUserAction([&] { clickButton(IDCANCEL); });
    EXPECT_EQ(boxes.pickFolder("Browse for Folder"), std::nullopt);
}
