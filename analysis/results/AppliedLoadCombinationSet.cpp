#include "analysis/results/AppliedLoadCombinationSet.h"

#include "analysis/forces/LoadSourceAuthority.h"
#include "loadcombos/PersistedLoadCombinationSet.h"

#include <array>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

void ExpandStoredSet(const CPersistedLoadCombinationSet& stored, bool applySds, double sds,
                     std::vector<TAppliedLoadFactors>& expanded)
{
    for (int i = 0; i < stored.GetCombinationCount(); ++i)
        stored.GetCombination(i)->ExpandToAppliedFactors(expanded, applySds, sds);
}

// The load set's sources for combinations of the form, and which sources they leave out.
std::array<bool, LS_COUNT> FindAbsentSources(std::set<ETLoadSource>& present, const CLoadSet& loadSet,
                                             const CCriteria& criteria, int form)
{
    CLoadSourceArray sources;
    CLoadSourceAuthority::GetLoadSetSources(loadSet, criteria, form, sources);
    present.clear();
    present.insert(sources.GetData(), sources.GetData() + sources.GetSize());
    std::array<bool, LS_COUNT> absent{};
    for (int source = 0; source < LS_COUNT; ++source)
        absent[static_cast<std::size_t>(source)] = present.count(static_cast<ETLoadSource>(source)) == 0;
    return absent;
}

// Without a positive factor, or with an equivalent one later in the set: of equivalent
// combinations the last is kept.
bool IsRedundantCombination(const std::vector<TAppliedLoadFactors>& combinations, std::size_t index)
{
    const TAppliedLoadFactors& combination = combinations[index];
    if (combination.HasNoPositiveFactor())
        return true;
    for (std::size_t later = index + 1; later < combinations.size(); ++later) {
        if (combination.IsEquivalent(combinations[later]))
            return true;
    }
    return false;
}

// Takes the absent sources out of each combination and answers the indices of those kept, in
// their new order: the dead-load-only ones last. Of each combination only the later ones
// decide whether it is redundant, and they stay as they are: one pass sorts them out.
std::vector<std::size_t> SelectPreparedCombinations(std::vector<TAppliedLoadFactors>& combinations,
                                                    const std::array<bool, LS_COUNT>& absentSources)
{
    for (TAppliedLoadFactors& combination : combinations)
        combination.RemoveSources(absentSources);
    std::vector<std::size_t> kept;
    std::vector<std::size_t> deadOnly;
    for (std::size_t i = 0; i < combinations.size(); ++i) {
        if (IsRedundantCombination(combinations, i))
            continue;
        (combinations[i].IsDeadOnly() ? deadOnly : kept).push_back(i);
    }
    kept.insert(kept.end(), deadOnly.begin(), deadOnly.end());
    return kept;
}

// The same bits: a cached result stands only for inputs exactly as they were.
template <class T>
bool SameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// What preparing a stored set keeps for a load set, by every input it depends on: each stored
// combination's form and factors, the vertical seismic term and the sources the load set leaves
// out. A recalculation prepares the same sets for the same load sets each time; the last few
// stay, per thread.
class CPreparedCombinationsCache {
public:
    const std::vector<TAppliedLoadFactors>& Get(const CPersistedLoadCombinationSet& stored, bool applySds, double sds,
                                                 const std::array<bool, LS_COUNT>& absentSources)
    {
        for (const TEntry& entry : m_entries) {
            if (entry.Matches(stored, applySds, sds, absentSources))
                return entry.kept;
        }
        // Complete before it is listed: a failure leaves no entry behind.
        TEntry entry{{}, applySds, sds, absentSources, {}};
        for (int i = 0; i < stored.GetCombinationCount(); ++i) {
            const CPersistedLoadCombination& combination = *stored.GetCombination(i);
            entry.stored.push_back({combination.m_Form, combination.m_Factors});
        }
        std::vector<TAppliedLoadFactors> expanded;
        ExpandStoredSet(stored, applySds, sds, expanded);
        for (std::size_t index : SelectPreparedCombinations(expanded, absentSources))
            entry.kept.push_back(expanded[index]);
        if (m_entries.size() == kEntries)
            m_entries.pop_back();
        return m_entries.insert(m_entries.begin(), std::move(entry))->kept;
    }

private:
    static constexpr std::size_t kEntries = 8;

    struct TStoredCombination {
        int form;
        std::array<double, CPersistedLoadCombination::kFactorCount> factors;
    };
    struct TEntry {
        std::vector<TStoredCombination> stored;
        bool applySds;
        double sds;
        std::array<bool, LS_COUNT> absentSources;
        std::vector<TAppliedLoadFactors> kept;

