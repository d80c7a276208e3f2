/*
 * Turns a test's calls into Qt input events and holds actions back until a dialog or menu is up.
 * Mouse calls map a client point to the top-level QWindow, key calls choose the window from the
 * current focus, and both end in Settle so that the test sees the result. The On... calls return
 * at once and leave a timer polling, so they must come before the call that opens the dialog or
 * menu, whose own event loop then fires the timer.
 */
#include "testsupport/qt/QtUser.h"

#include "platform/qt/QtWindowBackend.h"
#include "platform/wnd/Dialog.h"
#include "platform/wnd/MessageLoop.h"
#include "platform/wnd/Wnd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

QWidget* ClientOf(CWnd* window)
{
    return static_cast<QWidget*>(GetClientWidget(window->GetSafeHwnd()));
}

// The top-level QWindow and the point in its coordinates.
std::pair<QWindow*, QPoint> Target(CWnd* window, CPoint point)
{
    QWidget* client = ClientOf(window);
    QWidget* top = client->window();
    // mapTo adds the client's offset: with the client at (10, 30) in its top-level widget, point
    // (5, 5) becomes (15, 35).
    return {top->windowHandle(), client->mapTo(top, QPoint(point.x, point.y))};
}

// Polls until the widget that find answers shows, then runs the action on it once; gives up
// after a few seconds so that a test can fail rather than hang.
template <class TWidget>
void WhenShown(std::function<TWidget*()> find, std::function<void(TWidget&)> action)
{
    auto* poll = new QTimer(qApp);
    // Shared because the lambda's captures are const: the pointer stays fixed while the count
    // behind it grows. At 10 ms a tick the 501st miss ends the polling, after about 5 seconds, and
    // reports nothing, so a test that depends on the action must check that it ran.
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, tries, find = std::move(find), action = std::move(action)] {
        TWidget* widget = find();
        if (widget == nullptr || !widget->isVisible()) {
            if (++*tries > 500)
                poll->deleteLater();
            return;
        }
        // Stopped before the action, which may run an event loop of its own; a timer still ticking
        // there would start the action again.
        poll->stop();
        poll->deleteLater();
        action(*widget);
    });
    poll->start(10);
}

// Qt's modal widget once it is also the active window: Qt activates a window it shows after
// the show returns, and a user acts on a box that has taken the focus.
template <class TWidget>
TWidget* ActiveModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal == QApplication::activeWindow() ? qobject_cast<TWidget*>(modal) : nullptr;
}

// Where keys go: the shown top-level window of the window with the focus, else the active
// window (a focus left in a window set aside has no shown top-level).
QWindow* KeyWindow()
{
    CWnd* focus = CWnd::GetFocus();
    QWidget* widget = focus != nullptr ? ClientOf(focus) : QApplication::focusWidget();
    if (widget != nullptr && widget->window()->windowHandle() != nullptr && widget->window()->isVisible())
        return widget->window()->windowHandle();
    QWidget* active = QApplication::activeWindow();
    return active != nullptr ? active->windowHandle() : nullptr;
}

} // namespace

void CQtUser::Click(CWnd* window, CPoint point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    const auto [qwindow, at] = Target(window, point);
    QTest::mouseClick(qwindow, button, modifiers, at);
    Settle();
}

void CQtUser::DoubleClick(CWnd* window, CPoint point)
{
    const auto [qwindow, at] = Target(window, point);
    // Two clicks, the second also reported as a double click, as Qt delivers a user's.
    QTest::mouseDClick(qwindow, Qt::LeftButton, {}, at);
    Settle();
}

void CQtUser::Move(CWnd* window, CPoint point)
{
    const auto [qwindow, at] = Target(window, point);
    QTest::mouseMove(qwindow, at);
    Settle();
}

void CQtUser::Press(CWnd* window, CPoint point)
{
    // The button stays down until Release, so a drag is Press, one or more Move calls, then
    // Release.
    const auto [qwindow, at] = Target(window, point);
    QTest::mousePress(qwindow, Qt::LeftButton, {}, at);
    Settle();
}

