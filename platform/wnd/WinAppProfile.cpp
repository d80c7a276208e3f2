/*
 * Reads and writes the application's profile in the registry and connects it with the recent-file
 * list. Each call builds the section's path with ProfileKey and opens it through CProfileKey for
 * just that call. SetRegistryKey must come first: until it has named a key, reads answer the
 * default and writes answer FALSE. LoadStdProfileSettings makes the list, and until then the
 * recent-file methods have nothing to add to or show.
 */
#include "platform/wnd/WinApp.h"

#include "platform/win32/Registry.h"
#include "platform/wnd/CmdUI.h"
#include "platform/wnd/CommandIds.h"
#include "platform/wnd/RecentFileList.h"

#include <algorithm>
#include <vector>

namespace {

// An open registry key that closes itself.
class CProfileKey {
public:
    CProfileKey(const CString& path, bool create)
    {
        // Creating also makes the missing keys of the path and asks for full access; opening is
        // for reading and fails on a missing key. A failure leaves a null handle, which callers
        // must test through Get.
        const LONG status = create ? RegCreateKeyEx(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                                    nullptr, &m_key, nullptr)
                                   : RegOpenKeyEx(HKEY_CURRENT_USER, path, 0, KEY_READ, &m_key);
        if (status != ERROR_SUCCESS)
            m_key = nullptr;
    }
    ~CProfileKey()
    {
        if (m_key != nullptr)
            RegCloseKey(m_key);
    }
    // A copy would close the same handle a second time.
    CProfileKey(const CProfileKey&) = delete;
    CProfileKey& operator=(const CProfileKey&) = delete;

    HKEY Get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

constexpr char kRecentFileSection[] = "Recent File List";
constexpr char kRecentFileEntry[] = "File%d";

} // namespace

void CWinApp::SetRegistryKey(LPCTSTR key)
{
    m_registryKey = key != nullptr ? key : "";
    // The name is copied now, so a later change of m_pszAppName does not move the profile until
    // SetRegistryKey is called again.
    m_profileName = m_pszAppName != nullptr ? m_pszAppName : "";
}

CString CWinApp::ProfileKey(LPCTSTR section) const
{
    CString key;
    key.Format("Software\\%s\\%s", m_registryKey.GetString(), m_profileName.GetString());
    // Without a section the result is the application's own key, the parent that
    // WriteProfileString needs to delete a section.
    if (section != nullptr && *section != '\0')
        key += CString("\\") + section;
    return key;
}

CString CWinApp::GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue)
{
    const CString fallback = defaultValue != nullptr ? defaultValue : "";
    if (m_registryKey.IsEmpty())
        return fallback;
    const CProfileKey key(ProfileKey(section), false);
    DWORD type = 0;
    DWORD size = 0;
    // This first query passes no buffer and learns just the type and size; a value that is not
    // REG_SZ gives the default.
    if (key.Get() == nullptr || RegQueryValueEx(key.Get(), entry, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ)
        return fallback;
    // The extra zero byte ends the text even if the value was stored without its terminator: 5
    // stored bytes get a buffer of 6.
    std::vector<BYTE> data(size + 1, 0);
    if (RegQueryValueEx(key.Get(), entry, nullptr, &type, data.data(), &size) != ERROR_SUCCESS)
        return fallback;
    return CString(reinterpret_cast<const char*>(data.data()));
}

BOOL CWinApp::WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value)
{
    if (m_registryKey.IsEmpty())
        return FALSE;
    if (entry == nullptr) {
        const CProfileKey application(ProfileKey(nullptr), false);
        // A section is a subkey, so it is deleted by name from its parent key.
        return application.Get() != nullptr && RegDeleteKey(application.Get(), section) == ERROR_SUCCESS;
    }
    if (value == nullptr) {
        // An entry that is not there is as good as removed.
        const CProfileKey key(ProfileKey(section), false);
        if (key.Get() != nullptr)
            RegDeleteValue(key.Get(), entry);
        return TRUE;
    }
    const CProfileKey key(ProfileKey(section), true);
    const CString text(value);
    // The length counts the terminating zero, so "abc" is stored as 4 bytes.
    return key.Get() != nullptr &&
           RegSetValueEx(key.Get(), entry, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.GetString()),
                         static_cast<DWORD>(text.GetLength() + 1)) == ERROR_SUCCESS;
}

UINT CWinApp::GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue)
{
    if (m_registryKey.IsEmpty())
        return static_cast<UINT>(defaultValue);
    const CProfileKey key(ProfileKey(section), false);
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    // The value must be a REG_DWORD of exactly 4 bytes; anything else gives the default.
    if (key.Get() == nullptr || RegQueryValueEx(key.Get(), entry, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof value)
        return static_cast<UINT>(defaultValue);
    // A negative number comes back as its unsigned pattern: -1 is stored and read as 4294967295,
    // and a cast to int restores it.
    return value;
}

BOOL CWinApp::WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value)
{
    if (m_registryKey.IsEmpty())
        return FALSE;
    const CProfileKey key(ProfileKey(section), true);
    const DWORD stored = static_cast<DWORD>(value);
    return key.Get() != nullptr &&
           RegSetValueEx(key.Get(), entry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&stored), sizeof stored) == ERROR_SUCCESS;
}

void CWinApp::LoadStdProfileSettings(UINT maxRecentFiles)
{
    // The old list goes first, so a maximum of 0 leaves the application without one.
    m_recentFiles.reset();
    if (maxRecentFiles == 0)
        return;
    // The size is capped at the number of command IDs reserved for recent files, so each entry has
    // a menu command.
    m_recentFiles = std::make_unique<CRecentFileList>(*this, ID_FILE_MRU_FILE1, kRecentFileSection, kRecentFileEntry,
                                                      static_cast<int>(std::min<UINT>(maxRecentFiles, ID_FILE_MRU_LAST - ID_FILE_MRU_FILE1 + 1)));
    m_recentFiles->ReadList();
}

void CWinApp::AddToRecentFileList(LPCTSTR path)
{
    if (m_recentFiles != nullptr)
        m_recentFiles->Add(path);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* ui)
{
    // Without a list the menu item is greyed.
    if (m_recentFiles != nullptr)
        m_recentFiles->UpdateMenu(ui);
    else
        ui->Enable(FALSE);
}
