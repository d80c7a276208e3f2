/*
 * Finds the running program's document through the application's template and document lists, then
 * narrows it to the shell interface and on to the project manager; each lookup builds on the one
 * before and turns a missing link into NULL.
 */
#include "app/base/ZvtShellDocument.h"

#include "framework/project/EngineeringDocumentData.h"
#include "platform/wnd/DocTemplate.h"
#include "platform/wnd/Document.h"
#include "platform/wnd/WinApp.h"

CDocument* GetCurrentDocument()
{
    const CWinApp* app = AfxGetApp();
    POSITION templates = app != nullptr ? app->GetFirstDocTemplatePosition() : nullptr;
    if (templates == nullptr)
        return nullptr;
    // GetNextDocTemplate takes the position by reference and moves it on, so a single call yields
    // the first template.
    const CDocTemplate* docTemplate = app->GetNextDocTemplate(templates);
    POSITION documents = docTemplate->GetFirstDocPosition();
    return documents != nullptr ? docTemplate->GetNextDoc(documents) : nullptr;
}

CZvtShellDocument* GetCurrentShellDocument()
{
    return dynamic_cast<CZvtShellDocument*>(GetCurrentDocument());
}

CProjectManager* GetCurrentProjectManager()
{
    const CZvtShellDocument* document = GetCurrentShellDocument();
    auto* data = document != nullptr ? dynamic_cast<CEngineeringDocumentData*>(document->GetDocumentData()) : nullptr;
    return data != nullptr ? data->GetProjectManager() : nullptr;
}
