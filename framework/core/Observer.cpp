/*
 * Keeps the observer's side of the links and cuts them on destruction.
 */
#include "framework/core/Observer.h"

#include "framework/core/Subject.h"

CObserver::~CObserver()
{
    // Detach calls back into RemoveSubject; the flag makes that return early, so the list stays
    // unchanged during the loop.
    m_inDestruction = 1;
    for (INT_PTR i = m_subjects.GetUpperBound(); i >= 0; --i)
        m_subjects[i]->Detach(this);
    m_inDestruction = 0;
}

void CObserver::AddSubject(CSubject* subject)
{
    m_subjects.Add(subject);
}

void CObserver::RemoveSubject(CSubject* subject)
{
    if (m_inDestruction)
        return;
    for (INT_PTR i = m_subjects.GetUpperBound(); i >= 0; --i) {
        if (m_subjects[i] == subject)
            m_subjects.RemoveAt(i);
    }
}
