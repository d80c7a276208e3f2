#include "framework/model/ModelResultObject.h"

#include "framework/core/Hints.h"

#include <cassert>

CModelResultObject::CModelResultObject(int cachedValueCount)
    : m_values(static_cast<std::size_t>(cachedValueCount), 0.0), m_stale(static_cast<std::size_t>(cachedValueCount), true)
{
}

void CModelResultObject::Update(int, CSubject*, int hint, DWORD_PTR, DWORD_PTR)
{
    if (hint == HINT_PROPERTY_CHANGED)
        MarkValuesStale();
}

double CModelResultObject::GetValue(int valueId) const
{
    if (valueId < 0 || static_cast<std::size_t>(valueId) >= m_values.size())
        return GetDescribedValue(valueId);
    const auto i = static_cast<std::size_t>(valueId);
    if (m_stale[i]) {
        m_values[i] = 0.0;
        m_stale[i] = false;
    }
    return m_values[i];
}

void CModelResultObject::StoreValue(int valueId, double value)
{
    assert(valueId >= 0 && static_cast<std::size_t>(valueId) < m_values.size() && "a cached value");
    const auto i = static_cast<std::size_t>(valueId);
    m_values[i] = value;
    m_stale[i] = false;
}

void CModelResultObject::MarkValuesStale()
{
    m_stale.assign(m_stale.size(), true);
}
