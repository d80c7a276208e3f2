/*
 * Runs a frame window from creation to closing and ties together its bars, view, document and
 * application. LoadFrame creates the window, OnCreate takes the document and view class from the
 * creation context, and InitialUpdateFrame then updates the views, activates one and shows the
 * frame. m_pViewActive steers commands, focus and the title, with m_pDocument standing in where no
 * view has a document. Work that must wait, such as a close asked for during a modal loop, is
 * finished in the idle handler.
 */
#include "platform/wnd/FrameWnd.h"

#include "platform/gdi/SysColors.h"
#include "platform/mfc/StringResources.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/CmdUI.h"
#include "platform/wnd/Document.h"
#include "platform/wnd/MenuBar.h"
#include "platform/wnd/Monitors.h"
#include "platform/wnd/StatusBar.h"
#include "platform/wnd/SystemMetrics.h"
#include "platform/wnd/View.h"
#include "platform/wnd/WinApp.h"
#include "platform/wnd/WindowClass.h"
#include "platform/wnd/WindowSystem.h"

#include <utility>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)
IMPLEMENT_DYNCREATE(CFrameWndEx, CFrameWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    MessageEntry(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUI),
END_MESSAGE_MAP()

namespace {

// Three quarters of the primary monitor's free area, in its middle.
CRect DefaultFrameRect()
{
    // An area of 1920 by 1040 at the origin gives a frame of 1440 by 780 placed at (240, 130).
    const CRect area = PrimaryWorkArea();
    const CSize size(area.Width() * 3 / 4, area.Height() * 3 / 4);
    return CRect(CPoint(area.left + (area.Width() - size.cx) / 2, area.top + (area.Height() - size.cy) / 2), size);
}

} // namespace

CFrameWnd* CWnd::GetParentFrame() const
{
    // The search starts at the parent, so a frame asking for its parent frame does not get itself.
    for (CWnd* parent = GetParent(); parent != nullptr; parent = parent->GetParent()) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(parent))
            return frame;
    }
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    // A frame counts as its own starting point, so a top-level frame answers itself; the loop then
    // climbs through nested frames.
    auto* frame = dynamic_cast<CFrameWnd*>(const_cast<CWnd*>(this));
    if (frame == nullptr)
        frame = GetParentFrame();
    while (frame != nullptr && frame->GetParentFrame() != nullptr)
        frame = frame->GetParentFrame();
    return frame;
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context)
{
    CString resourceText;
    resourceText.LoadString(resourceId);
    // The resource string holds fields separated by line breaks, and the first is the title.
    AfxExtractSubString(m_strTitle, resourceText, 0);
    // A menu loaded beforehand is kept.
    if (m_menu.GetSafeHmenu() == nullptr)
        m_menu.LoadMenu(resourceId);
    m_hMenuDefault = m_menu.GetSafeHmenu();
    m_hAccelTable = LoadAccelerators(resourceId);
    static const CBrush face(GetSysColor(COLOR_3DFACE));
    LPCTSTR className = AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW), &face);
    if (!CreateEx(0, className, m_strTitle, style, DefaultFrameRect(), parent, 0, context))
        return FALSE;
    // Grown to its smallest size, the frame still lies in the free area.
    CRect placed;
    GetWindowRect(&placed);
    if (const CRect kept = KeptInside(placed, PrimaryWorkArea()); !(kept == placed))
        MoveWindow(&kept);
    return TRUE;
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR documentName)
{
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    const CString title = documentName != nullptr && *documentName != '\0' ? CString(documentName) + " - " + m_strTitle : m_strTitle;
    CString shown;
    // The idle handler comes here again and again, so the text is set only when it differs,
    // sparing needless repaints of the caption.
    GetWindowText(shown);
    if (shown != title)
        SetWindowText(title);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle)
{
    CDocument* document = addToTitle ? GetActiveDocument() : nullptr;
    UpdateFrameTitleForDocument(document != nullptr ? document->GetTitle().GetString() : nullptr);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    if (m_pViewActive != nullptr && m_pViewActive->GetDocument() != nullptr)
        return m_pViewActive->GetDocument();
    return m_pDocument;
}

