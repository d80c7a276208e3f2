#pragma once
// Typed access to one registry key. Every operation answers the Win32 status (0 = success)
// and never throws; a failing query leaves its out-argument unchanged.

#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"
#include "platform/win32/Registry.h"

#include <vector>

class CRegistryKey {
public:
    CRegistryKey() = default;
    virtual ~CRegistryKey();
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;

    // An empty subkey text keeps the previous one; a NULL root keeps the previous root.
    LONG Create(const CString& subKey, HKEY root);
    LONG Open(const CString& subKey, HKEY root);
    LONG OpenWithAccess(const CString& subKey, HKEY root, REGSAM access);
    LONG OpenOrCreate(const CString& subKey, HKEY root);
    // Opens the key, deletes its whole tree and creates it again, empty.
    LONG Recreate(const CString& subKey, HKEY root);
    LONG DeleteTree();
    LONG EnumSubKeys(CStringArray& names) const;
    // The names of the key's values, the default value's as an empty name.
    LONG EnumValueNames(CStringArray& names) const;
    LONG DeleteValue(const CString& name);
    void Close();
    BOOL IsOpen() const { return m_key != nullptr; }

    LONG QueryDWORD(const CString& name, DWORD& value) const;
    LONG QueryInt(const CString& name, int& value) const;
    LONG QueryBool(const CString& name, bool& value) const;
    LONG QueryDefaultDWORD(DWORD& value) const;
    LONG QueryDouble(const CString& name, double& value) const;
    // As QueryDouble; an infinite or NaN value is refused like a value of another type.
    LONG QueryFiniteDouble(const CString& name, double& value) const;
    LONG QueryString(const CString& name, CString& value) const;
    // A binary value of any size.
    LONG QueryBinary(const CString& name, std::vector<BYTE>& data) const;

    LONG SetDWORD(const CString& name, DWORD value);
    LONG SetInt(const CString& name, int value);
    LONG SetBool(const CString& name, bool value);
    LONG SetDefaultDWORD(DWORD value);
    LONG SetDouble(const CString& name, double value);
    LONG SetBinary(const CString& name, const BYTE* data, DWORD size);
    // The text's characters without a terminating zero; an empty text as one zero byte.
    LONG SetString(const CString& name, const CString& value);

    HKEY GetHandle() const { return m_key; }
    DWORD GetDisposition() const { return m_disposition; }

private:
    void Retarget(const CString& subKey, HKEY root);
    // Reads a value of the given type and exactly the given size.
    LONG QueryFixed(LPCSTR name, DWORD type, void* data, DWORD size) const;

    HKEY m_key = nullptr;
    HKEY m_root = HKEY_LOCAL_MACHINE;
    CString m_subKey;
    REGSAM m_access = KEY_ALL_ACCESS;
    DWORD m_disposition = 0;
};
