#pragma once
// CPaintDC paints a window's invalid part between BeginPaint and EndPaint; CClientDC draws on
// its client area at any time. Both are used through the device they hold: dc->LineTo(...),
// OnDraw(dc).

#include "platform/wnd/Wnd.h"

#include <memory>

class CPaintDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC();
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    CDC* operator->() const { return m_ps.dc; }
    operator CDC*() const { return m_ps.dc; }
    CDC* GetDC() const { return m_ps.dc; }

    PAINTSTRUCT m_ps;

private:
    CWnd* m_wnd;
    HWND m_window;
};

class CClientDC {
public:
    explicit CClientDC(CWnd* wnd);
    CClientDC(const CClientDC&) = delete;
    CClientDC& operator=(const CClientDC&) = delete;

    CDC* operator->() const { return m_dc.get(); }
    operator CDC*() const { return m_dc.get(); }
    CDC* GetDC() const { return m_dc.get(); }

private:
    std::unique_ptr<CDC> m_dc;
};
