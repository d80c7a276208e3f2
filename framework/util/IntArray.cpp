#include "framework/util/IntArray.h"

#include <algorithm>

bool CIntArray::AddUnique(int value)
{
    if (std::find(begin(), end(), value) != end())
        return false;
    Add(value);
    return true;
}

void CIntArray::FillRange(int first, int last)
{
    RemoveAll();
    // A wider counter so that a range ending at INT_MAX ends.
    for (long long value = first; value <= last; ++value)
        Add(static_cast<int>(value));
}

void CIntArray::Sort()
{
    std::sort(begin(), end());
}

int CIntArray::RemoveValue(int value)
{
    int count = 0;
    for (INT_PTR i = GetUpperBound(); i >= 0; --i) {
        if (GetAt(i) == value) {
            RemoveAt(i);
            ++count;
        }
    }
    return count;
}

void CIntArray::MoveToFront(int value)
{
    RemoveValue(value);
    InsertAt(0, value);
}
