/*
 * Moves messages between callers, windows and handlers. A sent message reaches WindowProc, which
 * tries OnWndMsg (commands and notifications, then the message map, then the fixed handlers) and
 * falls back to DefWindowProc when nothing took it. Posted messages and timers are stored in the
 * shared window system, and the backend is woken to notice them. Modal loops run nested on the
 * same system and end through a flag in the window object.
 */
#include "platform/wnd/Wnd.h"

#include "platform/wnd/Dispatch.h"
#include "platform/wnd/MessageLoop.h"
#include "platform/wnd/WindowTree.h"
#include "platform/wnd/WndRecord.h"

#include <algorithm>

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep) const
{
    // The list is a copy, so handlers may create or destroy windows while it is walked. Windows
    // made meanwhile are not reached.
    std::vector<HWND> windows = deep ? Subtree(m_hWnd) : std::vector<HWND>{};
    if (!deep) {
        if (const TWindowRecord* window = RecordOf(this))
            windows = window->children;
    }
    for (HWND window : windows) {
        // Subtree lists the starting window too, which must not get the message.
        if (window != m_hWnd)
            ::SendMessage(window, message, wParam, lParam);
    }
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void* timerProc)
{
    return ::SetTimer(m_hWnd, id, elapse, timerProc);
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    return ::KillTimer(m_hWnd, id);
}

int CWnd::RunModalLoop(DWORD)
{
    const HWND self = m_hWnd;
    m_inModalLoop = true;
    m_modalResult = -1;
    ++WindowSystem().m_modalLevel;
    // The handle is tested first: once the window is gone the object may be deleted, and
    // ContinueModal must not be called on it. For the same reason the level is lowered through the
    // system, not through a member.
    const bool ended = RunNestedLoop([this, self] { return ::IsWindow(self) && ContinueModal(); });
    --WindowSystem().m_modalLevel;
    // The window may have been destroyed, and its object deleted, inside the loop.
    if (!::IsWindow(self))
        return -1;
    m_inModalLoop = false;
    // A loop that stopped without being ended in the regular way gives -1, whatever result was
    // stored.
    return ended ? m_modalResult : -1;
}

BOOL CWnd::ContinueModal()
{
    return m_inModalLoop ? TRUE : FALSE;
}

// Does not leave the loop itself. The loop sees the cleared flag when it next asks ContinueModal,
// and the wake keeps it from sleeping on until some other event arrives.
void CWnd::EndModalLoop(int result)
{
    m_modalResult = result;
    m_inModalLoop = false;
    WindowSystem().Backend().Wake();
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::Default()
{
    const std::vector<MSG>& current = WindowSystem().m_currentMessages;
    // Outside message handling, or when the innermost message belongs to another window, there is
    // nothing to process and the answer is 0.
    if (current.empty() || current.back().hwnd != m_hWnd)
        return 0;
    // Copied because the default processing may send further messages, which can grow the vector
    // and move its elements.
    const MSG msg = current.back();
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND)
        return OnCommand(wParam, lParam);
    if (message == WM_NOTIFY)
        return OnNotify(wParam, lParam, result);
    // A message found in the map counts as handled whatever its handler does; to get the default
    // processing too, the handler calls Default.
    if (const TMessageMapEntry* entry = GetMessageMap()->FindMessage(message)) {
        TMapCall call;
        call.wParam = wParam;
        call.lParam = lParam;
        CallEntry(*entry, call);
        *result = call.result;
        return TRUE;
    }
    return DispatchFixedMessage(message, wParam, lParam, result);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A wParam of 0x03000005 is notification 0x0300 from control 5.
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    const auto control = reinterpret_cast<HWND>(lParam);
    // Without a control the command comes from a menu or an accelerator, and is routed as
    // CN_COMMAND whatever the high word holds.
    if (control == nullptr)
        return OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
    // The control sees its own notification first, and TRUE from it keeps the message from this
    // window's handlers.
    if (CWnd* child = FromHandle(control); child != nullptr && child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
        return TRUE;
    return OnCmdMsg(id, static_cast<int>(code), nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header == nullptr)
        return FALSE;
    if (CWnd* child = FromHandle(header->hwndFrom); child != nullptr && child->OnChildNotify(WM_NOTIFY, wParam, lParam, result))
        return TRUE;
    TNotifyInfo info{header, result};
    // The low word of the code is packed with WM_NOTIFY above it, which keeps notifications apart
    // from command codes in the same routing: NM_CLICK, -2, becomes 0x004EFFFE.
    return OnCmdMsg(static_cast<UINT>(header->idFrom), static_cast<int>(MAKELONG(LOWORD(header->code), WM_NOTIFY)), &info, nullptr);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return ReflectChildNotify(message, wParam, lParam, result);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    TMapCall call;
    if (message == WM_COMMAND) {
        // Reflected entries are looked up by code alone, with 0 for the id, as the control is
        // handling its own notification. The handler's answer decides whether the parent still
        // gets it.
        const TMessageMapEntry* entry = GetMessageMap()->Find(EMapKind::CommandReflect, HIWORD(wParam), 0);
        return entry != nullptr ? CallEntry(*entry, call) : FALSE;
    }
    if (message == WM_NOTIFY) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        const TMessageMapEntry* entry = GetMessageMap()->Find(EMapKind::NotifyReflect, header->code, 0);
        // Gives the handler somewhere to write when the caller passed no result.
        LRESULT ignored = 0;
        TNotifyInfo info{header, result != nullptr ? result : &ignored};
        call.extra = &info;
        return entry != nullptr ? CallEntry(*entry, call) : FALSE;
    }
    return FALSE;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DeliverMessage(window, message, wParam, lParam);
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWindowSystem& system = WindowSystem();
    if (system.Find(window) == nullptr)
        return FALSE;
    MSG msg;
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    // The cursor position is that of the moment of posting, not of delivery.
    msg.pt = system.m_cursorPos;
    system.m_queue.push_back(msg);
    system.Backend().Wake();
    return TRUE;
}

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, void*)
{
    CWindowSystem& system = WindowSystem();
    if (system.Find(window) == nullptr)
        return 0;
    const ULONGLONG due = system.Backend().GetTickCount() + elapse;
    // A window and id together name one timer. Setting it again replaces the interval and starts
    // the wait afresh: at tick 1000 with elapse 250 it is next due at 1250.
    const auto existing = std::find_if(system.m_timers.begin(), system.m_timers.end(),
                                       [&](const TTimer& timer) { return timer.window == window && timer.id == id; });
    if (existing != system.m_timers.end())
        *existing = TTimer{window, id, elapse, due};
    else
        system.m_timers.push_back(TTimer{window, id, elapse, due});
    system.Backend().Wake();
    return id != 0 ? id : 1;
}

BOOL KillTimer(HWND window, UINT_PTR id)
{
    // Both window and id must match; FALSE means there was no such timer.
    return std::erase_if(WindowSystem().m_timers, [&](const TTimer& timer) { return timer.window == window && timer.id == id; }) > 0
               ? TRUE
               : FALSE;
}
