#pragma once
// The window the wall drawing of the shown input page is drawn in, as the window manager knows
// it; the drawer and the commands that change the wall from a drawing ask it.

class CWnd;

class CRemoteDrawWindowProvider {
public:
    // NULL when no input page with a wall drawing shows.
    virtual CWnd* GetRemoteDrawWindow() = 0;

protected:
    ~CRemoteDrawWindowProvider() = default;
};
