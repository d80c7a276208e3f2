/*
 * Finds the monitor a rectangle, point or window belongs to, and reads a monitor's bounds back
 * from its handle. Each kind of lookup is turned into a rectangle for MonitorFor, which compares
 * it with the list the user interface gives at that moment. Nothing is cached here, so a handle
 * kept while that list changes may come to name another monitor or none.
 */
#include "platform/wnd/Monitors.h"

#include "platform/ui/UserInterface.h"
#include "platform/wnd/WindowTree.h"

#include <algorithm>
#include <vector>

namespace {

HMONITOR HandleOfMonitor(std::size_t index)
{
    // One is added so that the first monitor's handle is not NULL; GetMonitorInfo takes it off
    // again.
    return reinterpret_cast<HMONITOR>(index + 1);
}

// An axis counts only where the rectangles lie apart on it. With from ending at 100, to starting
// at 130 and their rows overlapping, dx is 30 and dy is 0, which gives 900. The 64-bit arithmetic
// keeps far coordinates from overflowing.
long long SquaredGap(const CRect& from, const CRect& to)
{
    const long long dx = std::max({0LL, static_cast<long long>(to.left) - from.right, static_cast<long long>(from.left) - to.right});
    const long long dy = std::max({0LL, static_cast<long long>(to.top) - from.bottom, static_cast<long long>(from.top) - to.bottom});
    return dx * dx + dy * dy;
}

long long OverlapArea(const CRect& a, const CRect& b)
{
    CRect overlap;
    if (!overlap.IntersectRect(a, b))
        return 0;
    return static_cast<long long>(overlap.Width()) * overlap.Height();
}

// The monitor holding most of the rectangle; else by the flags, the nearest one measured by
// the gap between the rectangles.
HMONITOR MonitorFor(const CRect& rect, DWORD flags)
{
    const std::vector<CRect> monitors = GetUserInterface().GetMonitorRects();
    if (monitors.empty())
        return nullptr;
    std::size_t best = 0;
    long long bestArea = 0;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        // The strict comparison keeps the first of equal overlaps, and a bestArea still 0
        // afterwards means that no monitor is touched and the flags decide.
        if (const long long area = OverlapArea(rect, monitors[i]); area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    if (bestArea > 0)
        return HandleOfMonitor(best);
    switch (flags) {
    case MONITOR_DEFAULTTOPRIMARY: return HandleOfMonitor(0);
    case MONITOR_DEFAULTTONEAREST: {
        const auto nearest = std::min_element(monitors.begin(), monitors.end(), [&rect](const CRect& a, const CRect& b) {
            return SquaredGap(rect, a) < SquaredGap(rect, b);
        });
        return HandleOfMonitor(static_cast<std::size_t>(nearest - monitors.begin()));
    }
    default: return nullptr;
    }
}

} // namespace

HMONITOR MonitorFromRect(LPCRECT rect, DWORD flags)
{
    return rect != nullptr ? MonitorFor(CRect(*rect), flags) : nullptr;
}

HMONITOR MonitorFromPoint(POINT point, DWORD flags)
{
    // One pixel wide and high, because an empty rectangle would overlap no monitor.
    return MonitorFor(CRect(point.x, point.y, point.x + 1, point.y + 1), flags);
}

HMONITOR MonitorFromWindow(HWND window, DWORD flags)
{
    const TWindowRecord* record = WindowSystem().Find(window);
    if (record == nullptr)
        return flags == MONITOR_DEFAULTTONULL ? nullptr : MonitorFor(CRect(), MONITOR_DEFAULTTOPRIMARY);
    CRect rect = WindowRectOnScreen(*record);
    // An empty window is where its corner is.
    rect.right = std::max(rect.right, rect.left + 1);
    rect.bottom = std::max(rect.bottom, rect.top + 1);
    return MonitorFor(rect, flags);
}

BOOL GetMonitorInfo(HMONITOR monitor, MONITORINFO* info)
{
    const auto index = reinterpret_cast<std::size_t>(monitor);
    const std::vector<CRect> monitors = GetUserInterface().GetMonitorRects();
    if (info == nullptr || index == 0 || index > monitors.size())
        return FALSE;
    const std::vector<CRect> workAreas = GetUserInterface().GetMonitorWorkAreas();
    info->rcMonitor = monitors[index - 1];
    // A monitor without an entry in the work area list reports its whole rectangle.
    info->rcWork = index <= workAreas.size() ? workAreas[index - 1] : monitors[index - 1];
    info->dwFlags = index == 1 ? MONITORINFOF_PRIMARY : 0;
    return TRUE;
}

CRect WorkAreaNearest(const RECT& rect)
{
    MONITORINFO monitor;
    return GetMonitorInfo(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor) ? CRect(monitor.rcWork) : CRect();
}

CRect PrimaryWorkArea()
{
    MONITORINFO monitor;
    return GetMonitorInfo(HandleOfMonitor(0), &monitor) ? CRect(monitor.rcWork) : CRect();
}

CRect KeptInside(const CRect& rect, const RECT& area)
{
    CRect kept = rect;
    // In an area from 0 to 1000, a rectangle 200 wide at 900 gets min(900, 800) = 800 and moves by
    // -100. One 1200 wide gets -200, which max raises to 0, so it runs over the right edge and not
    // the left.
    kept.OffsetRect(std::max(area.left, std::min(rect.left, area.right - rect.Width())) - rect.left,
                    std::max(area.top, std::min(rect.top, area.bottom - rect.Height())) - rect.top);
    return kept;
}
