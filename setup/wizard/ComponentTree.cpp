/*
 * Fills a tree view or a check list from the engine's components and writes the user's choices
 * back to the engine. A tree item's data links it to its component: a positive number is the
 * component's index plus one, anything else marks a node without one. Changes to a node go through
 * SetComponentNodeState, which updates the engine's state and the item's image together so that
 * the two agree.
 */
#include "setup/wizard/ComponentTree.h"

#include "platform/wnd/ListItems.h"
#include "platform/wnd/Menu.h"
#include "setup/engine/Components.h"
#include "setup/engine/UiTextTable.h"
#include "setup/wizard/HiddenMainForm.h"
#include "setup/wizard/WindowText.h"

namespace {

void InsertNodes(CTreeCtrl& tree, const std::vector<ComponentNode>& nodes, HTREEITEM parent)
{
    for (const ComponentNode& node : nodes) {
        const HTREEITEM item = tree.InsertItem(ToWindowText(node.text), node.image, node.image, parent);
        tree.SetItemData(item, static_cast<DWORD_PTR>(node.data));
        InsertNodes(tree, node.children, item);
        // Comes after the children are inserted, because TVE_EXPAND does nothing on an item that
        // has none yet.
        tree.Expand(item, TVE_EXPAND);
    }
}

// The name of the node's component; "" for a node without one.
std::string ComponentOf(const CTreeCtrl& tree, HTREEITEM node)
{
    // Item data 5 stands for the component at index 4; the shift by one keeps index 0 apart from a
    // node without a component.
    const auto data = static_cast<int>(tree.GetItemData(node));
    return data > 0 ? ComponentNameAt(data - 1) : "";
}

// Goes up one parent at a time without recursing, so the node's siblings keep their state.
void SelectAncestors(CTreeCtrl& tree, HTREEITEM node)
{
    for (HTREEITEM parent = tree.GetParentItem(node); parent != nullptr; parent = tree.GetParentItem(parent))
        SetComponentNodeState(tree, parent, false, true);
}

} // namespace

void FillComponentTreeView(CTreeCtrl& tree)
{
    CImageList images = ComponentImages();
    tree.SetImageList(&images, TVSIL_NORMAL);
    tree.DeleteAllItems();
    InsertNodes(tree, FillComponentTree(), TVI_ROOT);
    if (const HTREEITEM first = tree.GetRootItem())
        tree.SelectItem(first);
}

std::string ComponentNodePath(const CTreeCtrl& tree, HTREEITEM node)
{
    std::string path;
    // Climbs to the root and prepends each text: for C under B under A the path grows from "C" to
    // "B\C" to "A\B\C".
    for (HTREEITEM item = node; item != nullptr; item = tree.GetParentItem(item))
        path = FromWindowText(tree.GetItemText(item)) + (path.empty() ? "" : "\\" + path);
    return path;
}

void SetComponentNodeState(CTreeCtrl& tree, HTREEITEM node, bool recurse, bool selected)
{
    const auto data = static_cast<int>(tree.GetItemData(node));
    if (data > 0) {
        SetComponentStateAt(data - 1, selected);
        tree.SetItemImage(node, selected ? 1 : 0, selected ? 1 : 0);
    }
    if (!recurse)
        return;
    for (HTREEITEM child = tree.GetChildItem(node); child != nullptr; child = tree.GetNextSiblingItem(child)) {
        const std::string component = ComponentOf(tree, child);
        // A child that is locked or has no component is skipped with its whole subtree. The
        // starting node itself is not tested, so the caller must check it, as PopupComponentMenu
        // does.
        if (!component.empty() && !IsComponentOrParentLocked(component))
            SetComponentNodeState(tree, child, true, selected);
    }
}

void RunComponentMenuCommand(CTreeCtrl& tree, HTREEITEM node, UINT command)
{
    switch (command) {
    case InstallComponentOnly:
        SetComponentNodeState(tree, node, false, true);
        SelectAncestors(tree, node);
        break;
    case InstallComponentWithSubComponents:
        SetComponentNodeState(tree, node, true, true);
        SelectAncestors(tree, node);
        break;
    case DoNotInstallComponentOrSubComponents:
        SetComponentNodeState(tree, node, true, false);
        break;
    default:
        // A dismissed menu returns 0 under TPM_RETURNCMD and ends here, with nothing changed or
        // repainted.
        return;
    }
    tree.Invalidate();
}

bool PopupComponentMenu(CTreeCtrl& tree, HTREEITEM node, CPoint screenPoint, CWnd& owner)
{
    const std::string component = node != nullptr ? ComponentOf(tree, node) : "";
    if (component.empty() || IsComponentOrParentLocked(component))
        return false;
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, InstallComponentOnly, ToWindowText(UiText(113)));
    menu.AppendMenu(MF_STRING, InstallComponentWithSubComponents, ToWindowText(UiText(114)));
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, DoNotInstallComponentOrSubComponents, ToWindowText(UiText(115)));
    const UINT command = menu.TrackPopupMenu(TPM_RETURNCMD, screenPoint.x, screenPoint.y, &owner);
    RunComponentMenuCommand(tree, node, command);
    return true;
}

void FillComponentCheckListBox(CCheckListBox& list)
{
    list.ResetContent();
    // SetCheck uses the index AddString returns, so the mark lands on the right entry even if the
    // list sorts.
    for (const ComponentCheckItem& item : FillComponentCheckList())
        list.SetCheck(list.AddString(ToWindowText(item.text)), item.checked ? 1 : 0);
}

void ReadComponentCheckListBox(const CCheckListBox& list)
{
    std::vector<ComponentCheckItem> items;
    for (int index = 0; index < list.GetCount(); ++index) {
        CString text;
        ListItems::Text(list.GetSafeHwnd(), index, text);
        // Only state 1 counts as checked; an indeterminate entry is read as unchecked.
        items.push_back({FromWindowText(text), list.GetCheck(index) == 1});
    }
    ReadComponentCheckList(items);
}
