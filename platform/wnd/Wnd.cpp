#include "platform/wnd/Wnd.h"

#include "platform/gdi/DC.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/ComboBox.h"
#include "platform/wnd/ControlColors.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/Dispatch.h"
#include "platform/wnd/Menu.h"
#include "platform/wnd/MessageLoop.h"
#include "platform/wnd/SystemMetrics.h"
#include "platform/wnd/VirtualKeys.h"
#include "platform/wnd/WindowClass.h"
#include "platform/wnd/WindowShape.h"
#include "platform/wnd/WindowTree.h"

#include <algorithm>
#include <cstring>
#include <utility>

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

namespace {

TWindowRecord* RecordOf(const CWnd* wnd)
{
    return wnd != nullptr ? WindowSystem().Find(wnd->m_hWnd) : nullptr;
}

HWND HandleOf(const CWnd* wnd)
{
    return wnd != nullptr ? wnd->m_hWnd : nullptr;
}

void InsertIntoTree(TWindowRecord& window, HWND parent)
{
    CWindowSystem& system = WindowSystem();
    window.parent = parent;
    TWindowRecord* parentRecord = system.Find(parent);
    if (parent == system.DesktopHandle() && !IsChildStyle(window)) {
        parentRecord->children.insert(parentRecord->children.begin(), window.handle);
        Restack(window, (window.exStyle & WS_EX_TOPMOST) ? HWND_TOPMOST : HWND_TOP);
        return;
    }
    // Children stack in the order they are made, the first on top (the tab order).
    parentRecord->children.push_back(window.handle);
}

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

// A top-level window asks its size limits when it is created; the backend keeps a window the
// user resizes at least the smallest size.
void AskMinMaxInfo(HWND window)
{
    MINMAXINFO info = DefaultMinMaxInfo();
    ::SendMessage(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    if (TWindowRecord* record = WindowSystem().Find(window)) {
        record->minTrackSize = CSize(info.ptMinTrackSize.x, info.ptMinTrackSize.y);
        record->peer->Place();
    }
}

// The input messages whose default processing is a control's own work.
bool IsControlInput(UINT message)
{
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR || message == WM_NCLBUTTONDOWN ||
           (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK);
}

CPoint ClientOriginInParent(const TWindowRecord& window)
{
    return CPoint(window.rect.left + window.insets.left, window.rect.top + window.insets.top);
}

void SendSizeAndMove(HWND window)
{
    const TWindowRecord* record = WindowSystem().Find(window);
    if (record == nullptr)
        return;
    const CRect client = ClientRectOf(*record);
    const CPoint origin = ClientOriginInParent(*record);
    SendMessage(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    SendMessage(window, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
}

void InvalidateSubtree(HWND root)
{
    for (HWND window : Subtree(root)) {
        const TWindowRecord* record = WindowSystem().Find(window);
        if (record != nullptr && (record->style & WS_VISIBLE))
            InvalidateRect(window, nullptr, TRUE);
    }
}

// The hit-test code of a screen point on a window, from its rectangles and styles.
int HitTest(const TWindowRecord& window, CPoint point)
{
    const CRect windowRect = WindowRectOnScreen(window);
    if (!windowRect.PtInRect(point))
        return HTNOWHERE;
    const CPoint origin = ClientOriginOnScreen(window);
    const CRect client(origin, ClientRectOf(window).Size());
    if (client.PtInRect(point))
        return HTCLIENT;
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    if ((window.style & WS_VSCROLL) && point.x >= client.right && point.x < client.right + bar && point.y >= client.top &&
        point.y < client.bottom)
        return HTVSCROLL;
    if ((window.style & WS_HSCROLL) && point.y >= client.bottom && point.y < client.bottom + bar && point.x >= client.left &&
        point.x < client.right)
        return HTHSCROLL;
    if ((window.style & WS_CAPTION) == WS_CAPTION && point.y < client.top && point.y >= client.top - GetSystemMetrics(SM_CYCAPTION))
        return HTCAPTION;
    return HTBORDER;
}

} // namespace

CWnd::~CWnd()
{
    // A window never made and the z-order sentinels belong to no window system; asking for
    // the system at exit would make one after the user interface it reads is gone.
    const bool sentinel = this == &wndTop || this == &wndBottom || this == &wndTopMost || this == &wndNoTopMost;
    if (m_hWnd == nullptr || sentinel)
        return;
    if (WindowSystem().Find(m_hWnd) != nullptr)
        DestroyWindow();
}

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
    if (m_hWnd != nullptr || windowClass == nullptr || (parent != nullptr && system.Find(parentHandle) == nullptr) ||
        ((style & WS_CHILD) && parent == nullptr))
        return FALSE;

    TWindowRecord& window = system.Add(this);
    window.windowClass = windowClass;
    window.style = style & ~WS_VISIBLE;
    window.exStyle = exStyle;
    window.text = windowName != nullptr ? windowName : "";
    window.rect = CRect(rect.left, rect.top, std::max(rect.left, rect.right), std::max(rect.top, rect.bottom));
    window.insets = GetNonClientInsets(style, exStyle);
    if (style & WS_CHILD) {
        window.id = id;
        InsertIntoTree(window, parentHandle);
    } else {
        window.owner = TopLevelOf(parentHandle);
        InsertIntoTree(window, system.DesktopHandle());
    }
    const HWND self = window.handle;
    m_hWnd = self;
    window.peer = system.Backend().CreatePeer(self);

    CREATESTRUCT create;
    create.lpCreateParams = param;
    create.hwndParent = parentHandle;
    create.id = id;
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
    if (!::SendMessage(self, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)) ||
        ::SendMessage(self, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyTree(self, false);
        return FALSE;
    }
    SendSizeAndMove(self);
    if ((style & WS_VISIBLE) && ::IsWindow(self))
        FromHandle(self)->ShowWindow(SW_SHOW);
    return ::IsWindow(self);
}

BOOL CWnd::DestroyWindow()
{
    return DestroyTree(m_hWnd, true);
}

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
    const bool show = command != SW_HIDE;
    const BOOL wasVisible = (window->style & WS_VISIBLE) ? TRUE : FALSE;
    if (show == static_cast<bool>(wasVisible))
        return wasVisible;
    ::SendMessage(self, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    if ((window = system.Find(self)) == nullptr)
        return wasVisible;
    if (!show) {
        if (IsInSubtree(system.m_focus, self))
            ChangeFocus(IsChildStyle(*window) && window->parent != system.DesktopHandle() ? window->parent : nullptr);
        if ((window = system.Find(self)) == nullptr)
            return wasVisible;
        if (window->parent != system.DesktopHandle())
            ::InvalidateRect(window->parent, &window->rect, TRUE);
    }
    window->style = show ? (window->style | WS_VISIBLE) : (window->style & ~WS_VISIBLE);
    window->peer->Show(show);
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
    if (static_cast<bool>(enable) != static_cast<bool>(wasDisabled))
        return wasDisabled;
    window->style = enable ? (window->style & ~WS_DISABLED) : (window->style | WS_DISABLED);
    window->peer->Enable(enable != FALSE);
    if (!enable && IsInSubtree(WindowSystem().m_focus, self))
        ChangeFocus(nullptr);
    ::SendMessage(self, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    SetWindowPos(nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    if (rect != nullptr)
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    constexpr UINT kNoClientSize = 0x0800;
    constexpr UINT kNoClientMove = 0x1000;
    const HWND self = m_hWnd;
    if (RecordOf(this) == nullptr)
        return FALSE;
    // The window may change the place, the size and the flags first.
    WINDOWPOS changing;
    changing.hwnd = self;
    changing.hwndInsertAfter = HandleOf(insertAfter);
    changing.x = x;
    changing.y = y;
    changing.cx = cx;
    changing.cy = cy;
    changing.flags = flags;
    ::SendMessage(self, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&changing));
    TWindowRecord* window = RecordOf(this);
    if (window == nullptr)
        return FALSE;
    x = changing.x;
    y = changing.y;
    cx = changing.cx;
    cy = changing.cy;
    flags = changing.flags;
    const CRect oldRect = window->rect;
    const CRect oldClient = ClientRectOf(*window);
    const CPoint oldOrigin = ClientOriginInParent(*window);
    CRect rect = oldRect;
    if (!(flags & SWP_NOMOVE))
        rect = CRect(CPoint(x, y), rect.Size());
    if (!(flags & SWP_NOSIZE))
        rect = CRect(rect.TopLeft(), CSize(std::max(0, cx), std::max(0, cy)));
    window->rect = rect;
    if (!(flags & SWP_NOSIZE) && IsWindowOfClass(self, WC_COMBOBOX)) {
        SizeComboBox(self, rect.Height());
        rect = window->rect;
    }
    window->insets = GetNonClientInsets(window->style, window->exStyle);
    if (!(flags & SWP_NOZORDER))
        Restack(*window, HandleOf(insertAfter));
    window->peer->Place();

    const CRect client = ClientRectOf(*window);
    UINT reported = flags;
    if (client.Size() == oldClient.Size())
        reported |= kNoClientSize;
    if (ClientOriginInParent(*window) == oldOrigin)
        reported |= kNoClientMove;
    if (!(flags & SWP_NOREDRAW) && !(rect == oldRect && (reported & kNoClientSize))) {
        if (window->parent != WindowSystem().DesktopHandle())
            ::InvalidateRect(window->parent, &oldRect, TRUE);
        ::InvalidateRect(self, nullptr, TRUE);
    }
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(SW_SHOWNA);
    else if (flags & SWP_HIDEWINDOW)
        ShowWindow(SW_HIDE);
    WINDOWPOS position;
    position.hwnd = self;
    position.hwndInsertAfter = HandleOf(insertAfter);
    position.x = rect.left;
    position.y = rect.top;
    position.cx = rect.Width();
    position.cy = rect.Height();
    position.flags = reported;
    ::SendMessage(self, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
    return TRUE;
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    const TWindowRecord* window = RecordOf(this);
    if (rect != nullptr)
        *rect = window != nullptr ? WindowRectOnScreen(*window) : CRect();
}

void CWnd::GetClientRect(LPRECT rect) const
{
    const TWindowRecord* window = RecordOf(this);
    if (rect != nullptr)
        *rect = window != nullptr ? ClientRectOf(*window) : CRect();
}

void CWnd::ClientToScreen(LPPOINT point) const
{
    const TWindowRecord* window = RecordOf(this);
    if (window == nullptr || point == nullptr)
        return;
    const CPoint origin = ClientOriginOnScreen(*window);
    point->x += origin.x;
    point->y += origin.y;
}

void CWnd::ClientToScreen(LPRECT rect) const
{
    const TWindowRecord* window = RecordOf(this);
    if (window == nullptr || rect == nullptr)
        return;
    const CPoint origin = ClientOriginOnScreen(*window);
    static_cast<CRect*>(rect)->OffsetRect(origin.x, origin.y);
}

void CWnd::ScreenToClient(LPPOINT point) const
{
    const TWindowRecord* window = RecordOf(this);
    if (window == nullptr || point == nullptr)
        return;
    const CPoint origin = ClientOriginOnScreen(*window);
    point->x -= origin.x;
    point->y -= origin.y;
}

void CWnd::ScreenToClient(LPRECT rect) const
{
    const TWindowRecord* window = RecordOf(this);
    if (window == nullptr || rect == nullptr)
        return;
    const CPoint origin = ClientOriginOnScreen(*window);
    static_cast<CRect*>(rect)->OffsetRect(-origin.x, -origin.y);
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
    if (((bits & ~remove) | add) == bits)
        return FALSE;
    bits = (bits & ~remove) | add;
    window->peer->Place();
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
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    const LRESULT copied = SendMessage(WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    text = CString(buffer.data(), static_cast<int>(std::clamp<LRESULT>(copied, 0, length)));
}

int CWnd::GetWindowTextLength() const
{
    return static_cast<int>(SendMessage(WM_GETTEXTLENGTH));
}

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}

CFont* CWnd::GetFont() const
{
    return reinterpret_cast<CFont*>(SendMessage(WM_GETFONT));
}

void CWnd::Invalidate(BOOL erase)
{
    ::InvalidateRect(m_hWnd, nullptr, erase);
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL erase)
{
    ::InvalidateRect(m_hWnd, rect, erase);
}

void CWnd::ValidateRect(LPCRECT rect)
{
    ::ValidateRect(m_hWnd, rect);
}

BOOL CWnd::GetUpdateRect(LPRECT rect, BOOL)
{
    const TWindowRecord* window = RecordOf(this);
    if (window == nullptr)
        return FALSE;
    if (rect != nullptr)
        *rect = window->update;
    return window->update.IsRectEmpty() ? FALSE : TRUE;
}

void CWnd::UpdateWindow()
{
    ::UpdateWindow(m_hWnd);
}

CDC* CWnd::BeginPaint(PAINTSTRUCT* paint)
{
    const HWND self = m_hWnd;
    TWindowRecord* window = RecordOf(this);
    if (window == nullptr || paint == nullptr)
        return nullptr;
    paint->rcPaint = window->update;
    const bool erase = window->erase;
    window->update.SetRectEmpty();
    window->erase = false;
    paint->dc = window->peer->BeginPaint(paint->rcPaint);
    paint->fErase = erase ? TRUE : FALSE;
    if (erase)
        paint->fErase = ::SendMessage(self, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->dc), 0) ? FALSE : TRUE;
    return paint->dc;
}

void CWnd::EndPaint(PAINTSTRUCT* paint)
{
    TWindowRecord* window = RecordOf(this);
    if (window != nullptr && paint != nullptr && paint->dc != nullptr)
        window->peer->EndPaint();
}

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
    std::vector<HWND> windows = deep ? Subtree(m_hWnd) : std::vector<HWND>{};
    if (!deep) {
        if (const TWindowRecord* window = RecordOf(this))
            windows = window->children;
    }
    for (HWND window : windows) {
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
    const HWND old = WindowSystem().m_active;
    if (RecordOf(this) != nullptr)
        Activate(TopLevelOf(m_hWnd), WA_ACTIVE);
    return FromHandle(old);
}

CWnd* CWnd::GetActiveWindow()
{
    return FromHandle(::GetActiveWindow());
}

int CWnd::RunModalLoop(DWORD)
{
    const HWND self = m_hWnd;
    m_inModalLoop = true;
    m_modalResult = -1;
    ++WindowSystem().m_modalLevel;
    const bool ended = RunNestedLoop([this, self] { return ::IsWindow(self) && ContinueModal(); });
    --WindowSystem().m_modalLevel;
    // The window may have been destroyed, and its object deleted, inside the loop.
    if (!::IsWindow(self))
        return -1;
    m_inModalLoop = false;
    return ended ? m_modalResult : -1;
}

BOOL CWnd::ContinueModal()
{
    return m_inModalLoop ? TRUE : FALSE;
}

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
    if (current.empty() || current.back().hwnd != m_hWnd)
        return 0;
    const MSG msg = current.back();
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND)
        return OnCommand(wParam, lParam);
    if (message == WM_NOTIFY)
        return OnNotify(wParam, lParam, result);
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
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    const auto control = reinterpret_cast<HWND>(lParam);
    if (control == nullptr)
        return OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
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
        const TMessageMapEntry* entry = GetMessageMap()->Find(EMapKind::CommandReflect, HIWORD(wParam), 0);
        return entry != nullptr ? CallEntry(*entry, call) : FALSE;
    }
    if (message == WM_NOTIFY) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        const TMessageMapEntry* entry = GetMessageMap()->Find(EMapKind::NotifyReflect, header->code, 0);
        LRESULT ignored = 0;
        TNotifyInfo info{header, result != nullptr ? result : &ignored};
        call.extra = &info;
        return entry != nullptr ? CallEntry(*entry, call) : FALSE;
    }
    return FALSE;
}

