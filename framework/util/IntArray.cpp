#include "framework/util/IntArray.h"

void CIntArray::FillRange(int first, int last)
{
    RemoveAll();
    // A wider counter so that a range ending at INT_MAX ends.
    for (long long value = first; value <= last; ++value)
        Add(static_cast<int>(value));
}

void CIntArray::MoveToFront(int value)
{
    RemoveValue(value);
    InsertAt(0, value);
}
