/*
 * Caches the monitor rectangles from the user interface and answers lookups by index, containment
 * or overlap. The shared instance is filled once, so later display changes show only after
 * Refresh.
 */
#include "framework/core/MonitorList.h"

#include "platform/ui/UserInterface.h"

CMonitorList& CMonitorList::GetInstance()
{
    static CMonitorList instance = [] {
        CMonitorList list;
        list.Refresh();
        return list;
    }();
    return instance;
}

void CMonitorList::Refresh()
{
    m_monitors.RemoveAll();
    for (const CRect& monitor : GetUserInterface().GetMonitorRects())
        m_monitors.Add(monitor);
}

// PtInRect excludes the right and bottom edges: in a monitor (0,0,1920,1080), a corner at x = 1920
// counts as outside.
BOOL CMonitorList::IsRectInsideRect(const CRect& outer, const CRect& inner)
{
    return outer.PtInRect(inner.TopLeft()) && outer.PtInRect(inner.BottomRight());
}

int CMonitorList::FindMonitorContaining(const CRect& rect) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (IsRectInsideRect(m_monitors[i], rect))
            return i;
    }
    return -1;
}

int CMonitorList::FindBestMonitor(const CRect& rect) const
{
    int best = -1;
    long long bestArea = 0;
    for (int i = 0; i < GetCount(); ++i) {
        CRect overlap;
        if (!overlap.IntersectRect(m_monitors[i], rect))
            continue;
        // With monitors at x 0-1920 and 1920-3840, a rectangle 100 high over x 1800-2200 overlaps
        // 12000 and 28000, so index 1 wins.
        const long long area = static_cast<long long>(overlap.Width()) * overlap.Height();
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    return best;
}

CRect CMonitorList::GetMonitorRect(int index) const
{
    if (m_monitors.IsEmpty())
        return CRect();
    return (index >= 0 && index < GetCount()) ? m_monitors[index] : m_monitors[0];
}
