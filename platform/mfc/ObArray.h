#pragma once
// CObArray: an array of object pointers (not owned) that archives its objects.

#include "platform/mfc/Array.h"
#include "platform/mfc/Object.h"

class CObArray : public CArray<CObject*, CObject*> {
public:
    // The count, then each object through the archive's object mechanism.
    void Serialize(CArchive& ar)
    {
        if (ar.IsStoring()) {
            ar.WriteCount(static_cast<DWORD_PTR>(GetSize()));
            for (CObject* object : *this)
                ar << object;
            return;
        }
        const DWORD_PTR count = ar.ReadCount();
        ar.EnsureAvailable(count * sizeof(WORD));
        SetSize(static_cast<INT_PTR>(count));
        for (INT_PTR i = 0; i < GetSize(); ++i)
            SetAt(i, ar.ReadObject(nullptr));
    }
};
