/*
 * Keeps a most-recent-first list of paths, stores it as numbered profile entries and shows it in a
 * menu. ReadList fills the list from the profile; Add and Remove change it in memory and write the
 * whole of it back at once. UpdateMenu swaps the menu's items for one per path, with text that
 * GetMenuText builds through AbbreviatePath. A path's index gives both its profile number (index +
 * 1) and its command (first command + index).
 */
#include "platform/wnd/RecentFileList.h"

#include "platform/mfc/Windows1252.h"
#include "platform/wnd/CmdUI.h"
#include "platform/wnd/Menu.h"
#include "platform/wnd/WinApp.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

CString HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0')
        return CString();
    // Trailing slashes go, so "/home/me/" matches paths as "/home/me"; a home of "/" becomes empty
    // and then abbreviates nothing.
    CString folder(Utf8ToWindows1252(home));
    folder.TrimRight('/');
    return folder;
}

} // namespace

CString AbbreviatePath(const CString& path, const CString& home, int maxLength)
{
    CString text = path;
    // The added slash keeps "/home/me2/a" from being taken for a path inside "/home/me".
    if (!home.IsEmpty() && (path == home || path.Left(home.GetLength() + 1) == home + "/"))
        text = "~" + path.Mid(home.GetLength());
    if (text.GetLength() <= maxLength)
        return text;
    const CString prefix = text.Left(text.Left(2) == "~/" ? 2 : (text.Left(1) == "/" ? 1 : 0));
    const int nameStart = text.ReverseFind('/') + 1;
    const CString name = text.Mid(nameStart);
    // The 4 is the length of ".../". When not even the name fits behind it, the end of the name is
    // kept: at 40, a name of 50 characters loses its first 13.
    if (prefix.GetLength() + 4 + name.GetLength() > maxLength)
        return "..." + name.Mid(std::max(0, name.GetLength() - (maxLength - 3)));
    // The tail grows by whole names from the end while it fits.
    int tailStart = nameStart;
    // At a length of 20, "/home/abc/docs/report.txt" becomes "/.../docs/report.txt": with "docs"
    // it takes 1 + 4 + 15 = 20, with "abc" it would take 24. A candidate at the prefix ends the
    // loop, as nothing would be left out.
    for (int slash = nameStart - 1; slash > prefix.GetLength();) {
        const int previous = text.Left(slash).ReverseFind('/');
        const int candidate = previous + 1;
        if (candidate <= prefix.GetLength() || prefix.GetLength() + 4 + text.GetLength() - candidate > maxLength)
            break;
        tailStart = candidate;
        slash = previous;
    }
    return prefix + ".../" + text.Mid(tailStart);
}

CRecentFileList::CRecentFileList(CWinApp& app, UINT firstCommand, LPCTSTR section, LPCTSTR entryFormat, int size)
    : m_app(app), m_firstCommand(firstCommand), m_section(section), m_entryFormat(entryFormat), m_size(std::max(size, 0))
{
}

void CRecentFileList::Add(LPCTSTR path)
{
    // Copied before the list changes, since the pointer may lead into one of its own entries.
    const CString added(path != nullptr ? path : "");
    if (added.IsEmpty())
        return;
    m_paths.erase(std::remove(m_paths.begin(), m_paths.end(), added), m_paths.end());
    m_paths.insert(m_paths.begin(), added);
    if (static_cast<int>(m_paths.size()) > m_size)
        m_paths.resize(static_cast<std::size_t>(m_size));
    WriteList();
}

void CRecentFileList::Remove(LPCTSTR path)
{
    const CString removed(path != nullptr ? path : "");
    m_paths.erase(std::remove(m_paths.begin(), m_paths.end(), removed), m_paths.end());
    WriteList();
}

void CRecentFileList::ReadList()
{
    m_paths.clear();
    for (int number = 1; number <= m_size; ++number) {
        CString entry;
        entry.Format(m_entryFormat, number);
        const CString path = m_app.GetProfileString(m_section, entry);
        if (path.IsEmpty() || path.GetLength() >= PATH_MAX || std::find(m_paths.begin(), m_paths.end(), path) != m_paths.end())
            continue;
        m_paths.push_back(path);
    }
}

void CRecentFileList::WriteList()
{
    for (int number = 1; number <= m_size; ++number) {
        CString entry;
        entry.Format(m_entryFormat, number);
        const std::size_t index = static_cast<std::size_t>(number - 1);
        // Numbers past the end of the list get a null value, so that entries of a longer, earlier
        // list do not linger.
        m_app.WriteProfileString(m_section, entry, index < m_paths.size() ? m_paths[index].GetString() : nullptr);
    }
}

CString CRecentFileList::GetMenuText(int index) const
{
    CString shown = AbbreviatePath((*this)[index], HomeFolder(), kMaxDisplayLength);
    // Doubled only after the shortening, so the extra characters neither count towards the length
    // nor get cut apart.
    shown.Replace("&", "&&");
    CString text;
    text.Format("&%d %s", index + 1, shown.GetString());
    return text;
}

void CRecentFileList::UpdateMenu(CCmdUI* ui)
{
    CMenu* menu = ui->m_pMenu;
    if (menu == nullptr)
        return;
    // Read before the first deletion below takes the menu's own item away, and kept for later
    // calls.
    if (m_emptyText.IsEmpty())
        menu->GetMenuString(m_firstCommand, m_emptyText, MF_BYCOMMAND);
    // Every possible command is deleted, as an earlier call may have inserted more items than are
    // listed now.
    for (int index = 0; index < m_size; ++index)
        menu->DeleteMenu(m_firstCommand + static_cast<UINT>(index), MF_BYCOMMAND);
    const UINT position = ui->m_nIndex;
    if (m_paths.empty()) {
        menu->InsertMenu(position, MF_BYPOSITION | MF_STRING, m_firstCommand, m_emptyText);
        ui->m_nIndexMax = static_cast<UINT>(menu->GetMenuItemCount());
        ui->Enable(FALSE);
        return;
    }
    for (int index = 0; index < GetCount(); ++index)
        menu->InsertMenu(position + static_cast<UINT>(index), MF_BYPOSITION | MF_STRING, m_firstCommand + static_cast<UINT>(index), GetMenuText(index));
    // The index is left on the last inserted item, so a caller that steps it by one goes on behind
    // the entries.
    ui->m_nIndex = position + static_cast<UINT>(GetCount()) - 1;
    ui->m_nIndexMax = static_cast<UINT>(menu->GetMenuItemCount());
    // The items were made enabled.
    ui->m_bEnableChanged = TRUE;
}
