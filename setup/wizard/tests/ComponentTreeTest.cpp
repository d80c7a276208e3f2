/*
 * Checks how setup components are chosen through a dialog, first in a tree and then in a check
 * list. The fixture defines A with children A\B and A\C, locks A\C, then loads, fills and shows a
 * dialog whose tree carries Tag 1. Tests act on that tree through a queued popup choice or a
 * simulated click, then read the result back from the component states, the node images and the
 * variable named by the tree's Hint. The last test replaces the components and opens a second
 * dialog under its own key.
 */
#include "setup/wizard/tests/DialogText.h"
#include "setup/wizard/tests/WizardFixture.h"

#include "platform/wnd/ListBox.h"
#include "platform/wnd/ListItems.h"
#include "platform/wnd/NullControls.h"
#include "platform/wnd/TreeCtrl.h"
#include "setup/engine/Components.h"
#include "setup/engine/VariableManager.h"
#include "setup/wizard/ComponentTree.h"

#include <gtest/gtest.h>

namespace {

class ComponentTreeTest : public WizardFixture {
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        // The components must be defined, and A\C locked, before the dialog is filled, because the
        // nodes and their images are checked right after this setup without another fill.
        ClearComponents();
        for (const char* name : {"A", "A\\B", "A\\C"})
            DefineComponent(name, "", true);
        SetComponentLocked("A\\C", true);
        const std::string tree = Child("Tree1", "TTreeView", "    Tag = 1\n    Hint = 'PICKED'\n    Left = 10\n    Top = 10\n    Width = 300\n    Height = 200\n");
        EXPECT_NE(TheDialogEngine().loadDialog("1", writeDialog("components", DialogText(tree))), -1);
        FillDialogFromVariables("1");
        std::string resultText;
        TheDialogEngine().showDialog("1", resultText, false);
        dialog = TheDialogEngine().getDialog("1", true);
        treeCtrl = static_cast<CTreeCtrl*>(dialog->component("Tree1")->window());
    }

    // Walks the tree depth first with an explicit stack and compares component paths, not node
    // texts. The sibling is pushed before the child, so the child is popped first and the visit
    // order is A, A\B, A\C. Null handles may be pushed freely, as they are skipped when popped.
    // Returns null when no node has the path.
    HTREEITEM node(const char* path) const
    {
        std::vector<HTREEITEM> pending{treeCtrl->GetRootItem()};
        while (!pending.empty()) {
            const HTREEITEM item = pending.back();
            pending.pop_back();
            if (item == nullptr)
                continue;
            if (ComponentNodePath(*treeCtrl, item) == path)
                return item;
            pending.push_back(treeCtrl->GetNextSiblingItem(item));
            pending.push_back(treeCtrl->GetChildItem(item));
        }
        return nullptr;
    }

    // Each component's state and its node's image, A, A\B, A\C.
    std::vector<std::pair<bool, int>> states() const
    {
        std::vector<std::pair<bool, int>> all;
        for (const char* path : {"A", "A\\B", "A\\C"}) {
            // Starts at -1, which is neither of the expected images (0 for not chosen, 1 for
            // chosen), so an image that was never filled in shows up as a mismatch.
            int image = -1;
            int selectedImage = -1;
            treeCtrl->GetItemImage(node(path), image, selectedImage);
            all.push_back({GetComponentState(path), image});
        }
        return all;
    }

    // The popup on the node, opened by the context-menu key, with the user's choice.
    void popupOn(const char* path, UINT choice)
    {
        // The node is selected first because the key handler receives just the tree, not a node.
        // The choice is queued before the handler runs, since the popup is answered while the
        // handler is running.
        treeCtrl->SelectItem(node(path));
        backend.QueuePopupChoice(choice);
        dialog->runHandler("TreeView1KeyUp", *dialog->component("Tree1"));
    }

    // Both pointers are borrowed from the dialog engine in SetUp and are not deleted here.
    TPoolTemplate* dialog = nullptr;
    CTreeCtrl* treeCtrl = nullptr;
};

TEST_F(ComponentTreeTest, TheTreeHoldsTheComponentsExpandedWithTheFirstSelectedAndPublished)
{
    ASSERT_NE(node("A\\B"), nullptr);
    ASSERT_NE(node("A\\C"), nullptr);
    EXPECT_EQ(treeCtrl->GetSelectedItem(), node("A"));
    EXPECT_TRUE(ControlStateOf<TTreeState>(treeCtrl->GetSafeHwnd())->Find(node("A"))->expanded);
    EXPECT_EQ(GetVariable("PICKED"), "A");
    EXPECT_EQ(dialog->currentComponent, "A");
    EXPECT_EQ(states(), (std::vector<std::pair<bool, int>>{{true, 1}, {true, 1}, {true, 1}}));
}

