#pragma once
// An owning typed array that archives its elements with their key table: reading replaces the
// elements held before, and a read that fails keeps them.

#include "framework/model/TypedObPtrArrayEx.h"
#include "platform/mfc/OwningPtrArray.h"

#include <memory>
#include <vector>

template <class T>
class CArchivedPtrArray : public COwningPtrArray<T, CTypedObPtrArrayEx<T>> {
public:
    void Serialize(CArchive& ar)
    {
        if (ar.IsStoring()) {
            CTypedObPtrArrayEx<T>::Serialize(ar);
            return;
        }
        std::vector<T*> before;
        for (INT_PTR i = 0; i < this->GetSize(); ++i)
            before.push_back(this->GetAt(i));
        CTypedObPtrArrayEx<T>::Serialize(ar);
        for (T* element : before)
            const std::unique_ptr<T> replaced(element);
    }
};
