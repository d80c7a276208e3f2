#pragma once
// A model collection whose elements are also the entries of a drop list, by name. An entry's
// datum is the element's index (an element's address does not fit in the list's int): code
// that needs the element takes it by index. T has GetName().

#include "framework/model/ModelCollection.h"
#include "framework/properties/DropListInfoProvider.h"
#include "platform/mfc/Exceptions.h"

template <class T>
class CNamedModelCollection : public CModelCollection<T>, public CDropListInfoProvider {
public:
    int GetCount() const override { return CModelCollection<T>::GetCount(); }
    // The element's name; an index outside the collection raises CInvalidArgException.
    CString& GetString(CString& out, int index) const override
    {
        const T* element = this->GetAt(CheckedIndex(index));
        out = element != nullptr ? element->GetName() : CString();
        return out;
    }
    int GetItemData(int index) const override { return CheckedIndex(index); }

private:
    int CheckedIndex(int index) const
    {
        if (index < 0 || index >= GetCount())
            throw CInvalidArgException();
        return index;
    }
};
