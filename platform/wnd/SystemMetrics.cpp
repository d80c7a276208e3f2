/*
 * Answers metric queries from two sources: a fixed table, and the monitor rectangles of the user
 * interface, read afresh on each call so that a changed monitor set shows at once. The insets of a
 * window are built on the same queries, first the frame its styles call for, then what caption,
 * client edge and scroll bars add.
 */
#include "platform/wnd/SystemMetrics.h"

#include "platform/ui/UserInterface.h"
#include "platform/ui/WindowStyles.h"

namespace {

struct TMetric {
    int index;
    int value;
};

constexpr TMetric kMetrics[] = {
    {SM_CXVSCROLL, 17}, {SM_CYHSCROLL, 17}, {SM_CYCAPTION, 23}, {SM_CXBORDER, 1}, {SM_CYBORDER, 1},
    {SM_CXDLGFRAME, 3}, {SM_CYDLGFRAME, 3}, {SM_CYVTHUMB, 17}, {SM_CXHTHUMB, 17}, {SM_CXICON, 32},
    {SM_CYICON, 32}, {SM_CXCURSOR, 32}, {SM_CYCURSOR, 32}, {SM_CYMENU, 20}, {SM_CYVSCROLL, 17},
    {SM_CXHSCROLL, 17}, {SM_CXMIN, 136}, {SM_CYMIN, 39}, {SM_CXFRAME, 4}, {SM_CYFRAME, 4},
    {SM_CXMINTRACK, 136}, {SM_CYMINTRACK, 39}, {SM_CXDOUBLECLK, 4}, {SM_CYDOUBLECLK, 4},
    {SM_CXEDGE, 2}, {SM_CYEDGE, 2}, {SM_CXSMICON, 16}, {SM_CYSMICON, 16}, {SM_CXSMSIZE, 15}, {SM_CXPADDEDBORDER, 4},
};

// The widest frame wins, so the order of the tests matters: 4 + 4 = 8 for a sizable frame, then 3
// for a dialog frame, then 1 for a plain border, else 0.
int FrameWidth(DWORD style, DWORD exStyle)
{
    if (style & WS_THICKFRAME)
        return GetSystemMetrics(SM_CXFRAME) + GetSystemMetrics(SM_CXPADDEDBORDER);
    if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        return GetSystemMetrics(SM_CXDLGFRAME);
    return (style & WS_BORDER) ? GetSystemMetrics(SM_CXBORDER) : 0;
}

} // namespace

int GetSystemMetrics(int index)
{
    const std::vector<CRect> monitors = GetUserInterface().GetMonitorRects();
    switch (index) {
    case SM_CXSCREEN: return monitors.empty() ? 0 : monitors.front().Width();
    case SM_CYSCREEN: return monitors.empty() ? 0 : monitors.front().Height();
    case SM_CXVIRTUALSCREEN: return GetVirtualScreenRect().Width();
    case SM_CYVIRTUALSCREEN: return GetVirtualScreenRect().Height();
    case SM_CMONITORS: return static_cast<int>(monitors.size());
    default: break;
    }
    for (const TMetric& metric : kMetrics) {
        if (metric.index == index)
            return metric.value;
    }
    return 0;
}

CRect GetVirtualScreenRect()
{
    CRect bounds;
    for (const CRect& monitor : GetUserInterface().GetMonitorRects()) {
        // The first monitor replaces the empty rectangle instead of being joined to it, which
        // would pull the point (0, 0) into the bounds. Without monitors the result stays empty.
        bounds = bounds.IsRectEmpty() ? monitor
                                      : CRect(std::min(bounds.left, monitor.left), std::min(bounds.top, monitor.top),
                                              std::max(bounds.right, monitor.right), std::max(bounds.bottom, monitor.bottom));
    }
    return bounds;
}

CRect GetNonClientInsets(DWORD style, DWORD exStyle)
{
    const int frame = FrameWidth(style, exStyle);
    const int edge = (exStyle & WS_EX_CLIENTEDGE) ? GetSystemMetrics(SM_CXEDGE) : 0;
    CRect insets(frame + edge, frame + edge, frame + edge, frame + edge);
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so both must be set; a plain
    // border adds no caption. A sizable window with a caption gets 8 + 23 = 31 at the top and 8 on
    // the other sides.
    if ((style & WS_CAPTION) == WS_CAPTION)
        insets.top += GetSystemMetrics(SM_CYCAPTION);
    if (style & WS_VSCROLL)
        insets.right += GetSystemMetrics(SM_CXVSCROLL);
    if (style & WS_HSCROLL)
        insets.bottom += GetSystemMetrics(SM_CYHSCROLL);
    return insets;
}
