/*
 * Picks one piece of work at a time from the window system's shared state: the posted queue, then
 * invalid windows, then timers. The work flag set by posted messages and timers decides whether
 * idle handlers run, and paintAsked holds back a window that stays invalid after its WM_PAINT.
 * RunUntilIdle drains what is there and returns; RunNestedLoop also waits for more.
 */
#include "platform/wnd/MessageLoop.h"

#include "platform/wnd/Dispatch.h"
#include "platform/wnd/WinApp.h"
#include "platform/wnd/WindowTree.h"

#include <algorithm>

namespace {

void AllowPaintsAgain(HWND root)
{
    for (HWND window : Subtree(root)) {
        if (TWindowRecord* record = WindowSystem().Find(window))
            record->paintAsked = false;
    }
}

HWND WindowToPaint()
{
    CWindowSystem& system = WindowSystem();
    for (HWND window : Subtree(system.DesktopHandle())) {
        const TWindowRecord* record = system.Find(window);
        if (record != nullptr && !record->update.IsRectEmpty() && !record->paintAsked && IsVisibleOnScreen(*record))
            return window;
    }
    return nullptr;
}

bool DispatchPosted()
{
    CWindowSystem& system = WindowSystem();
    if (system.m_queue.empty())
        return false;
    // Taken off the queue before dispatch, so a handler that posts or runs a nested loop does not
    // meet it again.
    MSG msg = system.m_queue.front();
    system.m_queue.pop_front();
    DispatchQueuedMessage(msg);
    system.m_workDone = true;
    return true;
}

bool DispatchPaint()
{
    const HWND window = WindowToPaint();
    if (window == nullptr)
        return false;
    // Set before delivery, so a loop nested in the paint handler does not ask again. The work flag
    // stays as it was: painting alone brings no idle run.
    WindowSystem().Find(window)->paintAsked = true;
    DeliverMessage(window, WM_PAINT, 0, 0);
    return true;
}

bool DispatchTimer()
{
    CWindowSystem& system = WindowSystem();
    const ULONGLONG now = system.Backend().GetTickCount();
    const auto due = std::min_element(system.m_timers.begin(), system.m_timers.end(),
                                      [](const TTimer& a, const TTimer& b) { return a.due < b.due; });
    if (due == system.m_timers.end() || due->due > now)
        return false;
    // Counts from now and not from the old due time, so missed periods fold into one: due 1000,
    // period 100, now 1350 gives 1450. Done before dispatch, as the handler may change the timers
    // and leave due dangling.
    due->due = now + due->period;
    MSG msg;
    msg.hwnd = due->window;
    msg.message = WM_TIMER;
    msg.wParam = due->id;
    DispatchQueuedMessage(msg);
    system.m_workDone = true;
    return true;
}

} // namespace

bool PumpMessage()
{
    return DispatchPosted() || DispatchPaint() || DispatchTimer();
}

bool RunIdleHandlers()
{
    CWindowSystem& system = WindowSystem();
    if (!system.m_workDone)
        return false;
    if (CWinApp* app = AfxGetApp())
        app->OnIdle(0);
    else
        CallIdleHandlers();
    // Cleared after the handlers, so work pumped inside them brings no further idle run.
    system.m_workDone = false;
    return true;
}

void CallIdleHandlers()
{
    // A copy: a handler may add or remove handlers.
    const auto handlers = WindowSystem().m_idleHandlers;
    for (const auto& [id, handler] : handlers) {
        // Looked up afresh, so a handler removed by an earlier one is skipped.
        const auto& current = WindowSystem().m_idleHandlers;
        if (std::any_of(current.begin(), current.end(), [&id = id](const auto& entry) { return entry.first == id; }))
            handler();
    }
}

void RunUntilIdle()
{
    AllowPaintsAgain(WindowSystem().DesktopHandle());
    do {
        while (PumpMessage()) {
        }
    } while (RunIdleHandlers());
}

int AddIdleHandler(std::function<void()> handler)
{
    CWindowSystem& system = WindowSystem();
    const int id = system.m_nextIdleHandler++;
    system.m_idleHandlers.emplace_back(id, std::move(handler));
    return id;
}

void RemoveIdleHandler(int id)
{
    std::erase_if(WindowSystem().m_idleHandlers, [id](const auto& entry) { return entry.first == id; });
}

bool RunNestedLoop(const std::function<bool()>& keepRunning)
{
    while (keepRunning()) {
        if (PumpMessage() || RunIdleHandlers())
            continue;
        CWindowSystem& system = WindowSystem();
        if (!(system.m_nestedLoopWait ? system.m_nestedLoopWait() : system.Backend().WaitForWork()))
            return false;
        // After a wait, windows that are still invalid may be asked to paint once more.
        AllowPaintsAgain(WindowSystem().DesktopHandle());
    }
    return true;
}

void SetNestedLoopWait(std::function<bool()> wait)
{
    WindowSystem().m_nestedLoopWait = std::move(wait);
}

std::optional<ULONGLONG> NextTimerDue()
{
    const std::vector<TTimer>& timers = WindowSystem().m_timers;
    const auto first = std::min_element(timers.begin(), timers.end(), [](const TTimer& a, const TTimer& b) { return a.due < b.due; });
    if (first == timers.end())
        return std::nullopt;
    return first->due;
}
