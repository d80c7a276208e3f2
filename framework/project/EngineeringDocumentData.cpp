/*
 * Merges input and title block changes into one input-modified notification, so observers handle a
 * single hint.
 */
#include "framework/project/EngineeringDocumentData.h"

#include "framework/core/Hints.h"

void CEngineeringDocumentData::Update(int, CSubject*, int hint, DWORD_PTR first, DWORD_PTR second)
{
    if (hint == HINT_INPUT_MODIFIED || hint == HINT_TITLE_BLOCK_CHANGED)
        Notify(HINT_INPUT_MODIFIED, first, second);
}
