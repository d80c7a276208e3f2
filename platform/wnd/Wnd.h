#pragma once
// CWnd: a window of the program. The object is the program's; its window is a handle that the
// layer creates and destroys. Nothing in the layer deletes a CWnd: only the program does, or
// the object itself in PostNcDestroy.
//
// Every message reaches WindowProc first; the fixed set of messages the program handles goes
// to the virtual handlers below, whose base versions do the default processing; commands,
// notifications and run-time numbered messages go through the class's message map; whatever
// is left reaches DefWindowProc.

#include "platform/gdi/GdiObjects.h"
#include "platform/wnd/CmdTarget.h"
#include "platform/wnd/WindowBackend.h"

class CDC;
class CFont;
class CFrameWnd;
class CMenu;

struct PAINTSTRUCT {
    CDC* dc = nullptr;
    BOOL fErase = FALSE;
    CRect rcPaint;
};

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)

public:
    CWnd() = default;
    ~CWnd() override;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return GetSafeHwnd(); }
    static CWnd* FromHandle(HWND window);
    static CWnd* FromHandlePermanent(HWND window) { return FromHandle(window); }
    static CWnd* GetDesktopWindow();

    // Without WS_CHILD the window is top-level and the parent given becomes its owner.
    virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                        LPVOID param = nullptr);
    virtual BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                          CWnd* parent, UINT id, LPVOID param = nullptr);
    virtual BOOL DestroyWindow();

    // Tree.
    CWnd* GetParent() const;
    CWnd* GetOwner() const;
    void SetOwner(CWnd* owner);
    CWnd* GetTopLevelParent() const;
    // The nearest frame above the window; NULL for none.
    CFrameWnd* GetParentFrame() const;
    // The outermost frame: of the window itself when it is a frame.
    CFrameWnd* GetTopLevelFrame() const;
    CWnd* GetWindow(UINT relation) const;
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);
    BOOL IsChild(const CWnd* window) const;
    BOOL IsWindowVisible() const;
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int command);
    BOOL EnableWindow(BOOL enable = TRUE);

    // Place and size.
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

    // Styles, text, font.
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;

    // Painting.
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void ValidateRect(LPCRECT rect);
    BOOL GetUpdateRect(LPRECT rect, BOOL erase = FALSE);
    void UpdateWindow();
    CDC* BeginPaint(PAINTSTRUCT* paint);
    void EndPaint(PAINTSTRUCT* paint);

    // Messages.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // To the children (and with deep their descendants, parents first), not to this window.
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE) const;
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* timerProc = nullptr);
    BOOL KillTimer(UINT_PTR id);
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();
    CWnd* SetActiveWindow();
    static CWnd* GetActiveWindow();

    // Nested loops: runs until EndModalLoop, or while ContinueModal answers TRUE.
    virtual int RunModalLoop(DWORD flags = 0);
    virtual BOOL ContinueModal();
    virtual void EndModalLoop(int result);

    // Offered every message taken from the queue and every input message before it is
    // dispatched, from the target up through its parents; TRUE eats the message.
    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default processing of the message being handled now.
    LRESULT Default();

protected:
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // A WM_COMMAND: a control's notification is reflected to the control first.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // A notification this control sent to its parent, reflected back to it; TRUE ends the routing.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual void PostNcDestroy() {}

    virtual BOOL OnNcCreate(LPCREATESTRUCT createStruct);
    virtual int OnCreate(LPCREATESTRUCT createStruct);
    virtual void OnDestroy();
    virtual void OnNcDestroy();
    virtual void OnPaint();
    virtual BOOL OnEraseBkgnd(CDC* dc);
    virtual void OnSize(UINT type, int cx, int cy);
    virtual void OnMove(int x, int y);
    virtual void OnWindowPosChanged(WINDOWPOS* windowPos);
    virtual void OnGetMinMaxInfo(MINMAXINFO* info);
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    virtual void OnLButtonDblClk(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    virtual void OnRButtonUp(UINT flags, CPoint point);
    virtual void OnRButtonDblClk(UINT flags, CPoint point);
    virtual void OnMouseMove(UINT flags, CPoint point);
    // delta: 120 a notch of the wheel, away from the user positive; point on the screen. A window
    // that does not scroll leaves it to its parent.
    virtual BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    // The wheel tilted (or a touchpad moved) sideways: delta positive to the right.
    virtual void OnMouseHWheel(UINT flags, short delta, CPoint point);
    virtual void OnContextMenu(CWnd* window, CPoint point);
    virtual int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message);
    virtual BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    virtual void OnKeyDown(UINT key, UINT repeatCount, UINT flags);
    virtual void OnKeyUp(UINT key, UINT repeatCount, UINT flags);
    virtual void OnChar(UINT ch, UINT repeatCount, UINT flags);
    virtual void OnSetFocus(CWnd* oldWindow);
    virtual void OnKillFocus(CWnd* newWindow);
    virtual void OnTimer(UINT_PTR id);
    virtual void OnClose();
    virtual void OnSysCommand(UINT id, LPARAM lParam);
    virtual void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);
    virtual void OnMenuSelect(UINT item, UINT flags, HMENU menu);
    virtual void OnNcLButtonDown(UINT hitTest, CPoint point);
    virtual void OnVScroll(UINT code, UINT position, CWnd* scrollBar);
    virtual void OnHScroll(UINT code, UINT position, CWnd* scrollBar);
    // What keys a control keeps from its dialog (DLGC_ bits); the default is its class's.
    virtual UINT OnGetDlgCode();
    // A child control of the kind (CTLCOLOR_) is about to paint: the answer is its background
    // brush, the device's text colour, background mode and colour (and font) its text's.
    virtual HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor);

    DECLARE_MESSAGE_MAP()

private:
    friend void DetachWindow(HWND window, bool postNcDestroy);
    BOOL DispatchFixedMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    BOOL ChangeStyleBits(bool extended, DWORD remove, DWORD add, UINT flags);

    int m_modalResult = -1;
    bool m_inModalLoop = false;

public:
    explicit CWnd(HWND sentinel) : m_hWnd(sentinel) {}
};

// The same calls by handle. A NULL or destroyed window gets a defined answer (0, FALSE, NULL).
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL IsWindow(HWND window);
HWND GetFocus();
HWND SetFocus(HWND window);
HWND GetCapture();
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetActiveWindow();
HWND GetDesktopWindow();
HWND WindowFromPoint(POINT point);
BOOL GetCursorPos(LPPOINT point);
// Moves the layer's cursor; no mouse message follows.
BOOL SetCursorPos(int x, int y);
// With TME_LEAVE: WM_MOUSELEAVE is posted to the window, once, when the mouse next moves off it.
BOOL TrackMouseEvent(TRACKMOUSEEVENT* track);
// Negative while the key is down.
SHORT GetKeyState(int virtualKey);
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, void* timerProc);
BOOL KillTimer(HWND window, UINT_PTR id);
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND window, const RECT* rect);
BOOL UpdateWindow(HWND window);
// The window's picture as the toolkit renders it; empty on a backend that draws nothing.
CBitmap RenderWindowPixels(HWND window);
