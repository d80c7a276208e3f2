#pragma once
// Plays the user on a window of the Qt backend through real Qt input: every action goes to
// the top-level QWindow with QTest, so that Qt routes it (implicit grab, the widget under the
// point) before the layer's router applies the capture.

#include "platform/mfc/PointSizeRect.h"

#include <QImage>
#include <Qt>

class CWnd;

class CQtUser {
public:
    // Points are the window's client coordinates.
    void Click(CWnd* window, CPoint point, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
    void DoubleClick(CWnd* window, CPoint point);
    void RightClick(CWnd* window, CPoint point) { Click(window, point, Qt::RightButton); }
    void Move(CWnd* window, CPoint point);
    void Press(CWnd* window, CPoint point);
    void Release(CWnd* window, CPoint point);
    // To the window that has the layer's focus.
    void KeyClick(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void Type(const char* text);
    // Waits until the window's top-level window is active; false after a while.
    bool WaitActive(CWnd* window);
    // Lets Qt and the layer do what is waiting.
    void Settle();
    // The window as it shows on screen: its host widget, non-client parts included.
    QImage Grab(CWnd* window);
};
