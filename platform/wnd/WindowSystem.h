#pragma once
// The process-wide state of the window layer, in one place: the windows by handle with their
// tree, rectangles, styles and update regions, the focus, capture and active window, the
// posted-message queue, timers, idle handlers, key state and the installed backend. The
// layer's free functions and CWnd work on it; tests reset it through the scoped backends.

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Rgn.h"
#include "platform/wnd/Messages.h"
#include "platform/wnd/WindowBackend.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class CWnd;
struct TWindowClass;

// What a control keeps with its window (items, selection, checks, ...); see Controls.h.
class CControlState {
public:
    virtual ~CControlState() = default;
};

struct TWindowRecord {
    HWND handle = nullptr;
    CWnd* wnd = nullptr;
    HWND parent = nullptr;  // the desktop for a top-level window
    HWND owner = nullptr;
    std::vector<HWND> children;  // in z-order, the topmost first
    const TWindowClass* windowClass = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    UINT id = 0;
    CString text;
    std::optional<CFont> font;
    CRect rect;  // the window rectangle in the parent's client coordinates
    CRect insets;  // the non-client widths on each side, as of the last frame calculation
    CSize minTrackSize;  // a top-level window's smallest size, as WM_GETMINMAXINFO last answered
    CRect update;  // the part of the client area to paint, empty when valid
    bool erase = false;
    bool paintAsked = false;  // sent WM_PAINT since the last invalidation in this pass
    bool destroying = false;
    std::optional<CRgn> region;  // the window region (window coordinates); none: the whole rectangle
    BYTE opacity = 255;  // a layered window's alpha
    std::unique_ptr<CControlState> control;
    std::unique_ptr<CWindowPeer> peer;
};

struct TTimer {
    HWND window = nullptr;
    UINT_PTR id = 0;
    UINT period = 0;
    ULONGLONG due = 0;
};

class CWindowSystem {
public:
    CWindowSystem();
    ~CWindowSystem();

    // The record of a live window; NULL for NULL, a destroyed or a foreign handle.
    TWindowRecord* Find(HWND window) const;
    TWindowRecord& Desktop() const { return *m_desktop; }
    HWND DesktopHandle() const { return m_desktop->handle; }
    TWindowRecord& Add(CWnd* wnd);
    void Remove(HWND window);
    std::vector<HWND> TopLevelWindows() const { return m_desktop->children; }

    CWindowBackend& Backend() const { return *m_backend; }
    CWindowBackend* SetBackend(CWindowBackend* backend);

    HWND m_focus = nullptr;
    HWND m_capture = nullptr;
    HWND m_active = nullptr;
    HCURSOR m_cursor = nullptr;
    CPoint m_cursorPos;
    std::array<bool, 256> m_keyDown{};
    UINT m_buttonsPressedInside = 0;  // MK_ flags of buttons pressed over one of our windows
    HWND m_mouseLeaveWatch = nullptr;  // the window that asked for WM_MOUSELEAVE
    int m_modalLevel = 0;  // popup menus and modal loops running
    std::deque<MSG> m_queue;
    std::vector<TTimer> m_timers;
    std::vector<std::pair<int, std::function<void()>>> m_idleHandlers;
    int m_nextIdleHandler = 1;
    std::function<bool()> m_nestedLoopWait;
    std::vector<MSG> m_currentMessages;  // the messages being handled, innermost last
    bool m_workDone = false;  // something was dispatched since the idle handlers last ran
    std::optional<int> m_quitCode;  // PostQuitMessage's code, until the application's loop ends
    std::map<int, std::function<void(const MSG&)>> m_messageHooks;  // by id, in the order added
    int m_nextMessageHook = 1;

private:
    std::map<HWND, std::unique_ptr<TWindowRecord>> m_windows;
    UINT_PTR m_nextHandle = 0x10000;
    TWindowRecord* m_desktop = nullptr;
    std::unique_ptr<CWnd> m_desktopWnd;
    CWindowBackend* m_backend = nullptr;
};

// The process's window system. ResetWindowSystem destroys every window and starts afresh
// (for tests, through the scoped backends).
CWindowSystem& WindowSystem();
void ResetWindowSystem();
