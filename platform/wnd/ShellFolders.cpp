/*
 * Three controls that show the folders of the current folder source: a tree, a list and a
 * drop-down. Each keeps its own record of the paths behind its rows, since the rows show only
 * names: the tree maps item handles to paths, while the list and the drop-down use vectors that
 * run parallel to their rows. The tree reads one level ahead of what is expanded. SetFolder
 * refuses a path the source does not know as a folder and leaves the control as it was.
 */
#include "platform/wnd/ShellFolders.h"

#include "platform/ui/WindowStyles.h"
#include "platform/wnd/FolderSource.h"
#include "platform/wnd/Messages.h"

namespace {

// Posted by a shell tree to itself: read the children of the expanded item's children outside
// the toolkit's expansion.
constexpr UINT kReadExpandedItem = WM_USER + 0x0F00;

bool IsShownFolder(const CString& path)
{
    const CFolderSource* source = GetFolderSource();
    return source != nullptr && !path.IsEmpty() && source->IsFolder(path);
}

CString LastName(const CString& path)
{
    // Without a backslash ReverseFind gives -1, so the whole text is the name.
    return path.Mid(path.ReverseFind('\\') + 1);
}

} // namespace

BOOL CShellTree::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CTreeCtrl::Create(style | TVS_LINESATROOT, rect, parent, id))
        return FALSE;
    if (const CFolderSource* source = GetFolderSource())
        for (char letter : source->Drives())
            ReadChildren(AddFolder(CString(letter) + ":\\", CString(letter) + ":", TVI_ROOT));
    return TRUE;
}

HTREEITEM CShellTree::AddFolder(const CString& path, const CString& text, HTREEITEM parent)
{
    const HTREEITEM item = InsertItem(text, parent);
    m_paths[item] = path;
    return item;
}

// Reads an item's folders at most once: the insert into m_read fails for an item already there, so
// repeated calls add no second set of children.
void CShellTree::ReadChildren(HTREEITEM item)
{
    if (item == nullptr || !m_read.insert(item).second)
        return;
    const CString& path = m_paths[item];
    for (const CString& name : SortedEntries(path, true))
        AddFolder(JoinFolderPath(path, name), name, item);
}

// Reads the children of each child, so the level that has just come into view can itself be
// expanded.
void CShellTree::ExpandWithChildren(HTREEITEM item)
{
    Expand(item, TVE_EXPAND);
    for (HTREEITEM child = GetChildItem(item); child != nullptr; child = GetNextSiblingItem(child))
        ReadChildren(child);
}

// Walks from the drive down to the folder, looking for each step among items already read. For
// C:\A\B, "A" is found because Create read the drive's folders; expanding the drive then reads the
// folders of "A", where "B" is found. If a step is missing the answer is FALSE and the selection
// stays, though items expanded on the way remain open.
BOOL CShellTree::SetFolder(const CString& folder)
{
    if (!IsShownFolder(folder))
        return FALSE;
    HTREEITEM item = nullptr;
    for (const CString& step : FolderChain(folder)) {
        HTREEITEM found = nullptr;
        for (HTREEITEM candidate = item != nullptr ? GetChildItem(item) : GetRootItem(); candidate != nullptr && found == nullptr;
             candidate = GetNextSiblingItem(candidate))
            if (m_paths[candidate].CompareNoCase(step) == 0)
                found = candidate;
        if (found == nullptr)
            return FALSE;
        if (item != nullptr)
            ExpandWithChildren(item);
        item = found;
    }
    ReadChildren(item);
    SelectItem(item);
    return TRUE;
}

CString CShellTree::GetFolder() const
{
    const auto found = m_paths.find(GetSelectedItem());
    return found != m_paths.end() ? found->second : CString();
}

BOOL CShellTree::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_NOTIFY) {
        const auto* notice = reinterpret_cast<const NMTVEXPANDED*>(lParam);
        // The code is tested first, because only this notification is known to carry the action
        // and item fields; others share just the header.
        if (notice->hdr.code == TVN_ITEMEXPANDED && notice->action == TVE_EXPAND)
            PostMessage(kReadExpandedItem, 0, reinterpret_cast<LPARAM>(notice->item));
    }
    return CTreeCtrl::OnChildNotify(message, wParam, lParam, result);
}

