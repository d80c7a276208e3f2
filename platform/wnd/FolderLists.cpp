/*
 * Fills list and combo boxes with the folders, files and drives of a folder source, narrowed by
 * name masks. SetDirectory checks a folder with the source, stores it in m_directory and calls
 * Fill, which rebuilds the rows from there. Opening a row of the directory list sends
 * FCN_FOLDERCHANGED to the parent. The boxes do not call one another, so passing a drive, folder
 * or mask between them is left to their user.
 */
#include "platform/wnd/FolderLists.h"

#include "platform/wnd/FolderSource.h"
#include "platform/wnd/VirtualKeys.h"

#include <cctype>
#include <string_view>

namespace {

char FoldedCase(char ch)
{
    // toupper needs a value in the range of unsigned char or EOF; a Windows-1252 letter above 127
    // is negative where char is signed.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
}

bool WildcardMatch(std::string_view name, std::string_view mask)
{
    if (mask.empty())
        return name.empty();
    if (mask.front() == '*') {
        // The star may stand for nothing or for the whole rest of the name, hence <=: "*.txt"
        // matches "a.txt" at skip 1. Each call shortens the mask, so the recursion ends.
        for (std::size_t skip = 0; skip <= name.size(); ++skip)
            if (WildcardMatch(name.substr(skip), mask.substr(1)))
                return true;
        return false;
    }
    if (name.empty() || (mask.front() != '?' && FoldedCase(mask.front()) != FoldedCase(name.front())))
        return false;
    return WildcardMatch(name.substr(1), mask.substr(1));
}

bool IsSourceFolder(const CString& path)
{
    const CFolderSource* source = GetFolderSource();
    return source != nullptr && !path.IsEmpty() && source->IsFolder(path);
}

// Two blanks a level.
CString Indented(const CString& text, std::size_t depth)
{
    return CString(std::string(2 * depth, ' ')) + text;
}

} // namespace

bool NameMatchesMask(const CString& name, const CString& masks)
{
    int start = 0;
    for (CString mask = masks.Tokenize(";", start); start >= 0; mask = masks.Tokenize(";", start)) {
        mask.Trim();
        // "*.*" takes every name; WildcardMatch alone would want a dot and refuse "README".
        if (mask == "*.*" || WildcardMatch(name.str(), mask.str()))
            return true;
    }
    return false;
}

BOOL CFolderListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // Rows must keep the order in which Fill adds them, since CDirectoryListBox finds a row's path
    // by its number; LBS_SORT would break that.
    return CListBox::Create((style | LBS_NOTIFY) & ~LBS_SORT, rect, parent, id);
}

BOOL CFolderListBox::SetDirectory(const CString& folder)
{
    if (!IsSourceFolder(folder))
        return FALSE;
    m_directory = NormalizedFolder(folder);
    Fill();
    return TRUE;
}

void CFileListBox::SetMask(const CString& mask)
{
    m_mask = mask;
    Fill();
}

void CFileListBox::Fill()
{
    ResetContent();
    if (m_directory.IsEmpty())
        return;
    for (const CString& name : SortedEntries(m_directory, false))
        if (NameMatchesMask(name, m_mask))
            AddString(name);
}

CString CFileListBox::GetFileName() const
{
    CString name;
    if (GetCurSel() < 0 || GetText(GetCurSel(), name) < 0)
        return CString();
    return JoinFolderPath(m_directory, name);
}

BOOL CFileListBox::SetFileName(const CString& path)
{
    const CFolderSource* source = GetFolderSource();
    if (source == nullptr || path.IsEmpty())
        return FALSE;
    // A folder is just listed; for a file its parent is listed and its row selected. A file that
    // the mask hides has no row to select, yet the answer is TRUE.
    if (source->IsFolder(path))
        return SetDirectory(path);
    if (!source->IsFile(path) || !SetDirectory(ParentFolder(path)))
        return FALSE;
    const CString name = path.Mid(path.ReverseFind('\\') + 1);
    for (int index = 0; index < GetCount(); ++index) {
        CString text;
        GetText(index, text);
        if (text.CompareNoCase(name) == 0)
            SetCurSel(index);
    }
    return TRUE;
}

