#pragma once
// CIntArray: the platform's array of int with search and ordering helpers.

#include "framework/util/NumberArray.h"

class CIntArray : public TNumberArray<int> {
public:
    // Empties the array, then appends first..last.
    void FillRange(int first, int last);
    void MoveToFront(int value);
};