        bool Matches(const CPersistedLoadCombinationSet& other, bool otherApplySds, double otherSds,
                     const std::array<bool, LS_COUNT>& otherAbsent) const
        {
            if (applySds != otherApplySds || !SameBits(sds, otherSds) || absentSources != otherAbsent ||
                stored.size() != static_cast<std::size_t>(other.GetCombinationCount()))
                return false;
            for (std::size_t i = 0; i < stored.size(); ++i) {
                const CPersistedLoadCombination& combination = *other.GetCombination(static_cast<int>(i));
                if (stored[i].form != combination.m_Form || !SameBits(stored[i].factors, combination.m_Factors))
                    return false;
            }
            return true;
        }
    };

    std::vector<TEntry> m_entries;
};

// An applied combination goes by its text; one without a factor, which has none, by the name
// given.
void NameByText(CAppliedLoadCombination& combination, const CString& withoutFactors = CString())
{
    combination.m_Name = combination.HasNoPositiveFactor() ? withoutFactors : combination.GetText();
}

} // namespace

IMPLEMENT_SERIAL(CAppliedLoadCombinationSet, CObject, 0)

CAppliedLoadCombinationSet::CAppliedLoadCombinationSet() : CModelResultObject(0)
{
    BuildPropertyPage();
}

const CModelDescription& CAppliedLoadCombinationSet::GetDescription() const
{
    using C = CAppliedLoadCombinationSet;
    static const CModelDescription description = CDescriptionBuilder<C>()
        .Text<&C::m_name>("Name").Help("The name of this set of load combinations.")
        .Object<&C::m_combinations>()
        .Build();
    return description;
}

void CAppliedLoadCombinationSet::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        SerializeRecord(ar);
        return;
    }
    CAppliedLoadCombinationSet read;
    read.SerializeRecord(ar);
    m_name = read.m_name;
    m_combinations.DeleteAll();
    for (INT_PTR i = 0; i < read.m_combinations.GetSize(); ++i)
        m_combinations.Add(read.m_combinations.GetAt(i));
    read.m_combinations.RemoveAll();
}

CAppliedLoadCombinationSet::CAppliedLoadCombinationSet(const CPersistedLoadCombinationSet& stored, bool applySds,
                                                       double sds)
    : CAppliedLoadCombinationSet()
{
    m_name = stored.GetName();
    for (int i = 0; i < stored.GetCombinationCount(); ++i) {
        const CPersistedLoadCombination& combination = *stored.GetCombination(i);
        std::vector<TAppliedLoadFactors> expanded;
        combination.ExpandToAppliedFactors(expanded, applySds, sds);
        for (const TAppliedLoadFactors& fields : expanded) {
            CAppliedLoadCombination* applied =
                m_combinations.GetAt(m_combinations.Add(std::make_unique<CAppliedLoadCombination>(fields)));
            NameByText(*applied, combination.GetName());
        }
    }
}

CAppliedLoadCombinationSet::CAppliedLoadCombinationSet(const CPersistedLoadCombinationSet& stored, bool applySds,
                                                       double sds, const CLoadSet& loadSet,
                                                       const CCriteria& criteria)
    : CAppliedLoadCombinationSet()
{
    m_name = stored.GetName();
    // The form of the first expanded combination: the first stored one's.
    const int form = stored.GetCombinationCount() > 0 ? stored.GetCombination(0)->GetForm() : LCF_NORMAL;
    const std::array<bool, LS_COUNT> absent = FindAbsentSources(loadSources, loadSet, criteria, form);
    thread_local CPreparedCombinationsCache cache;
    for (const TAppliedLoadFactors& fields : cache.Get(stored, applySds, sds, absent))
        NameByText(*m_combinations.GetAt(m_combinations.Add(std::make_unique<CAppliedLoadCombination>(fields))));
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
    const std::array<bool, LS_COUNT> absent = FindAbsentSources(set.loadSources, loadSet, criteria, form);
    std::vector<TAppliedLoadFactors> fields;
    for (int i = 0; i < combinations.GetCount(); ++i)
        fields.push_back(combinations.GetAt(i)->GetFields());
    const std::vector<std::size_t> kept = SelectPreparedCombinations(fields, absent);
    // The set hands its combinations over, takes back the kept ones in their new order, and
    // the rest go with the owners here.
    std::vector<std::unique_ptr<CAppliedLoadCombination>> owned;
    owned.reserve(fields.size());
    for (int i = 0; i < combinations.GetCount(); ++i)
        owned.emplace_back(combinations.GetAt(i));
    combinations.RemoveAll();
    for (std::size_t index : kept) {
        owned[index]->SetFields(fields[index]);
        NameByText(*owned[index]);
        combinations.Add(std::move(owned[index]));
    }
}
