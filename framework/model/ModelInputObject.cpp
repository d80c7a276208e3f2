/*
 * Narrows the hint's first argument to the int index that HandlePropertyChange takes; other hints
 * are dropped.
 */
#include "framework/model/ModelInputObject.h"

#include "framework/core/Hints.h"

void CModelInputObject::Update(int, CSubject*, int hint, DWORD_PTR first, DWORD_PTR)
{
    if (hint == HINT_PROPERTY_CHANGED)
        HandlePropertyChange(static_cast<int>(static_cast<INT_PTR>(first)));
}
