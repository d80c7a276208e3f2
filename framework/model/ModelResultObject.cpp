/*
 * Keeps calculated values in a vector indexed by identifier: StoreValue fills a slot, a property
 * change marks all of them stale, and GetValue turns to the described fields for identifiers
 * outside it.
 */
#include "framework/model/ModelResultObject.h"

#include "framework/core/Hints.h"

#include <cassert>

CModelResultObject::CModelResultObject(int cachedValueCount)
    : m_cache(static_cast<std::size_t>(cachedValueCount))
{
}

void CModelResultObject::Update(int, CSubject*, int hint, DWORD_PTR, DWORD_PTR)
{
    if (hint == HINT_PROPERTY_CHANGED)
        MarkValuesStale();
}

double CModelResultObject::GetValue(int valueId) const
{
    if (valueId < 0 || static_cast<std::size_t>(valueId) >= m_cache.size())
        return GetDescribedValue(valueId);
    TCachedValue& cached = m_cache[static_cast<std::size_t>(valueId)];
    // A stale 5.2 is overwritten with 0.0, not just hidden, and the read clears the flag, so
    // IsStale no longer reports it.
    if (cached.stale)
        cached = {0.0, false};
    return cached.value;
}

void CModelResultObject::StoreValue(int valueId, double value)
{
    assert(valueId >= 0 && static_cast<std::size_t>(valueId) < m_cache.size() && "a cached value");
    m_cache[static_cast<std::size_t>(valueId)] = {value, false};
}

void CModelResultObject::MarkValuesStale()
{
    for (TCachedValue& cached : m_cache)
        cached.stale = true;
}
