/*
 * Relays a notification under its own tag and sender, then runs the callable.
 */
#include "framework/core/ObserverIntermediary.h"

void CObserverIntermediary::Update(int, CSubject*, int hint, DWORD_PTR first, DWORD_PTR second)
{
    Notify(hint, first, second);
    m_callable(static_cast<DWORD_PTR>(hint), first, second);
}
