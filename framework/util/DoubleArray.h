#pragma once
// CDoubleArray: the platform's array of double with search and ordering helpers.

#include "platform/mfc/Array.h"

class CDoubleArray : public CArray<double, double> {
public:
    // Some element lies within tolerance of the value (inclusive).
    bool Contains(double value, double tolerance) const;
    // Appends the value unless an exactly equal element exists; true when appended.
    bool AddUnique(double value);
    // Inserts before the first greater element, so an ascending array stays ascending.
    void InsertSorted(double value);
    // Removes every exactly equal element; answers how many.
    int RemoveValue(double value);
    // Keeps the last occurrence of each value.
    void RemoveDuplicates();
    void Sort();
};
