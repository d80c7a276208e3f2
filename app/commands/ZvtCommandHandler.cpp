/*
 * Routes commands to their handlers and carries out the File, print, About and Help commands by
 * passing the work to the application object, the current document, the printing manager or the
 * user interface. The current document is looked up anew for each command and not stored. New,
 * Open and the recent files end in AfterDocumentCommand, which retitles the frame and tells
 * derived handlers, while saving only retitles. The enable query for printing also refreshes the
 * printing manager's document data.
 */
#include "app/commands/ZvtCommandHandler.h"

#include "app/base/ModulePaths.h"
#include "app/base/ZvtAppConfig.h"
#include "app/base/ZvtShellDocument.h"
#include "app/commands/HelpFile.h"
#include "app/commands/ZvtPrintingManager.h"
#include "framework/drawing/ZvtDrawingManager.h"
#include "platform/mfc/Exceptions.h"
#include "platform/ui/UserInterface.h"
#include "platform/wnd/CmdUI.h"
#include "platform/wnd/CommandIds.h"
#include "platform/wnd/Document.h"
#include "platform/wnd/FrameWnd.h"
#include "platform/wnd/WinApp.h"

BEGIN_MESSAGE_MAP(CZvtCommandHandler, CCmdTarget)
    CommandEntry(ID_FILE_NEW, &CZvtCommandHandler::OnFileNew),
    CommandEntry(ID_FILE_OPEN, &CZvtCommandHandler::OnFileOpen),
    CommandRangeEntry(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, &CZvtCommandHandler::OnOpenRecentFile),
    CommandEntry(ID_FILE_SAVE, &CZvtCommandHandler::OnFileSave),
    CommandEntry(ID_FILE_SAVE_AS, &CZvtCommandHandler::OnFileSaveAs),
    CommandEntry(ID_FILE_PRINT_DIRECT, &CZvtCommandHandler::OnFilePrintDirect),
    CommandEntry(ID_FILE_PRINT, &CZvtCommandHandler::OnFilePrint),
    CommandEntry(ID_FILE_PRINT_PREVIEW, &CZvtCommandHandler::OnFilePrintPreview),
    UpdateCommandUIEntry(ID_FILE_PRINT, &CZvtCommandHandler::OnUpdatePrint),
    UpdateCommandUIEntry(ID_FILE_PRINT_DIRECT, &CZvtCommandHandler::OnUpdatePrint),
    UpdateCommandUIEntry(ID_FILE_PRINT_PREVIEW, &CZvtCommandHandler::OnUpdatePrint),
    CommandEntry(ID_APP_ABOUT, &CZvtCommandHandler::OnAppAbout),
    CommandEntry(ID_HELP_FINDER, &CZvtCommandHandler::OnHelpFinder),
END_MESSAGE_MAP()

CZvtCommandHandler::CZvtCommandHandler() = default;

// A vector's own destructor does not promise an order for its elements, so they are popped from
// the back: with A, B and C added in turn, C goes first and A last.
CZvtCommandHandler::~CZvtCommandHandler()
{
    m_printingManager.reset();
    while (!m_subHandlers.empty())
        m_subHandlers.pop_back();
}

BOOL CZvtCommandHandler::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    // The first TRUE ends the search. A sub-handler that calls AddSubHandler while running a
    // command must answer TRUE, since growing the vector can invalidate this loop's iterators.
    for (const std::unique_ptr<CCmdTarget>& handler : m_subHandlers) {
        if (handler->OnCmdMsg(id, code, extra, handlerInfo))
            return TRUE;
    }
    if (RouteMappedCommand(id, code, extra, handlerInfo))
        return TRUE;
    // This names CCmdTarget and not the direct base, whose OnCmdMsg would ask the same tables
    // again and never reach the message map.
    return CCmdTarget::OnCmdMsg(id, code, extra, handlerInfo);
}

void CZvtCommandHandler::OnDrawRemoteWindow(CWnd* window, CDC* dc, const RECT* rect, int itemId)
{
    if (m_drawingManager == nullptr)
        return;
    m_drawingManager->m_window = window;
    m_drawingManager->DrawRemoteItem(dc, CRect(*rect), itemId, 0);
}

void CZvtCommandHandler::AddSubHandler(std::unique_ptr<CCmdTarget> handler)
{
    m_subHandlers.push_back(std::move(handler));
}

CCmdTarget* CZvtCommandHandler::GetSubHandler(INT_PTR index) const
{
    // The index is signed, so a negative one is caught before the cast to size_t. With three
    // sub-handlers 0 to 2 pass, and -1 and 3 raise.
    if (index < 0 || index >= GetSubHandlerCount())
        throw CInvalidArgException();
    return m_subHandlers[static_cast<size_t>(index)].get();
}

