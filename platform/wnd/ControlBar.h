#pragma once
// CControlBar: a bar of a frame window (menu bar, toolbar, status bar), a child window that the
// frame's RecalcLayout docks on the side its CBRS_ALIGN_ style names, at the height the bar
// asks for. Bars stay where they are docked: they never float and are never dragged. At idle
// time a bar updates its items through enable queries routed like their commands.

#include "platform/wnd/Wnd.h"

class CFrameWnd;

// Bar styles (the pane style), kept apart from the window style.
inline constexpr DWORD CBRS_FLOATING = 0x0001;
inline constexpr DWORD CBRS_SIZE_FIXED = 0x0002;
inline constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;
inline constexpr DWORD CBRS_HIDE_INPLACE = 0x0008;
inline constexpr DWORD CBRS_TOOLTIPS = 0x0010;
inline constexpr DWORD CBRS_FLYBY = 0x0020;
inline constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
inline constexpr DWORD CBRS_BORDER_TOP = 0x0200;
inline constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
inline constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
inline constexpr DWORD CBRS_GRIPPER = 0x00400000;
inline constexpr DWORD CBRS_ALL = 0x0040FFFF;
inline constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
inline constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;

// The platform's ids of a frame's windows.
inline constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
inline constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
inline constexpr UINT AFX_IDW_MENUBAR = 0xE806;
inline constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

class CControlBar : public CWnd {
public:
    // The CBRS_ bits.
    DWORD GetPaneStyle() const { return m_barStyle; }
    void SetPaneStyle(DWORD style) { m_barStyle = style & CBRS_ALL; }
    // The sides it may dock on; bars stay where they are created, so this changes nothing else.
    void EnableDocking(DWORD sides) { m_dockingSides = sides & CBRS_ALIGN_ANY; }
    DWORD GetEnabledAlignment() const { return m_dockingSides; }
    // The side the frame docks it on: CBRS_ALIGN_TOP, _BOTTOM, _LEFT or _RIGHT (top when its
    // style names several).
    DWORD GetDockingSide() const;

    // The bar's size when docked: its height on the top or bottom, its width on a side.
    virtual CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) = 0;
    // Updates the items' states through enable queries routed to the target.
    virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) = 0;

protected:
    // Creates the bar's window of that class: the CBRS_ bits of the style become the pane
    // style, the rest the window style.
    BOOL CreateBar(LPCTSTR className, CWnd* parent, DWORD style, UINT id);
    // The frame the bar's commands and enable queries go to: its owner when that is a frame,
    // else its parent frame.
    CFrameWnd* GetTargetFrame() const;

private:
    LRESULT OnIdleUpdateCmdUI(WPARAM disableIfNoHandler, LPARAM);

    DWORD m_barStyle = 0;
    DWORD m_dockingSides = 0;

    DECLARE_MESSAGE_MAP()
};
