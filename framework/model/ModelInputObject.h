#pragma once
// Base of the generated bases of input objects: a described object that is also an input
// object and hears its own page, whose hint 10 becomes HandlePropertyChange.

#include "framework/core/InputObject.h"
#include "framework/core/Observer.h"
#include "framework/equations/ValueProvider.h"
#include "framework/model/DescribedObject.h"
#include "platform/mfc/Object.h"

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
};
