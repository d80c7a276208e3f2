#pragma once
// CCheckGroup: a named group of check descriptors as the checks summary shows them, kept in
// ascending key order; CCheckProvider: what the summary reads its groups from.

#include "platform/mfc/OwningPtrArray.h"
#include "platform/mfc/String.h"
#include "platform/win32/WinTypes.h"

class CObserver;

struct CCheckDescriptor {
    DWORD key = 0;
    BOOL passed = FALSE;
    CString text;
};

class CCheckGroup {
public:
    CCheckGroup(int groupId, const CString& groupName) : id(groupId), name(groupName) {}
    CCheckGroup(const CCheckGroup&) = delete;
    CCheckGroup& operator=(const CCheckGroup&) = delete;

    // After the last descriptor whose key is not greater, keys compared as signed numbers.
    void AddCheckDescriptor(const CString& text, DWORD key, BOOL passed);
    int GetCheckDescriptorCount() const { return static_cast<int>(descriptors.GetSize()); }
    // NULL outside the descriptors.
    const CCheckDescriptor* GetCheckDescriptor(int index) const;

    int id;
    CString name;
    COwningPtrArray<CCheckDescriptor> descriptors;
};

class CCheckProvider {
public:
    virtual int GetCheckGroupCount() const = 0;
    // NULL outside the groups.
    virtual CCheckGroup* GetCheckGroup(int index) const = 0;
    // Attached once; NULL detaches every observer.
    virtual void Attach(CObserver* observer) = 0;

protected:
    ~CCheckProvider() = default;
};
