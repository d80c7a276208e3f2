#include "analysis/results/CachedResultValues.h"

#include "framework/core/Hints.h"

CCachedResultValues::CCachedResultValues(int valueCount)
    : m_values(static_cast<std::size_t>(valueCount), 0.0), m_stale(static_cast<std::size_t>(valueCount), true)
{
    m_properties = std::make_unique<CModelPropertyPage>(GetDescription(), FieldOwner(), nullptr);
    m_properties->Attach(this);
}

CCachedResultValues::~CCachedResultValues() = default;

const CModelDescription& CCachedResultValues::GetDescription() const
{
    using C = CCachedResultValues;
    static const CModelDescription description = CDescriptionBuilder<C>().Bool<&C::m_Dummy>("Dummy").Build();
    return description;
}

void CCachedResultValues::Update(int, CSubject*, int hint, DWORD_PTR first, DWORD_PTR)
{
    if (hint != HINT_PROPERTY_CHANGED)
        return;
    m_stale.assign(m_stale.size(), true);
    OnValuesStale(first);
}

double CCachedResultValues::GetValue(int id) const
{
    if (id < 0 || id >= GetValueCount())
        return 0.0;
    const auto index = static_cast<std::size_t>(id);
    if (m_stale[index]) {
        m_values[index] = ComputeValue(id);
        m_stale[index] = false;
    }
    return m_values[index];
}

void CCachedResultValues::StoreValue(int id, double value)
{
    const auto index = static_cast<std::size_t>(id);
    m_values.at(index) = value;
    m_stale[index] = false;
}
