/*
 * Runs the program from command line to exit code. InitInstance works in a fixed order: session
 * and configuration come first, then the registry key, recent files and document template, then
 * the shell command that opens the document and its frame, and last the placing and showing of
 * that frame, which stays hidden until then. A failed shell command is remembered in m_exitCode,
 * which ExitInstance prefers to the base class's code. OnIdle can close the program after its
 * first paint.
 */
#include "app/core/ZvtMFCApp.h"

#include "app/base/ZvtAppConfig.h"
#include "app/base/ZvtShellDocument.h"
#include "app/base/ZvtWindowManager.h"
#include "app/commands/FeedbackUpload.h"
#include "app/commands/ZvtCommandHandler.h"
#include "app/core/AppConfig.h"
#include "app/core/FennaAppSessionManagerBase.h"
#include "app/core/TestView.h"
#include "app/core/TzqSessionManager.h"
#include "app/core/ZvtMFCDoc.h"
#include "app/core/ZvtMFCMainFrame.h"
#include "platform/gdi/BitmapResources.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/ScreenDC.h"
#include "platform/mfc/StringResources.h"
#include "platform/wnd/CommandIds.h"
#include "platform/wnd/DocTemplate.h"
#include "platform/wnd/Monitors.h"

#include "embedded/Zentrova.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr UINT kRecentFiles = 4;

// The document template's string and icon (the menu and accelerators of the id come with the
// application's commands).
const bool resourcesRegistered =
    RegisterStringResource(CAppConfig::kMainResourceId,
                           "Zentrova\n\nZentrova.Appl\nZentrova Files (*.vxl)\n.vxl\nZentrovaApplication.Document\nZentrova.Application.Document") &&
    RegisterBitmapResource(CAppConfig::kMainResourceId, kZentrovaIconPng);

enum EStartMode { START_NORMAL, START_REGISTER, START_IMPORT };

// A screen choice's size, or none for the whole screen, its margin or the stored place.
struct TScreenChoice {
    int width;
    int height;
};
// Indexed by choice - 1, so these are choices 1 to 3.
constexpr TScreenChoice kFixedSizes[] = {{1024, 768}, {1152, 864}, {1280, 1024}};

bool QuitsAfterFirstPaint()
{
    const char* value = std::getenv("ZV_QUIT_AFTER_FIRST_PAINT");
    return value != nullptr && std::string(value) == "1";
}

} // namespace

BEGIN_MESSAGE_MAP(CZvtMFCApp, CWinApp)
    CommandEntry(ID_APP_ABOUT, &CZvtMFCApp::OnAppAbout),
    CommandEntry(ID_FILE_NEW, &CWinApp::OnFileNew),
    CommandEntry(ID_FILE_OPEN, &CWinApp::OnFileOpen),
    CommandEntry(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup),
END_MESSAGE_MAP()

std::optional<CRect> MainWindowPlacement(int choice, const CRect& area, int pixelsPerInch)
{
    if (choice < 0 || choice > 6)
        choice = 1;
    switch (choice) {
    case 0:
    case 6: return std::nullopt;
    case 5: return area;
    default: break;
    }
    const CSize screen = area.Size();
    CSize size;
    if (choice == 4) {
        // The margin is 0.4 inch, cut to whole pixels: at 96 pixels per inch 38.4 becomes 38, so a
        // 1920 x 1040 area gives a window of 1844 x 964.
        const int margin = static_cast<int>(0.4 * pixelsPerInch);
        size = CSize(screen.cx - 2 * margin, screen.cy - 2 * margin);
    } else {
        size = CSize(kFixedSizes[choice - 1].width, kFixedSizes[choice - 1].height);
    }
    // One side too large is enough to take the whole area: 1024 x 768 in 1366 x 728 becomes 1366 x
    // 728, not 1024 x 728.
    if (size.cx > screen.cx || size.cy > screen.cy)
        size = screen;
    // Centred, with area.left and area.top added because the free area need not start at 0. Choice
    // 1 in a 1920 x 1040 area at (0, 0) gives left 960 - 512 = 448 and top 520 - 384 = 136.
    return CRect(CPoint(area.left + screen.cx / 2 - size.cx / 2, area.top + screen.cy / 2 - size.cy / 2), size);
}

CZvtMFCApp::CZvtMFCApp() = default;

CZvtMFCApp::~CZvtMFCApp()
{
    // The configuration owns the name.
    m_pszAppName = nullptr;
}

