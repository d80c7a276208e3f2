#include "testsupport/qt/QtUser.h"

#include "platform/qt/QtWindowBackend.h"
#include "platform/wnd/MessageLoop.h"
#include "platform/wnd/Wnd.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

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
    return {top->windowHandle(), client->mapTo(top, QPoint(point.x, point.y))};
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

void CQtUser::KeyClick(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    CWnd* focus = CWnd::GetFocus();
    QWidget* widget = focus != nullptr ? ClientOf(focus) : QApplication::focusWidget();
    QTest::keyClick(widget->window()->windowHandle(), key, modifiers);
    Settle();
}

void CQtUser::Type(const char* text)
{
    CWnd* focus = CWnd::GetFocus();
    QWidget* widget = focus != nullptr ? ClientOf(focus) : QApplication::focusWidget();
    for (const char* ch = text; *ch != '\0'; ++ch)
        QTest::keyClick(widget->window()->windowHandle(), *ch);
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
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        RunUntilIdle();
    }
}

QImage CQtUser::Grab(CWnd* window)
{
    Settle();
    QWidget* client = ClientOf(window);
    QWidget* host = client->parentWidget() != nullptr && !client->isWindow() ? client->parentWidget() : client;
    return host->grab().toImage();
}
