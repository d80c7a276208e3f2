/*
 * Answers who has the focus, the capture and the activation, and where the mouse and keys stand,
 * from the state held by WindowSystem. The CWnd methods wrap the free functions of the same name
 * and turn handles into objects. The free setters check the handle, then leave the change and its
 * messages to ChangeFocus and ChangeCapture. WindowFromPoint walks the window tree down from the
 * desktop's children.
 */
#include "platform/wnd/Wnd.h"

#include "platform/wnd/Controls.h"
#include "platform/wnd/WindowShape.h"
#include "platform/wnd/WindowTree.h"
#include "platform/wnd/WndRecord.h"

CWnd* CWnd::SetFocus()
{
    return FromHandle(::SetFocus(m_hWnd));
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(::GetFocus());
}

CWnd* CWnd::SetCapture()
{
    return FromHandle(::SetCapture(m_hWnd));
}

CWnd* CWnd::GetCapture()
{
    return FromHandle(::GetCapture());
}

CWnd* CWnd::SetActiveWindow()
{
    // Read before Activate overwrites it, since the caller is answered with the previously active
    // window.
    const HWND old = WindowSystem().m_active;
    if (RecordOf(this) != nullptr)
        Activate(TopLevelOf(m_hWnd), WA_ACTIVE);
    return FromHandle(old);
}

CWnd* CWnd::GetActiveWindow()
{
    return FromHandle(::GetActiveWindow());
}

HWND GetFocus()
{
    return WindowSystem().m_focus;
}

HWND SetFocus(HWND window)
{
    // NULL passes on purpose: it takes the focus away from every window.
    if (window != nullptr && !IsWindow(window))
        return nullptr;
    return ChangeFocus(window);
}

HWND GetCapture()
{
    return WindowSystem().m_capture;
}

HWND SetCapture(HWND window)
{
    if (!IsWindow(window))
        return nullptr;
    return ChangeCapture(window);
}

BOOL ReleaseCapture()
{
    // Goes straight to ChangeCapture, because SetCapture refuses NULL.
    ChangeCapture(nullptr);
    return TRUE;
}

HWND GetActiveWindow()
{
    return WindowSystem().m_active;
}

namespace {

// The deepest visible, enabled window under the screen point among these siblings and their
// children, by z-order.
HWND DeepestWindowAt(const std::vector<HWND>& siblings, CPoint point)
{
    // Siblings are stored topmost first, so the first one that accepts the point wins. One that is
    // hidden, disabled or shaped away from the point is skipped, and the search goes on to what
    // lies beneath it.
    for (HWND sibling : siblings) {
        const TWindowRecord* window = WindowSystem().Find(sibling);
        if (window == nullptr || !(window->style & WS_VISIBLE) || (window->style & WS_DISABLED) ||
            !WindowRectOnScreen(*window).PtInRect(point))
            continue;
        // The region is in window coordinates: for a window at (100, 50) on screen, the point
        // (130, 70) becomes (30, 20).
        const CSize inWindow = point - WindowRectOnScreen(*window).TopLeft();
        if (!PtInWindowRegion(sibling, CPoint(inWindow.cx, inWindow.cy)))
            continue;
        // A group box lets the mouse through to the controls it frames, which lie under it.
        if (IsWindowOfClass(sibling, WC_BUTTON) && (window->style & BS_TYPEMASK) == BS_GROUPBOX)
            continue;
        // Children are searched only inside the client area; a point on the frame, or one that no
        // child accepts, belongs to this window itself.
        const CRect client(ClientOriginOnScreen(*window), ClientRectOf(*window).Size());
        if (client.PtInRect(point)) {
            if (const HWND child = DeepestWindowAt(window->children, point))
                return child;
        }
        return sibling;
    }
    return nullptr;
}

} // namespace

HWND WindowFromPoint(POINT point)
{
    return DeepestWindowAt(WindowSystem().Desktop().children, CPoint(point.x, point.y));
}

BOOL GetCursorPos(LPPOINT point)
{
    if (point == nullptr)
        return FALSE;
    *point = WindowSystem().m_cursorPos;
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    WindowSystem().m_cursorPos = CPoint(x, y);
    return TRUE;
}

SHORT GetKeyState(int virtualKey)
{
    if (virtualKey < 0 || virtualKey > 255)
        return 0;
    // As a SHORT, -128 is 0xFF80: negative and with bit 0x8000 set, so both usual tests see the
    // key as down, while the low toggle bit stays 0.
    return WindowSystem().m_keyDown[static_cast<std::size_t>(virtualKey)] ? static_cast<SHORT>(-128) : 0;
}