void CQtUser::Release(CWnd* window, CPoint point)
{
    const auto [qwindow, at] = Target(window, point);
    QTest::mouseRelease(qwindow, Qt::LeftButton, {}, at);
    Settle();
}

void CQtUser::Wheel(CWnd* window, CPoint point, QPoint angle, QPoint pixels)
{
    const auto [qwindow, at] = Target(window, point);
    QWheelEvent wheel(at, qwindow->mapToGlobal(at), pixels, angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(qwindow, &wheel);
    Settle();
}

void CQtUser::PlaceTopLevel(CWnd* window, QRect place)
{
    ClientOf(window)->window()->setGeometry(place);
    Settle();
}

void CQtUser::KeyClick(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(KeyWindow(), key, modifiers);
    Settle();
}

void CQtUser::Type(const char* text)
{
    // Chosen once, so the whole text goes to this window even if a key moves the focus. Each char
    // is sent as one key, so the text should be plain ASCII.
    QWindow* window = KeyWindow();
    for (const char* ch = text; *ch != '\0'; ++ch)
        QTest::keyClick(window, *ch);
    Settle();
}

bool CQtUser::WaitActive(CWnd* window)
{
    QWidget* top = ClientOf(window)->window();
    top->activateWindow();
    return QTest::qWaitForWindowActive(top);
}

void CQtUser::Settle()
{
    // Work done by Qt can queue work for the layer and the other way round, so the two take turns.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        RunUntilIdle();
    }
}

QImage CQtUser::Grab(CWnd* window)
{
    Settle();
    QWidget* client = ClientOf(window);
    // A client inside a parent is grabbed through that parent, which also shows the non-client
    // parts; a client that is its own window is grabbed directly.
    QWidget* host = client->parentWidget() != nullptr && !client->isWindow() ? client->parentWidget() : client;
    return host->grab().toImage();
}

void CQtUser::OnNextMessageBox(std::function<void(QMessageBox&)> action)
{
    WhenShown<QMessageBox>(ActiveModal<QMessageBox>, std::move(action));
}

void CQtUser::OnShown(CWnd* window, std::function<void()> action)
{
    // Looked up on each tick, since the window may not exist yet when this is called. Both the
    // window object and this CQtUser must outlive the polling.
    WhenShown<QWidget>([window] { return static_cast<QWidget*>(GetClientWidget(window->GetSafeHwnd())); },
                       [this, window, action = std::move(action)](QWidget&) {
                           EXPECT_TRUE(WaitActive(window));
                           action();
                       });
}

void CQtUser::OnNextDialog(std::function<void(QDialog&)> action)
{
    WhenShown<QDialog>(ActiveModal<QDialog>, std::move(action));
}

void CQtUser::OnNextLayerDialog(std::function<void(CDialog&)> action)
{
    WhenShown<QWidget>(
        [] {
            auto* dialog = dynamic_cast<CDialog*>(CWnd::GetActiveWindow());
            return dialog != nullptr ? static_cast<QWidget*>(GetClientWidget(dialog->GetSafeHwnd())) : nullptr;
        },
        [action = std::move(action)](QWidget&) {
            if (auto* dialog = dynamic_cast<CDialog*>(CWnd::GetActiveWindow()))
                action(*dialog);
        });
}

void CQtUser::OnNextPopupMenu(std::function<void(QMenu&)> action)
{
    WhenShown<QMenu>([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, std::move(action));
}

void CQtUser::Press(QMessageBox& box, QMessageBox::StandardButton button)
{
    QTest::mouseClick(box.button(button), Qt::LeftButton);
}

void CQtUser::Choose(QMenu& menu, const QString& text)
{
    // The text must match in full, including any & that marks a mnemonic.
    for (QAction* action : menu.actions()) {
        if (action->text() == text) {
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
            return;
        }
    }
    // Closing the menu ends its loop, so a wrong text fails the test instead of hanging it.
    ADD_FAILURE() << "no item " << text.toStdString();
    menu.close();
}
