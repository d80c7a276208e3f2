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
        if (source->TryGetValue(id, &value))
            SetValue(id, value);
    }
}
