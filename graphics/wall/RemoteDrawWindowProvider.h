#pragma once
// What the wall drawer asks of the program's windows: the drawing window being drawn, which
// takes the rectangles a click answers. The window manager registers itself at start-up; the
// drawer draws everything else without it.

class CRemoteDrawingWnd;

class CRemoteDrawWindowProvider {
public:
    virtual ~CRemoteDrawWindowProvider() = default;
    // The drawing window whose drawing is in progress; NULL when none is.
    virtual CRemoteDrawingWnd* GetCurrentRemoteDrawingWindow() const = 0;
};

// Borrowed; NULL unregisters.
void SetRemoteDrawWindowProvider(CRemoteDrawWindowProvider* provider);
CRemoteDrawWindowProvider* GetRemoteDrawWindowProvider();
