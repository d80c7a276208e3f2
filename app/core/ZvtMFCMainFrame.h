#pragma once
// The program's main window. It holds the window manager the configuration makes, which builds
// its client windows, and the command handler, which is offered every command and enable query
// before the frame's own routing and draws the remote drawing windows (their draw requests and
// clicks come here). It has a menu bar, the toolbar 128 (New, Open, Save, Print Report,
// Preview Report, About) and a status bar whose pane 1 hosts the feedback strip. It keeps at least the configuration's minimum size, and stores its place on
// the screen under KEY "\\Window Position" (HKEY_CURRENT_USER, values Left, Top, Width, Height
// in pixels) to restore it at the next start.

#include "app/core/ExtStatusControlBar.h"
#include "platform/wnd/FrameWnd.h"
#include "platform/wnd/MenuBar.h"
#include "platform/wnd/ToolBar.h"

#include <memory>

class CFeedbackWnd;
class CZvtCommandHandler;
class CZvtWindowManager;

class CZvtMFCMainFrame : public CFrameWndEx {
    DECLARE_DYNCREATE(CZvtMFCMainFrame)

public:
    CZvtMFCMainFrame();
    ~CZvtMFCMainFrame() override;

    CZvtWindowManager* GetWindowManager() const { return m_windowManager; }
    CZvtCommandHandler* GetCommandHandler() const { return m_commandHandler.get(); }
    CExtStatusControlBar& GetStatusBar() { return m_statusBar; }
    CMFCToolBar& GetToolBar() { return m_toolBar; }
    // NULL without feedback.
    CFeedbackWnd* GetFeedbackWnd() const { return m_feedback.get(); }
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    // A shortcut whose command nothing handles leaves its key to the focused window, as if there
    // were no shortcut (an edit still copies on Ctrl+C).
    BOOL PreTranslateMessage(MSG* msg) override;

    void SaveWindowPosition();
    // Moves the frame to the stored rectangle when it is whole, positive in size and on one
    // monitor of those there are now; false, the frame left where it is, otherwise. The window
    // system draws the frame's border and caption: a rectangle whose edges lie past the monitor
    // while its client area lies on it (a window put in a corner) counts as on the monitor.
    bool RestoreWindowPosition();

protected:
    // The bars and the feedback strip; -1 when one of them could not be made.
    int OnCreate(LPCREATESTRUCT createStruct) override;
    BOOL OnCreateClient(LPCREATESTRUCT createStruct, CCreateContext* context) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;

private:
    // The feedback strip in status-bar pane 1; false when it could not be made there.
    bool CreateContents();
    LRESULT OnDrawToRemoteWindow(WPARAM wParam, LPARAM lParam);
    LRESULT OnRemoteWindowRectClicked(WPARAM wParam, LPARAM lParam);
    LRESULT OnRemoteWindowRectDoubleClicked(WPARAM wParam, LPARAM lParam);
    LRESULT OnRemoteWindowRectMoved(WPARAM wParam, LPARAM lParam);

    // Owned; the configuration made it and is told before it goes.
    CZvtWindowManager* m_windowManager = nullptr;
    // Owned; it goes before the window manager it knows.
    std::unique_ptr<CZvtCommandHandler> m_commandHandler;
    CExtStatusControlBar m_statusBar;
    CMFCMenuBar m_menuBar;
    CMFCToolBar m_toolBar;
    std::unique_ptr<CFeedbackWnd> m_feedback;

    DECLARE_MESSAGE_MAP()
};
