/*
 * Keeps an ordered list of load-combination sets and moves it between memory and the registry.
 * SetRegistryKey has to come before a save or load, since both do nothing without a place. Saving
 * writes the manager's own fields and then gives each set a subkey; loading walks the subkeys and
 * appends one set for each. The list owns its sets, so a pointer from GetSet is good only until
 * that set is removed.
 */
#include "loadcombos/PersistedLoadCombinationManager.h"

#include "framework/core/RegistryKey.h"
#include "loadcombos/RegistrySubKeyNamer.h"
#include "platform/win32/RegistryWriteBatch.h"

IMPLEMENT_SERIAL(CPersistedLoadCombinationManager, CObject, 0)

CPersistedLoadCombinationManager_::CPersistedLoadCombinationManager_()
{
    BuildPropertyPage(nullptr);
}

const CModelDescription& CPersistedLoadCombinationManager_::GetDescription() const
{
    using C = CPersistedLoadCombinationManager_;
    // Built on the first call and shared by all managers, so it can refer to members but must hold
    // nothing of a single object.
    static const CModelDescription description =
        CDescriptionBuilder<C>()
            .Text<&C::m_Name>("Name").Help("The name of this set of load combinations.")
            .Object<&C::m_Sets>()
            .Build();
    return description;
}

CPersistedLoadCombinationManager::CPersistedLoadCombinationManager(const CPersistedLoadCombinationManager& other)
    : CPersistedLoadCombinationManager()
{
    // Assignment leaves the registry place alone, so the copy constructor has to take it over
    // itself.
    SetRegistryKey(other.m_RegistryRoot, other.m_RegistryPath);
    *this = other;
}

CPersistedLoadCombinationManager& CPersistedLoadCombinationManager::operator=(
    const CPersistedLoadCombinationManager& other)
{
    CopyFieldsFrom(other);
    m_Sets.CopyFrom(other.m_Sets);
    return *this;
}

void CPersistedLoadCombinationManager::SetRegistryKey(HKEY root, const CString& path)
{
    m_RegistryRoot = root;
    m_RegistryPath = path;
}

CPersistedLoadCombinationSet* CPersistedLoadCombinationManager::GetSet(int index) const
{
    return index >= 0 && index < GetSetCount() ? m_Sets.GetAt(index) : nullptr;
}

// Compares addresses, not contents: an equal copy of a held set gives -1.
int CPersistedLoadCombinationManager::IndexOf(const CPersistedLoadCombinationSet* set) const
{
    for (int i = 0; i < GetSetCount(); ++i) {
        if (m_Sets.GetAt(i) == set)
            return i;
    }
    return -1;
}

bool CPersistedLoadCombinationManager::RemoveSet(const CPersistedLoadCombinationSet* set)
{
    const int index = IndexOf(set);
    if (index < 0)
        return false;
    m_Sets.DeleteAt(index);
    return true;
}

void CPersistedLoadCombinationManager::RemoveUserDefinedSets()
{
    // From the back, since a removal shifts the sets behind it: with user-defined sets at 1 and 2,
    // counting up would delete 1, move 2 into its place and skip it.
    for (int i = GetSetCount() - 1; i >= 0; --i) {
        if (!m_Sets.GetAt(i)->IsCodeDefined())
            RemoveSet(m_Sets.GetAt(i));
    }
}

CString& CPersistedLoadCombinationManager::GetString(CString& out, int index) const
{
    const CPersistedLoadCombinationSet* set = GetSet(index);
    out = set != nullptr ? set->GetName() : CString();
    return out;
}

LONG CPersistedLoadCombinationManager::SaveToRegistry()
{
    if (m_RegistryRoot == nullptr || m_RegistryPath.IsEmpty())
        return ERROR_SUCCESS;
    // Thousands of values: written as one change of the store.
    RegistryWriteBatch batch;
    CRegistryKey key;
    // The key is rewritten before anything is stored in it; done later, this would take the fields
    // and sets just written with it.
    if (const LONG status = key.Recreate(m_RegistryPath, m_RegistryRoot); status != ERROR_SUCCESS)
        return status;
    SaveFieldsTo(m_RegistryRoot, m_RegistryPath);
    CRegistrySubKeyNamer names;
    for (int i = 0; i < GetSetCount(); ++i) {
        CPersistedLoadCombinationSet* set = m_Sets.GetAt(i);
        set->SaveToRegistry(key.GetHandle(), names.Next(set->GetName()));
    }
    key.Close();
    return batch.commit();
}

void CPersistedLoadCombinationManager::LoadFromRegistry()
{
    if (m_RegistryRoot == nullptr || m_RegistryPath.IsEmpty())
        return;
    CRegistryKey key;
    if (key.Open(m_RegistryPath, m_RegistryRoot) != ERROR_SUCCESS)
        return;
    LoadFieldsFrom(m_RegistryRoot, m_RegistryPath);
    CStringArray names;
    key.EnumSubKeys(names);
    // Sets already in the list stay, so loading twice doubles them unless RemoveAllSets comes
    // between.
    for (const CString& name : names) {
        auto set = std::make_unique<CPersistedLoadCombinationSet>();
        set->LoadFromRegistry(key.GetHandle(), name);
        m_Sets.Add(std::move(set));
    }
}
