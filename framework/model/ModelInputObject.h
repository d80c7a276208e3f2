#pragma once
// Base of the generated bases of input objects: a described object that is also an input
// object with a property page built from its description; the page's hint 10 becomes
// HandlePropertyChange.

#include "framework/core/InputObject.h"
#include "framework/core/Observer.h"
#include "framework/equations/ValueProvider.h"
#include "framework/model/DescribedObject.h"
#include "framework/model/LazyPropertyPage.h"
#include "platform/mfc/Object.h"


class CQuantityManager;

class CModelInputObject : public CObject,
                          public CInputObject,
                          public CObserver,
                          public CEquationInputProvider,
                          public CDescribedObject {
public:
    void Serialize(CArchive& ar) override { SerializeRecord(ar); }
    void SaveDefaultsTo(HKEY root, const CString& key) override { SaveFieldsTo(root, key); }
    void LoadDefaultsFrom(HKEY root, const CString& key) override { LoadFieldsFrom(root, key); }
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;
    // Values by identifier: the described fields; 0.0 for an identifier not served.
    double GetValue(int valueId) const override { return GetDescribedValue(valueId); }

    CModelPropertyPage* GetPropertyPage() const { return m_Properties.Get(); }

protected:
    CModelInputObject() = default;
    // Called by the constructor of the class that builds the description, once its fields
    // hold their defaults; the page itself is built when it is first asked for.
    void BuildPropertyPage(CQuantityManager* quantities) { m_Properties.Enable(*this, FieldOwner(), quantities, this); }

private:
    CLazyPropertyPage m_Properties;
};
