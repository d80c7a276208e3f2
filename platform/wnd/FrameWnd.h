#pragma once
// CFrameWnd: the program's main window. LoadFrame makes it from the resources of one id: the
// title (the string's first line), the menu, which a menu bar shows, and the accelerators,
// which its PreTranslateMessage applies before the focus window sees a key. Its client area
// holds bars (CControlBar), which RecalcLayout docks on their sides in the order they were
// made, and the window of id AFX_IDW_PANE_FIRST in the rest: by default a view of the
// creation context's class. Commands go to the active view, then the frame's own message
// map, then the application; so do the enable queries that update menus before they open and
// the bars at idle time (a command nobody handles is disabled). The document of the active view
// (or, without one, the document the frame was made for) comes after the view in that routing
// and names the frame: "document - title". Closing the main frame asks the application to save
// first. CFrameWndEx is the same frame under the name the program's
// classes derive from.

#include "platform/mfc/Object.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Accelerators.h"
#include "platform/wnd/ControlBar.h"
#include "platform/wnd/Menu.h"

class CDocTemplate;
class CDocument;
class CView;

// Frame styles, beside the window styles.
inline constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

// Messages of the frame and its views.
inline constexpr UINT WM_INITIALUPDATE = 0x0364;

// What a frame is made with: the class of its first view, and the document it shows.
struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
};

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)

public:
    CFrameWnd() = default;

    // Creates the window with the title, menu and accelerators of the resource id; a part no
    // library registered is left out. The context reaches OnCreateClient. The frame covers
    // three quarters of the primary monitor, centred on it, until it is placed.
    virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* parent = nullptr,
                           CCreateContext* context = nullptr);
    // The title from the resource: "name - title" with FWS_ADDTOTITLE, the title alone for no
    // name.
    void UpdateFrameTitleForDocument(LPCTSTR documentName);
    // The title for the active document's title (with addToTitle), or the plain one.
    virtual void OnUpdateFrameTitle(BOOL addToTitle);
    // The active view's document; without an active view the one the frame was made for.
    virtual CDocument* GetActiveDocument();
    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(LPCTSTR title) { m_strTitle = title; }

    // Docks the visible bars and puts the pane window in the rest of the client area.
    virtual void RecalcLayout(BOOL notify = TRUE);
    CControlBar* GetControlBar(UINT id) const;
    void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
    // The sides bars may dock on; bars stay where they are, so this changes nothing else.
    void EnableDocking(DWORD sides) { m_dockingSides = sides & CBRS_ALIGN_ANY; }

    CView* GetActiveView() const { return m_pViewActive; }
    // Makes the view active; with notify both views hear OnActivateView and the new one takes
    // the focus.
    virtual void SetActiveView(CView* view, BOOL notify = TRUE);
    // Sends WM_INITIALUPDATE to the views, makes the first pane's view active when none is,
    // names the frame after the document and shows the frame when asked.
    void InitialUpdateFrame(CDocument* document, BOOL makeVisible);
    // Shows the frame: the application's show command for the main window, else SW_SHOW.
    virtual void ActivateFrame(int cmdShow = -1);

    // The status bar's message pane.
    void SetMessageText(LPCTSTR text);
    // The first line of the string resource (an item's prompt); empty for an unknown id.
    void SetMessageText(UINT id);
    CWnd* GetMessageBar() const;

    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // The menu of the resource (shown by the menu bar) and the accelerators.
    HMENU m_hMenuDefault = nullptr;
    HACCEL m_hAccelTable = nullptr;

protected:
    virtual BOOL OnCreateClient(LPCREATESTRUCT createStruct, CCreateContext* context);
    // A view of the context's class as the child of that id.
    CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);

    int OnCreate(LPCREATESTRUCT createStruct) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnSetFocus(CWnd* oldWindow) override;
    void OnClose() override;
    void OnSysCommand(UINT id, LPARAM lParam) override;
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) override;
    void OnMenuSelect(UINT item, UINT flags, HMENU menu) override;

private:
    LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM);

    CString m_strTitle;
    CMenu m_menu;
    CView* m_pViewActive = nullptr;
    CDocument* m_pDocument = nullptr;
    DWORD m_dockingSides = 0;
    bool m_idleMessageShown = false;
    bool m_closePending = false;

    DECLARE_MESSAGE_MAP()
};

class CFrameWndEx : public CFrameWnd {
    DECLARE_DYNCREATE(CFrameWndEx)

public:
    // The bar is docked where its style says; nothing moves it.
    void DockPane(CControlBar* bar) { RecalcLayout(); }
};
