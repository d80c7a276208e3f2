/*
 * Creates, links, shows, enables and destroys windows, and answers questions about their place in
 * the tree, styles, text and font. The state of a window lives in a record owned by the window
 * system and found by handle, so most methods look up the record first and give a zero, NULL or
 * FALSE answer when there is none. CreateEx adds the record, links it into the tree, makes the
 * backend peer and only then sends the creation messages, whose handlers may already rely on all
 * three. A handler can destroy its window, so code that sends a message keeps the handle and looks
 * the record up again before using it.
 */
#include "platform/wnd/Wnd.h"

#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Monitors.h"
#include "platform/wnd/SystemMetrics.h"
#include "platform/wnd/WindowClass.h"
#include "platform/wnd/WindowTree.h"
#include "platform/wnd/WndRecord.h"

#include <algorithm>
#include <utility>

// These hold special insert-after values, not windows. The destructor recognises them by address,
// so a further sentinel must be added to its test as well.
const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

namespace {

// The parent must already have a record, since it is used without a test; CreateEx checks this
// before it adds the window.
void InsertIntoTree(TWindowRecord& window, HWND parent)
{
    CWindowSystem& system = WindowSystem();
    window.parent = parent;
    TWindowRecord* parentRecord = system.Find(parent);
    // The front of a children list is the top of the stack. A top-level window goes in at the
    // front, then Restack settles it among the topmost or the ordinary windows.
    if (parent == system.DesktopHandle() && !IsChildStyle(window)) {
        parentRecord->children.insert(parentRecord->children.begin(), window.handle);
        Restack(window, (window.exStyle & WS_EX_TOPMOST) ? HWND_TOPMOST : HWND_TOP);
        return;
    }
    // Children stack in the order they are made, the first on top (the tab order).
    parentRecord->children.push_back(window.handle);
}

// The limits offered before the window is asked: the virtual screen, which spans all monitors, as
// the largest size, and the system metrics as the smallest. A handler changes only the fields it
// cares about.
MINMAXINFO DefaultMinMaxInfo()
{
    const CRect screen = GetVirtualScreenRect();
    MINMAXINFO info;
    info.ptMaxSize = {screen.Width(), screen.Height()};
    info.ptMaxPosition = {screen.left, screen.top};
    info.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = {screen.Width(), screen.Height()};
    return info;
}

// A top-level window asks its size limits when it is created; a sizable or overlapped one starts
// at least the smallest size, and the backend keeps a window the user resizes at least that
// size. The smallest size is never larger than the work area of the monitor that shows it.
void AskMinMaxInfo(HWND window)
{
    MINMAXINFO info = DefaultMinMaxInfo();
    ::SendMessage(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // The lookup comes after the message because the handler may have destroyed the window. Of the
    // answer only ptMinTrackSize is used.
    TWindowRecord* record = WindowSystem().Find(window);
    if (record == nullptr)
        return;
    // With a smallest size of 1200 by 900 and a work area of 1024 by 768, least becomes 1024 by
    // 768. An empty work area leaves the size as asked.
    CSize least(info.ptMinTrackSize.x, info.ptMinTrackSize.y);
    if (const CRect work = WorkAreaNearest(record->rect); !work.IsRectEmpty())
        least = CSize(std::min<int>(least.cx, work.Width()), std::min<int>(least.cy, work.Height()));
    record->minTrackSize = least;
    // A popup without a sizing border keeps the size it was given. The others grow to the right
    // and downwards with the top left corner fixed: left 100, right 150 and a least width of 200
    // give right 300.
    if ((record->style & WS_THICKFRAME) || !(record->style & WS_POPUP)) {
        record->rect.right = std::max<int>(record->rect.right, record->rect.left + least.cx);
        record->rect.bottom = std::max<int>(record->rect.bottom, record->rect.top + least.cy);
    }
    // Needs the peer, so CreateEx must have made it before calling here.
    record->peer->Place();
}

void SendSizeAndMove(HWND window)
{
    const TWindowRecord* record = WindowSystem().Find(window);
    if (record == nullptr)
        return;
    // Both values are taken before the first message, since the WM_SIZE handler may destroy the
    // window and with it the record.
    const CRect client = ClientRectOf(*record);
    const CPoint origin = ClientOriginInParent(*record);
    SendMessage(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    SendMessage(window, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
}

void InvalidateSubtree(HWND root)
{
    for (HWND window : Subtree(root)) {
        const TWindowRecord* record = WindowSystem().Find(window);
        // Tests the window's own WS_VISIBLE bit, so callers must set that bit before they call.
        if (record != nullptr && (record->style & WS_VISIBLE))
            InvalidateRect(window, nullptr, TRUE);
    }
}

} // namespace

CWnd::~CWnd()
{
    // A window never made and the z-order sentinels belong to no window system; asking for
    // the system at exit would make one after the user interface it reads is gone.
    const bool sentinel = this == &wndTop || this == &wndBottom || this == &wndTopMost || this == &wndNoTopMost;
    if (m_hWnd == nullptr || sentinel)
        return;
    // A handle whose window is already gone needs no work. Inside this destructor the virtual call
    // reaches CWnd::DestroyWindow, and the handlers of derived classes no longer run; a class that
    // needs its own OnDestroy must destroy the window earlier.
    if (WindowSystem().Find(m_hWnd) != nullptr)
        DestroyWindow();
}

// An unknown handle gives NULL; no temporary object is made for it.
CWnd* CWnd::FromHandle(HWND window)
{
    const TWindowRecord* record = WindowSystem().Find(window);
    return record != nullptr ? record->wnd : nullptr;
}

CWnd* CWnd::GetDesktopWindow()
{
    return FromHandle(WindowSystem().DesktopHandle());
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id, LPVOID param)
{
    return CreateEx(0, className, windowName, style, rect, parent, id, param);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id, LPVOID param)
{
    CWindowSystem& system = WindowSystem();
    const TWindowClass* windowClass = FindWindowClass(className);
    const HWND parentHandle = HandleOf(parent);
    // Refused before anything is added, so there is nothing to undo: an object that already has a
    // window, an unknown class, a parent whose window is gone, and a child without a parent.
    if (m_hWnd != nullptr || windowClass == nullptr || (parent != nullptr && system.Find(parentHandle) == nullptr) ||
        ((style & WS_CHILD) && parent == nullptr))
        return FALSE;

    TWindowRecord& window = system.Add(this);
    window.windowClass = windowClass;
    // WS_VISIBLE is held back until the end. ShowWindow returns early when the state does not
    // change, so a window recorded as visible now would never be announced, shown by its peer or
    // activated.
    window.style = style & ~WS_VISIBLE;
    window.exStyle = exStyle;
    window.text = windowName != nullptr ? windowName : "";
    // An inverted rectangle collapses to zero size at its top left corner: left 10 and right 5
    // become left 10 and right 10.
    window.rect = CRect(rect.left, rect.top, std::max(rect.left, rect.right), std::max(rect.top, rect.bottom));
    window.insets = GetNonClientInsets(style, exStyle);
    if (style & WS_CHILD) {
        window.id = id;
        InsertIntoTree(window, parentHandle);
    } else {
        // Ownership is held between top-level windows: if the parent given is a child control, the
        // top-level window above it becomes the owner.
        window.owner = TopLevelOf(parentHandle);
        InsertIntoTree(window, system.DesktopHandle());
    }
    // The rest works from this copy, because a handler may destroy the window and delete this
    // object. m_hWnd is set before the first message so that Default can match the message to this
    // window.
    const HWND self = window.handle;
    m_hWnd = self;
    window.peer = system.Backend().CreatePeer(self);

    CREATESTRUCT create;
    create.lpCreateParams = param;
    create.hwndParent = parentHandle;
    create.id = id;
    // Taken before AskMinMaxInfo, so the creation handlers see the size asked for, even if the
    // window is then enlarged. The style below likewise still has WS_VISIBLE.
    create.x = window.rect.left;
    create.y = window.rect.top;
    create.cx = window.rect.Width();
    create.cy = window.rect.Height();
    create.style = static_cast<LONG>(style);
    create.lpszName = windowName;
    create.lpszClass = windowClass->name;
    create.dwExStyle = exStyle;
    if (!(style & WS_CHILD))
        AskMinMaxInfo(self);
    // A zero answer to WM_NCCREATE or -1 to WM_CREATE cancels the creation. After a refused
    // WM_NCCREATE, WM_CREATE is not sent.
    if (!::SendMessage(self, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)) ||
        ::SendMessage(self, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyTree(self, false);
        return FALSE;
    }
    SendSizeAndMove(self);
    // The window is found again by handle, since the object may have gone during the size and move
    // messages. The final answer is FALSE if a handler destroyed the window, even when creation
    // itself succeeded.
    if ((style & WS_VISIBLE) && ::IsWindow(self))
        FromHandle(self)->ShowWindow(SW_SHOW);
    return ::IsWindow(self);
}

BOOL CWnd::DestroyWindow()
{
    return DestroyTree(m_hWnd, true);
}

// For a child this is the tree parent, for a popup its owner, and for an overlapped window NULL
// even when it has an owner.
CWnd* CWnd::GetParent() const
{
    const TWindowRecord* window = RecordOf(this);
    if (window == nullptr)
        return nullptr;
    if (IsChildStyle(*window))
        return FromHandle(window->parent);
    return (window->style & WS_POPUP) ? FromHandle(window->owner) : nullptr;
}

CWnd* CWnd::GetOwner() const
{
    const TWindowRecord* window = RecordOf(this);
    if (window == nullptr)
        return nullptr;
    return window->owner != nullptr ? FromHandle(window->owner) : GetParent();
}

void CWnd::SetOwner(CWnd* owner)
{
    // The owner is stored as given, without the step up to a top-level window that CreateEx takes.
    if (TWindowRecord* window = RecordOf(this))
        window->owner = HandleOf(owner);
}

CWnd* CWnd::GetTopLevelParent() const
{
    return FromHandle(TopLevelOf(m_hWnd));
}

CWnd* CWnd::GetWindow(UINT relation) const
{
    const TWindowRecord* window = RecordOf(this);
    if (window == nullptr)
        return nullptr;
    if (relation == GW_CHILD)
        return window->children.empty() ? nullptr : FromHandle(window->children.front());
    if (relation == GW_OWNER)
        return FromHandle(window->owner);
    const TWindowRecord* parent = WindowSystem().Find(window->parent);
    if (parent == nullptr)
        return nullptr;
    // Siblings run from top to bottom. For B in A, B, C, GW_HWNDNEXT gives C and GW_HWNDPREV gives
    // A; past either end the answer is NULL.
    const std::vector<HWND>& siblings = parent->children;
    const auto self = std::find(siblings.begin(), siblings.end(), m_hWnd);
    switch (relation) {
    case GW_HWNDFIRST: return FromHandle(siblings.front());
    case GW_HWNDLAST: return FromHandle(siblings.back());
    case GW_HWNDNEXT: return std::next(self) != siblings.end() ? FromHandle(*std::next(self)) : nullptr;
    case GW_HWNDPREV: return self != siblings.begin() ? FromHandle(*std::prev(self)) : nullptr;
    default: return nullptr;
    }
}

CWnd* CWnd::GetDlgItem(int id) const
{
    const TWindowRecord* window = RecordOf(this);
    if (window == nullptr)
        return nullptr;
    // Only direct children are searched, and of several with the same id the topmost wins. An id
    // of -1 matches, since it was stored as the same unsigned value.
    for (HWND child : window->children) {
        if (WindowSystem().Find(child)->id == static_cast<UINT>(id))
            return FromHandle(child);
    }
    return nullptr;
}

int CWnd::GetDlgCtrlID() const
{
    const TWindowRecord* window = RecordOf(this);
    return window != nullptr ? static_cast<int>(window->id) : 0;
}

int CWnd::SetDlgCtrlID(int id)
{
    TWindowRecord* window = RecordOf(this);
    if (window == nullptr)
        return 0;
    return static_cast<int>(std::exchange(window->id, static_cast<UINT>(id)));
}

BOOL CWnd::IsChild(const CWnd* window) const
{
    const HWND handle = HandleOf(window);
    // Any depth below this window counts, but the window is not its own child.
    return handle != m_hWnd && m_hWnd != nullptr && IsInSubtree(handle, m_hWnd) ? TRUE : FALSE;
}

BOOL CWnd::IsWindowVisible() const
{
    const TWindowRecord* window = RecordOf(this);
    return window != nullptr && IsVisibleOnScreen(*window) ? TRUE : FALSE;
}

BOOL CWnd::IsWindowEnabled() const
{
    const TWindowRecord* window = RecordOf(this);
    return window != nullptr && !(window->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL CWnd::ShowWindow(int command)
{
    CWindowSystem& system = WindowSystem();
    const HWND self = m_hWnd;
    TWindowRecord* window = system.Find(self);
    if (window == nullptr)
        return FALSE;
    // Every command except SW_HIDE means show here. The return value is the earlier visibility,
    // not success.
    const bool show = command != SW_HIDE;
    const BOOL wasVisible = (window->style & WS_VISIBLE) ? TRUE : FALSE;
    if (show == static_cast<bool>(wasVisible))
        return wasVisible;
    ::SendMessage(self, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    if ((window = system.Find(self)) == nullptr)
        return wasVisible;
    if (!show) {
        // Focus must not stay in a hidden subtree. It goes to the parent of a child, or to no
        // window when a top-level one is hidden.
        if (IsInSubtree(system.m_focus, self))
            ChangeFocus(IsChildStyle(*window) && window->parent != system.DesktopHandle() ? window->parent : nullptr);
        if ((window = system.Find(self)) == nullptr)
            return wasVisible;
        // The parent must repaint the area the window uncovers. The desktop is left out.
        if (window->parent != system.DesktopHandle())
            ::InvalidateRect(window->parent, &window->rect, TRUE);
    }
    window->style = show ? (window->style | WS_VISIBLE) : (window->style & ~WS_VISIBLE);
    window->peer->Show(show);
    // This follows the style change because InvalidateSubtree skips windows without WS_VISIBLE.
    // Children are never activated, nor are windows shown with SW_SHOWNA or SW_SHOWNOACTIVATE.
    if (show) {
        InvalidateSubtree(self);
        if (!IsChildStyle(*window) && command != SW_SHOWNA && command != SW_SHOWNOACTIVATE)
            Activate(self, WA_ACTIVE);
    } else if (system.m_active == self) {
        system.m_active = nullptr;
    }
    return wasVisible;
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    const HWND self = m_hWnd;
    TWindowRecord* window = RecordOf(this);
    if (window == nullptr)
        return FALSE;
    const BOOL wasDisabled = (window->style & WS_DISABLED) ? TRUE : FALSE;
    // Equal values mean there is a change to make: enable TRUE with wasDisabled TRUE goes on,
    // while enable TRUE with wasDisabled FALSE returns, as the window is already enabled.
    if (static_cast<bool>(enable) != static_cast<bool>(wasDisabled))
        return wasDisabled;
    window->style = enable ? (window->style & ~WS_DISABLED) : (window->style | WS_DISABLED);
    window->peer->Enable(enable != FALSE);
    // The focus handlers may destroy the window, so the record is not touched after this and
    // WM_ENABLE goes out by handle.
    if (!enable && IsInSubtree(WindowSystem().m_focus, self))
        ChangeFocus(nullptr);
    ::SendMessage(self, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}
DWORD CWnd::GetStyle() const
{
    const TWindowRecord* window = RecordOf(this);
    return window != nullptr ? window->style : 0;
}

DWORD CWnd::GetExStyle() const
{
    const TWindowRecord* window = RecordOf(this);
    return window != nullptr ? window->exStyle : 0;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags)
{
    return ChangeStyleBits(false, remove, add, flags);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags)
{
    return ChangeStyleBits(true, remove, add, flags);
}

BOOL CWnd::ChangeStyleBits(bool extended, DWORD remove, DWORD add, UINT flags)
{
    TWindowRecord* window = RecordOf(this);
    if (window == nullptr)
        return FALSE;
    DWORD& bits = extended ? window->exStyle : window->style;
    // Removal comes first, so a bit in both masks ends up set: bits 6, remove 2, add 2 gives 6
    // again, which counts as no change and returns FALSE.
    if (((bits & ~remove) | add) == bits)
        return FALSE;
    bits = (bits & ~remove) | add;
    window->peer->Place();
    // Position, size, order and activation stay as they are; only the caller's extra flags, such
    // as SWP_FRAMECHANGED, have an effect.
    if (flags != 0)
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}

void CWnd::SetWindowText(LPCTSTR text)
{
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text != nullptr ? text : ""));
}

void CWnd::GetWindowText(CString& text) const
{
    const int length = GetWindowTextLength();
    // One more than the length, for the terminating zero.
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    const LRESULT copied = SendMessage(WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    // A handler may answer WM_GETTEXT with any number, so it is kept within the buffer: for length
    // 5, an answer of 9 counts as 5 and -1 as 0.
    text = CString(buffer.data(), static_cast<int>(std::clamp<LRESULT>(copied, 0, length)));
}

int CWnd::GetWindowTextLength() const
{
    return static_cast<int>(SendMessage(WM_GETTEXTLENGTH));
}

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    // The message carries the CFont pointer itself, and GetFont casts the answer to WM_GETFONT
    // back to the same type. A class that handles either message must keep to that.
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}

CFont* CWnd::GetFont() const
{
    return reinterpret_cast<CFont*>(SendMessage(WM_GETFONT));
}

BOOL IsWindow(HWND window)
{
    return WindowSystem().Find(window) != nullptr ? TRUE : FALSE;
}

HWND GetDesktopWindow()
{
    return WindowSystem().DesktopHandle();
}
