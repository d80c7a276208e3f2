/*
 * Implements the window tree's geometry, stacking, focus changes and destruction on the records of
 * WindowSystem. Positions are stored relative to the parent's client area, so screen coordinates
 * come from climbing the parents. Focus, activation and capture share one pattern: store the new
 * state, then send messages, checking again after each since a handler may change anything.
 * DestroyTree first moves the focus and capture out of the tree, then sends the destruction
 * messages and lets DetachWindow end each window.
 */
#include "platform/wnd/WindowTree.h"

#include "platform/ui/WindowStyles.h"
#include "platform/wnd/SystemMetrics.h"
#include "platform/wnd/WindowEffects.h"
#include "platform/wnd/WinApp.h"
#include "platform/wnd/Wnd.h"

#include <algorithm>

CRect ClientRectOf(const TWindowRecord& window)
{
    const CRect& insets = window.insets;
    // Clamped so that a window smaller than its frame has an empty client area: width 10 with
    // insets of 8 on both sides gives 0, not -6.
    return CRect(0, 0, std::max(0, window.rect.Width() - insets.left - insets.right),
                 std::max(0, window.rect.Height() - insets.top - insets.bottom));
}

CPoint ClientOriginOnScreen(const TWindowRecord& window)
{
    CWindowSystem& system = WindowSystem();
    if (window.handle == system.DesktopHandle())
        return CPoint();
    const TWindowRecord* parent = system.Find(window.parent);
    const CPoint parentOrigin = parent != nullptr ? ClientOriginOnScreen(*parent) : CPoint();
    // For a parent whose client origin is (100, 50), a window at (10, 20) with left and top insets
    // of 2 gives (112, 72).
    return CPoint(parentOrigin.x + window.rect.left + window.insets.left, parentOrigin.y + window.rect.top + window.insets.top);
}

CPoint ClientOriginInParent(const TWindowRecord& window)
{
    return CPoint(window.rect.left + window.insets.left, window.rect.top + window.insets.top);
}

CRect WindowRectOnScreen(const TWindowRecord& window)
{
    CWindowSystem& system = WindowSystem();
    if (window.handle == system.DesktopHandle())
        return window.rect;
    const TWindowRecord* parent = system.Find(window.parent);
    // The offset is the parent's client origin; the window's own insets don't count, as its
    // rectangle includes the frame.
    const CPoint parentOrigin = parent != nullptr ? ClientOriginOnScreen(*parent) : CPoint();
    CRect rect = window.rect;
    rect.OffsetRect(parentOrigin.x, parentOrigin.y);
    return rect;
}

bool IsChildStyle(const TWindowRecord& window)
{
    return (window.style & WS_CHILD) != 0;
}

bool IsVisibleOnScreen(const TWindowRecord& window)
{
    CWindowSystem& system = WindowSystem();
    for (const TWindowRecord* record = &window; record != nullptr && record->handle != system.DesktopHandle();
         record = system.Find(record->parent)) {
        if (!(record->style & WS_VISIBLE))
            return false;
    }
    return true;
}

HWND TopLevelOf(HWND window)
{
    CWindowSystem& system = WindowSystem();
    const TWindowRecord* record = system.Find(window);
    // The climb stops at the first window without WS_CHILD, even if its parent is not the desktop.
    while (record != nullptr && IsChildStyle(*record) && record->parent != system.DesktopHandle())
        record = system.Find(record->parent);
    return record != nullptr ? record->handle : nullptr;
}

bool IsInSubtree(HWND window, HWND root)
{
    CWindowSystem& system = WindowSystem();
    for (const TWindowRecord* record = system.Find(window); record != nullptr; record = system.Find(record->parent)) {
        if (record->handle == root)
            return true;
    }
    return false;
}

std::vector<HWND> Subtree(HWND root)
{
    std::vector<HWND> handles{root};
    // Walks by index because the insertion can reallocate the vector. The list grows level by
    // level: A with children B and C, and D under B, gives A, B, C, D. DestroyTree relies on
    // parents coming first.
    for (std::size_t next = 0; next < handles.size(); ++next) {
        if (const TWindowRecord* record = WindowSystem().Find(handles[next]))
            handles.insert(handles.end(), record->children.begin(), record->children.end());
    }
    return handles;
}

