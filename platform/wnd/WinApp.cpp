/*
 * Holds the application's life cycle: the constructor registers the object in a file-wide pointer,
 * which AfxGetApp and AfxGetMainWnd read. Run drives the nested loop until the main window is gone
 * or a quit code stands in the window system, where PostQuitMessage puts it, and ExitInstance then
 * answers that code. OnIdle refreshes the command user interface between messages.
 */
#include "platform/wnd/WinApp.h"

#include "platform/ui/UserInterface.h"
#include "platform/wnd/CommandIds.h"
#include "platform/wnd/DocTemplate.h"
#include "platform/wnd/Document.h"
#include "platform/wnd/MessageLoop.h"
#include "platform/wnd/RecentFileList.h"
#include "platform/wnd/WindowSystem.h"
#include "platform/wnd/Wnd.h"

namespace {

CWinApp* application = nullptr;

} // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    CommandRangeEntry(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, &CWinApp::OnOpenRecentFile),
    UpdateCommandUIEntry(ID_FILE_MRU_FILE1, &CWinApp::OnUpdateRecentFileMenu),
    CommandEntry(ID_APP_EXIT, &CWinApp::OnAppExit),
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR appName) : m_pszAppName(appName), m_nCmdShow(SW_SHOWNORMAL)
{
    // The first object made stays the application; a later one does not replace it.
    if (application == nullptr)
        application = this;
    if (appName != nullptr)
        SetApplicationName(appName);
}

CWinApp::~CWinApp()
{
    // The templates' frames and documents go while the application is still the application.
    m_templates.clear();
    if (application == this)
        application = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    CWindowSystem& system = WindowSystem();
    // Drops a code left from before, which would end the loop at once.
    system.m_quitCode.reset();
    RunNestedLoop([this, &system] { return !system.m_quitCode && ::IsWindow(m_pMainWnd != nullptr ? m_pMainWnd->GetSafeHwnd() : nullptr); });
    m_quitCode = system.m_quitCode.value_or(0);
    system.m_quitCode.reset();
    return ExitInstance();
}

int CWinApp::ExitInstance()
{
    return m_quitCode;
}

BOOL CWinApp::OnIdle(LONG count)
{
    if (count <= 0 && m_pMainWnd != nullptr && m_pMainWnd->IsWindowVisible()) {
        m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        // Tested again because a handler of the message just sent may have closed the main window.
        if (m_pMainWnd != nullptr)
            m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
    }
    CallIdleHandlers();
    return FALSE;
}

BOOL CWinApp::SaveAllModified()
{
    // The first refusal stops the walk, so the documents after it are not asked.
    for (const std::unique_ptr<CDocTemplate>& docTemplate : m_templates) {
        for (POSITION position = docTemplate->GetFirstDocPosition(); position != nullptr;) {
            if (!docTemplate->GetNextDoc(position)->SaveModified())
                return FALSE;
        }
    }
    return TRUE;
}

CWinApp* AfxGetApp()
{
    return application;
}

CWnd* AfxGetMainWnd()
{
    return application != nullptr ? application->m_pMainWnd : nullptr;
}

void PostQuitMessage(int exitCode)
{
    // The code is stored before the wake, so the loop finds it when it tests its condition.
    WindowSystem().m_quitCode = exitCode;
    WindowSystem().Backend().Wake();
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd != nullptr)
        m_pMainWnd->SendMessage(WM_CLOSE);
}
