#pragma once
// The rectangles of the display monitors, used to keep stored window rectangles on a
// screen that exists now.

#include "platform/mfc/Array.h"
#include "platform/mfc/PointSizeRect.h"

class CMonitorList {
public:
    // The process-wide list, filled on first use.
    static CMonitorList& GetInstance();

    void Refresh();
    int GetCount() const { return static_cast<int>(m_monitors.GetSize()); }
    // The first monitor that holds both corners of the rectangle, -1 when none does.
    int FindMonitorContaining(const CRect& rect) const;
    // The monitor with the largest overlap (the first of equals), -1 when none overlaps.
    int FindBestMonitor(const CRect& rect) const;
    // An index outside the list gives the first monitor; an empty list an empty rectangle.
    CRect GetMonitorRect(int index) const;
    static BOOL IsRectInsideRect(const CRect& outer, const CRect& inner);

private:
    CArray<CRect, const CRect&> m_monitors;
};
