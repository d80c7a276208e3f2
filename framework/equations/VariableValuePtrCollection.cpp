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

CVariableValuePtrCollection::TRareParts& CVariableValuePtrCollection::RareParts()
{
    if (m_rare == nullptr)
        m_rare = std::make_unique<TRareParts>();
    return *m_rare;
}

bool CVariableValuePtrCollection::HoldsUntrustedValue(int id) const
{
    return m_rare != nullptr && std::find(m_rare->untrusted.begin(), m_rare->untrusted.end(), id) !=
                                    m_rare->untrusted.end();
}

void CVariableValuePtrCollection::MarkUntrusted(int id)
{
    if (!HoldsUntrustedValue(id))
        RareParts().untrusted.push_back(id);
}

void CVariableValuePtrCollection::MarkTrusted(int id)
{
    if (m_rare == nullptr)
        return;
    TSlabVector<int>& untrusted = m_rare->untrusted;
    const auto mark = std::find(untrusted.begin(), untrusted.end(), id);
    if (mark != untrusted.end())
        untrusted.erase(mark);
}

void CVariableValuePtrCollection::SetValue(int id, double value)
{
    CGuardedDouble* cell = FindCell(id);
    if (cell == nullptr) {
        cell = &RareParts().ownedCells.emplace_back(std::make_unique<TRareParts::TOwnedCell>())->cell;
        Bind(id, cell);
    }
    *cell = value;
    if (m_rare != nullptr && !m_rare->untrusted.empty())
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
