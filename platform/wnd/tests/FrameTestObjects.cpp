/*
 * Supplies the application, view and frame classes that the frame tests drive, along with the
 * menu, keys, strings and toolbar they load. Most handlers only append a line to one shared event
 * list, so a test can read which object received a command and in what order things happened. The
 * frame's flags choose whether bars are made, which comes first, and whether a second view is
 * added.
 */
#include "FrameTestObjects.h"

#include "platform/mfc/StringResources.h"
#include "platform/wnd/VirtualKeys.h"

#include <stdexcept>

namespace FrameTest {

namespace {

// Runs during static initialization, each step only if the one before it returned true. The text
// after a tab in a menu item is display only; the accelerator table makes the key work. The
// backquote entry lacks FVIRTKEY, so it names a character rather than a virtual key. A 0 among the
// toolbar's commands is a separator.
const bool registered = RegisterMenuResource(IDR_FRAME, {
    MenuPopup("&File", {MenuCommand(ID_FILE_NEW, "&New\tCtrl+N"), MenuCommand(ID_FILE_OPEN, "&Open...\tCtrl+O"), MenuSeparator(),
                        MenuCommand(ID_STORED_WALLS, "Stored &Walls..."), MenuCommand(ID_LOCKED, "&Locked")}),
    MenuPopup("&Options", {MenuCommand(ID_SHARED, "&Shared")}),
    MenuPopup("&Help", {MenuCommand(ID_HELP_FINDER, "Help &Contents\tF1")}),
}) && RegisterAcceleratorResource(IDR_FRAME, {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
    {FVIRTKEY, VK_F1, ID_HELP_FINDER},
    {FALT, '`', ID_SHOW_HISTORY},
    {FVIRTKEY | FCONTROL, 'W', ID_STORED_WALLS},
    {FVIRTKEY | FCONTROL, 'L', ID_LOCKED},
    {FVIRTKEY | FCONTROL, 'T', ID_THROWS},
}) && RegisterStringResource(IDR_FRAME, "Wall Designer\n\nWall")
   && RegisterStringResource(ID_FILE_OPEN, "Open an existing document\nOpen")
   && RegisterStringResource(ID_FILE_NEW, "Create a new document\nNew")
   && RegisterStringResource(ID_INDICATOR, "CAP")
   && RegisterToolBarResource(IDR_FRAME, IDR_NOTHING_REGISTERED, CSize(16, 15), {ID_FILE_NEW, ID_FILE_OPEN, 0, ID_STORED_WALLS});

} // namespace

std::vector<std::string>& Events()
{
    // Created on first use and shared by all callers; entries pile up until a caller clears them.
    static std::vector<std::string> events;
    return events;
}

std::string NameOf(const CView* view)
{
    // The cast of a null pointer is null too, so a missing view and one of another class both give
    // "none".
    const auto* testView = dynamic_cast<const CTestView*>(view);
    return testView != nullptr ? testView->m_name : "none";
}

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    CommandEntry(ID_FILE_NEW, &CTestApp::OnFileNew),
    CommandEntry(ID_HELP_FINDER, &CTestApp::OnHelpFinder),
    CommandEntry(ID_SHOW_HISTORY, &CTestApp::OnShowHistory),
    CommandEntry(ID_SHARED, &CTestApp::OnShared),
    CommandEntry(ID_LOCKED, &CTestApp::OnLocked),
    CommandEntry(ID_THROWS, &CTestApp::OnThrows),
    UpdateCommandUIEntry(ID_LOCKED, &CTestApp::OnUpdateLocked),
    UpdateCommandUIEntry(ID_INDICATOR, &CTestApp::OnUpdateIndicator),
END_MESSAGE_MAP()

BOOL CTestApp::SaveAllModified()
{
    Events().push_back(m_saveAnswer ? "save asked: yes" : "save asked: no");
    return m_saveAnswer;
}

void CTestApp::OnFileNew()
{
    Events().push_back("app new");
}

void CTestApp::OnHelpFinder()
{
    Events().push_back("app help");
}

void CTestApp::OnShowHistory()
{
    Events().push_back("app history");
}

void CTestApp::OnShared()
{
    Events().push_back("app shared");
}

void CTestApp::OnLocked()
{
    Events().push_back("app locked");
}

void CTestApp::OnThrows()
{
    throw std::runtime_error("The wall fell over.");
}

void CTestApp::OnUpdateLocked(CCmdUI* ui)
{
    // OnLocked still has a map entry, so an "app locked" event would reveal a disabled command
    // that ran anyway.
    ui->Enable(FALSE);
}

void CTestApp::OnUpdateIndicator(CCmdUI* ui)
{
    ui->SetText("CAP");
    ui->Enable(TRUE);
}

IMPLEMENT_DYNCREATE(CTestView, CView)

BEGIN_MESSAGE_MAP(CTestView, CView)
    CommandEntry(ID_SHARED, &CTestView::OnShared),
END_MESSAGE_MAP()

void CTestView::OnActivateView(BOOL activate, CView* activatedView, CView* deactivatedView)
{
    // Recorded before the base class acts, so events it causes come later in the list. A view
    // named "second" that gains activation from nothing gives "second activated (second, none)".
    Events().push_back(m_name + (activate ? " activated (" : " deactivated (") + NameOf(activatedView) + ", " +
                       NameOf(deactivatedView) + ")");
    CView::OnActivateView(activate, activatedView, deactivatedView);
}

void CTestView::OnInitialUpdate()
{
    Events().push_back(m_name + " initial update");
    CView::OnInitialUpdate();
}

int CTestView::OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message)
{
    // Zero means no preset answer and leaves the decision to the base class; the MA_ codes start
    // at 1.
    return m_mouseActivate != 0 ? m_mouseActivate : CView::OnMouseActivate(topLevel, hitTest, message);
}

