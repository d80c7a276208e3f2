#pragma once
// The face a collection of model objects shows the grid: its elements' pages, and adding and
// removing elements. Observers hear hint 18 (added), 19 (changed) and 20 (removed), each
// with the element as first argument and 0 as second.

#include "framework/core/Subject.h"
#include "framework/util/IntArray.h"

class CPropertyProvider2;

class CPropertyProviderCollection : public CSubject {
public:
    virtual int GetCount() const = 0;
    // NULL outside 0..count-1.
    virtual CPropertyProvider2* GetProvider(int index) const = 0;
    // Appends a new element and answers its page; NULL when the collection cannot add.
    virtual CPropertyProvider2* AddNew() { return nullptr; }
    // Removes and deletes the element that shows the page; FALSE when the collection cannot
    // remove or no element shows it.
    virtual BOOL Remove(CPropertyProvider2* page) { return FALSE; }
    virtual void ElementChanged(DWORD_PTR element);
    // The ids of the items a list shows when it was given no columns; none by default.
    virtual void GetDefaultColumnIds(CIntArray& ids) const {}

protected:
    void NotifyElementAdded(const void* element);
    // The element no longer exists; its former address only identifies it.
    void NotifyElementRemoved(const void* element);
};
