/*
 * Holds one named set of load combinations: copies and compares it, fills it with a built-in set
 * and stores it in the registry. The form is kept both on the set and on each combination, and
 * SetForm is what brings them into line. In the registry the set's fields lie in its own key and
 * each combination in a subkey below it; loading goes through the same levels and appends what it
 * finds.
 */
#include "loadcombos/PersistedLoadCombinationSet.h"

#include "framework/core/RegistryKey.h"
#include "loadcombos/BuiltInLoadCombinations.h"
#include "loadcombos/LoadCombinationFormDropListProvider.h"
#include "loadcombos/RegistrySubKeyNamer.h"

#include <memory>

IMPLEMENT_SERIAL(CPersistedLoadCombinationSet, CObject, 0)

CPersistedLoadCombinationSet_::CPersistedLoadCombinationSet_()
{
    BuildPropertyPage(nullptr);
}

const CModelDescription& CPersistedLoadCombinationSet_::GetDescription() const
{
    using C = CPersistedLoadCombinationSet_;
    // The code-defined flag goes neither to the archive nor to the registry, so it has to be set
    // again for each set that code creates, as CreateBuiltInSets does.
    static const CModelDescription description =
        CDescriptionBuilder<C>()
            .Text<&C::m_Name>("Name").Help("The name of this set of load combinations.")
            .Enum<&C::m_Form>("Form", GetDropListProvider<CLoadCombinationFormDropListProvider>())
                .Help("(shouldn't see this)")
            .Bool<&C::m_CodeDefined>("Code-defined").Help("(shouldn't see this)")
                .Archive(ETArchiveForm::None).NoRegistry()
            .Object<&C::m_Combinations>()
            .Build();
    return description;
}

CPersistedLoadCombinationSet::CPersistedLoadCombinationSet(const CPersistedLoadCombinationSet& other)
    : CPersistedLoadCombinationSet()
{
    *this = other;
}

CPersistedLoadCombinationSet& CPersistedLoadCombinationSet::operator=(const CPersistedLoadCombinationSet& other)
{
    CopyFieldsFrom(other);
    m_Combinations.CopyFrom(other.m_Combinations);
    return *this;
}

// Passes the form down to the combinations held now; one added later keeps its own form until the
// next call.
void CPersistedLoadCombinationSet::SetForm(int form)
{
    m_Form = form;
    for (INT_PTR i = 0; i < m_Combinations.GetSize(); ++i)
        m_Combinations.GetAt(i)->SetForm(form);
}

CPersistedLoadCombination* CPersistedLoadCombinationSet::GetCombination(int index) const
{
    return index >= 0 && index < GetCombinationCount() ? m_Combinations.GetAt(index) : nullptr;
}

// Outside the AASHTO form a combination answers its Earth factor for all three components. With
// Earth 1.0 and Earth (Vertical) 1.35 stored, the vertical factor would read 1.0, so a single such
// combination switches the whole set. The form is not switched back when none differs.
void CPersistedLoadCombinationSet::TakeAashtoFormWhereNeeded()
{
    for (int i = 0; i < GetCombinationCount(); ++i) {
        if (GetCombination(i)->EarthComponentsDiffer()) {
            SetForm(LCF_AASHTO);
            return;
        }
    }
}

// Looks for this very object, not an equal one; after true the caller's pointer no longer refers
// to a live combination.
bool CPersistedLoadCombinationSet::RemoveCombination(const CPersistedLoadCombination* combination)
{
    for (INT_PTR i = 0; i < m_Combinations.GetSize(); ++i) {
        if (m_Combinations.GetAt(i) != combination)
            continue;
        m_Combinations.DeleteAt(i);
        return true;
    }
    return false;
}

void CPersistedLoadCombinationSet::InitBuiltIn(std::uint64_t flag)
{
    // The old combinations go first so that the set ends up with the built-in ones alone. The
    // code-defined flag is left to the caller.
    RemoveAllCombinations();
    SetName(GetBuiltInLoadCombinationSetName(flag));
    CreateBuiltInLoadCombinations(flag, m_Combinations);
}

bool CPersistedLoadCombinationSet::IsEqual(const CPersistedLoadCombinationSet& other) const
{
    // The equal counts also make sure that the other set has a combination at each index used
    // below. Set names must match exactly, though combination names may differ in case and outer
    // blanks.
    if (GetCombinationCount() != other.GetCombinationCount() || m_Name != other.m_Name)
        return false;
    // Compared place by place, so the same combinations in another order make the sets unequal.
    // The sets' own form and code-defined flag do not count, but the form of each combination
    // does.
    for (int i = 0; i < GetCombinationCount(); ++i) {
        if (!GetCombination(i)->IsEqual(*other.GetCombination(i)))
            return false;
    }
    return true;
}

void CPersistedLoadCombinationSet::SaveToRegistry(HKEY parent, const CString& subKey)
{
    SaveFieldsTo(parent, subKey);
    CRegistryKey key;
    if (key.Open(subKey, parent) != ERROR_SUCCESS)
        return;
    CRegistrySubKeyNamer names;
    for (INT_PTR i = 0; i < m_Combinations.GetSize(); ++i) {
        CPersistedLoadCombination* combination = m_Combinations.GetAt(i);
        combination->SaveDefaultsTo(key.GetHandle(), names.Next(combination->GetName()));
    }
}

void CPersistedLoadCombinationSet::LoadFromRegistry(HKEY parent, const CString& subKey)
{
    CRegistryKey key;
    // Without the key the set stays as it was.
    if (key.Open(subKey, parent) != ERROR_SUCCESS)
        return;
    LoadFieldsFrom(parent, subKey);
    CStringArray names;
    key.EnumSubKeys(names);
    // Combinations are appended to those already held, so a reload should start from a new or
    // emptied set.
    for (const CString& name : names) {
        auto combination = std::make_unique<CPersistedLoadCombination>();
        combination->LoadDefaultsFrom(key.GetHandle(), name);
        m_Combinations.Add(std::move(combination));
    }
}
