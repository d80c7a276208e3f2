#pragma once
// The program's main window. It holds the window manager the configuration makes, which builds
// its client windows, and the command handler, which is offered every command and enable query
// before the frame's own routing. It keeps at least the configuration's minimum size, and stores its place on
// the screen under KEY "\\Window Position" (HKEY_CURRENT_USER, values Left, Top, Width, Height
// in pixels) to restore it at the next start.

#include "platform/wnd/FrameWnd.h"

#include <memory>

class CZvtCommandHandler;
class CZvtWindowManager;

class CZvtMFCMainFrame : public CFrameWndEx {
    DECLARE_DYNCREATE(CZvtMFCMainFrame)

public:
    CZvtMFCMainFrame();
    ~CZvtMFCMainFrame() override;

    CZvtWindowManager* GetWindowManager() const { return m_windowManager; }
    CZvtCommandHandler* GetCommandHandler() const { return m_commandHandler.get(); }
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

    void SaveWindowPosition();
    // Moves the frame to the stored rectangle when it is whole, positive in size and on one
    // monitor of those there are now; false, the frame left where it is, otherwise.
    bool RestoreWindowPosition();

protected:
    BOOL OnCreateClient(LPCREATESTRUCT createStruct, CCreateContext* context) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;

private:
    // Owned; the configuration made it and is told before it goes.
    CZvtWindowManager* m_windowManager = nullptr;
    // Owned; it goes before the window manager it knows.
    std::unique_ptr<CZvtCommandHandler> m_commandHandler;
};
