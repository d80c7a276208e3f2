#pragma once
// An owning collection of model objects that archives its elements (with their key table)
// and shows the grid each element's page. T is a model input or result object with a page.

#include "framework/model/TypedObPtrArrayEx.h"
#include "framework/properties/PropertyProviderCollection.h"
#include "platform/mfc/OwningPtrArray.h"

#include <memory>

template <class T>
class CModelCollection : public COwningPtrArray<T, CTypedObPtrArrayEx<T>>, public CPropertyProviderCollection {
public:
    int GetCount() const override { return static_cast<int>(this->GetSize()); }
    CPropertyProvider2* GetProvider(int index) const override
    {
        if (index < 0 || index >= GetCount())
            return nullptr;
        return this->GetAt(index)->GetPropertyPage();
    }
    CPropertyProvider2* AddNew() override
    {
        T* element = this->GetAt(this->Add(std::make_unique<T>()));
        NotifyElementAdded(element);
        return element->GetPropertyPage();
    }
    BOOL Remove(CPropertyProvider2* page) override
    {
        for (int i = 0; i < GetCount(); ++i) {
            if (GetProvider(i) != page)
                continue;
            const T* element = this->GetAt(i);
            this->DeleteAt(i);
            NotifyElementRemoved(element);
            return TRUE;
        }
        return FALSE;
    }

    // Deletes the elements, then appends a copy of each of the other's.
    void CopyFrom(const CModelCollection& other)
    {
        if (&other == this)
            return;
        this->DeleteAll();
        for (INT_PTR i = 0; i < other.GetSize(); ++i)
            this->Add(std::make_unique<T>(*other.GetAt(i)));
    }

    // Reading replaces the elements held before.
    void Serialize(CArchive& ar)
    {
        if (ar.IsLoading())
            this->DeleteAll();
        CTypedObPtrArrayEx<T>::Serialize(ar);
    }
};
