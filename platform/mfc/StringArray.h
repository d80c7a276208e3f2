/*
 * Adds to the general array two ways to append a text: a CString as it is, or a plain C string
 * turned into one first.
 */
#pragma once
// CStringArray: an array of CString.

#include "platform/mfc/Array.h"
#include "platform/mfc/String.h"

class CStringArray : public CArray<CString, const CString&> {
public:
    INT_PTR Add(const CString& text) { return CArray::Add(text); }
    INT_PTR Add(const char* text) { return CArray::Add(CString(text)); }
};
