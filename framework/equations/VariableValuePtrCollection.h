#pragma once
// CVariableValuePtrCollection: an equation's own variables, a map from variable identifier
// to a value cell. The equation binds its member cells; a value set under an identifier
// that is not bound gets a cell that the collection owns.

#include "framework/equations/GuardedDouble.h"
#include "framework/equations/VariableValueProvider.h"
#include "framework/util/InlineVector.h"
#include "framework/util/SlabAllocator.h"
#include "platform/mfc/Array.h"

#include <cstdint>
#include <memory>
#include <vector>

class CVariableValuePtrCollection : public CVariableValueProvider {
public:
    CVariableValuePtrCollection() = default;
    CVariableValuePtrCollection(const CVariableValuePtrCollection&) = delete;
    CVariableValuePtrCollection& operator=(const CVariableValuePtrCollection&) = delete;

    // Makes the cell the storage of the identifier, replacing an earlier binding.
    void Bind(int id, CGuardedDouble* cell)
    {
        if ((m_boundMask & MaskBit(id)) != 0) {
            Rebind(id, cell);
            return;
        }
        m_cells.push_back({id, cell});
        m_boundMask |= MaskBit(id);
    }
    // The cell bound to the identifier, NULL when none is.
    CGuardedDouble* FindCell(int id) const;

    // True for every bound identifier, whether its cell is set or not.
    bool TryGetValue(int id, double* value) const override;
    void SetValue(int id, double value) override;
    bool HoldsUnsetValue(int id) const override;
    EHeld FindValue(int id, double* value) const override;
    bool HoldsUntrustedValue(int id) const override;
    void SetUntrustedValue(int id, double value) override;
    // Marks the value held under the identifier as untrusted (until it is set again), or trusted.
    void MarkUntrusted(int id);
    void MarkTrusted(int id);
    void GetVariableIds(CArray<int, int>& ids) const override;

private:
    // Bind where the identifier's bit is set: it may be bound already.
    void Rebind(int id, CGuardedDouble* cell);
    static std::uint64_t MaskBit(int id) { return std::uint64_t{1} << (static_cast<unsigned>(id) & 63u); }

    struct TBinding {
        int id;
        CGuardedDouble* cell;
    };

    // In binding order; an equation binds a few dozen at most, so a search along them is
    // cheaper than a hash table's allocations, and most bind at most 7.
    CInlineVector<TBinding, 7, TSlabAllocator<TBinding>> m_cells;
    // One bit per identifier modulo 64: a clear bit means the identifier is not bound, so
    // most misses and new bindings need no search.
    std::uint64_t m_boundMask = 0;

    // What few collections have, made on first need: cells of their own, and the identifiers
    // whose values are untrusted (rarely more than a few: a list is smaller than a tree).
    struct TRareParts {
        static void* operator new(std::size_t size) { return SlabBlocks::Allocate(size); }
        static void operator delete(void* block, std::size_t size) noexcept { SlabBlocks::Release(block, size); }

        struct TOwnedCell {
            static void* operator new(std::size_t size) { return SlabBlocks::Allocate(size); }
            static void operator delete(void* block, std::size_t size) noexcept { SlabBlocks::Release(block, size); }
            CGuardedDouble cell;
        };
        TSlabVector<std::unique_ptr<TOwnedCell>> ownedCells;
        TSlabVector<int> untrusted;
    };
    TRareParts& RareParts();
    std::unique_ptr<TRareParts> m_rare;
};
