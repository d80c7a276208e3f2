/*
 * Shows a provider's nodes as a tree and reports what the user does with them. RebuildTree inserts
 * the nodes recursively and remembers two values for each item handle; the notification handlers
 * look up the selected item's values and pass them to the provider with the context. Without a
 * provider the tree stays empty and mouse actions are ignored. The Delete key asks the provider
 * first, and Ctrl+C copies the selected branch as indented text.
 */
#include "app/windows/TreeViewEx.h"

#include "framework/util/StringEx.h"
#include "platform/wnd/Beep.h"
#include "platform/wnd/VirtualKeys.h"

namespace {

constexpr COLORREF kTreeBackground = RGB(200, 200, 255);
constexpr DWORD kCopyBeepFrequency = 900;
constexpr DWORD kCopyBeepMilliseconds = 25;
// A letter's virtual-key code equals its capital's character code, so this matches with or without
// Shift.
constexpr UINT kCopyKey = 'C';

} // namespace

IMPLEMENT_DYNCREATE(CTreeViewEx, CTreeView)

BEGIN_MESSAGE_MAP(CTreeViewEx, CTreeView)
    NotifyReflectEntry(NM_CLICK, &CTreeViewEx::OnClick),
    NotifyReflectEntry(NM_DBLCLK, &CTreeViewEx::OnDoubleClick),
    NotifyReflectEntry(NM_RCLICK, &CTreeViewEx::OnRightClick),
    NotifyReflectEntry(TVN_KEYDOWN, &CTreeViewEx::OnKeyDown),
END_MESSAGE_MAP()

BOOL CTreeViewEx::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CTreeView::Create(style | kTreeStyles, rect, parent, id);
}

int CTreeViewEx::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CTreeView::OnCreate(createStruct) == -1)
        return -1;
    // Covers a window that was not made through this class's Create, which adds the same styles.
    ModifyStyle(0, kTreeStyles);
    // The bitmap id has to be set before the window is created. The control only borrows the list,
    // so m_images must outlive its use there.
    if (m_imageListBitmapId != 0 && m_images.Create(m_imageListBitmapId, kImageSize, 0, kImageMask))
        SetImageList(&m_images, TVSIL_NORMAL);
    SetBkColor(kTreeBackground);
    return 0;
}

void CTreeViewEx::RebuildTree()
{
    DeleteAllItems();
    // The handles used as keys die with the items, so the map is emptied together with the tree.
    m_itemData.clear();
    if (m_provider == nullptr)
        return;
    std::vector<TTreeNode> nodes;
    m_provider->GetTreeNodes(nodes, m_context);
    for (const TTreeNode& node : nodes)
        InsertNode(node, TVI_ROOT);
}

HTREEITEM CTreeViewEx::InsertNode(const TTreeNode& node, HTREEITEM parent)
{
    const HTREEITEM item = InsertItem(node.text, node.imageIndex, node.imageIndex, parent, TVI_LAST);
    if (item == nullptr)
        return nullptr;
    // The control's own item data has room for one value, so the pair is kept in the map and only
    // the first value goes to the control.
    m_itemData[item] = {node.firstValue, node.secondValue};
    SetItemData(item, static_cast<DWORD_PTR>(node.firstValue));
    for (const TTreeNode& child : node.children)
        InsertNode(child, item);
    // Done after the children are inserted, because an item without children cannot be expanded.
    if (m_expandAll)
        Expand(item, TVE_EXPAND);
    return item;
}

// Returns null for an unknown handle, including the null handle of an empty selection. The pointer
// leads into the map and does not survive RebuildTree.
const CTreeViewEx::TItemData* CTreeViewEx::FindItemData(HTREEITEM item) const
{
    const auto found = m_itemData.find(item);
    return found != m_itemData.end() ? &found->second : nullptr;
}

bool CTreeViewEx::HasSelectedItem() const
{
    const HTREEITEM selected = GetSelectedItem();
    return selected != nullptr && FindItemData(selected) != nullptr;
}

void CTreeViewEx::DeleteSelectedItem()
{
    const HTREEITEM selected = GetSelectedItem();
    const TItemData* data = selected != nullptr ? FindItemData(selected) : nullptr;
    if (data == nullptr || m_provider == nullptr || !m_provider->CanDeleteItem(data->first, data->second, m_context))
        return;
    DeleteItem(selected);
    // Comes last because the provider may refill the tree here, which would invalidate both
    // selected and data.
    m_provider->OnItemDeleted(m_context);
}

void CTreeViewEx::CopySelectedToClipboard()
{
    const HTREEITEM selected = GetSelectedItem();
    if (selected == nullptr)
        return;
    CStringEx::CopyToClipboard(this, GetItemTextTree(selected, ""));
    Beep(kCopyBeepFrequency, kCopyBeepMilliseconds);
}

CString CTreeViewEx::GetItemTextTree(HTREEITEM item, const CString& prefix) const
{
    if (item == nullptr)
        return "";
    // Each level adds one tab: A with child B, which has child C, gives three lines with no, one
    // and two tabs.
    CString text = prefix + GetItemText(item) + "\r\n";
    for (HTREEITEM child = GetChildItem(item); child != nullptr; child = GetNextSiblingItem(child))
        text += GetItemTextTree(child, prefix + "\t");
    return text;
}

HTREEITEM CTreeViewEx::SelectItemUnderCursor(CPoint* screenPoint)
{
    // The click notifications carry only a plain NMHDR without a position, so the cursor is asked.
    // Over empty ground the result is null and the selection stays.
    GetCursorPos(screenPoint);
    CPoint client = *screenPoint;
    ScreenToClient(&client);
    const HTREEITEM item = HitTest(client);
    if (item != nullptr)
        SelectItem(item);
    return item;
}

void CTreeViewEx::OnClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (m_provider == nullptr)
        return;
    CPoint screen;
    // Selects first, so that the lookup below finds the item just clicked; a click beside the
    // items reports the one already selected.
    SelectItemUnderCursor(&screen);
    if (const TItemData* data = FindItemData(GetSelectedItem()))
        m_provider->OnItemClicked(data->first, data->second, m_context);
}

void CTreeViewEx::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (m_provider == nullptr)
        return;
    if (const TItemData* data = FindItemData(GetSelectedItem()))
        m_provider->OnItemDoubleClicked(data->first, data->second, m_context);
}

void CTreeViewEx::OnRightClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (m_provider == nullptr)
        return;
    CPoint screen;
    const HTREEITEM hit = SelectItemUnderCursor(&screen);
    const TItemData* data = FindItemData(GetSelectedItem());
    if (data == nullptr)
        return;
    // Copied because the first call may make the provider rebuild the tree, which clears the map
    // that data points into. hit can be null while the values come from the earlier selection.
    const TItemData values = *data;
    m_provider->OnItemRightClicked(values.first, values.second, m_context);
    m_provider->OnItemContextMenu(values.first, values.second, m_context, hit, screen.x, screen.y);
}

void CTreeViewEx::OnKeyDown(NMHDR* header, LRESULT* result)
{
    *result = 0;
    // Valid because NMTVKEYDOWN begins with the NMHDR. For the copy key, a negative GetKeyState
    // means that Ctrl is held down.
    const auto* key = reinterpret_cast<const NMTVKEYDOWN*>(header);
    if (key->wVKey == VK_DELETE)
        DeleteSelectedItem();
    else if (key->wVKey == kCopyKey && GetKeyState(VK_CONTROL) < 0)
        CopySelectedToClipboard();
}
