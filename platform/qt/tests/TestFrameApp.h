#pragma once
// A small application on the Qt backend: a 1024 x 768 frame with its menu bar ("&File",
// "&Options", "&Help"), a toolbar of three buttons (New, Open and Stored Walls, which nobody
// handles), a status bar with the message pane and a "CAP" indicator 63 pixels wide, and a
// view filled green with an edit control in it. The application's command handlers and close
// questions are written into its event log.

#include "platform/wnd/Edit.h"
#include "platform/wnd/FrameWnd.h"
#include "platform/wnd/StatusBar.h"
#include "platform/wnd/ToolBar.h"
#include "platform/wnd/View.h"
#include "platform/wnd/WinApp.h"

#include <deque>
#include <string>
#include <vector>

namespace TestFrameApp {

inline constexpr UINT IDR_MAINFRAME = 128;
inline constexpr UINT ID_FILE_NEW = 57600;
inline constexpr UINT ID_FILE_OPEN = 57601;
inline constexpr UINT ID_HELP_FINDER = 57667;
inline constexpr UINT ID_SHOW_HISTORY = 32781;
inline constexpr UINT ID_STORED_WALLS = 326;
inline constexpr UINT ID_INDICATOR_CAPS = 100;
inline constexpr UINT IDC_NAME_EDIT = 1000;
inline constexpr COLORREF kViewGreen = RGB(0, 150, 70);

class CFrameAppView : public CView {
    DECLARE_DYNCREATE(CFrameAppView)

public:
    void OnDraw(CDC* dc) override;
    void OnActivateView(BOOL activate, CView* activatedView, CView* deactivatedView) override;

    std::string m_name = "view";
    bool m_refusesActivation = false;
    CEdit m_edit;

protected:
    int OnCreate(LPCREATESTRUCT createStruct) override;
    int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message) override;
};

class CFrameAppFrame : public CFrameWndEx {
public:
    CMFCMenuBar m_wndMenuBar;
    CMFCToolBar m_wndToolBar;
    CMFCStatusBar m_wndStatusBar;

protected:
    int OnCreate(LPCREATESTRUCT createStruct) override;
};

class CFrameApp : public CWinApp {
public:
    CFrameApp() : CWinApp("Frame Test") {}

    BOOL InitInstance() override;
    int ExitInstance() override { return 3; }
    BOOL SaveAllModified() override;

    CFrameAppFrame m_frame;
    std::vector<std::string> m_events;
    // The answers to the save question, TRUE when none is left.
    std::deque<BOOL> m_saveAnswers;

private:
    void OnFileNew() { m_events.push_back("new"); }
    void OnFileOpen() { m_events.push_back("open"); }
    void OnHelpFinder() { m_events.push_back("help"); }
    void OnShowHistory() { m_events.push_back("history"); }
    void OnUpdateCaps(CCmdUI* ui);

    DECLARE_MESSAGE_MAP()
};

} // namespace TestFrameApp
