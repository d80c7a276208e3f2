#include "analysis/results/AppliedLoadCombinationSet.h"

#include "analysis/results/LoadSourceAuthority.h"
#include "loadcombos/PersistedLoadCombinationSet.h"

#include <vector>

namespace {

// Without a positive factor, or with an equivalent one later in the set: of equivalent
// combinations the last is kept.
bool IsRedundantCombination(const CAppliedLoadCombinationCollection& combinations, int index)
{
    const CAppliedLoadCombination* combination = combinations.GetAt(index);
    if (combination->HasNoPositiveFactor())
        return true;
    for (int later = index + 1; later < combinations.GetCount(); ++later) {
        if (combination->IsEquivalent(*combinations.GetAt(later)))
            return true;
    }
    return false;
}

bool IsDeadOnly(const CAppliedLoadCombination& combination)
{
    if (!combination.HasSource(LS_DEAD))
        return false;
    for (int source = LS_DEAD + 1; source < LS_COUNT; ++source) {
        if (combination.HasSource(source))
            return false;
    }
    return true;
}

} // namespace

CAppliedLoadCombinationSet::CAppliedLoadCombinationSet(const CPersistedLoadCombinationSet& stored, bool applySds,
                                                       double sds)
    : m_name(stored.GetName())
{
    for (int i = 0; i < stored.GetCombinationCount(); ++i) {
        CAppliedLoadCombinationCollection expanded;
        stored.GetCombination(i)->ExpandToAppliedCombinations(expanded, applySds, sds);
        // Handed over in order: the temporary forgets them.
        for (int j = 0; j < expanded.GetCount(); ++j)
            m_combinations.Add(expanded.GetAt(j));
        expanded.RemoveAll();
    }
}

CAppliedLoadCombination* CAppliedLoadCombinationSet::GetCombination(int index) const
{
    return index >= 0 && index < m_combinations.GetCount() ? m_combinations.GetAt(index) : nullptr;
}

CString& CAppliedLoadCombinationSet::GetString(CString& out, int index) const
{
    const CAppliedLoadCombination* combination = GetCombination(index);
    out = combination != nullptr ? combination->GetName() : CString();
    return out;
}

void PrepareAppliedLoadCombinations(CAppliedLoadCombinationSet& set, const CLoadSet& loadSet,
                                    const CCriteria& criteria)
{
    CAppliedLoadCombinationCollection& combinations = set.GetCombinations();
    const int form = combinations.GetCount() > 0 ? combinations.GetAt(0)->GetForm() : LCF_NORMAL;
    CLoadSourceArray sources;
    CLoadSourceAuthority::GetLoadSetSources(loadSet, criteria, form, sources);
    set.loadSources.clear();
    set.loadSources.insert(sources.GetData(), sources.GetData() + sources.GetSize());

    std::vector<int> absentSources;
    for (int source = 0; source < LS_COUNT; ++source) {
        if (set.loadSources.count(static_cast<ETLoadSource>(source)) == 0)
            absentSources.push_back(source);
    }
    for (int i = 0; i < combinations.GetCount(); ++i) {
        for (int source : absentSources)
            combinations.GetAt(i)->RemoveSource(source);
    }
    for (int i = 0; i < combinations.GetCount();) {
        if (IsRedundantCombination(combinations, i))
            combinations.DeleteAt(i);
        else
            ++i;
    }

    CArray<CAppliedLoadCombination*, CAppliedLoadCombination*> deadOnly;
    for (int i = 0; i < combinations.GetCount();) {
        if (IsDeadOnly(*combinations.GetAt(i))) {
            deadOnly.Add(combinations.GetAt(i));
            combinations.RemoveAt(i);
        } else {
            ++i;
        }
    }
    for (INT_PTR i = 0; i < deadOnly.GetSize(); ++i)
        combinations.Add(deadOnly[i]);
}
