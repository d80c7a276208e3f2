#pragma once
// CSimpleVariableValueCollection: the value store of equation groups and managers, a plain
// map from variable identifier to value.

#include "framework/equations/VariableValueProvider.h"
#include "platform/mfc/Array.h"

#include <set>
#include <utility>
#include <vector>

class CSimpleVariableValueCollection : public CVariableValueProvider {
public:
    CSimpleVariableValueCollection() = default;
    CSimpleVariableValueCollection(const CSimpleVariableValueCollection&) = delete;
    CSimpleVariableValueCollection& operator=(const CSimpleVariableValueCollection&) = delete;

    bool TryGetValue(int id, double* value) const override;
    // Maps the identifier or overwrites its value.
    void SetValue(int id, double value) override;
    bool HoldsUntrustedValue(int id) const override;
    void SetUntrustedValue(int id, double value) override;
    void GetVariableIds(CArray<int, int>& ids) const override;

    // Every identifier and value of the source, with its trust, overwriting; nothing is removed.
    void CopyValuesFrom(const CVariableValueProvider* source);
    void RemoveAll()
    {
        m_values.clear();
        m_untrusted.clear();
    }
    int GetCount() const { return static_cast<int>(m_values.size()); }

private:
    void MergeFrom(const CSimpleVariableValueCollection& source);
    bool Holds(int id) const;

    // In ascending identifier order: one allocation for all the values, found by bisection.
    std::vector<std::pair<int, double>> m_values;
    std::set<int> m_untrusted;
};
