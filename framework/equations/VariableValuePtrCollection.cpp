#include "framework/equations/VariableValuePtrCollection.h"

#include <algorithm>

namespace {

template <class Cells>
auto FindBinding(Cells& cells, int id)
{
    return std::find_if(cells.begin(), cells.end(), [id](const auto& binding) { return binding.id == id; });
}

} // namespace

void CVariableValuePtrCollection::Rebind(int id, CGuardedDouble* cell)
{
    const auto binding = FindBinding(m_cells, id);
    if (binding == m_cells.end())
        m_cells.push_back({id, cell});
    else
        binding->cell = cell;
}

CGuardedDouble* CVariableValuePtrCollection::FindCell(int id) const
{
    if ((m_boundMask & MaskBit(id)) == 0)
        return nullptr;
    const auto binding = FindBinding(m_cells, id);
    return binding == m_cells.end() ? nullptr : binding->cell;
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

CVariableValueProvider::EHeld CVariableValuePtrCollection::FindValue(int id, double* value) const
{
    const CGuardedDouble* cell = FindCell(id);
    if (cell == nullptr)
        return EHeld::NONE;
    if (!cell->IsSet())
        return EHeld::UNSET;
    *value = *cell;
    return EHeld::VALUE;
}

bool CVariableValuePtrCollection::HoldsUntrustedValue(int id) const
{
    return std::find(m_untrusted.begin(), m_untrusted.end(), id) != m_untrusted.end();
}

void CVariableValuePtrCollection::MarkUntrusted(int id)
{
    if (!HoldsUntrustedValue(id))
        m_untrusted.push_back(id);
}

void CVariableValuePtrCollection::MarkTrusted(int id)
{
    const auto mark = std::find(m_untrusted.begin(), m_untrusted.end(), id);
    if (mark != m_untrusted.end())
        m_untrusted.erase(mark);
}

void CVariableValuePtrCollection::SetValue(int id, double value)
{
    CGuardedDouble* cell = FindCell(id);
    if (cell == nullptr) {
        cell = m_ownedCells.emplace_back(std::make_unique<CGuardedDouble>()).get();
        Bind(id, cell);
    }
    *cell = value;
    if (!m_untrusted.empty())
        MarkTrusted(id);
}

void CVariableValuePtrCollection::SetUntrustedValue(int id, double value)
{
    SetValue(id, value);
    MarkUntrusted(id);
}

void CVariableValuePtrCollection::GetVariableIds(CArray<int, int>& ids) const
{
    for (const TBinding& binding : m_cells)
        ids.Add(binding.id);
}
