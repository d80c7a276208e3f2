#pragma once
// A frame with its bars and views, an application that handles some commands, and the
// resources they are made from, for the frame tests on the null backend. Every handler and
// notice is written into the event log.

#include "platform/wnd/FrameWnd.h"
#include "platform/wnd/MenuBar.h"
#include "platform/wnd/StatusBar.h"
#include "platform/wnd/ToolBar.h"
#include "platform/wnd/View.h"
#include "platform/wnd/WinApp.h"

#include <string>
#include <vector>

namespace FrameTest {

inline constexpr UINT IDR_FRAME = 700;
inline constexpr UINT IDR_NOTHING_REGISTERED = 701;
inline constexpr UINT ID_FILE_NEW = 57600;
inline constexpr UINT ID_FILE_OPEN = 57601;
inline constexpr UINT ID_HELP_FINDER = 57667;
inline constexpr UINT ID_SHOW_HISTORY = 32781;
inline constexpr UINT ID_STORED_WALLS = 326;  // nobody handles it
inline constexpr UINT ID_SHARED = 330;  // the views and the frame handle it
inline constexpr UINT ID_LOCKED = 331;  // handled, but its update handler disables it
inline constexpr UINT ID_THROWS = 332;
inline constexpr UINT ID_INDICATOR = 100;

std::vector<std::string>& Events();

class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp("Wall Designer") {}
    BOOL SaveAllModified() override;

    BOOL m_saveAnswer = TRUE;

private:
    void OnFileNew();
    void OnHelpFinder();
    void OnShowHistory();
    void OnShared();
    void OnLocked();
    void OnThrows();
    void OnUpdateLocked(CCmdUI* ui);
    void OnUpdateIndicator(CCmdUI* ui);

    DECLARE_MESSAGE_MAP()
};

class CTestView : public CView {
    DECLARE_DYNCREATE(CTestView)

public:
    void OnDraw(CDC*) override {}
    void OnActivateView(BOOL activate, CView* activatedView, CView* deactivatedView) override;
    void OnInitialUpdate() override;

    std::string m_name = "view";
    int m_mouseActivate = 0;  // an answer of its own to WM_MOUSEACTIVATE, 0 for the default's

protected:
    int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message) override;

private:
    void OnShared();

    DECLARE_MESSAGE_MAP()
};

// The name a view was given, for the log; "none" for NULL.
std::string NameOf(const CView* view);

// Creates its menu bar, toolbar and status bar (indicators 0 and ID_INDICATOR) unless told not
// to, and a second view when asked.
class CTestFrame : public CFrameWndEx {
public:
    bool m_withBars = true;
    bool m_toolBarFirst = false;
    bool m_secondView = false;
    CMFCMenuBar m_menuBar;
    CMFCToolBar m_toolBar;
    CMFCStatusBar m_statusBar;

protected:
    int OnCreate(LPCREATESTRUCT createStruct) override;
    BOOL OnCreateClient(LPCREATESTRUCT createStruct, CCreateContext* context) override;

private:
    void OnShared();

    DECLARE_MESSAGE_MAP()
};

} // namespace FrameTest
