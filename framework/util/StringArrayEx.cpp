/*
 * Searches, filters and joins the strings of an array. The prefix methods share one helper that
 * compares bytes, so case counts and an empty prefix matches every element. Results go onto the
 * end of the caller's array, which is not cleared first.
 */
#include "framework/util/StringArrayEx.h"

#include <algorithm>

namespace {

bool BeginsWith(const CString& text, const CString& prefix)
{
    return text.str().starts_with(prefix.str());
}

} // namespace

bool CStringArrayEx::Contains(const CString& text) const
{
    return std::find(begin(), end(), text) != end();
}

void CStringArrayEx::FindPrefixed(const CString& prefix, CIntArray& indices) const
{
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        if (BeginsWith(GetAt(i), prefix))
            indices.Add(static_cast<int>(i));
    }
}

void CStringArrayEx::CopyRange(int first, int last, CStringArray& out) const
{
    // A range partly outside the array is refused whole, not clipped.
    if (first > last || first < 0 || last >= GetSize())
        return;
    for (int i = first; i <= last; ++i)
        out.Add(GetAt(i));
}

int CStringArrayEx::RemovePrefixed(const CString& prefix)
{
    int count = 0;
    // Runs from the back, so a removal shifts only elements already tested.
    for (INT_PTR i = GetUpperBound(); i >= 0; --i) {
        if (BeginsWith(GetAt(i), prefix)) {
            RemoveAt(i);
            ++count;
        }
    }
    return count;
}

CStringEx CStringArrayEx::Join(const CString& separator, bool skipDuplicates) const
{
    if (IsEmpty())
        return CStringEx();
    CStringEx text = GetAt(0);
    for (auto element = begin() + 1; element != end(); ++element) {
        // The search stops at this element at the latest, so finding another one means an earlier
        // equal: a, a, b, b with a comma gives a,a,b.
        if (skipDuplicates && std::find(begin() + 1, element, *element) != element)
            continue;
        text += separator;
        text += *element;
    }
    return text;
}
