#include "app/windows/ProjectTreeResources.h"
#include "app/windows/TreeViewEx.h"

#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/NullControls.h"
#include "platform/wnd/NullUserDriver.h"
#include "platform/wnd/VirtualKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives a fixed tree and writes down what it heard, as "call first,second".
class CRecordingTreeProvider : public CTreeDataProvider {
public:
    void GetTreeNodes(std::vector<TTreeNode>& nodes, void*) override { nodes = tree; }
    void OnItemDoubleClicked(int first, int second, void*) override { Heard("double", first, second); }
    void OnItemClicked(int first, int second, void*) override { Heard("click", first, second); }
    void OnItemRightClicked(int first, int second, void*) override { Heard("right", first, second); }
    void OnItemContextMenu(int first, int second, void*, HTREEITEM item, int x, int y) override
    {
        Heard("menu", first, second);
        menuItem = item;
        menuPoint = CPoint(x, y);
    }
    bool CanDeleteItem(int first, int second, void*) override
    {
        Heard("delete?", first, second);
        return allowDelete;
    }
    void OnItemDeleted(void*) override { heard.push_back("deleted"); }

    void Heard(const char* call, int first, int second) { heard.push_back(std::string(call) + " " + std::to_string(first) + "," + std::to_string(second)); }

    std::vector<TTreeNode> tree;
    std::vector<std::string> heard;
    bool allowDelete = false;
    HTREEITEM menuItem = nullptr;
    CPoint menuPoint;
};

class TreeViewExTest : public testing::Test {
protected:
    TreeViewExTest()
    {
        RegisterProjectTreeResources();
        parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
        provider.tree = {
            {"Cantilever Wall", 0, 0, -1, {{"Cantilever Wall 1", 3, 0, 0, {}}, {"Wall B", 3, 1, 0, {{"Stem", 5, 7, 8, {}}}}}},
            {"Gravity Wall", 2, 0, -1, {{"(none)", 999, 0, -1, {}}}},
        };
        tree = new CTreeViewEx;
        tree->m_provider = &provider;
        tree->m_imageListBitmapId = IDB_PROJECT_TREE_IMAGES;
        tree->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 10);
    }

    TTreeState& State() const { return *ControlStateOf<TTreeState>(tree->m_hWnd); }
    HTREEITEM Row(int row) const { return State().Shown().at(static_cast<std::size_t>(row)); }
    // A point on the label of a shown row (rows 16 high, labels after the indent and the icon).
    static CPoint OnRow(int row) { return CPoint(120, row * kNullListRowHeight + 5); }

    void CtrlC()
    {
        user.KeyDown(VK_CONTROL);
        user.KeyPress('C');
        user.KeyUp(VK_CONTROL);
        user.RunUntilIdle();
    }

    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CNullUserDriver user{backend};
    CWnd parent;
    CRecordingTreeProvider provider;
    // A view: it deletes itself with its window.
    CTreeViewEx* tree;
};

TEST_F(TreeViewExTest, ShowsTheProvidersNodesExpandedWithTheirImages)
{
    EXPECT_EQ(tree->GetStyle() & (TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS),
        TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS);
    EXPECT_EQ(State().background, RGB(200, 200, 255));
    EXPECT_EQ(State().images.GetBitmapId(), IDB_PROJECT_TREE_IMAGES);
    EXPECT_EQ(State().images.GetImageSize(), CSize(16, 16));
    EXPECT_EQ(State().images.GetMaskColor(), RGB(255, 255, 255));
    EXPECT_EQ(State().images.GetImageCount(), 6);
    EXPECT_EQ(tree->GetCount(), 0u);

    tree->RebuildTree();
    tree->RebuildTree();
    EXPECT_EQ(tree->GetCount(), 6u);
    const std::vector<HTREEITEM> shown = State().Shown();
    ASSERT_EQ(shown.size(), 6u);
    const char* texts[] = {"Cantilever Wall", "Cantilever Wall 1", "Wall B", "Stem", "Gravity Wall", "(none)"};
    const int images[] = {0, 3, 3, 5, 2, 999};
    const int firsts[] = {0, 0, 1, 7, 0, 0};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(tree->GetItemText(shown[i]), texts[i]);
        int image = -1;
        int selected = -1;
        tree->GetItemImage(shown[i], image, selected);
        EXPECT_EQ(image, images[i]);
        EXPECT_EQ(selected, images[i]);
        EXPECT_EQ(tree->GetItemData(shown[i]), static_cast<DWORD_PTR>(firsts[i]));
    }
    EXPECT_EQ(tree->FindItemData(shown[3])->second, 8);

    tree->m_provider = nullptr;
    tree->RebuildTree();
    EXPECT_EQ(tree->GetCount(), 0u);
}