void CTestView::OnShared()
{
    Events().push_back(m_name + " shared");
}

BEGIN_MESSAGE_MAP(CTestFrame, CFrameWndEx)
    CommandEntry(ID_SHARED, &CTestFrame::OnShared),
END_MESSAGE_MAP()

int CTestFrame::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CFrameWndEx::OnCreate(createStruct) == -1)
        return -1;
    if (!m_withBars)
        return 0;
    // The leading 0 makes the first pane the message area; the indicator follows it.
    static const UINT indicators[] = {0, ID_INDICATOR};
    const auto createToolBar = [this] {
        return m_toolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY) &&
               m_toolBar.LoadToolBar(IDR_FRAME);
    };
    // Exactly one of the two toolbar steps runs, before or after the menu bar. The docking order
    // below stays the same either way.
    if (m_toolBarFirst && !createToolBar())
        return -1;
    if (!m_menuBar.Create(this))
        return -1;
    if (!m_toolBarFirst && !createToolBar())
        return -1;
    if (!m_statusBar.Create(this) || !m_statusBar.SetIndicators(indicators, 2))
        return -1;
    // Docking must be enabled on the frame before panes can be docked to it.
    EnableDocking(CBRS_ALIGN_ANY);
    DockPane(&m_menuBar);
    DockPane(&m_toolBar);
    return 0;
}

BOOL CTestFrame::OnCreateClient(LPCREATESTRUCT createStruct, CCreateContext* context)
{
    if (!CFrameWndEx::OnCreateClient(createStruct, context))
        return FALSE;
    if (m_secondView) {
        // The base class has already made the first view, so this one takes the next pane id. The
        // cast gives null both when creation fails and when the context names another view class.
        auto* second = dynamic_cast<CTestView*>(CreateView(context, AFX_IDW_PANE_FIRST + 1));
        if (second == nullptr)
            return FALSE;
        second->m_name = "second";
    }
    return TRUE;
}

void CTestFrame::OnShared()
{
    Events().push_back("frame shared");
}

} // namespace FrameTest
