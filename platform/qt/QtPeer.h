#pragma once
// What every peer of the Qt backend offers the others: the widget its children and the focus
// go to. Internal to the Qt backend.

#include "platform/wnd/WindowBackend.h"

class QWidget;

class CQtPeer : public CWindowPeer {
public:
    // Where its children go and where the focus goes.
    virtual QWidget* Client() const = 0;
    // The outermost widget, placed at the window rectangle.
    virtual QWidget* Host() const = 0;
    CBitmap RenderPixels() const override;
    void StartSystemMove() override;
};

// The Qt peer of a live window; NULL for any other handle.
CQtPeer* QtPeerOf(HWND window);
// Puts a child window's outermost widget where the layer orders it among its siblings, the
// first on top.
void StackAsLayer(HWND window, QWidget& host);