void CZvtCommandHandler::SetPrintingManager(std::unique_ptr<CZvtPrintingManager> manager)
{
    // The previous manager is destroyed here, so pointers got earlier from GetPrintingManager
    // become invalid.
    m_printingManager = std::move(manager);
}

void CZvtCommandHandler::OnFileNew()
{
    if (GetCurrentDocument() == nullptr)
        return;
    AfxGetApp()->OnFileNew();
    AfterDocumentCommand();
}

void CZvtCommandHandler::OnFileOpen()
{
    CZvtShellDocument* document = GetCurrentShellDocument();
    if (document == nullptr)
        return;
    // The application's OnFileOpen is not asked for a result; success comes back through this
    // flag. It is cleared first so that an earlier success cannot count for this attempt. The same
    // document pointer is read afterwards, so the document object must survive the opening.
    document->ClearOpenSucceeded();
    AfxGetApp()->OnFileOpen();
    if (document->GetOpenSucceeded())
        AfterDocumentCommand();
}

BOOL CZvtCommandHandler::OnOpenRecentFile(UINT id)
{
    if (GetCurrentDocument() == nullptr)
        return TRUE;
    const BOOL opened = AfxGetApp()->OnOpenRecentFile(id);
    // Runs even when the file could not be opened, unlike after OnFileOpen.
    AfterDocumentCommand();
    return opened;
}

void CZvtCommandHandler::OnFileSave()
{
    CDocument* document = GetCurrentDocument();
    if (document == nullptr)
        return;
    document->OnFileSave();
    // Saving can give an untitled document a name, so the frame's title is set again.
    RetitleMainFrame();
}

void CZvtCommandHandler::OnFileSaveAs()
{
    CDocument* document = GetCurrentDocument();
    if (document == nullptr)
        return;
    document->OnFileSaveAs();
    RetitleMainFrame();
}

void CZvtCommandHandler::OnFilePrintDirect()
{
    if (CZvtPrintingManager* manager = PrintingManagerOrMessage()) {
        PreparePrintingManager();
        manager->Print();
    }
}

void CZvtCommandHandler::OnFilePrint()
{
    if (CZvtPrintingManager* manager = PrintingManagerOrMessage()) {
        // Of the three print commands, this one alone calls the OnBeforePrint hook.
        OnBeforePrint();
        manager->PrintWithoutOptions();
    }
}

void CZvtCommandHandler::OnFilePrintPreview()
{
    if (CZvtPrintingManager* manager = PrintingManagerOrMessage()) {
        PreparePrintingManager();
        manager->Preview();
    }
}

void CZvtCommandHandler::OnUpdatePrint(CCmdUI* commandUI)
{
    // The data goes over before CanPrint is asked, so that the answer fits the current document.
    // Without a manager the command is disabled.
    PreparePrintingManager();
    commandUI->Enable(m_printingManager != nullptr && m_printingManager->CanPrint());
}

void CZvtCommandHandler::OnAppAbout()
{
    RunConfiguredAboutDialog();
}

void CZvtCommandHandler::OnHelpFinder()
{
    const CZvtAppConfig* config = CZvtAppConfig::GetInstance();
    if (config == nullptr || !config->HasHelpFile()) {
        AfxMessageBox("This application has not been configured with a help file.");
        return;
    }
    const CString path = FindHelpFile(GetModuleFolder(), config->GetHelpFileName());
    // Checked before opening, so that the user is told which path was tried.
    if (!FileExists(path)) {
        CString message;
        message.Format("The help file %s was not found.", path.GetString());
        AfxMessageBox(message);
        return;
    }
    GetUserInterface().OpenUrl(FileUrl(path));
}

void CZvtCommandHandler::AfterDocumentCommand()
{
    // The title is set first, so an OnDocumentChanged override already finds the frame retitled.
    RetitleMainFrame();
    OnDocumentChanged();
}

void CZvtCommandHandler::RetitleMainFrame()
{
    // The cast also gives NULL when there is no main window, and the title is then left alone.
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    const CDocument* document = GetCurrentDocument();
    if (frame != nullptr && document != nullptr)
        frame->UpdateFrameTitleForDocument(document->GetTitle());
}

void CZvtCommandHandler::PreparePrintingManager()
{
    if (m_printingManager == nullptr)
        return;
    const CZvtShellDocument* document = GetCurrentShellDocument();
    // NULL is passed on purpose when there is no document: it replaces the data of an earlier one.
    m_printingManager->SetDocumentData(document != nullptr ? document->GetDocumentData() : nullptr);
}

CZvtPrintingManager* CZvtCommandHandler::PrintingManagerOrMessage()
{
    if (m_printingManager == nullptr)
        AfxMessageBox("This application is not configured for printing");
    return m_printingManager.get();
}
