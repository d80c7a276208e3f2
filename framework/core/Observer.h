#pragma once
// The observer half of the observer protocol.

#include "platform/mfc/Array.h"
#include "platform/win32/WinTypes.h"

class CSubject;

class CObserver {
public:
    CObserver() = default;
    virtual ~CObserver();
    // A copy starts attached to nothing; assignment keeps the target's own subjects.
    CObserver(const CObserver&) {}
    CObserver& operator=(const CObserver&) { return *this; }

    virtual void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) {}

    // Kept in step by CSubject::Attach and CSubject::Detach.
    void AddSubject(CSubject* subject);
    void RemoveSubject(CSubject* subject);

    int GetSubjectCount() const { return static_cast<int>(m_subjects.GetSize()); }
    CSubject* GetSubject(int index) const { return m_subjects[index]; }

private:
    CArray<CSubject*, CSubject*> m_subjects;
    BYTE m_inDestruction = 0;
};
