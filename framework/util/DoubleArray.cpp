/*
 * Linear searches over the elements, by tolerance, by order or by exact equality.
 */
#include "framework/util/DoubleArray.h"

#include <algorithm>
#include <cmath>

bool CDoubleArray::Contains(double value, double tolerance) const
{
    return std::any_of(begin(), end(), [&](double element) { return std::fabs(element - value) <= tolerance; });
}

void CDoubleArray::InsertSorted(double value)
{
    // Equal elements stay before the new one; with none greater, it is appended.
    const auto greater = std::find_if(begin(), end(), [&](double element) { return element > value; });
    InsertAt(greater - begin(), value);
}

void CDoubleArray::RemoveDuplicates()
{
    // Going backwards, removals shift only elements already checked.
    for (INT_PTR i = GetUpperBound() - 1; i >= 0; --i) {
        if (std::find(begin() + i + 1, end(), GetAt(i)) != end())
            RemoveAt(i);
    }
}
