/*
 * Builds the main window and passes its messages to two helpers from the configuration. The
 * constructor gets the window manager and the command handler; OnCreate makes the bars and the
 * feedback strip, and OnCreateClient has the window manager build the client windows. Commands,
 * remote drawing requests and remote mouse events go to the command handler, commands with the
 * base class as fallback. SaveWindowPosition and RestoreWindowPosition exchange the frame's
 * rectangle through the registry and must agree on the key and value names.
 */
#include "app/core/ZvtMFCMainFrame.h"

#include "app/base/ZvtAppConfig.h"
#include "app/base/ZvtWindowManager.h"
#include "app/base/ZvtVersionInfo.h"
#include "app/commands/FeedbackWnd.h"
#include "app/commands/ZvtCommandHandler.h"
#include "framework/project/ZvtSessionInfo.h"
#include "framework/ui/RemoteDrawingWnd.h"
#include "platform/gdi/BitmapResources.h"
#include "platform/wnd/CommandIds.h"

#include "embedded/ToolBar.h"
#include "framework/core/MonitorList.h"
#include "framework/core/RegistryKey.h"

#include <climits>

IMPLEMENT_DYNCREATE(CZvtMFCMainFrame, CFrameWndEx)

namespace {

CString WindowPositionKey()
{
    const CZvtAppConfig* config = CZvtAppConfig::GetInstance();
    CString key;
    key.Format("%s\\%s", config != nullptr ? config->GetRegistryKey().GetString() : "", "Window Position");
    return key;
}

constexpr UINT kToolBarBitmap = 130;
constexpr UINT kFeedbackPaneId = 1;
constexpr int kFeedbackPaneWidth = 63;

const UINT kDrawToRemoteWindow = DrawToRemoteWindowMessage();
const UINT kRemoteRectClicked = RemoteWindowRectClickedMessage();
const UINT kRemoteRectDoubleClicked = RemoteWindowRectDoubleClickedMessage();
const UINT kRemoteRectMoved = RemoteWindowRectMovedMessage();

const bool toolBarRegistered =
    RegisterBitmapResource(kToolBarBitmap, kToolBarPng) &&
    RegisterToolBarResource(128, kToolBarBitmap, CSize(16, 15),
                            {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW, 0, ID_APP_ABOUT});

} // namespace

BEGIN_MESSAGE_MAP(CZvtMFCMainFrame, CFrameWndEx)
    RegisteredMessageEntry(kDrawToRemoteWindow, &CZvtMFCMainFrame::OnDrawToRemoteWindow),
    RegisteredMessageEntry(kRemoteRectClicked, &CZvtMFCMainFrame::OnRemoteWindowRectClicked),
    RegisteredMessageEntry(kRemoteRectDoubleClicked, &CZvtMFCMainFrame::OnRemoteWindowRectDoubleClicked),
    RegisteredMessageEntry(kRemoteRectMoved, &CZvtMFCMainFrame::OnRemoteWindowRectMoved),
END_MESSAGE_MAP()

CZvtMFCMainFrame::CZvtMFCMainFrame()
{
    if (CZvtAppConfig* config = CZvtAppConfig::GetInstance()) {
        m_windowManager = config->GetWindowManager();
        m_commandHandler.reset(config->CreateCommandHandler());
    }
}

CZvtMFCMainFrame::~CZvtMFCMainFrame()
{
    // Reset by hand because members are destroyed only after this body, by which time the window
    // manager has been given back.
    m_commandHandler.reset();
    if (CZvtAppConfig* config = CZvtAppConfig::GetInstance(); config != nullptr && m_windowManager != nullptr)
        config->ReleaseWindowManager(m_windowManager);
    m_feedback.reset();
}

