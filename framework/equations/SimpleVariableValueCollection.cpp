#include "framework/equations/SimpleVariableValueCollection.h"

CSimpleVariableValueCollection::CSimpleVariableValueCollection()
{
    m_values.InitHashTable(17);
}

bool CSimpleVariableValueCollection::TryGetValue(int id, double* value) const
{
    return m_values.Lookup(id, *value);
}

void CSimpleVariableValueCollection::SetValue(int id, double value)
{
    m_values[id] = value;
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
    POSITION position = m_values.GetStartPosition();
    while (position != nullptr) {
        int id = 0;
        double value = 0.0;
        m_values.GetNextAssoc(position, id, value);
        ids.Add(id);
    }
}

void CSimpleVariableValueCollection::CopyValuesFrom(const CVariableValueProvider* source)
{
    if (source == nullptr)
        return;
    CArray<int, int> ids;
    source->GetVariableIds(ids);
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
