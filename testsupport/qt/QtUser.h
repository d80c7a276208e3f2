#pragma once
// Plays the user on a window of the Qt backend through real Qt input: every action goes to
// the top-level QWindow with QTest, so that Qt routes it (implicit grab, the widget under the
// point) before the layer's router applies the capture.

#include "platform/mfc/PointSizeRect.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QMessageBox>
#include <Qt>

#include <functional>

class QDialog;
class QMenu;

class CDialog;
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
    // The wheel over the point: the angle in eighths of a degree (120 a notch), and the pixels a
    // touchpad scrolls by (none from a mouse's wheel).
    void Wheel(CWnd* window, CPoint point, QPoint angle, QPoint pixels = {});
    // The top-level window's client area put there, in logical pixels, as a window manager
    // moves and resizes it.
    void PlaceTopLevel(CWnd* window, QRect place);
    // To the window that has the layer's focus.
    void KeyClick(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void Type(const char* text);
    // Waits until the window's top-level window is active; false after a while.
    bool WaitActive(CWnd* window);
    // Lets Qt and the layer do what is waiting.
    void Settle();
    // The window as it shows on screen: its host widget, non-client parts included.
    QImage Grab(CWnd* window);

    // Runs the action on the next message box once it shows and is active, or on the next popup
    // menu once it shows, inside its loop; the action must end the box or the menu (through the
    // calls below).
    void OnNextMessageBox(std::function<void(QMessageBox&)> action);
    // Runs the action once the window (a dialog that DoModal is about to make) shows and is
    // active, inside its loop.
    void OnShown(CWnd* window, std::function<void()> action);
    // Runs the action on the next of Qt's own dialogs (file, folder, colour) once it shows and
    // is active, inside its loop; the action must end it.
    void OnNextDialog(std::function<void(QDialog&)> action);
    // Runs the action on the next dialog of the layer that shows and is active (one the test
    // does not make itself), inside its loop; the action must end it.
    void OnNextLayerDialog(std::function<void(CDialog&)> action);
    void OnNextPopupMenu(std::function<void(QMenu&)> action);
    // Clicks the box's button, or the menu's item of that text, as the user does.
    static void Press(QMessageBox& box, QMessageBox::StandardButton button);
    static void Choose(QMenu& menu, const QString& text);
};
