#pragma once
// CView: a window that draws its contents in OnDraw, for the screen and for printing alike.
// Painting prepares the device (OnPrepareDC) and calls OnDraw. A view deletes itself when its
// window is destroyed, so it is always made with new. Frame, document and activation come
// with the frame.

#include "platform/wnd/Wnd.h"

class CView : public CWnd {
public:
    virtual void OnDraw(CDC* dc) = 0;
    virtual void OnPrepareDC(CDC* dc) {}

protected:
    void OnPaint() override;
    void PostNcDestroy() override { delete this; }
};