void CDirectoryListBox::Fill()
{
    ResetContent();
    m_paths.clear();
    const std::vector<CString> chain = FolderChain(m_directory);
    // If the chain is "C:\", "C:\a", "C:\a\b", the rows are indented by 0, 2 and 4 blanks, row 2
    // is selected and the subfolders follow at 6. The first row shows its whole path, as nothing
    // follows the backslash in "C:\". m_paths gets one entry for each row, in step.
    for (std::size_t depth = 0; depth < chain.size(); ++depth) {
        const CString& path = chain[depth];
        AddString(Indented(depth == 0 ? path : path.Mid(path.ReverseFind('\\') + 1), depth));
        m_paths.push_back(path);
    }
    SetCurSel(static_cast<int>(chain.size()) - 1);
    for (const CString& name : SortedEntries(m_directory, true)) {
        AddString(Indented(name, chain.size()));
        m_paths.push_back(JoinFolderPath(m_directory, name));
    }
}

void CDirectoryListBox::OpenSelected()
{
    const int index = GetCurSel();
    if (index < 0 || index >= static_cast<int>(m_paths.size()) || m_paths[static_cast<std::size_t>(index)] == m_directory)
        return;
    // The argument refers into m_paths, which Fill clears, so SetDirectory must copy the path into
    // m_directory before it calls Fill and not use the argument afterwards.
    if (SetDirectory(m_paths[static_cast<std::size_t>(index)]))
        NotifyParent(m_hWnd, FCN_FOLDERCHANGED);
}

void COpeningListBox::OnLButtonDblClk(UINT flags, CPoint point)
{
    // The base class goes first, so that OpenSelected works on the selection as the click leaves
    // it.
    CListBox::OnLButtonDblClk(flags, point);
    OpenSelected();
}

void COpeningListBox::OnKeyDown(UINT key, UINT repeatCount, UINT flags)
{
    CListBox::OnKeyDown(key, repeatCount, flags);
    if (key == VK_RETURN)
        OpenSelected();
}

BOOL CDriveComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CComboBox::Create(style | CBS_DROPDOWNLIST, rect, parent, id))
        return FALSE;
    if (const CFolderSource* source = GetFolderSource())
        for (char letter : source->Drives())
            AddString(CString(letter) + ":");
    return TRUE;
}

BOOL CDriveComboBox::SetDrive(char letter)
{
    for (int index = 0; index < GetCount(); ++index) {
        CString text;
        GetLBText(index, text);
        if (FoldedCase(text[0]) == FoldedCase(letter)) {
            SetCurSel(index);
            return TRUE;
        }
    }
    return FALSE;
}

char CDriveComboBox::GetDrive() const
{
    CString text;
    return GetCurSel() >= 0 && GetLBText(GetCurSel(), text) > 0 ? text[0] : '\0';
}

BOOL CFilterComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CComboBox::Create(style | CBS_DROPDOWNLIST, rect, parent, id))
        return FALSE;
    SetFilter("All files (*.*)|*.*");
    return TRUE;
}

void CFilterComboBox::SetFilter(const CString& filter)
{
    ResetContent();
    m_masks.clear();
    const std::string& text = filter.str();
    for (std::size_t start = 0; start < text.size();) {
        // In "Text|*.txt|All|*.*" bar is 4 and maskEnd is 10, so the next pair starts at 11. A
        // description without a mask gets an empty one, so that GetMask can look masks up by row
        // number.
        const std::size_t bar = text.find('|', start);
        const std::string description = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        const std::size_t maskEnd = bar == std::string::npos ? std::string::npos : text.find('|', bar + 1);
        const std::string mask = bar == std::string::npos ? "" : text.substr(bar + 1, maskEnd == std::string::npos ? std::string::npos : maskEnd - bar - 1);
        AddString(CString(description));
        m_masks.emplace_back(mask);
        // npos + 1 wraps to 0, so going on would read the filter from its start again without end.
        if (maskEnd == std::string::npos)
            break;
        start = maskEnd + 1;
    }
    SetCurSel(GetCount() > 0 ? 0 : -1);
}

CString CFilterComboBox::GetMask() const
{
    const int index = GetCurSel();
    return index >= 0 && index < static_cast<int>(m_masks.size()) ? m_masks[static_cast<std::size_t>(index)] : CString();
}