BOOL CWnd::DispatchFixedMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const CPoint point = PointFromLParam(lParam);
    const auto flags = static_cast<UINT>(wParam);
    const auto other = FromHandle(reinterpret_cast<HWND>(wParam));
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        *result = reinterpret_cast<LRESULT>(
            OnCtlColor(reinterpret_cast<CDC*>(wParam), FromHandle(reinterpret_cast<HWND>(lParam)), message - WM_CTLCOLORMSGBOX));
        return TRUE;
    }
    switch (message) {
    case WM_NCCREATE: *result = OnNcCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)); return TRUE;
    case WM_CREATE: *result = OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)); return TRUE;
    case WM_DESTROY: OnDestroy(); return TRUE;
    case WM_NCDESTROY: OnNcDestroy(); return TRUE;
    case WM_PAINT: OnPaint(); return TRUE;
    case WM_ERASEBKGND: *result = OnEraseBkgnd(reinterpret_cast<CDC*>(wParam)); return TRUE;
    case WM_SIZE: OnSize(flags, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return TRUE;
    case WM_MOVE: OnMove(point.x, point.y); return TRUE;
    case WM_WINDOWPOSCHANGED: OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(lParam)); return TRUE;
    case WM_GETMINMAXINFO: OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam)); return TRUE;
    case WM_LBUTTONDOWN: OnLButtonDown(flags, point); return TRUE;
    case WM_LBUTTONUP: OnLButtonUp(flags, point); return TRUE;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(flags, point); return TRUE;
    case WM_RBUTTONDOWN: OnRButtonDown(flags, point); return TRUE;
    case WM_RBUTTONUP: OnRButtonUp(flags, point); return TRUE;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk(flags, point); return TRUE;
    case WM_MOUSEMOVE: OnMouseMove(flags, point); return TRUE;
    case WM_MOUSEWHEEL: *result = OnMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), point); return TRUE;
    case WM_CONTEXTMENU: OnContextMenu(other, point); return TRUE;
    case WM_MOUSEACTIVATE: *result = OnMouseActivate(other, LOWORD(lParam), HIWORD(lParam)); return TRUE;
    case WM_SETCURSOR: *result = OnSetCursor(other, LOWORD(lParam), HIWORD(lParam)); return TRUE;
    case WM_KEYDOWN: OnKeyDown(flags, LOWORD(lParam), HIWORD(lParam)); return TRUE;
    case WM_KEYUP: OnKeyUp(flags, LOWORD(lParam), HIWORD(lParam)); return TRUE;
    case WM_CHAR: OnChar(flags, LOWORD(lParam), HIWORD(lParam)); return TRUE;
    case WM_SETFOCUS: OnSetFocus(other); return TRUE;
    case WM_KILLFOCUS: OnKillFocus(other); return TRUE;
    case WM_TIMER: OnTimer(wParam); return TRUE;
    case WM_CLOSE: OnClose(); return TRUE;
    case WM_SYSCOMMAND: OnSysCommand(static_cast<UINT>(wParam), lParam); return TRUE;
    case WM_INITMENUPOPUP: OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)), LOWORD(lParam), HIWORD(lParam)); return TRUE;
    case WM_MENUSELECT: OnMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam)); return TRUE;
    case WM_NCLBUTTONDOWN: OnNcLButtonDown(flags, point); return TRUE;
    case WM_VSCROLL: OnVScroll(LOWORD(wParam), HIWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam))); return TRUE;
    case WM_HSCROLL: OnHScroll(LOWORD(wParam), HIWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam))); return TRUE;
    case WM_GETDLGCODE: *result = OnGetDlgCode(); return TRUE;
    default: return FALSE;
    }
}