void Restack(TWindowRecord& window, HWND insertAfter)
{
    TWindowRecord* parent = WindowSystem().Find(window.parent);
    if (parent == nullptr)
        return;
    std::vector<HWND>& siblings = parent->children;
    // Taken out before anything is searched, so the positions found below are those among the
    // other siblings.
    std::erase(siblings, window.handle);
    if (insertAfter == HWND_TOPMOST)
        window.exStyle |= WS_EX_TOPMOST;
    else if (insertAfter == HWND_NOTOPMOST || insertAfter == HWND_BOTTOM)
        window.exStyle &= ~WS_EX_TOPMOST;
    const auto isTopmost = [](HWND sibling) {
        const TWindowRecord* record = WindowSystem().Find(sibling);
        return record != nullptr && (record->exStyle & WS_EX_TOPMOST) != 0;
    };
    const auto firstOrdinary = std::find_if_not(siblings.begin(), siblings.end(), isTopmost);
    // Default place for HWND_TOP, HWND_TOPMOST and HWND_NOTOPMOST, which match no sibling: the
    // front of the window's own group.
    auto place = (window.exStyle & WS_EX_TOPMOST) ? siblings.begin() : firstOrdinary;
    if (insertAfter == HWND_BOTTOM) {
        place = siblings.end();
    } else if (const auto after = std::find(siblings.begin(), siblings.end(), insertAfter); after != siblings.end()) {
        // Keeps topmost windows in front whatever sibling was named. With T1, T2, O1, O2, where
        // the T windows are topmost, an ordinary window asked to go after T1 lands after T2, and a
        // topmost one asked to go after O1 lands there too.
        place = std::next(after);
        if ((window.exStyle & WS_EX_TOPMOST) && place > firstOrdinary)
            place = firstOrdinary;
        if (!(window.exStyle & WS_EX_TOPMOST) && place < firstOrdinary)
            place = firstOrdinary;
    }
    siblings.insert(place, window.handle);
    if (window.peer != nullptr)
        window.peer->Place();
}

HWND ChangeFocus(HWND window)
{
    CWindowSystem& system = WindowSystem();
    const HWND old = system.m_focus;
    if (old == window)
        return old;
    if (window != nullptr && system.Find(window) == nullptr)
        return nullptr;
    // Stored before any message goes out, so a WM_KILLFOCUS handler that asks for the focus
    // already sees the new window.
    system.m_focus = window;
    system.Backend().SetFocus(window);
    if (system.Find(old) != nullptr)
        SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    // The WM_KILLFOCUS handler may have moved the focus or destroyed the window; then this call is
    // outdated and must not announce it.
    if (window != nullptr && system.m_focus == window) {
        const HWND topLevel = TopLevelOf(window);
        if (system.m_active != topLevel)
            Activate(topLevel, WA_ACTIVE);
        // Checked again because activation runs handlers too. The old handle is passed on only if
        // that window still exists.
        if (system.m_focus == window)
            SendMessage(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(system.Find(old) != nullptr ? old : nullptr), 0);
    }
    return old;
}

void Activate(HWND topLevel, UINT state)
{
    CWindowSystem& system = WindowSystem();
    const HWND old = system.m_active;
    if (old == topLevel)
        return;
    // Set first, so a handler that activates the same window again returns at once instead of
    // recursing.
    system.m_active = topLevel;
    if (system.Find(old) != nullptr)
        SendMessage(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(topLevel));
    // Skipped if the old window's handler destroyed the new one or activated another.
    if (system.Find(topLevel) != nullptr && system.m_active == topLevel)
        SendMessage(topLevel, WM_ACTIVATE, state, reinterpret_cast<LPARAM>(system.Find(old) != nullptr ? old : nullptr));
}

HWND ChangeCapture(HWND window)
{
    CWindowSystem& system = WindowSystem();
    const HWND old = system.m_capture;
    if (old == window)
        return old;
    // Only the window losing the capture is told; the new holder gets no message.
    system.m_capture = window;
    system.Backend().SetCapture(window);
    if (system.Find(old) != nullptr)
        SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(window));
    return old;
}

