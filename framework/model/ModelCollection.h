#pragma once
// An owning collection of model objects that archives its elements (with their key table)
// and shows the grid each element's page. T is a model input object with a page.

#include "framework/model/TypedObPtrArrayEx.h"
#include "framework/properties/PropertyProviderCollection.h"

template <class T>
class CModelCollection : public CTypedObPtrArrayEx<T>, public CPropertyProviderCollection {
public:
    CModelCollection() = default;
    CModelCollection(const CModelCollection&) = delete;
    CModelCollection& operator=(const CModelCollection&) = delete;
    ~CModelCollection() override { DeleteAll(); }

    int GetCount() const override { return static_cast<int>(this->GetSize()); }
    CPropertyProvider2* GetProvider(int index) const override
    {
        if (index < 0 || index >= GetCount())
            return nullptr;
        return this->GetAt(index)->GetPropertyPage();
    }
    CPropertyProvider2* AddNew() override
    {
        T* element = new T;
        this->Add(element);
        NotifyElementAdded(element);
        return element->GetPropertyPage();
    }
    BOOL Remove(CPropertyProvider2* page) override
    {
        for (int i = 0; i < GetCount(); ++i) {
            if (GetProvider(i) != page)
                continue;
            T* element = this->GetAt(i);
            this->RemoveAt(i);
            delete element;
            NotifyElementRemoved(element);
            return TRUE;
        }
        return FALSE;
    }

    // Deletes every element, the last first.
    void DeleteAll()
    {
        for (INT_PTR i = this->GetUpperBound(); i >= 0; --i)
            delete this->GetAt(i);
        this->RemoveAll();
    }

    // Deletes the elements, then appends a copy of each of the other's.
    void CopyFrom(const CModelCollection& other)
    {
        if (&other == this)
            return;
        DeleteAll();
        for (INT_PTR i = 0; i < other.GetSize(); ++i)
            this->Add(new T(*other.GetAt(i)));
    }

    // Reading replaces the elements held before.
    void Serialize(CArchive& ar)
    {
        if (ar.IsLoading())
            DeleteAll();
        CTypedObPtrArrayEx<T>::Serialize(ar);
    }
};
