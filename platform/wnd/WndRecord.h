#pragma once
// The window system's record and handle of a CWnd, shared by the sources of CWnd.

#include "platform/wnd/WindowSystem.h"
#include "platform/wnd/Wnd.h"

// NULL for no object, or an object without a window.
inline TWindowRecord* RecordOf(const CWnd* wnd)
{
    return wnd != nullptr ? WindowSystem().Find(wnd->m_hWnd) : nullptr;
}

inline HWND HandleOf(const CWnd* wnd)
{
    return wnd != nullptr ? wnd->m_hWnd : nullptr;
}