BOOL CZvtMFCApp::InitInstance()
{
    const std::vector<std::string>& arguments = GetCommandLineArguments();
    const CString first = arguments.empty() ? CString() : CString(arguments.front());
    const EStartMode mode = first.CompareNoCase("/register") == 0 ? START_REGISTER
                            : first.CompareNoCase("/import") == 0  ? START_IMPORT
                                                                   : START_NORMAL;
    if (mode != START_REGISTER) {
        if (auto* session = dynamic_cast<CFennaAppSessionManagerBase*>(CZvtSessionInfo::GetInstance()))
            session->StartUp();
    }
    CZvtAppConfig* config = CZvtAppConfig::GetInstance();
    if (config == nullptr)
        return FALSE;
    InitFeedbackUploads();
    // The key must be set before the profile settings are loaded, since the recent files are read
    // from under it.
    SetRegistryKey(config->GetRegistryKey());
    LoadStdProfileSettings(kRecentFiles);
    AddDocTemplate(new CSingleDocTemplate(static_cast<UINT>(config->GetDocTemplateResourceId()), RUNTIME_CLASS(CZvtMFCDoc),
                                          RUNTIME_CLASS(CZvtMFCMainFrame), RUNTIME_CLASS(CTestView)));
    ParseCommandLine(m_cmdInfo);
    // Import starts from a new document, whatever the parser made of the file name after the
    // switch; ImportFile gets that name once the document exists.
    if (mode == START_IMPORT)
        m_cmdInfo.m_nShellCommand = CCommandLineInfo::FileNew;
    if (mode == START_REGISTER) {
        EnableShellOpen();
        RegisterShellFileTypes(TRUE);
        return FALSE;
    }
    // The shell command creates the frame and would show it at its default place; hidden, it can
    // be placed first and shown at the end.
    m_nCmdShow = SW_HIDE;
    if (!ProcessShellCommand(m_cmdInfo)) {
        m_exitCode = 1;
        return FALSE;
    }
    if (mode == START_IMPORT)
        config->ImportFile(arguments.size() > 1 ? CString(arguments[1]) : CString());
    if (auto* frame = dynamic_cast<CZvtMFCMainFrame*>(m_pMainWnd)) {
        CZvtWindowManager* windows = frame->GetWindowManager();
        CZvtCommandHandler* commands = frame->GetCommandHandler();
        // Both helpers get the data before either is told that start-up is complete.
        if (const CZvtShellDocument* document = GetCurrentShellDocument()) {
            if (windows != nullptr)
                windows->SetDocumentData(document->GetDocumentData());
            if (commands != nullptr)
                commands->SetDocumentData(document->GetDocumentData());
        }
        if (windows != nullptr)
            windows->OnStartupComplete();
        if (commands != nullptr)
            commands->OnStartupComplete();
    }
    PlaceMainWindow();
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}

void CZvtMFCApp::PlaceMainWindow()
{
    auto* frame = dynamic_cast<CZvtMFCMainFrame*>(m_pMainWnd);
    if (frame == nullptr)
        return;
    auto* session = dynamic_cast<CTzqSessionManager*>(CZvtSessionInfo::GetInstance());
    const int choice = session != nullptr ? session->GetStartupScreenSize() : 1;
    // Choice 0 ends here even when nothing could be restored; the frame then stays where the
    // platform put it.
    if (choice == 0) {
        frame->RestoreWindowPosition();
        return;
    }
    const std::unique_ptr<CDC> screen = OpenScreenDC();
    const int pixelsPerInch = screen != nullptr ? screen->GetDeviceCaps(LOGPIXELSX) : 96;
    if (const std::optional<CRect> place = MainWindowPlacement(choice, PrimaryWorkArea(), pixelsPerInch))
        frame->MoveWindow(&*place, TRUE);
}

int CZvtMFCApp::ExitInstance()
{
    CloseAllDocuments();
    const int code = CWinApp::ExitInstance();
    return m_exitCode != 0 ? m_exitCode : code;
}

BOOL CZvtMFCApp::SaveAllModified()
{
    // The position is stored before the question, so it is kept even when the user cancels the
    // close.
    if (auto* frame = dynamic_cast<CZvtMFCMainFrame*>(m_pMainWnd))
        frame->SaveWindowPosition();
    return CWinApp::SaveAllModified();
}

BOOL CZvtMFCApp::OnIdle(LONG count)
{
    const BOOL more = CWinApp::OnIdle(count);
    // The environment is asked last, once the window is visible. The flag keeps later idle calls,
    // which can come before the posted WM_CLOSE is handled, from reporting again.
    if (!m_firstPaintReported && m_pMainWnd != nullptr && m_pMainWnd->IsWindowVisible() && QuitsAfterFirstPaint()) {
        m_firstPaintReported = true;
        std::puts("first paint");
        std::fflush(stdout);
        m_pMainWnd->PostMessage(WM_CLOSE);
    }
    return more;
}

void CZvtMFCApp::OnAppAbout()
{
    RunConfiguredAboutDialog();
}
