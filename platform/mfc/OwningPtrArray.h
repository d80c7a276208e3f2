#pragma once
// COwningPtrArray: a pointer array that owns its elements. Destroying it, DeleteAt and
// DeleteAll delete them, the last first; the base's RemoveAt and RemoveAll only forget them,
// for an owner that lends its elements or hands them on. BASE is the pointer array it extends:
// a CArray of T* by default, or a typed array that archives its elements.

#include "platform/mfc/Array.h"

#include <memory>
#include <vector>

template <class T, class BASE = CArray<T*, T*>>
class COwningPtrArray : public BASE {
public:
    COwningPtrArray() = default;
    COwningPtrArray(const COwningPtrArray&) = delete;
    COwningPtrArray& operator=(const COwningPtrArray&) = delete;
    ~COwningPtrArray() override { DeleteAll(); }

    using BASE::Add;
    // Takes the element over.
    INT_PTR Add(std::unique_ptr<T> element)
    {
        const INT_PTR index = BASE::Add(element.get());
        element.release();
        return index;
    }

    void DeleteAt(INT_PTR index)
    {
        const std::unique_ptr<T> element(this->GetAt(index));
        BASE::RemoveAt(index);
    }

    // Hands every element on, in order, and empties the array.
    std::vector<std::unique_ptr<T>> TakeAll()
    {
        std::vector<std::unique_ptr<T>> taken;
        taken.reserve(static_cast<std::size_t>(this->GetSize()));
        for (INT_PTR i = 0; i < this->GetSize(); ++i)
            taken.emplace_back(this->GetAt(i));
        BASE::RemoveAll();
        return taken;
    }

    // Deletes every element, the last first, and empties the array.
    void DeleteAll()
    {
        while (this->GetSize() > 0)
            DeleteAt(this->GetUpperBound());
    }
};
