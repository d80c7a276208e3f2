#include "platform/wnd/PaintDC.h"

#include "platform/gdi/DC.h"
#include "platform/wnd/WindowSystem.h"

CPaintDC::CPaintDC(CWnd* wnd) : m_wnd(wnd), m_window(wnd != nullptr ? wnd->m_hWnd : nullptr)
{
    if (wnd != nullptr)
        wnd->BeginPaint(&m_ps);
}

CPaintDC::~CPaintDC()
{
    // The window may have gone while it painted; its object is then not touched.
    if (IsWindow(m_window))
        m_wnd->EndPaint(&m_ps);
}

CClientDC::CClientDC(CWnd* wnd)
{
    TWindowRecord* window = wnd != nullptr ? WindowSystem().Find(wnd->m_hWnd) : nullptr;
    if (window != nullptr)
        m_dc = window->peer->GetDC();
}
