#include "platform/qt/tests/TestFrameApp.h"

#include "platform/gdi/DC.h"
#include "platform/mfc/StringResources.h"
#include "platform/wnd/CmdUI.h"
#include "platform/qt/tests/QtTestImages.h"
#include "platform/wnd/MenuBar.h"
#include "platform/wnd/VirtualKeys.h"
#include "platform/wnd/VisualManager.h"

namespace TestFrameApp {

namespace {

// A white page, a yellow folder and a blue box, 16 x 15 each, on the strip's grey.
QImage ToolBarStrip()
{
    QImage strip(48, 15, QImage::Format_RGB32);
    strip.fill(QColor(192, 192, 192));
    QPainter painter(&strip);
    painter.fillRect(QRect(3, 1, 10, 13), QColor(255, 255, 255));
    painter.setPen(QColor(0, 0, 0));
    painter.drawRect(QRect(3, 1, 9, 12));
    painter.fillRect(QRect(17, 4, 14, 9), QColor(230, 190, 40));
    painter.fillRect(QRect(36, 3, 8, 9), QColor(40, 60, 200));
    return strip;
}

const bool registered = [] {
    RegisterMenuResource(IDR_MAINFRAME, {
        MenuPopup("&File", {MenuCommand(ID_FILE_NEW, "&New\tCtrl+N"), MenuCommand(ID_FILE_OPEN, "&Open...\tCtrl+O"),
                            MenuSeparator(), MenuCommand(ID_STORED_WALLS, "Stored &Walls...")}),
        MenuPopup("&Options", {MenuCommand(ID_SHOW_HISTORY, "Save &History")}),
        MenuPopup("&Help", {MenuCommand(ID_HELP_FINDER, "Help &Contents\tF1")}),
    });
    RegisterAcceleratorResource(IDR_MAINFRAME, {
        {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
        {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
        {FVIRTKEY | FCONTROL, 'W', ID_STORED_WALLS},
        {FVIRTKEY, VK_F1, ID_HELP_FINDER},
        {FALT, '`', ID_SHOW_HISTORY},
    });
    RegisterStringResource(IDR_MAINFRAME, "Frame Test\n\nFrame");
    RegisterStringResource(ID_FILE_NEW, "Create a new document\nNew");
    RegisterStringResource(ID_FILE_OPEN, "Open an existing document\nOpen");
    RegisterStringResource(ID_STORED_WALLS, "Manage stored walls\nStored Walls");
    RegisterStringResource(ID_INDICATOR_CAPS, "CAP");
    RegisterTestImage(IDR_MAINFRAME, ToolBarStrip());
    RegisterToolBarResource(IDR_MAINFRAME, IDR_MAINFRAME, CSize(16, 15), {ID_FILE_NEW, ID_FILE_OPEN, 0, ID_STORED_WALLS});
    return true;
}();

} // namespace

IMPLEMENT_DYNCREATE(CFrameAppView, CView)

void CFrameAppView::OnDraw(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(client, kViewGreen);
}

void CFrameAppView::OnActivateView(BOOL activate, CView* activatedView, CView* deactivatedView)
{
    auto* app = static_cast<CFrameApp*>(AfxGetApp());
    const auto nameOf = [](CView* view) {
        const auto* appView = dynamic_cast<CFrameAppView*>(view);
        return appView != nullptr ? appView->m_name : std::string(view != nullptr ? "other" : "none");
    };
    app->m_events.push_back(m_name + (activate ? " activated (" : " deactivated (") + nameOf(activatedView) + ", " +
                            nameOf(deactivatedView) + ")");
    CView::OnActivateView(activate, activatedView, deactivatedView);
}

int CFrameAppView::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CView::OnCreate(createStruct) == -1)
        return -1;
    return m_edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(300, 200, 500, 222), this, IDC_NAME_EDIT) ? 0 : -1;
}

int CFrameAppView::OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message)
{
    return m_refusesActivation ? MA_NOACTIVATE : CView::OnMouseActivate(topLevel, hitTest, message);
}

int CFrameAppFrame::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CFrameWndEx::OnCreate(createStruct) == -1)
        return -1;
    CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_ObsidianBlack);
    CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerOffice2007));
    CDockingManager::SetDockingMode(DT_SMART);
    if (!m_wndMenuBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_HIDE_INPLACE | CBRS_GRIPPER))
        return -1;
    m_wndMenuBar.SetPaneStyle(m_wndMenuBar.GetPaneStyle() | CBRS_SIZE_DYNAMIC | CBRS_TOOLTIPS | CBRS_FLYBY);
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_SIZE_DYNAMIC | CBRS_TOOLTIPS | CBRS_FLYBY,
                               CRect(1, 1, 1, 1)) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    m_wndMenuBar.EnableDocking(CBRS_ALIGN_ANY);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockPane(&m_wndMenuBar);
    DockPane(&m_wndToolBar);
    static const UINT indicators[] = {0, ID_INDICATOR_CAPS};
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP) || !m_wndStatusBar.SetIndicators(indicators, 2))
        return -1;
    m_wndStatusBar.SetPaneInfo(1, ID_INDICATOR_CAPS, SBPS_NORMAL, 63);
    return 0;
}

BEGIN_MESSAGE_MAP(CFrameApp, CWinApp)
    CommandEntry(ID_FILE_NEW, &CFrameApp::OnFileNew),
    CommandEntry(ID_FILE_OPEN, &CFrameApp::OnFileOpen),
    CommandEntry(ID_HELP_FINDER, &CFrameApp::OnHelpFinder),
    CommandEntry(ID_SHOW_HISTORY, &CFrameApp::OnShowHistory),
    UpdateCommandUIEntry(ID_INDICATOR_CAPS, &CFrameApp::OnUpdateCaps),
END_MESSAGE_MAP()

BOOL CFrameApp::InitInstance()
{
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CFrameAppView);
    if (!registered || !m_frame.LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return FALSE;
    m_pMainWnd = &m_frame;
    m_frame.MoveWindow(0, 0, 1024, 768);
    m_frame.InitialUpdateFrame(nullptr, TRUE);
    return TRUE;
}

BOOL CFrameApp::SaveAllModified()
{
    m_events.push_back("save asked");
    if (m_saveAnswers.empty())
        return TRUE;
    const BOOL answer = m_saveAnswers.front();
    m_saveAnswers.pop_front();
    return answer;
}

void CFrameApp::OnUpdateCaps(CCmdUI* ui)
{
    ui->SetText("CAP");
    ui->Enable(TRUE);
}

} // namespace TestFrameApp
