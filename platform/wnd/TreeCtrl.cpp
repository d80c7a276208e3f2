/*
 * Keeps a tree as a map from handle to item record plus ordered handle lists, one in each record
 * for its children and one for the roots. This state belongs to the window, so methods fetch it
 * from the window handle on each call and refuse handles it does not hold. An item stands both in
 * the map and in one list, and inserting and deleting must change the two together. Visible
 * changes made by the program end in ShowControlChange; those made by the user come in through
 * UserSelectTreeItem and UserExpandTreeItem, which change the same state and then notify the
 * parent.
 */
#include "platform/wnd/TreeCtrl.h"

#include "platform/ui/WindowStyles.h"

#include <algorithm>
#include <utility>

namespace {

// Handles are never reused, in any tree.
HTREEITEM NewTreeItemHandle()
{
    // One counter serves all trees: the first item gets 0x1000, the next 0x1001. It starts above
    // zero because a null handle stands for the root level or for no item.
    static ULONG_PTR next = 0x1000;
    return reinterpret_cast<HTREEITEM>(next++);
}

TTreeState* TreeOf(HWND tree)
{
    return ControlStateOf<TTreeState>(tree);
}

// Removes the records depth first, children before their parent. The item's entry in its own
// level's list is left alone, so DeleteItem must take it out beforehand; otherwise Shown would
// meet a handle without a record.
void EraseSubtree(TTreeState& state, HTREEITEM item)
{
    const TTreeItem* record = state.Find(item);
    if (record == nullptr)
        return;
    for (HTREEITEM child : std::vector<HTREEITEM>(record->children))
        EraseSubtree(state, child);
    // Tested for every erased item, so a selection deep inside the subtree is cleared as well.
    if (state.selected == item)
        state.selected = nullptr;
    state.items.erase(item);
}

} // namespace

// The pointer leads into the map and stays valid while other items are added or erased; it dies
// with its own item.
TTreeItem* TTreeState::Find(HTREEITEM item)
{
    const auto found = items.find(item);
    return found != items.end() ? &found->second : nullptr;
}

// A handle that is not in the map answers the roots. GetNextSiblingItem relies on this, since a
// root item's parent is null and null is never a key.
const std::vector<HTREEITEM>& TTreeState::ChildrenOf(HTREEITEM parent) const
{
    const auto found = items.find(parent);
    return found != items.end() ? found->second.children : roots;
}

// With root A expanded over B and D, B collapsed over C, and a second root E, the result is A, B,
// D, E. A collapsed item hides its whole subtree, though expanded items inside it keep their flag
// for later.
std::vector<HTREEITEM> TTreeState::Shown() const
{
    std::vector<HTREEITEM> shown;
    const auto add = [&](const auto& self, const std::vector<HTREEITEM>& level) -> void {
        for (HTREEITEM item : level) {
            shown.push_back(item);
            // Throws when a list names a handle that the map lacks, so lists and map have to
            // agree.
            const TTreeItem& record = items.at(item);
            if (record.expanded)
                self(self, record.children);
        }
    };
    add(add, roots);
    return shown;
}

// Counts the steps up to a root: a root's grandchild gives 2. An unknown handle gives 0, just like
// a root.
int TTreeState::Depth(HTREEITEM item) const
{
    int depth = 0;
    for (auto found = items.find(item); found != items.end() && found->second.parent != nullptr; found = items.find(found->second.parent))
        ++depth;
    return depth;
}

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTreeView, CTreeCtrl)

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_TREEVIEW, "", style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after)
{
    TTreeState* state = TreeOf(m_hWnd);
    if (state == nullptr || (parent != TVI_ROOT && parent != nullptr && state->Find(parent) == nullptr))
        return nullptr;
    // TVI_ROOT and null both mean the root level, and records store it as null.
    const HTREEITEM owner = parent == TVI_ROOT ? nullptr : parent;
    std::vector<HTREEITEM>& level = owner != nullptr ? state->Find(owner)->children : state->roots;
    auto place = level.end();
    if (after == TVI_FIRST)
        place = level.begin();
    else if (after != TVI_LAST && (place = std::find(level.begin(), level.end(), after)) != level.end())
        ++place;
    const HTREEITEM item = NewTreeItemHandle();
    level.insert(place, item);
    // Creates the record. The list reference above survives this even when it lies in the parent's
    // record, as a map does not move its elements on insertion.
    TTreeItem& record = state->items[item];
    record.parent = owner;
    record.text = text != nullptr ? text : "";
    record.image = image;
    record.selectedImage = selectedImage;
    ShowControlChange(m_hWnd, CONTROL_ITEMS);
    return item;
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM after)
{
    return InsertItem(text, 0, 0, parent, after);
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    TTreeState* state = TreeOf(m_hWnd);
    TTreeItem* record = state != nullptr ? state->Find(item) : nullptr;
    if (record == nullptr)
        return FALSE;
    record->data = data;
    return TRUE;
}

