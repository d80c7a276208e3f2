#pragma once
// CStringArrayEx: CStringArray with search, range and join operations.

#include "framework/util/IntArray.h"
#include "framework/util/StringEx.h"
#include "platform/mfc/StringArray.h"

class CStringArrayEx : public CStringArray {
public:
    // Exact, case-sensitive comparison.
    bool Contains(const CString& text) const;
    // Appends the index of every element that begins with prefix.
    void FindPrefixed(const CString& prefix, CIntArray& indices) const;
    // Appends elements first..last; nothing for a range outside the array.
    void CopyRange(int first, int last, CStringArray& out) const;
    // Removes every element that begins with prefix; answers how many.
    int RemovePrefixed(const CString& prefix);
    // Element 0, then separator and element for each further element. With skipDuplicates, an
    // element equal to one of elements 1..i-1 is left out (element 0 does not count).
    CStringEx Join(const CString& separator, bool skipDuplicates) const;
};
