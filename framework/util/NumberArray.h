#pragma once
// The helpers that arrays of int and of double share.

#include "platform/mfc/Array.h"

#include <algorithm>

template <class T>
class TNumberArray : public CArray<T, T> {
public:
    // Appends the value unless an exactly equal element exists; true when appended.
    bool AddUnique(T value)
    {
        if (std::find(this->begin(), this->end(), value) != this->end())
            return false;
        this->Add(value);
        return true;
    }
    // Removes every exactly equal element; answers how many.
    int RemoveValue(T value)
    {
        int count = 0;
        for (INT_PTR i = this->GetUpperBound(); i >= 0; --i) {
            if (this->GetAt(i) == value) {
                this->RemoveAt(i);
                ++count;
            }
        }
        return count;
    }
    // Ascending. A stable sort stays within the array even when a NaN breaks the ordering.
    void Sort() { std::stable_sort(this->begin(), this->end()); }
};
