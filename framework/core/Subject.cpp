/*
 * Keeps the list of observers and, through AddSubject and RemoveSubject, each observer's matching
 * list of subjects, so either side can cut the link when it is destroyed.
 */
#include "framework/core/Subject.h"

#include "framework/core/Observer.h"

CSubject::~CSubject()
{
    DetachAll();
}

BOOL CSubject::Attach(CObserver* observer)
{
    if (observer == nullptr)
        return FALSE;
    // Attaching twice is refused, so an observer gets one Update per notification.
    for (CObserver* attached : m_observers) {
        if (attached == observer)
            return FALSE;
    }
    m_observers.Add(observer);
    observer->AddSubject(this);
    return TRUE;
}

BOOL CSubject::Detach(CObserver* observer)
{
    if (observer == nullptr)
        return FALSE;
    for (INT_PTR i = 0; i < m_observers.GetSize(); ++i) {
        if (m_observers[i] == observer) {
            observer->RemoveSubject(this);
            m_observers.RemoveAt(i);
            return TRUE;
        }
    }
    return FALSE;
}

int CSubject::DetachAll()
{
    const int count = GetObserverCount();
    // RemoveSubject changes only the observer's list, so m_observers can be walked here and
    // emptied afterwards.
    for (CObserver* observer : m_observers)
        observer->RemoveSubject(this);
    m_observers.RemoveAll();
    return count;
}

int CSubject::Notify(int hint, DWORD_PTR first, DWORD_PTR second)
{
    // The size is read again on each pass because an Update may attach or detach observers.
    for (INT_PTR i = 0; i < m_observers.GetSize(); ++i)
        m_observers[i]->Update(m_tag, this, hint, first, second);
    return GetObserverCount();
}