BOOL CWnd::OnNcCreate(LPCREATESTRUCT)
{
    return static_cast<BOOL>(Default());
}

int CWnd::OnCreate(LPCREATESTRUCT)
{
    return static_cast<int>(Default());
}

void CWnd::OnDestroy()
{
    Default();
}

void CWnd::OnNcDestroy()
{
    Default();
}

void CWnd::OnPaint()
{
    Default();
}

BOOL CWnd::OnEraseBkgnd(CDC*)
{
    return static_cast<BOOL>(Default());
}

void CWnd::OnSize(UINT, int, int)
{
    Default();
}

void CWnd::OnMove(int, int)
{
    Default();
}

void CWnd::OnWindowPosChanged(WINDOWPOS*)
{
    Default();
}

void CWnd::OnGetMinMaxInfo(MINMAXINFO*)
{
    Default();
}

void CWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnLButtonUp(UINT, CPoint)
{
    Default();
}

void CWnd::OnLButtonDblClk(UINT, CPoint)
{
    Default();
}

void CWnd::OnRButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnRButtonUp(UINT, CPoint)
{
    Default();
}

void CWnd::OnRButtonDblClk(UINT, CPoint)
{
    Default();
}

void CWnd::OnMouseMove(UINT, CPoint)
{
    Default();
}

