#pragma once
// CIntArray: the platform's array of int with search and ordering helpers.

#include "platform/mfc/Array.h"

class CIntArray : public CArray<int, int> {
public:
    // Appends the value unless it is present; true when appended.
    bool AddUnique(int value);
    // Empties the array, then appends first..last.
    void FillRange(int first, int last);
    void Sort();
    // Removes every occurrence; answers how many.
    int RemoveValue(int value);
    void MoveToFront(int value);
};
