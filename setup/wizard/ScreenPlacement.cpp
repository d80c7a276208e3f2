/*
 * Picks a monitor, centres the rectangle in its work area and clamps the result.
 */
#include "setup/wizard/ScreenPlacement.h"

#include "platform/wnd/Monitors.h"

CPoint CentredInWorkArea(const CRect& window, HWND near)
{
    const HMONITOR monitor = near != nullptr ? MonitorFromWindow(near, MONITOR_DEFAULTTOPRIMARY) : MonitorFromRect(&window, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info;
    if (!GetMonitorInfo(monitor, &info))
        return window.TopLeft();
    const CRect work(info.rcWork);
    CRect centred(window);
    // The offset is relative: work area 0 to 1000, window 400 wide at 50 moves by 250 to 300.
    centred.OffsetRect(work.left + (work.Width() - window.Width()) / 2 - window.left, work.top + (work.Height() - window.Height()) / 2 - window.top);
    return KeptInside(centred, work).TopLeft();
}
