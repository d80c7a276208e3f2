#pragma once
// CDoubleArray: the platform's array of double with search and ordering helpers.

#include "framework/util/NumberArray.h"

class CDoubleArray : public TNumberArray<double> {
public:
    // Some element lies within tolerance of the value (inclusive).
    bool Contains(double value, double tolerance) const;
    // Inserts before the first greater element, so an ascending array stays ascending.
    void InsertSorted(double value);
    // Keeps the last occurrence of each value.
    void RemoveDuplicates();
};
