/*
 * Converts between text and int; atoi reads "12abc" as 12 and "abc" as 0.
 */
#include "framework/properties/IntPropertyItem2.h"

#include <cstdlib>

int CIntPropertyItem2::Parse(const CString& text) const
{
    return std::atoi(text);
}

CString CIntPropertyItem2::Format(int value) const
{
    CString text;
    text.Format("%d", value);
    return text;
}
