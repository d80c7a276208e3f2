/*
 * Finds sets by name and uses the names to decide where built-in, copied and user-defined sets go
 * in the manager's list. CreateBuiltInSets feeds one set per mask bit through AddBuiltInSet, which
 * drops the stored set it replaces. AddSetsForNewerCodes then derives further sets from those in
 * the list, so the older editions must be there first; a missing one is passed over. FindOrAddSet
 * is the way in for a set from elsewhere.
 */
#include "loadcombos/PersistedLoadCombinationManager.h"

#include "loadcombos/BuiltInLoadCombinations.h"

namespace {

CString Trimmed(CString text)
{
    return text.Trim();
}

// The two older ASCE 7 ASD sets were once one.
bool IsCombinedAsceAsdPair(const CString& a, const CString& b)
{
    const CString combined = "ASCE 7-02/05 (ASD)";
    return a == combined && (b == "ASCE 7-02 (ASD)" || b == "ASCE 7-05 (ASD)");
}

CString WithLongStrength(CString name)
{
    // "IBC 2015 (Str)" becomes "IBC 2015 (Strength)"; a name already in the long form has no
    // "(Str)" with its closing bracket and stays as it is.
    name.Replace("(Str)", "(Strength)");
    return name;
}

// A stored set that a new built-in set of that name replaces.
bool IsReplacedBy(const CString& existing, const CString& builtIn)
{
    // Unlike FindSetByName, this minds case and blanks. The pair test works in one direction only,
    // hence the two calls with the names swapped.
    return existing == builtIn || IsCombinedAsceAsdPair(existing, builtIn) ||
           IsCombinedAsceAsdPair(builtIn, existing) || WithLongStrength(existing) == WithLongStrength(builtIn);
}

// The roles differ by table: for the copies, from is the existing set and to the new name; for the
// order, from is the newer edition's word and to the older one's.
struct CNamePair {
    const char* from;
    const char* to;
};

// The older edition's set, and its copy for a newer edition.
const CNamePair kNewerCodeCopies[] = {
    {"IBC 2015 (Strength)", "IBC 2018 (Strength)"}, {"IBC 2015 (Strength)", "IBC 2021 (Strength)"},
    {"IBC 2015 (ASD)", "IBC 2018 (ASD)"},           {"IBC 2015 (ASD)", "IBC 2021 (ASD)"},
    {"IBC 2015 (Alt-ASD)", "IBC 2018 (Alt-ASD)"},   {"IBC 2015 (Alt-ASD)", "IBC 2021 (Alt-ASD)"},
    {"ASCE 7-10 (Strength)", "ASCE 7-16 (Strength)"}, {"ASCE 7-10 (ASD)", "ASCE 7-16 (ASD)"},
};

// The word of each newer edition, and the word of the edition its sets go before.
const CNamePair kNewerCodeOrder[] = {
    {"IBC 2018", "IBC 2015"},
    {"IBC 2021", "IBC 2018"},
    {"ASCE 7-16", "ASCE 7-10"},
};

} // namespace

CPersistedLoadCombinationSet* CPersistedLoadCombinationManager::FindSetByName(const CString& name) const
{
    // With several matches the first in the list wins.
    const CString wanted = Trimmed(name);
    for (int i = 0; i < GetSetCount(); ++i) {
        CPersistedLoadCombinationSet* set = m_Sets.GetAt(i);
        if (Trimmed(set->GetName()).CompareNoCase(wanted) == 0)
            return set;
    }
    return nullptr;
}

std::vector<CPersistedLoadCombinationSet*> CPersistedLoadCombinationManager::FindSetsContaining(
    const CString& text) const
{
    std::vector<CPersistedLoadCombinationSet*> found;
    for (int i = 0; i < GetSetCount(); ++i) {
        if (m_Sets.GetAt(i)->GetName().Find(text) >= 0)
            found.push_back(m_Sets.GetAt(i));
    }
    return found;
}

