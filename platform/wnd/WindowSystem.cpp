/*
 * Owns the window records and the state the window layer shares. The constructor makes the desktop
 * record first, as the root under which top-level windows hang. Add hands out handles and Find
 * turns them back into records, with NULL for any that were removed. ResetWindowSystem empties the
 * same object for a fresh start instead of replacing it.
 */
#include "platform/wnd/WindowSystem.h"

#include "platform/ui/WindowStyles.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/SystemMetrics.h"
#include "platform/wnd/Wnd.h"
#include "platform/wnd/WindowClass.h"

#include <algorithm>

namespace {

// The root of the tree: every top-level window is its child.
class CDesktopWnd : public CWnd {};

CWindowBackend& DefaultBackend()
{
    static CNullWindowBackend backend;
    return backend;
}

} // namespace

CWindowSystem::CWindowSystem() : m_desktopWnd(std::make_unique<CDesktopWnd>()), m_backend(&DefaultBackend())
{
    // This runs while WindowSystem() is still initialising its static, so nothing called from here
    // may ask for WindowSystem().
    TWindowRecord& desktop = Add(m_desktopWnd.get());
    desktop.windowClass = FindWindowClass(nullptr);
    desktop.style = WS_VISIBLE;
    desktop.rect = GetVirtualScreenRect();
    m_desktop = &desktop;
    m_desktopWnd->m_hWnd = desktop.handle;
}

CWindowSystem::~CWindowSystem() = default;

TWindowRecord* CWindowSystem::Find(HWND window) const
{
    if (window == nullptr)
        return nullptr;
    const auto found = m_windows.find(window);
    return found != m_windows.end() ? found->second.get() : nullptr;
}

TWindowRecord& CWindowSystem::Add(CWnd* wnd)
{
    auto record = std::make_unique<TWindowRecord>();
    record->handle = reinterpret_cast<HWND>(m_nextHandle);
    // Handles only count up: 0x10000 for the desktop, then 0x10010, 0x10020. None is given out
    // twice, so a stale handle finds nothing rather than a newer window.
    m_nextHandle += 0x10;
    record->wnd = wnd;
    // Taken before the move, which leaves the local pointer empty; the record itself stays at its
    // address on the heap.
    TWindowRecord& added = *record;
    m_windows.emplace(added.handle, std::move(record));
    return added;
}

void CWindowSystem::Remove(HWND window)
{
    m_windows.erase(window);
}

CWindowBackend* CWindowSystem::SetBackend(CWindowBackend* backend)
{
    // The default backend is reported as NULL, so a caller can pass the result back to SetBackend
    // later and restore what was there.
    CWindowBackend* previous = m_backend == &DefaultBackend() ? nullptr : m_backend;
    m_backend = backend != nullptr ? backend : &DefaultBackend();
    return previous;
}

CWindowSystem& WindowSystem()
{
    // Never destroyed, so that windows destroyed at exit still find it.
    static CWindowSystem* system = new CWindowSystem;
    return *system;
}

void ResetWindowSystem()
{
    CWindowSystem& system = WindowSystem();
    for (HWND window = nullptr; !system.Desktop().children.empty();) {
        window = system.Desktop().children.front();
        // A window that is gone or refuses to be destroyed is struck from the list by hand;
        // otherwise the loop would never end.
        if (!::IsWindow(window) || !CWnd::FromHandle(window)->DestroyWindow())
            std::erase(system.Desktop().children, window);
    }
    // Cleared only after the windows are gone, because their destruction runs handlers that can
    // still post messages or move the focus. The handle counter and the backend are kept.
    system.m_focus = nullptr;
    system.m_capture = nullptr;
    system.m_nestedLoopWait = nullptr;
    system.m_active = nullptr;
    system.m_cursor = nullptr;
    system.m_cursorPos = CPoint();
    system.m_keyDown.fill(false);
    system.m_buttonsPressedInside = 0;
    system.m_mouseLeaveWatch = nullptr;
    system.m_modalLevel = 0;
    system.m_queue.clear();
    system.m_timers.clear();
    system.m_idleHandlers.clear();
    system.m_workDone = false;
    system.m_quitCode.reset();
    system.Desktop().rect = GetVirtualScreenRect();
}
