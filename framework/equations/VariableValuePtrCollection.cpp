#include "framework/equations/VariableValuePtrCollection.h"

CVariableValuePtrCollection::CVariableValuePtrCollection()
{
    m_cells.InitHashTable(17);
}

void CVariableValuePtrCollection::Bind(int id, CGuardedDouble* cell)
{
    m_cells[id] = cell;
}

CGuardedDouble* CVariableValuePtrCollection::FindCell(int id) const
{
    CGuardedDouble* cell = nullptr;
    m_cells.Lookup(id, cell);
    return cell;
}

bool CVariableValuePtrCollection::TryGetValue(int id, double* value) const
{
    const CGuardedDouble* cell = FindCell(id);
    if (cell == nullptr)
        return false;
    *value = *cell;
    return true;
}

bool CVariableValuePtrCollection::HoldsUnsetValue(int id) const
{
    const CGuardedDouble* cell = FindCell(id);
    return cell != nullptr && !cell->IsSet();
}

bool CVariableValuePtrCollection::HoldsUntrustedValue(int id) const
{
    return m_untrusted.count(id) != 0;
}

void CVariableValuePtrCollection::SetValue(int id, double value)
{
    CGuardedDouble* cell = FindCell(id);
    if (cell == nullptr) {
        cell = &m_ownedCells.emplace_back();
        Bind(id, cell);
    }
    *cell = value;
    m_untrusted.erase(id);
}

void CVariableValuePtrCollection::SetUntrustedValue(int id, double value)
{
    SetValue(id, value);
    MarkUntrusted(id);
}

void CVariableValuePtrCollection::GetVariableIds(CArray<int, int>& ids) const
{
    POSITION position = m_cells.GetStartPosition();
    while (position != nullptr) {
        int id = 0;
        CGuardedDouble* cell = nullptr;
        m_cells.GetNextAssoc(position, id, cell);
        ids.Add(id);
    }
}
