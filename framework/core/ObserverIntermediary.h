#pragma once
// Lets an object that is no observer itself react to a subject: the intermediary observes
// the subject, passes each notification on to its own observers, then runs its callable.

#include "framework/core/Observer.h"
#include "framework/core/Subject.h"

#include <functional>

class CObserverIntermediary : public CObserver, public CSubject {
public:
    using Callable = std::function<void(DWORD_PTR hint, DWORD_PTR first, DWORD_PTR second)>;

    void SetCallable(Callable callable) { m_callable = std::move(callable); }
    // Raises std::bad_function_call when no callable was set.
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;

private:
    Callable m_callable;
};
