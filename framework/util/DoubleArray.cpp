#include "framework/util/DoubleArray.h"

#include <algorithm>
#include <cmath>

bool CDoubleArray::Contains(double value, double tolerance) const
{
    return std::any_of(begin(), end(), [&](double element) { return std::fabs(element - value) <= tolerance; });
}

bool CDoubleArray::AddUnique(double value)
{
    if (std::find(begin(), end(), value) != end())
        return false;
    Add(value);
    return true;
}

void CDoubleArray::InsertSorted(double value)
{
    const auto greater = std::find_if(begin(), end(), [&](double element) { return element > value; });
    InsertAt(greater - begin(), value);
}

int CDoubleArray::RemoveValue(double value)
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

void CDoubleArray::RemoveDuplicates()
{
    for (INT_PTR i = GetUpperBound() - 1; i >= 0; --i) {
        if (std::find(begin() + i + 1, end(), GetAt(i)) != end())
            RemoveAt(i);
    }
}

void CDoubleArray::Sort()
{
    // A stable sort stays within the array even when a NaN breaks the ordering.
    std::stable_sort(begin(), end());
}