LRESULT CShellTree::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kReadExpandedItem)
        return CTreeCtrl::WindowProc(message, wParam, lParam);
    const auto item = reinterpret_cast<HTREEITEM>(lParam);
    // Only handles the tree has recorded are followed, as the item comes in as a bare message
    // parameter.
    if (m_paths.contains(item))
        for (HTREEITEM child = GetChildItem(item); child != nullptr; child = GetNextSiblingItem(child))
            ReadChildren(child);
    return 0;
}

BOOL CShellList::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // Sorting is switched off because a row's index must also be its index in m_entries.
    return CListBox::Create((style | LBS_NOTIFY) & ~LBS_SORT, rect, parent, id);
}

BOOL CShellList::SetFolder(const CString& folder)
{
    if (!IsShownFolder(folder))
        return FALSE;
    m_folder = NormalizedFolder(folder);
    ResetContent();
    m_entries.clear();
    // Folders come first, then files; the flag stored with each entry tells OpenSelected which
    // rows can be opened.
    for (const bool folders : {true, false})
        for (const CString& name : SortedEntries(m_folder, folders)) {
            AddString(name);
            m_entries.emplace_back(JoinFolderPath(m_folder, name), folders);
        }
    return TRUE;
}

CString CShellList::GetSelectedPath() const
{
    const int index = GetCurSel();
    return index >= 0 && index < static_cast<int>(m_entries.size()) ? m_entries[static_cast<std::size_t>(index)].first : CString();
}

void CShellList::OpenSelected()
{
    const int index = GetCurSel();
    if (index < 0 || index >= static_cast<int>(m_entries.size()) || !m_entries[static_cast<std::size_t>(index)].second)
        return;
    // Passes a copy, as SetFolder clears m_entries while it still holds its parameter. The parent
    // is told only when the folder has really changed.
    if (SetFolder(CString(m_entries[static_cast<std::size_t>(index)].first)))
        NotifyParent(m_hWnd, FCN_FOLDERCHANGED);
}

BOOL CShellCombo::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CComboBox::Create((style | CBS_DROPDOWNLIST) & ~CBS_SORT, rect, parent, id))
        return FALSE;
    Fill();
    return TRUE;
}

BOOL CShellCombo::SetFolder(const CString& folder)
{
    if (!IsShownFolder(folder))
        return FALSE;
    m_folder = NormalizedFolder(folder);
    Fill();
    return TRUE;
}

// Lists the drives and, below the drive of the current folder, the chain leading to it. For
// C:\Docs\Work with drives C and D the rows are C:\, Docs, Work and D:\, the middle two indented
// by 2 and 4 spaces. Each row adds its full path to m_paths at the same index.
void CShellCombo::Fill()
{
    ResetContent();
    m_paths.clear();
    const CFolderSource* source = GetFolderSource();
    if (source == nullptr)
        return;
    const std::vector<CString> chain = m_folder.IsEmpty() ? std::vector<CString>() : FolderChain(m_folder);
    for (char letter : source->Drives()) {
        const CString root = CString(letter) + ":\\";
        AddString(root);
        m_paths.push_back(root);
        if (chain.empty() || chain.front().CompareNoCase(root) != 0)
            continue;
        for (std::size_t depth = 1; depth < chain.size(); ++depth) {
            AddString(CString(std::string(2 * depth, ' ')) + LastName(chain[depth]));
            m_paths.push_back(chain[depth]);
        }
    }
    // With no folder set nothing matches, and no row is selected here.
    for (std::size_t index = 0; index < m_paths.size(); ++index)
        if (m_paths[index].CompareNoCase(m_folder) == 0)
            SetCurSel(static_cast<int>(index));
}

BOOL CShellCombo::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const int index = GetCurSel();
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE && index >= 0 && index < static_cast<int>(m_paths.size()))
        SetFolder(CString(m_paths[static_cast<std::size_t>(index)]));
    return CComboBox::OnChildNotify(message, wParam, lParam, result);
}
