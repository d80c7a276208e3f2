#pragma once
// CMFCMenuBar: the bar across the top of a frame that shows the frame's menu, SM_CYMENU high.
// The Qt backend shows it as a QMenuBar. Before a popup opens the frame gets WM_INITMENUPOPUP
// (and updates the items through its enable queries), WM_MENUSELECT as items are highlighted
// and when the menu closes, and WM_COMMAND with the chosen item. Alt with an item's mnemonic
// opens that item's popup, F10 the first one.

#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/ControlBar.h"

inline constexpr char MENUBAR_CLASS[] = "MenuBar";
inline constexpr DWORD AFX_DEFAULT_TOOLBAR_STYLE = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_HIDE_INPLACE;

struct TMenuBarState : CControlState {
    HMENU menu = nullptr;
    bool open = false;  // one of its popups shows
};

class CMFCMenuBar : public CControlBar {
public:
    // Shows the parent frame's menu.
    virtual BOOL Create(CWnd* parent, DWORD style = AFX_DEFAULT_TOOLBAR_STYLE, UINT id = AFX_IDW_MENUBAR);
    // Shows another menu (not owned).
    void CreateFromMenu(HMENU menu);
    HMENU GetHMenu() const;
    // Opens the popup whose text has "&" before the character (case aside), the first one for
    // 0; nothing when no item has it.
    void OpenMenuByKey(char mnemonic);

    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    // The menu's items are updated when their popup opens.
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
};

// What the bar's peer tells the layer as the user works the bar, each reaching the frame.
// A popup opens, the bar's own or one inside it (WM_INITMENUPOPUP; the peer then shows the
// items' new states).
void MenuBarPopupOpening(HWND menuBar, HMENU popup, int index);
// An item is highlighted: its position in its menu (WM_MENUSELECT).
void MenuBarItemHighlighted(HWND menuBar, HMENU menu, int position);
// The last popup closed (WM_MENUSELECT with 0xFFFF and no menu).
void MenuBarClosed(HWND menuBar);
// A command was chosen (WM_COMMAND, posted).
void MenuBarItemChosen(HWND menuBar, UINT command);