TEST_F(TreeViewExTest, CtrlCCopiesTheSelectedSubtreeIndentedByTabsAndBeepsOnce)
{
    tree->RebuildTree();
    tree->SetFocus();
    CtrlC();
    EXPECT_EQ(backend.ClipboardText(), "");
    EXPECT_EQ(backend.Beeps(), 0);

    tree->SelectItem(Row(0));
    CtrlC();
    EXPECT_EQ(backend.ClipboardText(), "Cantilever Wall\r\n\tCantilever Wall 1\r\n\tWall B\r\n\t\tStem\r\n");
    EXPECT_EQ(backend.Beeps(), 1);

    // C alone copies nothing.
    tree->SelectItem(Row(4));
    user.KeyPress('C');
    user.RunUntilIdle();
    EXPECT_EQ(backend.Beeps(), 1);
    EXPECT_EQ(tree->GetItemTextTree(nullptr, "\t"), "");
}

TEST_F(TreeViewExTest, ClicksReachTheProviderWithTheValuesOfTheItemUnderThePointer)
{
    tree->RebuildTree();
    user.Click(OnRow(2));
    user.RunUntilIdle();
    EXPECT_EQ(tree->GetSelectedItem(), Row(2));
    user.DoubleClick(OnRow(1));
    user.RunUntilIdle();
    user.RightClick(OnRow(3));
    user.RunUntilIdle();
    EXPECT_EQ(provider.heard, (std::vector<std::string>{"click 1,0", "click 0,0", "double 0,0", "right 7,8", "menu 7,8"}));
    EXPECT_EQ(provider.menuItem, Row(3));
    EXPECT_EQ(provider.menuPoint, OnRow(3));

    // Below the rows nothing is hit and nothing changes hands.
    provider.heard.clear();
    user.RightClick(CPoint(120, 150));
    user.RunUntilIdle();
    EXPECT_EQ(provider.heard, (std::vector<std::string>{"right 7,8", "menu 7,8"}));
    EXPECT_EQ(provider.menuItem, nullptr);
}

TEST_F(TreeViewExTest, DeleteRemovesTheItemOnlyWhenTheProviderAgrees)
{
    tree->RebuildTree();
    tree->SetFocus();
    user.KeyPress(VK_DELETE);
    user.RunUntilIdle();
    EXPECT_TRUE(provider.heard.empty());
    EXPECT_FALSE(tree->HasSelectedItem());

    tree->SelectItem(Row(2));
    EXPECT_TRUE(tree->HasSelectedItem());
    user.KeyPress(VK_DELETE);
    user.RunUntilIdle();
    EXPECT_EQ(tree->GetCount(), 6u);

    provider.allowDelete = true;
    user.KeyPress(VK_DELETE);
    user.RunUntilIdle();
    // Wall B goes with its child.
    EXPECT_EQ(tree->GetCount(), 4u);
    EXPECT_EQ(provider.heard, (std::vector<std::string>{"delete? 1,0", "delete? 1,0", "deleted"}));
}

} // namespace
