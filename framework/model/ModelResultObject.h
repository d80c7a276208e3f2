#pragma once
// Base of the generated bases of result objects: a described object with a property page
// built from its description and registry defaults, which archives nothing and serves its
// calculated values from a cache. An edit on its page (hint 10) marks every cached value
// stale; a stale value reads as 0.0 until a calculation stores it again.

#include "framework/core/Observer.h"
#include "framework/core/Subject.h"
#include "framework/equations/ValueProvider.h"
#include "framework/model/DescribedObject.h"
#include "framework/model/LazyPropertyPage.h"
#include "platform/mfc/Object.h"

#include <vector>

class CModelResultObject : public CObject,
                           public CObserver,
                           public CSubject,
                           public CEquationInputProvider,
                           public CDescribedObject {
public:
    CModelResultObject(const CModelResultObject&) = delete;
    CModelResultObject& operator=(const CModelResultObject&) = delete;

    // Results are made anew for every calculation and never stored.
    void Serialize(CArchive&) override {}
    void SaveDefaultsTo(HKEY root, const CString& key) { SaveFieldsTo(root, key); }
    void LoadDefaultsFrom(HKEY root, const CString& key) { LoadFieldsFrom(root, key); }
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;
    // A cached value by its identifier (0 to the count less 1), else the described field
    // served under it, else 0.0.
    double GetValue(int valueId) const override;
    // True from construction or an edit until the value is stored or read.
    bool IsStale(int valueId) const { return m_cache.at(static_cast<std::size_t>(valueId)).stale; }

    CModelPropertyPage* GetPropertyPage() const { return m_Properties.Get(); }

protected:
    // Every cached value starts stale.
    explicit CModelResultObject(int cachedValueCount);
    // Called by the constructor of the class that builds the description; the page itself is
    // built when it is first asked for.
    void BuildPropertyPage() { m_Properties.Enable(*this, FieldOwner(), nullptr, this); }
    void StoreValue(int valueId, double value);
    void MarkValuesStale();

private:
    struct TCachedValue {
        double value = 0.0;
        bool stale = true;
    };
    // One list, so that the thousands of result objects a recalculation makes cost one
    // allocation each.
    mutable std::vector<TCachedValue> m_cache;
    CLazyPropertyPage m_Properties;
};
