/*
 * Wraps one registry handle together with the root and subkey it was opened from. Create and the
 * opening methods go through Retarget, which drops the old handle and remembers the new location;
 * DeleteTree needs that location to remove the key by name after closing it. Queries and setters
 * work on the handle, so an opening call must have succeeded first. Numbers are read through
 * QueryFixed, strings and binary values in two calls, size first.
 */
#include "framework/core/RegistryKey.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr DWORD kMaxKeyNameLength = 1024;
// The platform's longest value name.
constexpr DWORD kMaxValueNameLength = 16383;

} // namespace

CRegistryKey::~CRegistryKey()
{
    Close();
}

// Closing first keeps a reused object from leaking its previous handle. After Open("A", root), the
// call Open("", NULL) opens A under the same root again.
void CRegistryKey::Retarget(const CString& subKey, HKEY root)
{
    Close();
    if (!subKey.IsEmpty())
        m_subKey = subKey;
    if (root != nullptr)
        m_root = root;
}

// An existing key is opened with its contents kept; the disposition tells whether the key was new.
LONG CRegistryKey::Create(const CString& subKey, HKEY root)
{
    Retarget(subKey, root);
    return RegCreateKeyEx(m_root, m_subKey, 0, nullptr, REG_OPTION_NON_VOLATILE, m_access, nullptr, &m_key,
                          &m_disposition);
}

LONG CRegistryKey::Open(const CString& subKey, HKEY root)
{
    return OpenWithAccess(subKey, root, m_access);
}

// The access given here serves this one opening; m_access stays as it was for later calls.
LONG CRegistryKey::OpenWithAccess(const CString& subKey, HKEY root, REGSAM access)
{
    Retarget(subKey, root);
    return RegOpenKeyEx(m_root, m_subKey, 0, access, &m_key);
}

LONG CRegistryKey::OpenOrCreate(const CString& subKey, HKEY root)
{
    // Any failure of Open leads to Create, not just a missing key, and the status answered is then
    // Create's.
    const LONG status = Open(subKey, root);
    return status == ERROR_SUCCESS ? status : Create(subKey, root);
}

LONG CRegistryKey::Recreate(const CString& subKey, HKEY root)
{
    if (Open(subKey, root) == ERROR_SUCCESS) {
        // A failed deletion ends here without creating the key again; subkeys deleted before the
        // failure stay deleted.
        const LONG status = DeleteTree();
        if (status != ERROR_SUCCESS)
            return status;
    }
    return Create(subKey, root);
}

// Works depth first, because RegDeleteKey refuses a key that still has subkeys. The key must be
// open on entry and is closed on success.
LONG CRegistryKey::DeleteTree()
{
    CStringArray children;
    // All names are collected before the first deletion, since deleting during the enumeration
    // would shift the indexes.
    EnumSubKeys(children);
    for (const CString& name : children) {
        CRegistryKey child;
        // The child is opened relative to this key's handle, which therefore has to stay open
        // until the loop ends.
        LONG status = child.Open(name, m_key);
        if (status == ERROR_SUCCESS)
            status = child.DeleteTree();
        if (status != ERROR_SUCCESS)
            return status;
    }
    Close();
    return RegDeleteKey(m_root, m_subKey);
}

LONG CRegistryKey::EnumSubKeys(CStringArray& names) const
{
    std::vector<char> name(kMaxKeyNameLength + 1);
    for (DWORD index = 0;; ++index) {
        // Reset on each pass: the call takes the buffer size in and overwrites it with the name's
        // length, without the terminating zero.
        DWORD length = static_cast<DWORD>(name.size());
        const LONG status = RegEnumKeyEx(m_key, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS)
            return ERROR_SUCCESS;
        if (status != ERROR_SUCCESS)
            return status;
        names.Add(CString(name.data(), static_cast<int>(length)));
    }
}

LONG CRegistryKey::EnumValueNames(CStringArray& names) const
{
    std::vector<char> name(kMaxValueNameLength + 1);
    for (DWORD index = 0;; ++index) {
        DWORD length = static_cast<DWORD>(name.size());
        const LONG status = RegEnumValue(m_key, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS)
            return ERROR_SUCCESS;
        if (status != ERROR_SUCCESS)
            return status;
        names.Add(CString(name.data(), static_cast<int>(length)));
    }
}

LONG CRegistryKey::DeleteValue(const CString& name)
{
    return RegDeleteValue(m_key, name);
}

void CRegistryKey::Close()
{
    if (m_key == nullptr)
        return;
    RegCloseKey(m_key);
    m_key = nullptr;
}

