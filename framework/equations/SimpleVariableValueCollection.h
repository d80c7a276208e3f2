#pragma once
// CSimpleVariableValueCollection: the value store of equation groups and managers, a plain
// map from variable identifier to value. Its tables lie in slab blocks, beside the equations
// that a recalculation makes with them.

#include "framework/equations/VariableValueProvider.h"
#include "framework/util/SlabAllocator.h"
#include "platform/mfc/Array.h"

#include <cstddef>
#include <optional>
#include <set>

class CSimpleVariableValueCollection : public CVariableValueProvider {
public:
    CSimpleVariableValueCollection() = default;
    CSimpleVariableValueCollection(const CSimpleVariableValueCollection&) = delete;
    CSimpleVariableValueCollection& operator=(const CSimpleVariableValueCollection&) = delete;

    bool TryGetValue(int id, double* value) const override;
    // A store's values are always set: one look-up answers.
    EHeld FindValue(int id, double* value) const override;
    // Maps the identifier or overwrites its value.
    void SetValue(int id, double value) override;
    bool HoldsUntrustedValue(int id) const override;
    void SetUntrustedValue(int id, double value) override;
    void GetVariableIds(CArray<int, int>& ids) const override;

    // Every identifier and value of the source, with its trust, overwriting; nothing is removed.
    // A store copied into itself stays as it is.
    void CopyValuesFrom(const CVariableValueProvider* source);
    void RemoveAll()
    {
        m_values.clear();
        m_slots.clear();
        m_untrusted.clear();
    }
    int GetCount() const { return static_cast<int>(m_values.size()); }
    // Kept apart from the values: neither copying values nor removing them changes the modes.
    void SetCodeModes(const TCodeModes& modes) { m_codeModes = modes; }
    const TCodeModes* GetCodeModes() const override { return m_codeModes ? &*m_codeModes : nullptr; }

private:
    struct TEntry {
        int id;
        double value;
    };

    void MergeFrom(const CSimpleVariableValueCollection& source);
    // Whether the source's values begin with an entry of each of this store's identifiers, in order.
    bool BeginsWithMyIds(const CSimpleVariableValueCollection& source) const;
    // The position of the identifier's entry; -1 when it has none.
    int Find(int id) const;
    void Append(int id, double value);
    // Fills the slots anew, a power of two at least twice the entries.
    void Rehash(std::size_t slots);
    std::size_t FirstSlot(int id) const;

    // In the order first set; found through the slots, without moving any value.
    TSlabVector<TEntry> m_values;
    // Open addressing: a position in m_values, or -1 for an empty slot; probed in turn.
    TSlabVector<int> m_slots;
    std::set<int> m_untrusted;
    std::optional<TCodeModes> m_codeModes;
};