TEST_F(ComponentTreeTest, ThePopupChangesANodeItsUnlockedSubTreeAndItsAncestors)
{
    // Clearing A also clears A\B, while the locked A\C keeps its state and its image 1.
    popupOn("A", DoNotInstallComponentOrSubComponents);
    EXPECT_EQ(states(), (std::vector<std::pair<bool, int>>{{false, 0}, {false, 0}, {true, 1}}));

    // Choosing A\B brings back its parent A as well, so the states go from {false, false, true} to
    // all true.
    popupOn("A\\B", InstallComponentOnly);
    EXPECT_EQ(states(), (std::vector<std::pair<bool, int>>{{true, 1}, {true, 1}, {true, 1}}));

    // A locked component opens no popup.
    const std::size_t shown = backend.ShownPopups().size();
    popupOn("A\\C", DoNotInstallComponentOrSubComponents);
    // The popup count is compared as well as the state, because an unchanged state alone would not
    // show that no popup was opened.
    EXPECT_EQ(backend.ShownPopups().size(), shown);
    EXPECT_TRUE(GetComponentState("A\\C"));
}

TEST_F(ComponentTreeTest, AUserClickOnANodesIconOpensThePopupAndOneOnItsTextSelects)
{
    // Turns a row number and a client x into a screen click. The 2 added to the row's top keeps
    // the point inside the row: row 1 gives y = kNullListRowHeight + 2.
    const auto clickAt = [&](int row, int x) {
        CPoint point(x, row * kNullListRowHeight + 2);
        treeCtrl->ClientToScreen(&point);
        user.Click(point);
    };
    // Row 1 is A\B, one level deep: its icon begins at 38, its text at 54.
    backend.QueuePopupChoice(DoNotInstallComponentOrSubComponents);
    // x = 40 lies between 38 and 54, so it hits the icon of A\B. Clearing this child leaves its
    // parent A chosen.
    clickAt(1, 40);
    EXPECT_EQ(backend.ShownPopups().size(), 1U);
    EXPECT_FALSE(GetComponentState("A\\B"));
    EXPECT_TRUE(GetComponentState("A"));

    // x = 60 is past the icon, so the popup count stays at 1 and the click just selects A.
    clickAt(0, 60);
    EXPECT_EQ(backend.ShownPopups().size(), 1U);
    EXPECT_EQ(treeCtrl->GetSelectedItem(), node("A"));
    EXPECT_EQ(GetVariable("PICKED"), "A");
}

// A Tag-1 check list is the flat form of the tree: its entries are the components, its checks
// choose them (a locked one stays), and the entry chosen is the current component.
TEST_F(ComponentTreeTest, ATagOneCheckListChoosesTheComponentsByItsChecks)
{
    // Drops the fixture's components so that these can have descriptions and A\B can start
    // unchosen. The fixture's dialog stays loaded under key "1", hence key "2" below.
    ClearComponents();
    DefineComponent("A", "Alpha", true);
    DefineComponent("A\\B", "Beta", false);
    DefineComponent("A\\C", "Gamma", true);
    SetComponentLocked("A\\C", true);
    const std::string children = Child("Checks1", "TCheckListBox", "    Tag = 1\n    Left = 10\n    Top = 10\n    Width = 200\n    Height = 100\n")
        + Child("About1", "TStaticText", "    Tag = 2\n    Left = 220\n    Top = 10\n    Width = 200\n    Height = 40\n");
    ASSERT_NE(TheDialogEngine().loadDialog("2", writeDialog("list", DialogText(children))), -1);
    FillDialogFromVariables("2");
    std::string resultText;
    TheDialogEngine().showDialog("2", resultText, false);
    TPoolTemplate& page = *TheDialogEngine().getDialog("2", true);
    const HWND list = page.component("Checks1")->window()->GetSafeHwnd();
    const auto entries = [&] {
        std::vector<std::pair<std::string, bool>> all;
        for (int index = 0; index < ListItems::Count(list); ++index)
            all.push_back({std::string(ListItems::Item(list, index)->text), ListItems::Item(list, index)->checked});
        return all;
    };
    const auto states = [] { return std::vector<bool>{GetComponentState("A"), GetComponentState("A\\B"), GetComponentState("A\\C")}; };
    EXPECT_EQ(entries(), (std::vector<std::pair<std::string, bool>>{{"A", true}, {"A\\B", false}, {"A\\C", true}}));
    EXPECT_EQ(states(), (std::vector<bool>{true, false, true}));

    UserSelectListItem(list, 1);
    EXPECT_EQ(page.currentComponent, "A\\B");
    // The Tag 2 text shows the description of the current component, so choosing entry 1, A\B,
    // gives "Beta".
    EXPECT_EQ(page.getComponentPropertyText("About1", "Caption"), "Beta");

    // Unchecking A clears it and its sub-components but the locked one; checking A\B after it
    // chooses that one again.
    UserToggleListCheck(list, 0);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
    UserToggleListCheck(list, 1);
    // Unlike the popup choice on the tree, checking A\B here leaves its parent A unchosen.
    EXPECT_EQ(states(), (std::vector<bool>{false, true, true}));
}

} // namespace
