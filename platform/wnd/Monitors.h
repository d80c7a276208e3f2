#pragma once
// The display monitors as the platform names them: a monitor is found by a rectangle, a point
// or a window and answers its rectangle, its work area and whether it is the primary one (the
// first the user interface lists). A monitor handle stands for its place in that list.

#include "platform/mfc/PointSizeRect.h"

struct HMONITOR__;
using HMONITOR = HMONITOR__*;

// What to answer when no monitor holds the rectangle, point or window.
inline constexpr DWORD MONITOR_DEFAULTTONULL = 0;
inline constexpr DWORD MONITOR_DEFAULTTOPRIMARY = 1;
inline constexpr DWORD MONITOR_DEFAULTTONEAREST = 2;

inline constexpr DWORD MONITORINFOF_PRIMARY = 0x1;

struct MONITORINFO {
    DWORD cbSize = sizeof(MONITORINFO);
    RECT rcMonitor{};
    RECT rcWork{};
    DWORD dwFlags = 0;
};

// The monitor that holds most of the rectangle (the first of equals).
HMONITOR MonitorFromRect(LPCRECT rect, DWORD flags);
HMONITOR MonitorFromPoint(POINT point, DWORD flags);
// By the window rectangle on the screen; a dead window gets the primary monitor or NULL.
HMONITOR MonitorFromWindow(HWND window, DWORD flags);
// FALSE for a handle that names no monitor now.
BOOL GetMonitorInfo(HMONITOR monitor, MONITORINFO* info);

// The rectangle moved inside the area; its left and top edges win when it does not fit.
CRect KeptInside(const CRect& rect, const RECT& area);
// The work area of the monitor that holds most of the rectangle, else of the nearest one; empty
// without monitors.
CRect WorkAreaNearest(const RECT& rect);
// The primary monitor's work area; empty without monitors.
CRect PrimaryWorkArea();