void CFrameWnd::RecalcLayout(BOOL)
{
    const TWindowRecord* record = WindowSystem().Find(m_hWnd);
    if (record == nullptr)
        return;
    CRect rest;
    GetClientRect(&rest);
    // Each visible bar cuts its strip off what the earlier ones left, so the order of the children
    // decides who gets the corners. In a client area of 800 by 600, a top bar 26 high leaves 26 to
    // 600, and a left bar after it spans just that height. The loop walks a copy, because moving a
    // bar may run code that changes the list.
    for (HWND child : std::vector<HWND>(record->children)) {
        auto* bar = dynamic_cast<CControlBar*>(FromHandle(child));
        if (bar == nullptr || !(bar->GetStyle() & WS_VISIBLE))
            continue;
        const DWORD side = bar->GetDockingSide();
        const bool horizontal = side == CBRS_ALIGN_TOP || side == CBRS_ALIGN_BOTTOM;
        const CSize size = bar->CalcFixedLayout(TRUE, horizontal ? TRUE : FALSE);
        CRect place = rest;
        switch (side) {
        case CBRS_ALIGN_BOTTOM: place.top = rest.bottom - size.cy; rest.bottom = place.top; break;
        case CBRS_ALIGN_LEFT: place.right = rest.left + size.cx; rest.left = place.right; break;
        case CBRS_ALIGN_RIGHT: place.left = rest.right - size.cx; rest.right = place.left; break;
        default: place.bottom = rest.top + size.cy; rest.top = place.bottom; break;
        }
        bar->MoveWindow(&place);
    }
    // Comes after the loop, since the pane takes whatever the bars have left.
    if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST))
        pane->MoveWindow(&rest);
}

CControlBar* CFrameWnd::GetControlBar(UINT id) const
{
    return dynamic_cast<CControlBar*>(GetDlgItem(static_cast<int>(id)));
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL)
{
    if (bar == nullptr)
        return;
    bar->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
    // Hidden bars take no room in the layout, so the others must be placed again.
    RecalcLayout();
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify)
{
    CView* previous = m_pViewActive;
    if (view == previous)
        return;
    // Stays null while the old view is told, so that commands and focus arriving during the notice
    // are not sent to the view being left.
    m_pViewActive = nullptr;
    if (previous != nullptr && notify)
        previous->OnActivateView(FALSE, view, previous);
    // The notice may have destroyed the new view.
    if (view != nullptr && !::IsWindow(view->GetSafeHwnd()))
        return;
    m_pViewActive = view;
    if (view != nullptr && notify)
        view->OnActivateView(TRUE, view, previous);
}

void CFrameWnd::InitialUpdateFrame(CDocument* document, BOOL makeVisible)
{
    if (document != nullptr)
        m_pDocument = document;
    // The views get their first update before one is activated and the frame is shown, so they
    // first appear with their content ready.
    SendMessageToDescendants(WM_INITIALUPDATE);
    if (m_pViewActive == nullptr) {
        if (auto* view = dynamic_cast<CView*>(GetDlgItem(AFX_IDW_PANE_FIRST)))
            SetActiveView(view);
    }
    OnUpdateFrameTitle(TRUE);
    if (makeVisible)
        ActivateFrame();
}

void CFrameWnd::ActivateFrame(int cmdShow)
{
    if (cmdShow == -1) {
        // The main window takes the application's show state the first time only: a later
        // document shown in it must not hide it again.
        CWinApp* app = AfxGetApp();
        cmdShow = app != nullptr && app->m_pMainWnd == this && app->m_nCmdShow != -1 ? std::exchange(app->m_nCmdShow, -1) : SW_SHOW;
    }
    ShowWindow(cmdShow);
}

CWnd* CFrameWnd::GetMessageBar() const
{
    return GetDlgItem(static_cast<int>(AFX_IDW_STATUS_BAR));
}

void CFrameWnd::SetMessageText(LPCTSTR text)
{
    if (auto* bar = dynamic_cast<CMFCStatusBar*>(GetMessageBar()))
        bar->SetPaneText(0, text);
}