// An unknown item answers 0, which cannot be told from a stored 0.
DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const
{
    TTreeState* state = TreeOf(m_hWnd);
    const TTreeItem* record = state != nullptr ? state->Find(item) : nullptr;
    return record != nullptr ? record->data : 0;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    TTreeState* state = TreeOf(m_hWnd);
    const TTreeItem* record = state != nullptr ? state->Find(item) : nullptr;
    return record != nullptr ? record->text : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text)
{
    TTreeState* state = TreeOf(m_hWnd);
    TTreeItem* record = state != nullptr ? state->Find(item) : nullptr;
    if (record == nullptr)
        return FALSE;
    record->text = text != nullptr ? text : "";
    ShowControlChange(m_hWnd, CONTROL_ITEMS);
    return TRUE;
}

// On failure both output arguments keep the values the caller gave them.
BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const
{
    TTreeState* state = TreeOf(m_hWnd);
    const TTreeItem* record = state != nullptr ? state->Find(item) : nullptr;
    if (record == nullptr)
        return FALSE;
    image = record->image;
    selectedImage = record->selectedImage;
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage)
{
    TTreeState* state = TreeOf(m_hWnd);
    TTreeItem* record = state != nullptr ? state->Find(item) : nullptr;
    if (record == nullptr)
        return FALSE;
    record->image = image;
    record->selectedImage = selectedImage;
    ShowControlChange(m_hWnd, CONTROL_ITEMS);
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code)
{
    TTreeState* state = TreeOf(m_hWnd);
    TTreeItem* record = state != nullptr ? state->Find(item) : nullptr;
    if (record == nullptr || code < TVE_COLLAPSE || code > TVE_TOGGLE)
        return FALSE;
    // TVE_TOGGLE flips the flag; the two other codes that pass the range check set it outright,
    // whatever it was before.
    record->expanded = code == TVE_TOGGLE ? !record->expanded : code == TVE_EXPAND;
    ShowControlChange(m_hWnd, CONTROL_VALUES);
    return TRUE;
}

