#pragma once
// The subject half of the observer protocol: observers are told of changes synchronously,
// in the order they were attached.

#include "platform/mfc/Array.h"
#include "platform/win32/WinTypes.h"

class CObserver;

class CSubject {
public:
    explicit CSubject(int tag = 0) : m_tag(tag) {}
    virtual ~CSubject();
    // A copy starts without observers; assignment keeps the target's own observers.
    CSubject(const CSubject& other) : m_tag(other.m_tag) {}
    CSubject& operator=(const CSubject&) { return *this; }

    BOOL Attach(CObserver* observer);
    BOOL Detach(CObserver* observer);
    int DetachAll();
    // Calls every observer's Update; an observer may detach itself (or others) meanwhile.
    // Answers the number of observers after the last call.
    int Notify(int hint, DWORD_PTR first, DWORD_PTR second);

    int GetObserverCount() const { return static_cast<int>(m_observers.GetSize()); }

private:
    int m_tag;
    CArray<CObserver*, CObserver*> m_observers;
};
