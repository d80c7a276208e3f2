/*
 * Makes documents and their frames from run-time classes, and runs the single document that
 * CSingleDocTemplate reuses. OpenDocumentFile makes both on the first call and asks SaveModified
 * on later ones, then fills the document and lets the frame do its initial update. The create
 * context carries the view class and the document into LoadFrame. Teardown takes the frame before
 * the document.
 */
#include "platform/wnd/DocTemplate.h"

#include "platform/mfc/StringResources.h"
#include "platform/ui/UserInterface.h"
#include "platform/wnd/Document.h"
#include "platform/wnd/FrameWnd.h"
#include "platform/wnd/WinApp.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
                           const CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(documentClass), m_pFrameClass(frameClass), m_pViewClass(viewClass)
{
    m_strDocStrings.LoadString(resourceId);
}

CDocTemplate::~CDocTemplate() = default;

BOOL CDocTemplate::GetDocString(CString& text, DocStringIndex index) const
{
    // The enum values are the field positions, so docName (1) picks the second field; the order of
    // DocStringIndex must match the string.
    return AfxExtractSubString(text, m_strDocStrings, static_cast<int>(index));
}

void CDocTemplate::SetDefaultTitle(CDocument* document)
{
    CString title;
    if (!GetDocString(title, docName) || title.IsEmpty())
        title = "Untitled";
    document->SetTitle(title);
}

std::unique_ptr<CDocument> CDocTemplate::CreateNewDocument()
{
    CObject* object = m_pDocClass != nullptr ? m_pDocClass->CreateObject() : nullptr;
    auto* document = dynamic_cast<CDocument*>(object);
    if (document == nullptr) {
        // The class may have made an object of another type, which nobody else owns; deleting NULL
        // does nothing.
        delete object;
        return nullptr;
    }
    // Set before the document is filled, so its handlers can already reach the template.
    document->m_pDocTemplate = this;
    return std::unique_ptr<CDocument>(document);
}

std::unique_ptr<CFrameWnd> CDocTemplate::CreateNewFrame(CDocument* document)
{
    CObject* object = m_pFrameClass != nullptr ? m_pFrameClass->CreateObject() : nullptr;
    auto* made = dynamic_cast<CFrameWnd*>(object);
    if (made == nullptr) {
        delete object;
        return nullptr;
    }
    // Owned from here on, so a failed LoadFrame deletes the frame object as well.
    std::unique_ptr<CFrameWnd> frame(made);
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = document;
    context.m_pNewDocTemplate = this;
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* document, BOOL makeVisible)
{
    frame->InitialUpdateFrame(document, makeVisible);
}

CSingleDocTemplate::CSingleDocTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
                                       const CRuntimeClass* viewClass)
    : CDocTemplate(resourceId, documentClass, frameClass, viewClass)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    // Done before the members are destroyed, so the document still exists while the frame's
    // windows go.
    DestroyFrame();
}

void CSingleDocTemplate::DestroyFrame()
{
    // While the whole object lives, so that its own handlers hear the destruction.
    if (m_frame != nullptr && ::IsWindow(m_frame->GetSafeHwnd()))
        m_frame->DestroyWindow();
    // The window may be gone already, for instance closed by the user; then only the object is
    // left to delete.
    m_frame.reset();
}

void CSingleDocTemplate::CloseAllDocuments()
{
    DestroyFrame();
    m_document.reset();
}

POSITION CSingleDocTemplate::GetFirstDocPosition() const
{
    // The value 1 is just a non-null marker: GetNextDoc tests the position for NULL and does not
    // read it.
    return m_document != nullptr ? reinterpret_cast<POSITION>(1) : nullptr;
}

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& position) const
{
    CDocument* document = position != nullptr ? m_document.get() : nullptr;
    // With one document at most, the walk ends after the first step.
    position = nullptr;
    return document;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR path, BOOL makeVisible)
{
    // Remembered for the failure path: a first open undoes everything it made, while a later one
    // keeps the document and frame in use.
    const bool created = m_document == nullptr;
    if (created) {
        m_document = CreateNewDocument();
        if (m_document == nullptr)
            return nullptr;
        m_frame = CreateNewFrame(m_document.get());
        if (m_frame == nullptr) {
            m_document.reset();
            return nullptr;
        }
    } else if (!m_document->SaveModified()) {
        // The document was not released, so it and its frame stay as they were.
        return nullptr;
    }
    CDocument* document = m_document.get();
    BOOL made = FALSE;
    if (path == nullptr) {
        SetDefaultTitle(document);
        made = document->OnNewDocument();
    } else {
        const CWaitCursor wait;
        made = document->OnOpenDocument(path);
        if (made)
            document->SetPathName(path);
    }
    if (!made) {
        // On a first open nothing was shown yet, so the frame and then the document are removed,
        // and the next call starts from the beginning.
        if (created) {
            DestroyFrame();
            m_document.reset();
            return nullptr;
        }
        // Nothing of the failed file or of the document before it may be saved over either.
        SetDefaultTitle(document);
        // The caller gets NULL although the document and its frame live on, started afresh.
        document->OnNewDocument();
        return nullptr;
    }
    CWinApp* app = AfxGetApp();
    // Set ahead of the initial update, so code run by it can already find the main window. A main
    // window set earlier is not replaced.
    if (created && app != nullptr && app->m_pMainWnd == nullptr)
        app->m_pMainWnd = m_frame.get();
    // Runs for a reused frame too, once the document holds its new content.
    InitialUpdateFrame(m_frame.get(), document, makeVisible);
    return document;
}
