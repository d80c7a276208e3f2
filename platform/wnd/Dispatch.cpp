/*
 * Brings messages to window objects and turns exceptions from their handlers into answers.
 * DispatchQueuedMessage offers a queued message to PreTranslateMessage up the parent chain and,
 * when no window takes it, passes it to DeliverMessage, which records it as current, runs the
 * hooks and calls WindowProc. Hooks and handlers can destroy windows, so records are looked up
 * again by handle after such calls.
 */
#include "platform/wnd/Dispatch.h"

#include "platform/ui/UserInterface.h"
#include "platform/wnd/MessageHooks.h"
#include "platform/wnd/WindowTree.h"
#include "platform/wnd/Wnd.h"

#include <exception>

namespace {

LRESULT AnswerForException(HWND window, UINT message, const char* text)
{
    switch (message) {
    case WM_NCCREATE: return FALSE;
    case WM_CREATE: return -1;
    // Left invalid, the window would be asked to paint again at once and fail again without end.
    case WM_PAINT: ValidateRect(window, nullptr); return 0;
    default: break;
    }
    AfxMessageBox(text != nullptr && *text != '\0' ? text : "An unexpected error occurred.", MB_OK | MB_ICONERROR);
    return 0;
}

// Runs the call; an exception becomes the answer above.
template <class Call>
LRESULT Guarded(HWND window, UINT message, Call&& call)
{
    try {
        return call();
    } catch (const std::exception& error) {
        return AnswerForException(window, message, error.what());
    } catch (...) {
        return AnswerForException(window, message, nullptr);
    }
}

} // namespace

LRESULT DeliverMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWindowSystem& system = WindowSystem();
    TWindowRecord* record = system.Find(window);
    if (record == nullptr)
        return 0;
    CWnd* wnd = record->wnd;
    MSG current;
    current.hwnd = window;
    current.message = message;
    current.wParam = wParam;
    current.lParam = lParam;
    // A stack, because a handler may send further messages before it returns; the entry is popped
    // once this delivery ends.
    system.m_currentMessages.push_back(current);
    system.m_workDone = true;
    CallMessageHooks(current);
    // A hook may have destroyed the window, so the earlier record pointer must not be used again.
    if ((record = system.Find(window)) == nullptr) {
        system.m_currentMessages.pop_back();
        return 0;
    }
    wnd = record->wnd;
    const LRESULT result = Guarded(window, message, [&] { return wnd->WindowProc(message, wParam, lParam); });
    system.m_currentMessages.pop_back();
    return result;
}

bool DispatchQueuedMessage(MSG& msg)
{
    CWindowSystem& system = WindowSystem();
    for (HWND window = msg.hwnd; window != nullptr && window != system.DesktopHandle();) {
        const TWindowRecord* record = system.Find(window);
        if (record == nullptr)
            return false;
        CWnd* wnd = record->wnd;
        // Read before the call, since PreTranslateMessage may destroy the window and its record. A
        // window without the child style ends the climb, so its owner is not offered the message.
        const HWND parent = IsChildStyle(*record) ? record->parent : nullptr;
        // An exception answers 0 here, which counts as not taken, and the climb goes on.
        if (Guarded(window, msg.message, [&] { return static_cast<LRESULT>(wnd->PreTranslateMessage(&msg)); }))
            return false;
        window = parent;
    }
    // A window may have answered FALSE and still have destroyed the target.
    if (system.Find(msg.hwnd) == nullptr)
        return false;
    DeliverMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    return true;
}