void CFrameWnd::SetMessageText(UINT id)
{
    CString prompt;
    // An id of 0 leaves the prompt empty, which clears the message.
    if (id != 0)
        prompt.LoadString(id);
    CString message;
    AfxExtractSubString(message, prompt, 0);
    SetMessageText(message);
}

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    // The order is active view, document, frame, application; the first to handle the command ends
    // the search, so a view can override what the application does.
    if (m_pViewActive != nullptr && m_pViewActive->OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    if (CDocument* document = GetActiveDocument(); document != nullptr && document->OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(id, code, extra, handlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg)
{
    // The range holds the keystroke messages; others skip the accelerator table.
    if (msg->message < WM_KEYDOWN || msg->message > WM_SYSCHAR || m_hAccelTable == nullptr)
        return FALSE;
    return TranslateAccelerator(m_hWnd, m_hAccelTable, msg) ? TRUE : FALSE;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context)
{
    // A frame without a view class is valid and counts as success. A view that fails gives FALSE,
    // which OnCreate turns into -1 to stop the frame's creation.
    if (context == nullptr || context->m_pNewViewClass == nullptr)
        return TRUE;
    return CreateView(context) != nullptr ? TRUE : FALSE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id)
{
    CObject* object = context->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CWnd*>(object);
    if (view == nullptr) {
        delete object;
        return nullptr;
    }
    // A failed creation leaves the object, which no window will delete.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), this, id, context)) {
        delete view;
        return nullptr;
    }
    return view;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CWnd::OnCreate(createStruct) == -1)
        return -1;
    auto* context = static_cast<CCreateContext*>(createStruct->lpCreateParams);
    // Set before the client is created, so GetActiveDocument already has an answer while the view
    // comes into being.
    if (context != nullptr)
        m_pDocument = context->m_pCurrentDoc;
    return OnCreateClient(createStruct, context) ? 0 : -1;
}

void CFrameWnd::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* oldWindow)
{
    if (m_pViewActive != nullptr)
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(oldWindow);
}

void CFrameWnd::OnClose()
{
    // A popup menu or a modal loop still running: the frame closes after they end.
    if (WindowSystem().m_modalLevel > 0) {
        // OnIdleUpdateCmdUI posts WM_CLOSE again once the modal level is back to 0, and the close
        // then passes through the saving question below.
        m_closePending = true;
        return;
    }
    CWinApp* app = AfxGetApp();
    // Only the main window asks about unsaved documents; a refusal keeps it open.
    if (app != nullptr && app->m_pMainWnd == this && !app->SaveAllModified())
        return;
    DestroyWindow();
}

void CFrameWnd::OnSysCommand(UINT id, LPARAM lParam)
{
    // Windows uses the low four bits of the command itself, so they are masked off before
    // comparing.
    if ((id & 0xFFF0) == SC_KEYMENU) {
        if (auto* menuBar = dynamic_cast<CMFCMenuBar*>(GetControlBar(AFX_IDW_MENUBAR))) {
            menuBar->OpenMenuByKey(static_cast<char>(lParam));
            return;
        }
    }
    CWnd::OnSysCommand(id, lParam);
}

void CFrameWnd::OnInitMenuPopup(CMenu* popup, UINT, BOOL sysMenu)
{
    if (popup == nullptr || sysMenu)
        return;
    CCmdUI query;
    query.m_pMenu = popup;
    query.m_nIndexMax = static_cast<UINT>(popup->GetMenuItemCount());
    for (; query.m_nIndex < query.m_nIndexMax; ++query.m_nIndex) {
        query.m_nID = popup->GetMenuItemID(static_cast<int>(query.m_nIndex));
        // Separators have the id 0 and submenus -1; neither is a command to ask about.
        if (query.m_nID == 0 || query.m_nID == static_cast<UINT>(-1))
            continue;
        // The query travels the route of OnCmdMsg, and TRUE disables an item for which no handler
        // is found.
        query.DoUpdate(this, TRUE);
    }
}

void CFrameWnd::OnMenuSelect(UINT item, UINT flags, HMENU menu)
{
    // These two values together mean that the menu has closed, so the idle text returns. Submenus
    // and separators have no prompt and clear the text.
    if (flags == 0xFFFF && menu == nullptr)
        SetMessageText(AFX_IDS_IDLEMESSAGE);
    else
        SetMessageText((flags & (MF_POPUP | MF_SEPARATOR)) ? 0U : item);
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    // Waits until a status bar exists and then runs once, so later messages are not overwritten at
    // each idle.
    if (!m_idleMessageShown && GetMessageBar() != nullptr) {
        SetMessageText(AFX_IDS_IDLEMESSAGE);
        m_idleMessageShown = true;
    }
    if (GetStyle() & FWS_ADDTOTITLE)
        OnUpdateFrameTitle(TRUE);
    if (m_closePending && WindowSystem().m_modalLevel == 0) {
        // Cleared before posting, so one postponed request leads to one WM_CLOSE.
        m_closePending = false;
        PostMessage(WM_CLOSE);
    }
    return 0;
}
