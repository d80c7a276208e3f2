#include "framework/equations/SimpleVariableValueCollection.h"

#include <algorithm>

namespace {

template <class Values>
auto FirstNotBelow(Values& values, int id)
{
    return std::lower_bound(values.begin(), values.end(), id,
                            [](const auto& entry, int wanted) { return entry.first < wanted; });
}

} // namespace

bool CSimpleVariableValueCollection::TryGetValue(int id, double* value) const
{
    const auto entry = FirstNotBelow(m_values, id);
    if (entry == m_values.end() || entry->first != id)
        return false;
    *value = entry->second;
    return true;
}

void CSimpleVariableValueCollection::SetValue(int id, double value)
{
    const auto entry = FirstNotBelow(m_values, id);
    if (entry == m_values.end() || entry->first != id) {
        // Room for a few dozen at once: a store gets its values one by one.
        const auto position = entry - m_values.begin();
        if (m_values.size() == m_values.capacity())
            m_values.reserve(std::max<std::size_t>(32, 2 * m_values.size()));
        m_values.emplace(m_values.begin() + position, id, value);
    }
    else
        entry->second = value;
    // Most collections never hold an untrusted value.
    if (!m_untrusted.empty())
        m_untrusted.erase(id);
}

bool CSimpleVariableValueCollection::HoldsUntrustedValue(int id) const
{
    return m_untrusted.count(id) != 0;
}

void CSimpleVariableValueCollection::SetUntrustedValue(int id, double value)
{
    SetValue(id, value);
    m_untrusted.insert(id);
}

void CSimpleVariableValueCollection::GetVariableIds(CArray<int, int>& ids) const
{
    for (const auto& [id, value] : m_values)
        ids.Add(id);
}

void CSimpleVariableValueCollection::CopyValuesFrom(const CVariableValueProvider* source)
{
    if (source == nullptr)
        return;
    if (const auto* values = dynamic_cast<const CSimpleVariableValueCollection*>(source)) {
        MergeFrom(*values);
        return;
    }
    CArray<int, int> ids;
    source->GetVariableIds(ids);
    m_values.reserve(m_values.size() + static_cast<std::size_t>(ids.GetSize()));
    for (int id : ids) {
        double value = 0.0;
        if (!source->TryGetValue(id, &value))
            continue;
        if (source->HoldsUntrustedValue(id))
            SetUntrustedValue(id, value);
        else
            SetValue(id, value);
    }
}

// Both lists are in identifier order: one pass, one allocation.
void CSimpleVariableValueCollection::MergeFrom(const CSimpleVariableValueCollection& source)
{
    if (&source == this)
        return;
    for (auto mark = m_untrusted.begin(); mark != m_untrusted.end();) {
        if (source.Holds(*mark))
            mark = m_untrusted.erase(mark);
        else
            ++mark;
    }
    m_untrusted.insert(source.m_untrusted.begin(), source.m_untrusted.end());
    if (m_values.empty()) {
        m_values = source.m_values;
        return;
    }
    std::vector<std::pair<int, double>> merged;
    merged.reserve(m_values.size() + source.m_values.size());
    auto own = m_values.begin();
    auto given = source.m_values.begin();
    while (own != m_values.end() || given != source.m_values.end()) {
        if (given == source.m_values.end() || (own != m_values.end() && own->first < given->first))
            merged.push_back(*own++);
        else {
            if (own != m_values.end() && own->first == given->first)
                ++own;
            merged.push_back(*given++);
        }
    }
    m_values.swap(merged);
}

bool CSimpleVariableValueCollection::Holds(int id) const
{
    const auto entry = FirstNotBelow(m_values, id);
    return entry != m_values.end() && entry->first == id;
}
