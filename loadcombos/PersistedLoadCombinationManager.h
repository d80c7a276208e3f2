#pragma once
// A named list of load-combination sets with its place in the registry. Lookups by name trim
// blanks at both ends and ignore case. As a drop list it offers its sets by name; an entry's
// datum is the set's index.

#include "framework/model/ModelInputObject.h"
#include "framework/properties/DropListInfoProvider.h"
#include "loadcombos/PersistedLoadCombinationSetCollection.h"

#include <memory>
#include <vector>

class CPersistedLoadCombinationManager_ : public CModelInputObject {
public:
    CPersistedLoadCombinationManager_();
    const CModelDescription& GetDescription() const override;

    CString m_Name;
    CPersistedLoadCombinationSetCollection m_Sets;

protected:
    void* FieldOwner() override { return this; }
};

class CPersistedLoadCombinationManager : public CPersistedLoadCombinationManager_, public CDropListInfoProvider {
    DECLARE_SERIAL(CPersistedLoadCombinationManager)
public:
    CPersistedLoadCombinationManager() = default;
    // Copies the registry place too.
    CPersistedLoadCombinationManager(const CPersistedLoadCombinationManager& other);
    // The name and a copy of every set; the registry place stays.
    CPersistedLoadCombinationManager& operator=(const CPersistedLoadCombinationManager& other);

    const CString& GetName() const { return m_Name; }
    void SetName(const CString& name) { m_Name = name; }
    void SetRegistryKey(HKEY root, const CString& path);
    HKEY GetRegistryRoot() const { return m_RegistryRoot; }
    const CString& GetRegistryPath() const { return m_RegistryPath; }

    int GetSetCount() const { return m_Sets.GetCount(); }
    // NULL outside the list.
    CPersistedLoadCombinationSet* GetSet(int index) const;
    // The index of the set in the list, -1 when the manager does not hold it.
    int IndexOf(const CPersistedLoadCombinationSet* set) const;
    // Deletes every set, the last first.
    void RemoveAllSets() { m_Sets.DeleteAll(); }
    // Removes and deletes the set; FALSE when the manager does not hold it.
    bool RemoveSet(const CPersistedLoadCombinationSet* set);
    // Removes and deletes every set that is not code-defined.
    void RemoveUserDefinedSets();

    // The first set whose name matches; NULL when none does.
    CPersistedLoadCombinationSet* FindSetByName(const CString& name) const;
    // Every set whose name contains the text (with case), in list order.
    std::vector<CPersistedLoadCombinationSet*> FindSetsContaining(const CString& text) const;

    // Replaces the first set of a matching name by the new set, which goes to the end.
    void AddBuiltInSet(std::unique_ptr<CPersistedLoadCombinationSet> set);
    // A copy of the source set under the new name, directly before the source, unless a set
    // of the new name exists or there is no source.
    void CopySetIfMissing(const CString& sourceName, const CString& newName);
    // Moves each set whose name contains the word directly before the set named with the
    // word replaced, where there is one.
    void ReorderSetsByCodeWord(const CString& word, const CString& replacement);
    // A code-defined built-in set for every bit of the mask, in bit order, each through
    // AddBuiltInSet.
    void CreateBuiltInSets(std::uint64_t mask);
    // The sets of newer code editions as copies of older ones, newest first.
    void AddSetsForNewerCodes();
    // The index of an equal set, else of a user-defined copy appended at the end (renamed
    // with the suffix when its name is taken and the suffix is not empty).
    int FindOrAddSet(const CPersistedLoadCombinationSet& set, const CString& suffix);

    // The text form of all sets: a header of comments, then the block of each set.
    CString GetText() const;
    // Replaces the user-defined sets by the sets of the text, in text order after the
    // code-defined ones; answers whether the text tried to change a code-defined set, which
    // stays as it was.
    bool ImportText(const CString& text);

    // Nothing without a registry place. Rewrites the manager's key: "Name" and a key per set.
    // Answers ERROR_SUCCESS or the registry's failure.
    LONG SaveToRegistry();
    // Appends a user-defined set per subkey, in the registry's order; nothing when the key
    // cannot be opened.
    void LoadFromRegistry();

    int GetCount() const override { return GetSetCount(); }
    // The set's name; empty outside the list.
    CString& GetString(CString& out, int index) const override;
    int GetItemData(int index) const override { return index; }

private:
    HKEY m_RegistryRoot = nullptr;
    CString m_RegistryPath;
};
