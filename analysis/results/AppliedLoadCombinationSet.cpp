#include "analysis/results/AppliedLoadCombinationSet.h"

#include "analysis/results/LoadSourceAuthority.h"
#include "loadcombos/PersistedLoadCombinationSet.h"

#include <array>
#include <memory>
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

    std::array<bool, LS_COUNT> absentSources{};
    for (int source = 0; source < LS_COUNT; ++source)
        absentSources[static_cast<std::size_t>(source)] = set.loadSources.count(static_cast<ETLoadSource>(source)) == 0;
    for (int i = 0; i < combinations.GetCount(); ++i)
        combinations.GetAt(i)->RemoveSources(absentSources);
    // Of each combination only the later ones decide whether it is redundant, and they stay
    // as they are: one pass sorts the combinations out, then the kept ones go back in order.
    std::vector<CAppliedLoadCombination*> kept;
    std::vector<CAppliedLoadCombination*> deadOnly;
    std::vector<std::unique_ptr<CAppliedLoadCombination>> redundant;
    // Room first: nothing may throw while a combination is both in the set and owned here.
    const auto count = static_cast<std::size_t>(combinations.GetCount());
    kept.reserve(count);
    deadOnly.reserve(count);
    redundant.reserve(count);
    for (int i = 0; i < combinations.GetCount(); ++i) {
        CAppliedLoadCombination* combination = combinations.GetAt(i);
        if (IsRedundantCombination(combinations, i))
            redundant.emplace_back(combination);
        else if (IsDeadOnly(*combination))
            deadOnly.push_back(combination);
        else
            kept.push_back(combination);
    }
    combinations.RemoveAll();
    for (CAppliedLoadCombination* combination : kept)
        combinations.Add(combination);
    for (CAppliedLoadCombination* combination : deadOnly)
        combinations.Add(combination);
}
