#pragma once
// Where a window lies in its parent's client area.

#include "platform/wnd/Wnd.h"

inline CRect PlaceInParent(const CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    window.GetParent()->ScreenToClient(&rect);
    return rect;
}
