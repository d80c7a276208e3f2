/*
 * Routes a project's name and input defaults to its CUserInputs when it has one, and otherwise
 * falls back to its own name field or does nothing.
 */
#include "framework/project/Project.h"

#include "framework/core/Hints.h"
#include "platform/win32/WinError.h"
#include "framework/project/UserInputs.h"

IMPLEMENT_DYNAMIC(CProject, CObject)

CString CProject::GetName() const
{
    const CUserInputs* inputs = GetUserInputs();
    return inputs != nullptr ? inputs->GetTitle() : m_name;
}

void CProject::SetName(const CString& name)
{
    if (CUserInputs* inputs = GetUserInputs())
        inputs->SetTitle(name);
    else
        m_name = name;
}

void CProject::LoadInputDefaults()
{
    if (CUserInputs* inputs = GetUserInputs())
        inputs->LoadDefaults();
}

LONG CProject::SaveInputDefaults()
{
    CUserInputs* inputs = GetUserInputs();
    // Without such inputs there is nothing to save, which counts as success.
    return inputs != nullptr ? inputs->SaveDefaults() : ERROR_SUCCESS;
}

void CProject::Update(int, CSubject*, int hint, DWORD_PTR, DWORD_PTR)
{
    if (hint == HINT_PROPERTY_CHANGED || hint == HINT_INPUT_MODIFIED || hint == HINT_TITLE_BLOCK_CHANGED)
        m_untouched = FALSE;
}