void CPersistedLoadCombinationManager::AddBuiltInSet(std::unique_ptr<CPersistedLoadCombinationSet> set)
{
    for (int i = 0; i < GetSetCount(); ++i) {
        if (IsReplacedBy(m_Sets.GetAt(i)->GetName(), set->GetName())) {
            RemoveSet(m_Sets.GetAt(i));
            // The removal has shifted the indexes, and only the first match is replaced. The new
            // set goes to the end, not to the place that became free.
            break;
        }
    }
    m_Sets.Add(std::move(set));
}

void CPersistedLoadCombinationManager::CreateBuiltInSets(std::uint64_t mask)
{
    for (int bit = 0; bit < kBuiltInLoadCombinationSetBits; ++bit) {
        // Widened before the shift, as a plain int could not hold the higher bits. InitBuiltIn
        // takes this flag, not the bit number: bit 3 gives 8.
        const std::uint64_t flag = std::uint64_t(1) << bit;
        if ((mask & flag) == 0)
            continue;
        auto set = std::make_unique<CPersistedLoadCombinationSet>();
        set->InitBuiltIn(flag);
        set->SetCodeDefined(true);
        AddBuiltInSet(std::move(set));
    }
}

void CPersistedLoadCombinationManager::CopySetIfMissing(const CString& sourceName, const CString& newName)
{
    if (FindSetByName(newName) != nullptr)
        return;
    const CPersistedLoadCombinationSet* source = FindSetByName(sourceName);
    if (source == nullptr)
        return;
    auto copy = std::make_unique<CPersistedLoadCombinationSet>(*source);
    copy->SetName(newName);
    // Inserting at the source's index pushes the source back by one: from 4 to 5, with the copy at
    // 4. The list takes over ownership from the pointer.
    m_Sets.InsertAt(IndexOf(source), copy.release());
}

void CPersistedLoadCombinationManager::ReorderSetsByCodeWord(const CString& word, const CString& replacement)
{
    // The matches are gathered before the first move, so reordering the list does not disturb this
    // loop.
    for (CPersistedLoadCombinationSet* set : FindSetsContaining(word)) {
        CString targetName = set->GetName();
        targetName.Replace(word, replacement);
        const CPersistedLoadCombinationSet* target = FindSetByName(targetName);
        if (target == nullptr || target == set)
            continue;
        // Taken out without being deleted, and before the target's index is looked up, because the
        // removal may shift it: set at 1 and target at 4 leave the target at 3, and the set goes
        // in there.
        m_Sets.RemoveAt(IndexOf(set));
        m_Sets.InsertAt(IndexOf(target), set);
    }
}

void CPersistedLoadCombinationManager::AddSetsForNewerCodes()
{
    for (const CNamePair& step : kNewerCodeCopies)
        CopySetIfMissing(step.from, step.to);
    // The copies of one source arrive as 2018, 2021, 2015. The first step puts 2018 directly
    // before 2015, giving 2021, 2018, 2015; only then is 2021 placed, since its position depends
    // on that of 2018.
    for (const CNamePair& step : kNewerCodeOrder)
        ReorderSetsByCodeWord(step.from, step.to);
}

int CPersistedLoadCombinationManager::FindOrAddSet(const CPersistedLoadCombinationSet& set, const CString& suffix)
{
    for (int i = 0; i < GetSetCount(); ++i) {
        if (m_Sets.GetAt(i)->IsEqual(set))
            return i;
    }
    auto copy = std::make_unique<CPersistedLoadCombinationSet>(set);
    copy->SetCodeDefined(false);
    // With "Bridge" taken and the suffix "(2)" the copy becomes "Bridge (2)". With an empty suffix
    // it keeps the shared name, and FindSetByName goes on answering the earlier set.
    if (!suffix.IsEmpty() && FindSetByName(copy->GetName()) != nullptr) {
        CString name;
        name.Format("%s %s", copy->GetName().GetString(), suffix.GetString());
        copy->SetName(name);
    }
    return static_cast<int>(m_Sets.Add(std::move(copy)));
}
