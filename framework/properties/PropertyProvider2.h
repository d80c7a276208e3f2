#pragma once
// A page of the property grid: a titled, ordered list of items.

#include "platform/mfc/String.h"

class CPropertyItem2;

class CPropertyProvider2 {
public:
    virtual ~CPropertyProvider2() = default;
    virtual CString GetTitle() const = 0;
    virtual CString GetSubtitle() const = 0;
    virtual int GetItemCount() const = 0;
    // NULL outside 0..count-1.
    virtual CPropertyItem2* GetItem(int index) const = 0;
    // The first item with the id in display order, looking one group level deep; NULL when none has it.
    virtual CPropertyItem2* FindItemById(int id) const = 0;
};