// Reads into its own buffer, so data is written only after status, type and size all match. A
// stored value larger than size already fails in the query; a smaller one is refused by the size
// check.
LONG CRegistryKey::QueryFixed(LPCSTR name, DWORD type, void* data, DWORD size) const
{
    std::vector<BYTE> buffer(size);
    DWORD storedType = 0;
    DWORD storedSize = size;
    const LONG status = RegQueryValueEx(m_key, name, nullptr, &storedType, buffer.data(), &storedSize);
    if (status != ERROR_SUCCESS)
        return status;
    if (storedType != type || storedSize != size)
        return ERROR_INVALID_PARAMETER;
    std::memcpy(data, buffer.data(), size);
    return ERROR_SUCCESS;
}

LONG CRegistryKey::QueryDWORD(const CString& name, DWORD& value) const
{
    return QueryFixed(name, REG_DWORD, &value, sizeof value);
}

LONG CRegistryKey::QueryInt(const CString& name, int& value) const
{
    DWORD read = 0;
    const LONG status = QueryDWORD(name, read);
    // The cast restores negative numbers: SetInt stores -1 as 0xFFFFFFFF, which comes back as -1.
    if (status == ERROR_SUCCESS)
        value = static_cast<int>(read);
    return status;
}

LONG CRegistryKey::QueryBool(const CString& name, bool& value) const
{
    DWORD read = 0;
    const LONG status = QueryDWORD(name, read);
    if (status == ERROR_SUCCESS)
        value = read != 0;
    return status;
}

LONG CRegistryKey::QueryDefaultDWORD(DWORD& value) const
{
    // A null name addresses the key's default value.
    return QueryFixed(nullptr, REG_DWORD, &value, sizeof value);
}

LONG CRegistryKey::QueryDouble(const CString& name, double& value) const
{
    // A double is stored as its raw bytes, so it comes back bit for bit, including NaN and
    // infinity.
    return QueryFixed(name, REG_BINARY, &value, sizeof value);
}

LONG CRegistryKey::QueryFiniteDouble(const CString& name, double& value) const
{
    double read = 0.0;
    const LONG status = QueryDouble(name, read);
    if (status != ERROR_SUCCESS)
        return status;
    if (!std::isfinite(read))
        return ERROR_INVALID_PARAMETER;
    value = read;
    return ERROR_SUCCESS;
}

LONG CRegistryKey::QueryString(const CString& name, CString& value) const
{
    // The whole text, however long: SetString writes texts of any length.
    DWORD type = 0;
    DWORD size = 0;
    // Without a buffer the call reports only type and size, which the second call then needs.
    LONG status = RegQueryValueEx(m_key, name, nullptr, &type, nullptr, &size);
    if (status != ERROR_SUCCESS)
        return status;
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        return ERROR_INVALID_PARAMETER;
    std::string buffer(size, '\0');
    status = RegQueryValueEx(m_key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size);
    if (status != ERROR_SUCCESS)
        return status;
    // The text may be stored with or without a terminating zero: "abc" as 3 or 4 bytes gives
    // length 3 both ways, and the single zero byte of an empty text gives 0.
    buffer.resize(std::min<std::size_t>(size, std::strlen(buffer.c_str())));
    value = CString(std::move(buffer));
    return ERROR_SUCCESS;
}

LONG CRegistryKey::QueryBinary(const CString& name, std::vector<BYTE>& data) const
{
    DWORD type = 0;
    DWORD size = 0;
    LONG status = RegQueryValueEx(m_key, name, nullptr, &type, nullptr, &size);
    if (status != ERROR_SUCCESS)
        return status;
    if (type != REG_BINARY)
        return ERROR_INVALID_PARAMETER;
    std::vector<BYTE> buffer(size);
    status = RegQueryValueEx(m_key, name, nullptr, &type, buffer.data(), &size);
    if (status != ERROR_SUCCESS)
        return status;
    // The second call sets size to the bytes it really delivered, which may be fewer than the
    // first call announced.
    buffer.resize(size);
    data = std::move(buffer);
    return ERROR_SUCCESS;
}

LONG CRegistryKey::SetDWORD(const CString& name, DWORD value)
{
    return RegSetValueEx(m_key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

LONG CRegistryKey::SetInt(const CString& name, int value)
{
    return SetDWORD(name, static_cast<DWORD>(value));
}

LONG CRegistryKey::SetBool(const CString& name, bool value)
{
    return SetDWORD(name, value ? 1 : 0);
}

LONG CRegistryKey::SetDefaultDWORD(DWORD value)
{
    return RegSetValueEx(m_key, nullptr, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

LONG CRegistryKey::SetDouble(const CString& name, double value)
{
    return SetBinary(name, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

LONG CRegistryKey::SetBinary(const CString& name, const BYTE* data, DWORD size)
{
    return RegSetValueEx(m_key, name, 0, REG_BINARY, data, size);
}

LONG CRegistryKey::SetString(const CString& name, const CString& value)
{
    static const BYTE kEmpty = 0;
    if (value.IsEmpty())
        return RegSetValueEx(m_key, name, 0, REG_SZ, &kEmpty, 1);
    return RegSetValueEx(m_key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.GetString()),
                         static_cast<DWORD>(value.GetLength()));
}
