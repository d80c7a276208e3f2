/*
 * Keeps the project data and moves it between file, memory and main frame. New and open both end
 * in AttachDataToFrame, the open by way of Serialize, which CDocument calls while it reads the
 * file; DeleteContents undoes this by making the frame's helpers let go before the data is
 * destroyed. OnOpenDocument, Serialize and ReportSaveLoadException share m_retry, through which a
 * failed read can ask for another pass.
 */
#include "app/core/ZvtMFCDoc.h"

#include "app/base/ZvtAppConfig.h"
#include "app/base/ZvtWindowManager.h"
#include "app/commands/ZvtCommandHandler.h"
#include "app/core/ZvtMFCMainFrame.h"
#include "framework/core/Hints.h"
#include "framework/project/ZvtSessionInfo.h"
#include "platform/wnd/WinApp.h"

IMPLEMENT_DYNCREATE(CZvtMFCDoc, CDocument)

namespace {

constexpr int kMostOpenPasses = 3;

CZvtMFCMainFrame* MainFrame()
{
    return dynamic_cast<CZvtMFCMainFrame*>(AfxGetMainWnd());
}

} // namespace

CZvtMFCDoc::CZvtMFCDoc()
{
    // Without a configuration, or when it supplies no header, the text is built from the product
    // id, which is empty in the first case.
    const CZvtAppConfig* config = CZvtAppConfig::GetInstance();
    if (config == nullptr || !config->GetFileHeader(m_headerText))
        m_headerText = FormatProjectFileHeader(config != nullptr ? config->GetProductId() : CString());
}

CZvtMFCDoc::~CZvtMFCDoc() = default;

void CZvtMFCDoc::MakeDocumentData()
{
    if (CZvtAppConfig* config = CZvtAppConfig::GetInstance())
        m_documentData.reset(config->CreateDocumentData());
    if (m_documentData != nullptr)
        m_documentData->Attach(this);
}

BOOL CZvtMFCDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    if (m_documentData == nullptr)
        MakeDocumentData();
    AttachDataToFrame();
    return TRUE;
}

BOOL CZvtMFCDoc::OnOpenDocument(LPCTSTR path)
{
    BOOL opened = FALSE;
    for (int pass = 0; pass < kMostOpenPasses; ++pass) {
        m_retry.requestedThisPass = false;
        opened = CDocument::OnOpenDocument(path);
        // Another pass runs only while pending is still set. ReadProjectFile gets m_retry and can
        // ask for one; ReportSaveLoadException clears pending for other failures, which ends the
        // loop after that pass.
        if (opened || !m_retry.pending)
            break;
    }
    // Cleared whatever the outcome, so that the next open does not inherit the state of this one.
    m_retry = TProjectFileRetry();
    m_openSucceeded = opened == TRUE;
    return opened;
}

BOOL CZvtMFCDoc::OnSaveDocument(LPCTSTR path)
{
    // The record of a save that failed is not kept.
    const std::vector<CSaveInfo> before = m_saveHistory;
    // Serialize adds today's record while it writes, before it is known whether the save succeeds,
    // hence the copy.
    const BOOL saved = CDocument::OnSaveDocument(path);
    if (!saved)
        m_saveHistory = before;
    return saved;
}

void CZvtMFCDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        if (m_documentData == nullptr)
            throw CNothingToSaveException();
        const CZvtAppConfig* config = CZvtAppConfig::GetInstance();
        std::optional<CString> history;
        if (config != nullptr && config->WriteSaveHistory()) {
            // The record goes in before formatting, so the file lists the save that wrote it.
            AddCurrentSave();
            history = FormatSaveHistory(m_saveHistory);
        }
        WriteProjectFile(ar, m_headerText, *m_documentData, history);
        return;
    }
    if (m_documentData == nullptr)
        MakeDocumentData();
    if (m_documentData == nullptr)
        throw CArchiveException(CArchiveException::genericException);
    // A file without a history part leaves m_saveHistory as DeleteContents left it, empty.
    if (const std::optional<CString> history = ReadProjectFile(ar, m_headerText, *m_documentData, m_retry))
        m_saveHistory = ParseSaveHistory(*history);
    AttachDataToFrame();
}

void CZvtMFCDoc::DeleteContents()
{
    if (CZvtMFCMainFrame* frame = MainFrame()) {
        if (CZvtWindowManager* windows = frame->GetWindowManager())
            windows->ReleaseDocumentData();
        if (CZvtCommandHandler* commands = frame->GetCommandHandler())
            commands->ReleaseDocumentData();
    }
    if (m_documentData != nullptr) {
        m_documentData->DetachAll();
        m_documentData.reset();
    }
    ClearSaveHistory();
}

void CZvtMFCDoc::ReportSaveLoadException(LPCTSTR path, CException* exception, BOOL saving, UINT defaultPrompt)
{
    if (!saving && m_retry.requestedThisPass)
        return;
    // Any other failure ends the open.
    m_retry.pending = false;
    CDocument::ReportSaveLoadException(path, exception, saving, defaultPrompt);
}

void CZvtMFCDoc::Update(int, CSubject*, int hint, DWORD_PTR, DWORD_PTR)
{
    if (hint == HINT_INPUT_MODIFIED)
        SetModifiedFlag(TRUE);
}

void CZvtMFCDoc::AttachDataToFrame()
{
    CZvtMFCMainFrame* frame = MainFrame();
    if (frame == nullptr)
        return;
    if (CZvtWindowManager* windows = frame->GetWindowManager())
        windows->SetDocumentData(m_documentData.get());
    if (CZvtCommandHandler* commands = frame->GetCommandHandler())
        commands->SetDocumentData(m_documentData.get());
}

void CZvtMFCDoc::AddCurrentSave()
{
    const CSaveInfo save = MakeCurrentSaveInfo(CZvtSessionInfo::GetInstance());
    // Records are compared as formatted text and only with the last one: A, A is stored once, but
    // A, B, A stays three records.
    if (!m_saveHistory.empty() && FormatSaveRecord(m_saveHistory.back()) == FormatSaveRecord(save))
        return;
    m_saveHistory.push_back(save);
}
