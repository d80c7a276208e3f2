/*
 * Maps identifiers to value cells, the bound ones being members of the equation that declares
 * them. Declare and Bind append records pointing at those cells, and FindCell turns an identifier
 * into its cell for both reading and writing, so SetValue on a bound identifier writes straight
 * into the equation's member. An identifier without a binding gets an owned cell on its first
 * SetValue. Trust is kept apart from the values, as a list of identifiers that SetValue clears and
 * SetUntrustedValue fills.
 */
#include "framework/equations/VariableValuePtrCollection.h"

#include "framework/util/SlabBlocks.h"

#include <algorithm>
#include <cassert>
#include <cstring>

CVariableValuePtrCollection::~CVariableValuePtrCollection()
{
    SlabBlocks::Release(m_cells, m_cellCount * sizeof(TCell));
}

// The cells lie in a block of exactly their number. An equation declares its cells in a few
// steps while it is made, with nothing cut in between as a rule, so the block grows in place.
void CVariableValuePtrCollection::Declare(std::initializer_list<TCellDeclaration> cells)
{
    const std::size_t count = m_cellCount + cells.size();
    assert(count <= UINT32_MAX && "an equation declares a few dozen cells at most");
    TCell* all = m_cells;
    if (all == nullptr || !SlabBlocks::Extend(all, m_cellCount * sizeof(TCell), count * sizeof(TCell))) {
        all = static_cast<TCell*>(SlabBlocks::Allocate(count * sizeof(TCell)));
        // The records must be copied before the old block is released; the first call has none to
        // copy.
        if (m_cellCount != 0)
            std::memcpy(static_cast<void*>(all), m_cells, m_cellCount * sizeof(TCell));
        SlabBlocks::Release(m_cells, m_cellCount * sizeof(TCell));
    }
    TCell* cell = all + m_cellCount;
    std::uint64_t bound = 0;
    // Each record keeps the address of the cell and of its allowed values, so both must outlive
    // the collection's use of them.
    for (const TCellDeclaration& declared : cells) {
        assert(declared.roles <= UINT8_MAX && declared.allowed.size() <= UINT16_MAX && "a packed cell holds them");
        *cell++ = {&declared.cell, declared.allowed.data(), declared.id, static_cast<std::uint16_t>(declared.allowed.size()),
                   static_cast<std::uint8_t>(declared.roles), false};
        bound |= (declared.roles & CELL_BOUND) ? MaskBit(declared.id) : 0;
    }
    m_cells = all;
    m_cellCount = static_cast<std::uint32_t>(count);
    m_boundMask |= bound;
}

void CVariableValuePtrCollection::Bind(int id, CGuardedDouble* cell)
{
    // Adds a further record instead of changing an older one, which stays visible in GetCells.
    Declare({{*cell, id, CELL_BOUND}});
}

CGuardedDouble* CVariableValuePtrCollection::FindCell(int id) const
{
    // Identifiers 6 and 70 share bit 6 (70 & 63 = 6), so a set bit still needs the search below.
    if ((m_boundMask & MaskBit(id)) == 0)
        return nullptr;
    // The last binding replaced those before it.
    for (const TCell* cell = m_cells + m_cellCount; cell != m_cells;) {
        --cell;
        if (cell->id == id && (cell->roles & CELL_BOUND))
            return cell->cell;
    }
    // Searched last, so a cell bound later to the same identifier hides the owned one.
    if (m_rare != nullptr) {
        for (const std::unique_ptr<TRareParts::TOwnedCell>& owned : m_rare->ownedCells) {
            if (owned->id == id)
                return &owned->cell;
        }
    }
    return nullptr;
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
    // Keeps at most one entry per identifier, so MarkTrusted need erase only one.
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
        TRareParts::TOwnedCell& owned =
            *RareParts().ownedCells.emplace_back(std::unique_ptr<TRareParts::TOwnedCell>(new TRareParts::TOwnedCell{{}, id, CGuardedDouble()}));
        // Without this bit FindCell could miss the new cell, and the next SetValue would add
        // another.
        m_boundMask |= MaskBit(id);
        cell = &owned.cell;
    }
    *cell = value;
    if (m_rare != nullptr && !m_rare->untrusted.empty())
        MarkTrusted(id);
}

void CVariableValuePtrCollection::SetUntrustedValue(int id, double value)
{
    // SetValue comes first because it drops the mark that is then set.
    SetValue(id, value);
    MarkUntrusted(id);
}

void CVariableValuePtrCollection::GetVariableIds(CArray<int, int>& ids) const
{
    // Only identifiers added by this call are compared, so ones the caller already had in the
    // array can appear again.
    const INT_PTR first = ids.GetSize();
    const auto add = [&ids, first](int id) {
        for (INT_PTR i = first; i < ids.GetSize(); ++i) {
            if (ids[i] == id)
                return;
        }
        ids.Add(id);
    };
    for (const TCell& cell : GetCells()) {
        if (cell.roles & CELL_BOUND)
            add(cell.id);
    }
    if (m_rare != nullptr) {
        for (const std::unique_ptr<TRareParts::TOwnedCell>& owned : m_rare->ownedCells)
            add(owned->id);
    }
}
