#pragma once
// CCachedResultValues: a result object that keeps a fixed number of calculated values, each
// with a stale flag, and serves them by identifier from 0. Its only stored field is a
// placeholder "Dummy" check box; an edit on its page (hint 10) marks every value stale, and a
// stale value is recomputed through ComputeValue when it is next asked for.

#include "framework/core/Observer.h"
#include "framework/core/Subject.h"
#include "framework/equations/ValueProvider.h"
#include "framework/model/DescribedObject.h"
#include "framework/model/ModelPropertyPage.h"
#include "platform/mfc/Object.h"

#include <memory>
#include <vector>

class CCachedResultValues : public CObject,
                            public CObserver,
                            public CSubject,
                            public CEquationInputProvider,
                            public CDescribedObject {
public:
    explicit CCachedResultValues(int valueCount);
    ~CCachedResultValues() override;

    // Results are recalculated, never stored.
    void Serialize(CArchive&) override {}
    void SaveToRegistry(HKEY root, const CString& key) { SaveFieldsTo(root, key); }
    void LoadFromRegistry(HKEY root, const CString& key) { LoadFieldsFrom(root, key); }
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;

    // 0.0 for an identifier outside the values.
    double GetValue(int id) const override;
    int GetValueCount() const { return static_cast<int>(m_values.size()); }
    bool IsStale(int id) const { return m_stale.at(static_cast<std::size_t>(id)); }
    CModelPropertyPage* GetPropertyPage() const { return m_properties.get(); }

    const CModelDescription& GetDescription() const override;

protected:
    // Stores the calculated value and clears its flag.
    void StoreValue(int id, double value);
    // What a stale value becomes.
    virtual double ComputeValue(int id) const { return 0.0; }
    // Told after an edit marked the values stale, with the edit's first argument.
    virtual void OnValuesStale(DWORD_PTR first) {}
    void* FieldOwner() override { return this; }

private:
    mutable std::vector<double> m_values;
    mutable std::vector<bool> m_stale;
    BYTE m_Dummy = FALSE;
    std::unique_ptr<CModelPropertyPage> m_properties;
};
