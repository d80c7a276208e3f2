#pragma once
// CPointerList: a list of pointers that it does not own. NULL is never added, and reading
// outside the list gives NULL.

#include "framework/util/SlabAllocator.h"

template <class T>
class CPointerList {
public:
    void Add(T* item)
    {
        if (item == nullptr)
            return;
        // Room for a few at once: a list that gets one item usually gets several.
        if (m_items.empty())
            m_items.reserve(8);
        m_items.push_back(item);
    }
    T* GetAt(int index) const
    {
        if (index < 0 || index >= GetCount())
            return nullptr;
        return m_items[static_cast<std::size_t>(index)];
    }
    int GetCount() const { return static_cast<int>(m_items.size()); }
    void RemoveAll() { m_items.clear(); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    // In slab blocks, beside the display groups and equations listed.
    TSlabVector<T*> m_items;
};
