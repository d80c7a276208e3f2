#pragma once
// A named, ordered list of stored combinations that the design criteria choose as a whole.
// Code-defined sets are rebuilt from the program's tables at every start and are not edited;
// neither the registry nor the archive keeps that mark.

#include "framework/model/ModelInputObject.h"
#include "loadcombos/PersistedLoadCombinationCollection.h"
#include "platform/mfc/StringArray.h"

#include <cstdint>
#include <memory>

class CPersistedLoadCombinationSet_ : public CModelInputObject {
public:
    enum EItem : int { ITEM_NAME = 0, ITEM_FORM = 1, ITEM_CODE_DEFINED = 2 };

    CPersistedLoadCombinationSet_();
    const CModelDescription& GetDescription() const override;

    CString m_Name;
    int m_Form = LCF_NORMAL;
    BYTE m_CodeDefined = FALSE;
    CPersistedLoadCombinationCollection m_Combinations;

protected:
    void* FieldOwner() override { return this; }
};

class CPersistedLoadCombinationSet : public CPersistedLoadCombinationSet_ {
    DECLARE_SERIAL(CPersistedLoadCombinationSet)
public:
    CPersistedLoadCombinationSet() = default;
    // The number is not used; the criteria construct their sets with one.
    explicit CPersistedLoadCombinationSet(int) : CPersistedLoadCombinationSet() {}
    CPersistedLoadCombinationSet(const CPersistedLoadCombinationSet& other);
    // The name, the form, the code-defined mark and a copy of every combination.
    CPersistedLoadCombinationSet& operator=(const CPersistedLoadCombinationSet& other);

    const CString& GetName() const { return m_Name; }
    int GetForm() const { return m_Form; }
    bool IsCodeDefined() const { return m_CodeDefined != FALSE; }
    void SetName(const CString& name) { m_Name = name; }
    void SetCodeDefined(bool codeDefined) { m_CodeDefined = codeDefined ? TRUE : FALSE; }
    // Also gives every combination the form.
    virtual void SetForm(int form);

    int GetCombinationCount() const { return m_Combinations.GetCount(); }
    // NULL outside the list.
    CPersistedLoadCombination* GetCombination(int index) const;
    CPersistedLoadCombinationCollection& GetCombinations() { return m_Combinations; }
    // Deletes every combination, the last first.
    void RemoveAllCombinations() { m_Combinations.DeleteAll(); }
    // Removes and deletes the combination; FALSE when the set does not hold it.
    bool RemoveCombination(const CPersistedLoadCombination* combination);

    // Empties the set and makes it the built-in set of the flag: its name and combinations.
    // The form stays.
    void InitBuiltIn(std::uint64_t flag);

    // The block of the text form: a line of hyphens, "* name ", a blank line, the lines of the
    // combinations and a blank line.
    CString GetText() const;
    // The set of a block of the text form whose first line is its "*" header; NULL for no lines.
    static std::unique_ptr<CPersistedLoadCombinationSet> FromTextLines(const CStringArray& lines);
    // Read a whole set of an older format, then take its name and combinations.
    void LoadFromOldArchive(CArchive& ar);
    void LoadFromAashtoEnabledArchive(CArchive& ar);
    // The set and all its combinations take the AASHTO form when one of them holds earth
    // components of its own, which only that form applies.
    void TakeAashtoFormWhereNeeded();

    // The same names (exactly), and as many combinations, pairwise equal in order. The
    // code-defined mark plays no part.
    bool IsEqual(const CPersistedLoadCombinationSet& other) const;

    // The set's key below the parent: "Name", "Form" and a key per combination.
    void SaveToRegistry(HKEY parent, const CString& subKey);
    // Appends a combination per subkey, in the registry's order; nothing when the key cannot
    // be opened.
    void LoadFromRegistry(HKEY parent, const CString& subKey);

    // A set read from an archive is user-defined.
    void AfterLoad(int version) override { m_CodeDefined = FALSE; }
};