// Gives only the first root; the others follow through GetNextSiblingItem. A walk has to begin
// here, because GetChildItem answers null for TVI_ROOT.
HTREEITEM CTreeCtrl::GetRootItem() const
{
    const TTreeState* state = TreeOf(m_hWnd);
    return state != nullptr && !state->roots.empty() ? state->roots.front() : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const
{
    TTreeState* state = TreeOf(m_hWnd);
    const TTreeItem* record = state != nullptr ? state->Find(item) : nullptr;
    return record != nullptr && !record->children.empty() ? record->children.front() : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    TTreeState* state = TreeOf(m_hWnd);
    const TTreeItem* record = state != nullptr ? state->Find(item) : nullptr;
    if (record == nullptr)
        return nullptr;
    const std::vector<HTREEITEM>& level = state->ChildrenOf(record->parent);
    // The item is always in its parent's list, so the step past it reaches the next sibling or the
    // end, which becomes null.
    const auto next = std::find(level.begin(), level.end(), item) + 1;
    return next < level.end() ? *next : nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const
{
    TTreeState* state = TreeOf(m_hWnd);
    const TTreeItem* record = state != nullptr ? state->Find(item) : nullptr;
    return record != nullptr ? record->parent : nullptr;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const
{
    return GetChildItem(item) != nullptr ? TRUE : FALSE;
}

// Counts the items at every level, including those under collapsed parents.
UINT CTreeCtrl::GetCount() const
{
    const TTreeState* state = TreeOf(m_hWnd);
    return state != nullptr ? static_cast<UINT>(state->items.size()) : 0;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item)
{
    TTreeState* state = TreeOf(m_hWnd);
    // Null is accepted and clears the selection; an unknown handle is refused and leaves it as it
    // was.
    if (state == nullptr || (item != nullptr && state->Find(item) == nullptr))
        return FALSE;
    state->selected = item;
    ShowControlChange(m_hWnd, CONTROL_SELECTION);
    return TRUE;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    const TTreeState* state = TreeOf(m_hWnd);
    return state != nullptr ? state->selected : nullptr;
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item)
{
    TTreeState* state = TreeOf(m_hWnd);
    if (item == TVI_ROOT)
        return DeleteAllItems();
    const TTreeItem* record = state != nullptr ? state->Find(item) : nullptr;
    if (record == nullptr)
        return FALSE;
    std::vector<HTREEITEM>& level = record->parent != nullptr ? state->Find(record->parent)->children : state->roots;
    // Unlinked while the record still exists, since the parent that names the list is read from
    // it. The parent's record is sure to be there, as deleting a parent takes its children along.
    level.erase(std::find(level.begin(), level.end(), item));
    EraseSubtree(*state, item);
    ShowControlChange(m_hWnd, CONTROL_ITEMS | CONTROL_SELECTION);
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    TTreeState* state = TreeOf(m_hWnd);
    if (state == nullptr)
        return FALSE;
    state->items.clear();
    state->roots.clear();
    state->selected = nullptr;
    ShowControlChange(m_hWnd, CONTROL_ITEMS | CONTROL_SELECTION);
    return TRUE;
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const
{
    const TWindowRecord* record = WindowSystem().Find(m_hWnd);
    // Remains the answer when the handle has no window record.
    UINT where = TVHT_NOWHERE;
    const HTREEITEM item = record != nullptr ? record->peer->TreeItemAt(point, &where) : nullptr;
    if (flags != nullptr)
        *flags = where;
    return item;
}

CImageList* CTreeCtrl::SetImageList(CImageList* images, int which)
{
    TTreeState* state = TreeOf(m_hWnd);
    if (state == nullptr || which != TVSIL_NORMAL)
        return nullptr;
    state->images = images != nullptr ? *images : CImageList();
    ShowControlChange(m_hWnd, CONTROL_ITEMS);
    return nullptr;
}

// CLR_NONE comes back when no colour was set before, and also when the window has no tree state.
COLORREF CTreeCtrl::SetBkColor(COLORREF color)
{
    TTreeState* state = TreeOf(m_hWnd);
    if (state == nullptr)
        return CLR_NONE;
    const COLORREF previous = std::exchange(state->background, color);
    ShowControlChange(m_hWnd, CONTROL_VALUES);
    return previous;
}

void UserSelectTreeItem(HWND tree, HTREEITEM item)
{
    TTreeState* state = TreeOf(tree);
    // Selecting the selected item again ends here, so the parent gets no repeated TVN_SELCHANGED.
    if (state == nullptr || (item != nullptr && state->Find(item) == nullptr) || state->selected == item)
        return;
    // Stored before the notification, so a handler that calls GetSelectedItem sees the new item.
    state->selected = item;
    NMHDR header{};
    header.code = TVN_SELCHANGED;
    NotifyParent(tree, header);
}

void UserExpandTreeItem(HWND tree, HTREEITEM item, bool expanded)
{
    TTreeState* state = TreeOf(tree);
    TTreeItem* record = state != nullptr ? state->Find(item) : nullptr;
    if (record == nullptr || record->expanded == expanded)
        return;
    record->expanded = expanded;
    NMTVEXPANDED notice;
    notice.hdr.code = TVN_ITEMEXPANDED;
    notice.action = expanded ? TVE_EXPAND : TVE_COLLAPSE;
    notice.item = item;
    // The record is not used after this call, so the handler may delete the item.
    NotifyParent(tree, notice.hdr);
}

void TreeInputNotifications(HWND tree, UINT message, WPARAM wParam)
{
    if (message == WM_KEYDOWN) {
        NMTVKEYDOWN key;
        key.hdr.code = TVN_KEYDOWN;
        key.wVKey = static_cast<WORD>(wParam);
        NotifyParent(tree, key.hdr);
        return;
    }
    NMHDR header;
    switch (message) {
    case WM_LBUTTONDOWN: header.code = NM_CLICK; break;
    case WM_LBUTTONDBLCLK: header.code = NM_DBLCLK; break;
    case WM_RBUTTONDOWN: header.code = NM_RCLICK; break;
    // Other messages notify nobody.
    default: return;
    }
    NotifyParent(tree, header);
}
