#pragma once
// CVariableValuePtrCollection: an equation's own variables, a map from variable identifier
// to a value cell. It keeps the equation's declared cells in their fixed order; those bound
// are the storage of their identifiers. A value set under an identifier that is not bound gets
// a cell that the collection owns.

#include "framework/equations/GuardedDouble.h"
#include "framework/equations/VariableValueProvider.h"
#include "framework/util/SlabAllocator.h"
#include "framework/util/SlabObject.h"
#include "platform/mfc/Array.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>

// Roles of a declared cell; combine with |.
enum ECellRole : unsigned {
    CELL_LOCAL = 0,     // an intermediate value, reachable only by position
    CELL_BOUND = 1,     // the storage of its identifier in the equation's variables
    CELL_FETCHED = 2,   // given its value from the inputs by GetInputs
    CELL_INPUT = CELL_BOUND | CELL_FETCHED,
    CELL_PUBLISHED = 4, // written to the sink by OnCalculated
    // A fetched value the computation uses on every path: without it the equation is not
    // calculable (still computed, with 0.0).
    CELL_REQUIRED = 8,
    CELL_REQUIRED_INPUT = CELL_INPUT | CELL_REQUIRED,
    // A fetched size that the computation divides by or scales with (a bar diameter): 0.0, a
    // negative value or one that is not a number makes the equation not calculable.
    CELL_POSITIVE = 16,
};

struct TCellDeclaration {
    CGuardedDouble& cell;
    int id = -1;
    unsigned roles = CELL_LOCAL;
    // The values a fetched flag or code may take (compared exactly); empty for any value.
    std::span<const double> allowed = {};
};

class CVariableValuePtrCollection : public CVariableValueProvider {
public:
    // A declared cell. Packed: a recalculation keeps thousands of equations, each with its cells.
    struct TCell {
        CGuardedDouble* cell;
        const double* allowedValues;
        int id;
        std::uint16_t allowedCount;
        std::uint8_t roles;
        bool missing; // fetched, but not given

        std::span<const double> Allowed() const { return {allowedValues, allowedCount}; }
    };

    CVariableValuePtrCollection() = default;
    CVariableValuePtrCollection(const CVariableValuePtrCollection&) = delete;
    CVariableValuePtrCollection& operator=(const CVariableValuePtrCollection&) = delete;
    ~CVariableValuePtrCollection() override;

    // Appends the cells, in their order; a bound one is the storage of its identifier,
    // replacing an earlier binding.
    void Declare(std::initializer_list<TCellDeclaration> cells);
    // Makes the cell the storage of the identifier, replacing an earlier binding.
    void Bind(int id, CGuardedDouble* cell);
    std::span<TCell> GetCells() { return {m_cells, m_cellCount}; }
    std::span<const TCell> GetCells() const { return {m_cells, m_cellCount}; }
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
    // Each identifier once: the declared ones in their order, then those of its own cells.
    void GetVariableIds(CArray<int, int>& ids) const override;

private:
    static std::uint64_t MaskBit(int id) { return std::uint64_t{1} << (static_cast<unsigned>(id) & 63u); }

    // In a slab block of exactly their number. An equation binds a few dozen at most, so a
    // search along them is cheaper than a hash table's allocations.
    TCell* m_cells = nullptr;
    std::uint32_t m_cellCount = 0;
    // One bit per bound identifier modulo 64: a clear bit means the identifier is not bound,
    // so most misses need no search.
    std::uint64_t m_boundMask = 0;

    // What few collections have, made on first need: cells of their own, and the identifiers
    // whose values are untrusted (rarely more than a few: a list is smaller than a tree).
    struct TRareParts : CSlabObject {
        struct TOwnedCell : CSlabObject {
            int id;
            CGuardedDouble cell;
        };
        TSlabVector<std::unique_ptr<TOwnedCell>> ownedCells;
        TSlabVector<int> untrusted;
    };
    TRareParts& RareParts();
    std::unique_ptr<TRareParts> m_rare;
};