namespace {

// Where the focus goes when the window that has it, or a parent of it, goes away: to the
// nearest parent that stays, for a child window; nowhere for a top-level window.
HWND FocusAfterLosing(HWND root)
{
    CWindowSystem& system = WindowSystem();
    const TWindowRecord* record = system.Find(root);
    if (record == nullptr || !IsChildStyle(*record) || record->parent == system.DesktopHandle())
        return nullptr;
    return record->parent;
}

void InvalidateParentArea(const TWindowRecord& window)
{
    if (!(window.style & WS_VISIBLE))
        return;
    const TWindowRecord* parent = WindowSystem().Find(window.parent);
    // The rectangle is already in the parent's client coordinates, so it can be invalidated as it
    // stands. The desktop is left out.
    if (parent != nullptr && parent->handle != WindowSystem().DesktopHandle())
        InvalidateRect(parent->handle, &window.rect, TRUE);
}

void DropQueuedWork(const std::vector<HWND>& windows)
{
    CWindowSystem& system = WindowSystem();
    const auto inTree = [&windows](HWND window) { return std::find(windows.begin(), windows.end(), window) != windows.end(); };
    std::erase_if(system.m_queue, [&inTree](const MSG& msg) { return inTree(msg.hwnd); });
    std::erase_if(system.m_timers, [&inTree](const TTimer& timer) { return inTree(timer.window); });
}

} // namespace

void DetachWindow(HWND window, bool postNcDestroy)
{
    CWindowSystem& system = WindowSystem();
    TWindowRecord* record = system.Find(window);
    if (record == nullptr)
        return;
    // Fetched now because Remove destroys the record, while the object is needed until the end.
    CWnd* wnd = record->wnd;
    if (TWindowRecord* parent = system.Find(record->parent))
        std::erase(parent->children, window);
    record->peer.reset();
    ForgetWindowEffects(window);
    system.Remove(window);
    wnd->m_hWnd = nullptr;
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == wnd)
        app->m_pMainWnd = nullptr;
    // Must stay last: PostNcDestroy may delete the object.
    if (postNcDestroy)
        wnd->PostNcDestroy();
}

BOOL DestroyTree(HWND root, bool postNcDestroyRoot)
{
    CWindowSystem& system = WindowSystem();
    TWindowRecord* record = system.Find(root);
    // The destroying flag turns away a second DestroyTree on the same window, such as one made
    // from its WM_DESTROY handler.
    if (record == nullptr || record->destroying || root == system.DesktopHandle())
        return FALSE;
    const std::vector<HWND> windows = Subtree(root);
    for (HWND window : windows)
        system.Find(window)->destroying = true;
    // Done before WM_DESTROY, while every window in the tree still has its record and can handle
    // WM_KILLFOCUS.
    if (IsInSubtree(system.m_focus, root))
        ChangeFocus(FocusAfterLosing(root));
    if (IsInSubtree(system.m_capture, root))
        ChangeCapture(nullptr);
    // Cleared directly, so no WM_ACTIVATE is sent to the windows going away.
    if (IsInSubtree(system.m_active, root))
        system.m_active = nullptr;
    if (TWindowRecord* rootRecord = system.Find(root))
        InvalidateParentArea(*rootRecord);
    for (HWND window : windows)
        SendMessage(window, WM_DESTROY, 0, 0);
    // Comes after the WM_DESTROY round, whose handlers may have posted messages or set timers for
    // these windows.
    DropQueuedWork(windows);
    // The reverse of parents-first order is children first: A, B, C, D is taken down as D, C, B,
    // A.
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        SendMessage(*window, WM_NCDESTROY, 0, 0);
        // Repeated for this window, as its WM_NCDESTROY handler may have queued more work for a
        // handle about to vanish.
        DropQueuedWork({*window});
        // Descendants always get PostNcDestroy; only the root can be spared.
        DetachWindow(*window, *window != root || postNcDestroyRoot);
    }
    return TRUE;
}