int CZvtMFCMainFrame::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CFrameWndEx::OnCreate(createStruct) == -1)
        return -1;
    const CZvtAppConfig* config = CZvtAppConfig::GetInstance();
    if (config == nullptr)
        return -1;
    if (!m_menuBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_HIDE_INPLACE | CBRS_GRIPPER,
                          AFX_IDW_MENUBAR))
        return -1;
    m_menuBar.SetPaneStyle(m_menuBar.GetPaneStyle() | CBRS_SIZE_DYNAMIC | CBRS_TOOLTIPS | CBRS_FLYBY);
    if (!m_toolBar.CreateEx(this, TBSTYLE_FLAT,
                            WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_SIZE_DYNAMIC | CBRS_TOOLTIPS | CBRS_FLYBY,
                            CRect(1, 1, 1, 1), AFX_IDW_TOOLBAR) ||
        !m_toolBar.LoadToolBar(static_cast<UINT>(config->GetMainFrameResourceId())))
        return -1;
    m_menuBar.EnableDocking(CBRS_ALIGN_ANY);
    m_toolBar.EnableDocking(CBRS_ALIGN_ANY);
    // Docking has to be enabled on the bars and the frame before the two DockPane calls.
    EnableDocking(CBRS_ALIGN_ANY);
    DockPane(&m_menuBar);
    DockPane(&m_toolBar);
    if (config->HasStatusBar()) {
        // A single indicator with id 0 makes pane 0, the text pane; CreateContents inserts the
        // feedback pane after it at index 1.
        static const UINT indicators[] = {0};
        if (!m_statusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP, AFX_IDW_STATUS_BAR) ||
            !m_statusBar.SetIndicators(indicators, 1))
            return -1;
    }
    return CreateContents() ? 0 : -1;
}

bool CZvtMFCMainFrame::CreateContents()
{
    const CZvtAppConfig* config = CZvtAppConfig::GetInstance();
    CString subkey;
    CString productName;
    // No feedback configured is no failure: the frame is made without the strip.
    if (config == nullptr || !config->GetFeedbackInfo(subkey, productName))
        return true;
    // The strip is a child of the status bar, so the bar must exist by now; a configuration with
    // feedback but with HasStatusBar() false makes OnCreate fail.
    if (m_statusBar.m_hWnd == nullptr)
        return false;
    m_feedback = std::make_unique<CFeedbackWnd>(subkey, productName);
    const CZvtSessionInfo* session = CZvtSessionInfo::GetInstance();
    m_feedback->SetProductText(config->GetProductTitle() + " " + (session != nullptr ? session->GetIdentificationText4() : CString()));
    m_feedback->SetVersionText(CZvtVersionInfo::GetFileVersionText());
    if (!m_feedback->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &m_statusBar, 0))
        return false;
    m_statusBar.SetBorders(0, 3, 0, 3);
    if (!m_statusBar.InsertPane(kFeedbackPaneId, 1))
        return false;
    const int pane = m_statusBar.CommandToIndex(kFeedbackPaneId);
    CMFCStatusBarPaneInfo info;
    if (pane < 0 || !m_statusBar.ReadPaneInfo(pane, info))
        return false;
    info.cxText = kFeedbackPaneWidth;
    m_statusBar.WritePaneInfo(pane, info);
    // The pane's style is 0x100 as the program has always set it: no borders, so the strip's
    // picture fits its 63 pixels.
    m_statusBar.SetPaneStyle(pane, SBPS_NOBORDERS);
    m_statusBar.SetPaneControlGrowth(pane, 2);
    return m_statusBar.AttachPaneControl(m_feedback->m_hWnd, kFeedbackPaneId, TRUE) != FALSE;
}

BOOL CZvtMFCMainFrame::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    // A TRUE here ends the routing, so a command both sides know reaches only the command handler.
    if (m_commandHandler != nullptr && m_commandHandler->OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    return CFrameWndEx::OnCmdMsg(id, code, extra, handlerInfo);
}

BOOL CZvtMFCMainFrame::PreTranslateMessage(MSG* msg)
{
    if (msg->message >= WM_KEYDOWN && msg->message <= WM_SYSCHAR && m_hAccelTable != nullptr) {
        const UINT command = FindAcceleratorCommand(m_hAccelTable, *msg);
        AFX_CMDHANDLERINFO handler;
        // With a handler info given, the framework's routing looks for a handler and does not run
        // it. Returning FALSE skips the base class, which would translate the accelerator and
        // swallow the key; the message then goes on to the focused window.
        if (command != 0 && !OnCmdMsg(command, CN_COMMAND, nullptr, &handler))
            return FALSE;
    }
    return CFrameWndEx::PreTranslateMessage(msg);
}

BOOL CZvtMFCMainFrame::OnCreateClient(LPCREATESTRUCT createStruct, CCreateContext* context)
{
    // SWP_FRAMECHANGED makes the system recompute the frame for the new style; without it the old
    // edge could stay until the next frame change.
    ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    if (m_windowManager != nullptr)
        m_windowManager->CreateWindows(this, AFX_IDW_PANE_FIRST, createStruct, context);
    return TRUE;
}

