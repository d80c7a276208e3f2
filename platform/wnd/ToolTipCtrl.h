#pragma once
// The tracking tooltip: a top-level tip window of its own (several can show at once) that the
// program places at a screen point and shows or hides. Its whole text shows, in the tip text
// colour on the info background.

#include "platform/wnd/Controls.h"
#include "platform/wnd/Wnd.h"

#include <vector>

inline constexpr DWORD TTS_ALWAYSTIP = 0x01;
inline constexpr DWORD TTS_NOPREFIX = 0x02;
inline constexpr UINT TTF_IDISHWND = 0x0001;
inline constexpr UINT TTF_TRACK = 0x0020;
inline constexpr UINT TTF_ABSOLUTE = 0x0080;

struct TOOLINFO {
    UINT cbSize = sizeof(TOOLINFO);
    UINT uFlags = 0;
    HWND hwnd = nullptr;
    UINT_PTR uId = 0;
    RECT rect{};
    LPCTSTR lpszText = nullptr;
};

struct TToolTipTool {
    UINT flags = 0;
    HWND window = nullptr;
    UINT_PTR id = 0;
    CRect rect;
    CString text;
};

struct TToolTipState : CControlState {
    std::vector<TToolTipTool> tools;
    CPoint position;  // where a tracked tip's top-left corner shows, on the screen
    COLORREF textColor = RGB(0, 0, 0);
    bool active = true;
    int tracked = -1;  // the tool whose tip shows, -1 none
    // The tip that shows, NULL when none does.
    const TToolTipTool* Shown() const;
};

class CToolTipCtrl : public CWnd {
public:
    BOOL Create(CWnd* parent, DWORD style = 0);
    BOOL AddTool(const TOOLINFO* info);
    BOOL AddTool(CWnd* window, LPCTSTR text, LPCRECT rect = nullptr, UINT_PTR id = 0);
    void UpdateTipText(LPCTSTR text, CWnd* window, UINT_PTR id = 0);
    void TrackPosition(int x, int y);
    void TrackActivate(BOOL activate, CWnd* window, UINT_PTR id = 0);
    void SetTipTextColor(COLORREF color);
    void Activate(BOOL activate);
    // Tracking tips do not react to the relayed messages.
    void RelayEvent(MSG*) {}
};
