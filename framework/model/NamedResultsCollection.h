#pragma once
// The results of one kind of a run (stability, strength) in creation order, owned; a drop
// list of their names whose datum is the index.

#include "framework/properties/DropListInfoProvider.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/OwningPtrArray.h"

#include <memory>
#include <vector>

template <class T>
class CNamedResultsCollection : public CDropListInfoProvider {
public:
    T* Add(std::unique_ptr<T> results)
    {
        T* added = results.get();
        m_results.Add(std::move(results));
        return added;
    }
    // NULL outside the collection.
    T* GetAt(int index) const { return index >= 0 && index < GetCount() ? m_results.GetAt(index) : nullptr; }
    void DeleteAll() { m_results.DeleteAll(); }
    // Hands every result on, in order, and empties the collection.
    std::vector<std::unique_ptr<T>> TakeAll() { return m_results.TakeAll(); }

    int GetCount() const override { return static_cast<int>(m_results.GetSize()); }
    // Outside the collection: CInvalidArgException.
    CString& GetString(CString& out, int index) const override
    {
        if (index < 0 || index >= GetCount())
            throw CInvalidArgException();
        out = m_results.GetAt(index)->name;
        return out;
    }
    int GetItemData(int index) const override { return index; }

private:
    COwningPtrArray<T> m_results;
};
