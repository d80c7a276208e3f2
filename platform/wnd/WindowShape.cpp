/*
 * Stores a window's region and opacity in its record and passes changes on to the window's peer,
 * which shows them. Reads come from the record alone, and PtInWindowRegion serves the mouse search
 * in WindowFromPoint.
 */
#include "platform/wnd/WindowShape.h"

#include "platform/wnd/WindowSystem.h"
#include "platform/wnd/Wnd.h"

int SetWindowRgn(HWND window, const CRgn* region, BOOL redraw)
{
    TWindowRecord* record = WindowSystem().Find(window);
    if (record == nullptr)
        return 0;
    if (region != nullptr)
        record->region = *region;
    else
        record->region.reset();
    // The peer gets the record's own copy, not the caller's region, which may be gone after this
    // call.
    record->peer->SetRegion(record->region ? &*record->region : nullptr);
    if (redraw)
        InvalidateRect(window, nullptr, TRUE);
    return 1;
}

BOOL GetWindowRgn(HWND window, CRgn* region)
{
    const TWindowRecord* record = WindowSystem().Find(window);
    if (record == nullptr || !record->region || region == nullptr)
        return FALSE;
    *region = *record->region;
    return TRUE;
}

BOOL SetLayeredWindowAttributes(HWND window, COLORREF, BYTE alpha, DWORD flags)
{
    TWindowRecord* record = WindowSystem().Find(window);
    if (record == nullptr)
        return FALSE;
    // Without LWA_ALPHA the call still succeeds but changes nothing; the colour key is ignored.
    if (flags & LWA_ALPHA) {
        record->opacity = alpha;
        record->peer->SetOpacity(alpha);
    }
    return TRUE;
}

BYTE GetWindowOpacity(HWND window)
{
    const TWindowRecord* record = WindowSystem().Find(window);
    return record != nullptr ? record->opacity : 255;
}

bool PtInWindowRegion(HWND window, CPoint point)
{
    const TWindowRecord* record = WindowSystem().Find(window);
    // An unknown window counts as unshaped, so the caller's rectangle test decides.
    return record == nullptr || !record->region || record->region->PtInRegion(point);
}