LRESULT CZvtMFCMainFrame::OnDrawToRemoteWindow(WPARAM wParam, LPARAM lParam)
{
    // wParam carries a pointer to the draw request and lParam a number passed on as an int; a null
    // request is ignored.
    auto* request = reinterpret_cast<CRemoteDrawingWnd::TDrawRequest*>(wParam);
    if (m_commandHandler != nullptr && request != nullptr)
        m_commandHandler->OnDrawRemoteWindow(request->window, request->dc, &request->rect, static_cast<int>(lParam));
    return 0;
}

LRESULT CZvtMFCMainFrame::OnRemoteWindowRectClicked(WPARAM wParam, LPARAM lParam)
{
    // The three mouse messages end in one method of the command handler, told apart by its first
    // argument: 0 for a click, 1 for a double click, 2 for a move.
    if (m_commandHandler != nullptr)
        m_commandHandler->OnRemoteWindowMouseEvent(0, wParam, lParam);
    return 0;
}

LRESULT CZvtMFCMainFrame::OnRemoteWindowRectDoubleClicked(WPARAM wParam, LPARAM lParam)
{
    if (m_commandHandler != nullptr)
        m_commandHandler->OnRemoteWindowMouseEvent(1, wParam, lParam);
    return 0;
}

LRESULT CZvtMFCMainFrame::OnRemoteWindowRectMoved(WPARAM wParam, LPARAM lParam)
{
    if (m_commandHandler != nullptr)
        m_commandHandler->OnRemoteWindowMouseEvent(2, wParam, lParam);
    return 0;
}

void CZvtMFCMainFrame::OnGetMinMaxInfo(MINMAXINFO* info)
{
    CFrameWndEx::OnGetMinMaxInfo(info);
    if (const CZvtAppConfig* config = CZvtAppConfig::GetInstance()) {
        int width = 0;
        int height = 0;
        config->GetMinWindowSize(width, height);
        info->ptMinTrackSize = CPoint(width, height);
    }
}

void CZvtMFCMainFrame::SaveWindowPosition()
{
    CRegistryKey key;
    if (key.Create(WindowPositionKey(), HKEY_CURRENT_USER) != ERROR_SUCCESS)
        return;
    CRect rect;
    // Screen coordinates of the outer frame, border and caption included, which is what MoveWindow
    // takes when the rectangle is restored.
    GetWindowRect(&rect);
    key.SetInt("Left", rect.left);
    key.SetInt("Top", rect.top);
    key.SetInt("Width", rect.Width());
    key.SetInt("Height", rect.Height());
}

bool CZvtMFCMainFrame::RestoreWindowPosition()
{
    CRegistryKey key;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // Read in one chain, so one missing value fails the whole. The edges are added as long long
    // because int could overflow: Left 2147483000 with Width 1000 gives 2147484000, above INT_MAX,
    // and is refused.
    if (key.Open(WindowPositionKey(), HKEY_CURRENT_USER) != ERROR_SUCCESS || key.QueryInt("Left", left) != ERROR_SUCCESS ||
        key.QueryInt("Top", top) != ERROR_SUCCESS || key.QueryInt("Width", width) != ERROR_SUCCESS ||
        key.QueryInt("Height", height) != ERROR_SUCCESS || width <= 0 || height <= 0 ||
        static_cast<long long>(left) + width > INT_MAX || static_cast<long long>(top) + height > INT_MAX)
        return false;
    const CRect rect(left, top, left + width, top + height);
    CRect window;
    GetWindowRect(&window);
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    // The stored rectangle less border and caption, measured on the window as it is now. With
    // borders of 8 at the left, right and bottom and 30 at the top, a stored (-8, 0, 792, 600)
    // gives (0, 30, 784, 592), which can fit a monitor starting at (0, 0) although the whole
    // rectangle does not.
    const CRect clientPart(rect.left + client.left - window.left, rect.top + client.top - window.top,
                           rect.right - (window.right - client.right), rect.bottom - (window.bottom - client.bottom));
    CMonitorList& monitors = CMonitorList::GetInstance();
    // Monitors may have been added or removed since the list was last read.
    monitors.Refresh();
    // Either rectangle on a single monitor is enough; a negative index means that none holds it.
    if (monitors.FindMonitorContaining(rect) < 0 && monitors.FindMonitorContaining(clientPart) < 0)
        return false;
    MoveWindow(&rect, TRUE);
    return true;
}
