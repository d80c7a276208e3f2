#pragma once
// A top-level window's shape: its window region (only the region's points belong to the
// window: it is shown there and the mouse finds it there) and a layered window's opacity.
// The layer keeps both; the backend shows them (the null backend records them).

#include "platform/gdi/Rgn.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Messages.h"

inline constexpr DWORD LWA_ALPHA = 0x00000002;

// The region in window coordinates; NULL gives the whole rectangle back. The layer keeps a copy.
int SetWindowRgn(HWND window, const CRgn* region, BOOL redraw);
// A copy of the window's region; FALSE when it has none.
BOOL GetWindowRgn(HWND window, CRgn* region);
// With LWA_ALPHA the window's opacity becomes alpha (0 transparent, 255 opaque).
BOOL SetLayeredWindowAttributes(HWND window, COLORREF key, BYTE alpha, DWORD flags);
// 255 for a window that was never made transparent or does not exist.
BYTE GetWindowOpacity(HWND window);
// Whether the point (window coordinates) belongs to the window's region (TRUE without one).
bool PtInWindowRegion(HWND window, CPoint point);