BOOL CWnd::OnMouseWheel(UINT, short, CPoint)
{
    return static_cast<BOOL>(Default());
}

void CWnd::OnContextMenu(CWnd*, CPoint)
{
    Default();
}

int CWnd::OnMouseActivate(CWnd*, UINT, UINT)
{
    return static_cast<int>(Default());
}

BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    return static_cast<BOOL>(Default());
}

void CWnd::OnKeyDown(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnKeyUp(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnChar(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnSetFocus(CWnd*)
{
    Default();
}

void CWnd::OnKillFocus(CWnd*)
{
    Default();
}

void CWnd::OnTimer(UINT_PTR)
{
    Default();
}

void CWnd::OnClose()
{
    Default();
}

void CWnd::OnSysCommand(UINT, LPARAM)
{
    Default();
}

void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL)
{
    Default();
}

void CWnd::OnMenuSelect(UINT, UINT, HMENU)
{
    Default();
}

void CWnd::OnNcLButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnVScroll(UINT, UINT, CWnd*)
{
    Default();
}

void CWnd::OnHScroll(UINT, UINT, CWnd*)
{
    Default();
}

UINT CWnd::OnGetDlgCode()
{
    return static_cast<UINT>(Default());
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT)
{
    return reinterpret_cast<HBRUSH>(Default());
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND self = m_hWnd;
    TWindowRecord* window = RecordOf(this);
    if (window == nullptr)
        return 0;
    if (IsControlInput(message)) {
        ControlInput(self, message, wParam, lParam);
        if ((window = RecordOf(this)) == nullptr)
            return 0;
    }
    const HWND parent = IsChildStyle(*window) && window->parent != WindowSystem().DesktopHandle() ? window->parent : nullptr;
    switch (message) {
    case WM_NCCREATE:
        ControlDefault(self, message, wParam, lParam);
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(&paint);
        EndPaint(&paint);
        return 0;
    }
    case WM_ERASEBKGND: {
        auto* dc = reinterpret_cast<CDC*>(wParam);
        if (dc == nullptr || !window->windowClass->background)
            return FALSE;
        dc->FillSolidRect(ClientRectOf(*window), window->windowClass->background->GetColor());
        return TRUE;
    }
    case WM_WINDOWPOSCHANGED: {
        const auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
        const CRect client = ClientRectOf(*window);
        const CPoint origin = ClientOriginInParent(*window);
        if (!(position->flags & 0x0800))
            ::SendMessage(self, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
        if (!(position->flags & 0x1000))
            ::SendMessage(self, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
        return 0;
    }
    case WM_SETTEXT:
        window->text = lParam != 0 ? reinterpret_cast<LPCTSTR>(lParam) : "";
        window->peer->SetText(window->text);
        ControlDefault(self, message, wParam, lParam);
        return TRUE;
    case WM_GETTEXT: {
        if (wParam == 0 || lParam == 0)
            return 0;
        const auto count = std::min<std::size_t>(wParam - 1, static_cast<std::size_t>(window->text.GetLength()));
        std::memcpy(reinterpret_cast<char*>(lParam), window->text.GetString(), count);
        reinterpret_cast<char*>(lParam)[count] = '\0';
        return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH: return window->text.GetLength();
    case WM_SETFONT:
        window->font = wParam != 0 ? std::optional<CFont>(*reinterpret_cast<const CFont*>(wParam)) : std::nullopt;
        ControlDefault(self, message, wParam, lParam);
        if (LOWORD(lParam))
            ::InvalidateRect(self, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return window->font ? reinterpret_cast<LRESULT>(&*window->font) : 0;
    case WM_CLOSE: DestroyWindow(); return 0;
    // Alt with a character, and F10, ask the top-level window for its menu (a mnemonic, or 0 to
    // enter the menu bar).
    case WM_SYSCHAR:
        ::SendMessage(TopLevelOf(self), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
        return 0;
    // A press on the caption (or what answers as one) drags the window.
    case WM_NCLBUTTONDOWN:
        if (wParam == HTCAPTION)
            ::SendMessage(self, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lParam);
        return 0;
    case WM_SYSKEYDOWN:
        if (wParam == VK_F10)
            ::SendMessage(TopLevelOf(self), WM_SYSCOMMAND, SC_KEYMENU, 0);
        else if (wParam == VK_F4)
            ::SendMessage(TopLevelOf(self), WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE)
            ::SendMessage(self, WM_CLOSE, 0, 0);
        if ((wParam & 0xFFF0) == SC_MOVE) {
            RecordWindowMoveRequest(self);
            window->peer->StartSystemMove();
        }
        return 0;
    case WM_MOUSEACTIVATE:
        if (parent != nullptr) {
            if (const LRESULT answer = ::SendMessage(parent, WM_MOUSEACTIVATE, wParam, lParam))
                return answer;
        }
        return MA_ACTIVATE;
    case WM_SETCURSOR:
        if (parent != nullptr && ::SendMessage(parent, WM_SETCURSOR, wParam, lParam))
            return TRUE;
        if (LOWORD(lParam) == HTCLIENT && window->windowClass->cursor != nullptr) {
            ::SetCursor(window->windowClass->cursor);
            return TRUE;
        }
        return FALSE;
    case WM_RBUTTONUP: {
        CPoint point = PointFromLParam(lParam);
        ClientToScreen(&point);
        ::SendMessage(self, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(self), LParamFromPoint(point));
        return 0;
    }
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL: return parent != nullptr ? ::SendMessage(parent, message, wParam, lParam) : 0;
    case WM_NCHITTEST: return HitTest(*window, PointFromLParam(lParam));
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !IsInSubtree(WindowSystem().m_focus, self))
            ChangeFocus(self);
        return 0;
    case WM_GETDLGCODE: return ControlDialogCode(self, reinterpret_cast<const MSG*>(lParam));
    default:
        if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
            return reinterpret_cast<LRESULT>(DefaultControlColors(reinterpret_cast<CDC*>(wParam), message - WM_CTLCOLORMSGBOX));
        return 0;
    }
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
    msg.pt = system.m_cursorPos;
    system.m_queue.push_back(msg);
    system.Backend().Wake();
    return TRUE;
}

CBitmap RenderWindowPixels(HWND window)
{
    const auto* record = WindowSystem().Find(window);
    return record != nullptr ? record->peer->RenderPixels() : CBitmap();
}

BOOL IsWindow(HWND window)
{
    return WindowSystem().Find(window) != nullptr ? TRUE : FALSE;
}

HWND GetFocus()
{
    return WindowSystem().m_focus;
}

HWND SetFocus(HWND window)
{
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
    ChangeCapture(nullptr);
    return TRUE;
}

HWND GetActiveWindow()
{
    return WindowSystem().m_active;
}

HWND GetDesktopWindow()
{
    return WindowSystem().DesktopHandle();
}

namespace {

// The deepest visible, enabled window under the screen point among these siblings and their
// children, by z-order.
HWND DeepestWindowAt(const std::vector<HWND>& siblings, CPoint point)
{
    for (HWND sibling : siblings) {
        const TWindowRecord* window = WindowSystem().Find(sibling);
        if (window == nullptr || !(window->style & WS_VISIBLE) || (window->style & WS_DISABLED) ||
            !WindowRectOnScreen(*window).PtInRect(point))
            continue;
        const CSize inWindow = point - WindowRectOnScreen(*window).TopLeft();
        if (!PtInWindowRegion(sibling, CPoint(inWindow.cx, inWindow.cy)))
            continue;
        // A group box lets the mouse through to the controls it frames, which lie under it.
        if (IsWindowOfClass(sibling, WC_BUTTON) && (window->style & BS_TYPEMASK) == BS_GROUPBOX)
            continue;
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
    return WindowSystem().m_keyDown[static_cast<std::size_t>(virtualKey)] ? static_cast<SHORT>(-128) : 0;
}

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, void*)
{
    CWindowSystem& system = WindowSystem();
    if (system.Find(window) == nullptr)
        return 0;
    const ULONGLONG due = system.Backend().GetTickCount() + elapse;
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
    return std::erase_if(WindowSystem().m_timers, [&](const TTimer& timer) { return timer.window == window && timer.id == id; }) > 0
               ? TRUE
               : FALSE;
}

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase)
{
    CWindowSystem& system = WindowSystem();
    TWindowRecord* record = system.Find(window);
    if (record == nullptr)
        return FALSE;
    const CRect client = ClientRectOf(*record);
    CRect area = client;
    if (rect != nullptr && !area.IntersectRect(client, *rect))
        return TRUE;
    if (area.IsRectEmpty())
        return TRUE;
    CRect& update = record->update;
    update = update.IsRectEmpty() ? area
                                  : CRect(std::min(update.left, area.left), std::min(update.top, area.top),
                                          std::max(update.right, area.right), std::max(update.bottom, area.bottom));
    record->erase = record->erase || erase;
    record->paintAsked = false;
    record->peer->Invalidate(area, erase != FALSE);
    system.Backend().Wake();
    return TRUE;
}

BOOL ValidateRect(HWND window, const RECT* rect)
{
    TWindowRecord* record = WindowSystem().Find(window);
    if (record == nullptr)
        return FALSE;
    CRect& update = record->update;
    if (rect == nullptr || (rect->left <= update.left && rect->top <= update.top && rect->right >= update.right &&
                            rect->bottom >= update.bottom)) {
        update.SetRectEmpty();
        record->erase = false;
        return TRUE;
    }
    // Only a band across the whole update rectangle can be taken off a rectangle.
    if (rect->left <= update.left && rect->right >= update.right) {
        if (rect->top <= update.top && rect->bottom > update.top)
            update.top = rect->bottom;
        else if (rect->bottom >= update.bottom && rect->top < update.bottom)
            update.bottom = rect->top;
    } else if (rect->top <= update.top && rect->bottom >= update.bottom) {
        if (rect->left <= update.left && rect->right > update.left)
            update.left = rect->right;
        else if (rect->right >= update.right && rect->left < update.right)
            update.right = rect->left;
    }
    return TRUE;
}

BOOL UpdateWindow(HWND window)
{
    const TWindowRecord* record = WindowSystem().Find(window);
    if (record == nullptr)
        return FALSE;
    if (!record->update.IsRectEmpty() && IsVisibleOnScreen(*record))
        SendMessage(window, WM_PAINT, 0, 0);
    return TRUE;
}
