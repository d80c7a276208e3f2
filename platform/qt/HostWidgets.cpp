#include "platform/qt/HostWidgets.h"

#include "platform/mfc/Windows1252.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/InputRouter.h"
#include "platform/wnd/Messages.h"
#include "platform/wnd/VirtualKeys.h"
#include "platform/wnd/WindowTree.h"
#include "platform/wnd/Wnd.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

EMouseButton ButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return EMouseButton::Left;
    case Qt::RightButton: return EMouseButton::Right;
    case Qt::MiddleButton: return EMouseButton::Middle;
    default: return EMouseButton::None;
    }
}

UINT KeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    return ((buttons & Qt::LeftButton) ? MK_LBUTTON : 0) | ((buttons & Qt::RightButton) ? MK_RBUTTON : 0) |
           ((buttons & Qt::MiddleButton) ? MK_MBUTTON : 0) | ((modifiers & Qt::ShiftModifier) ? MK_SHIFT : 0) |
           ((modifiers & Qt::ControlModifier) ? MK_CONTROL : 0);
}

CPoint ScreenPoint(const QPointF& global)
{
    return CPoint(static_cast<int>(global.x()), static_cast<int>(global.y()));
}

UINT VirtualKeyOf(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<UINT>('A' + key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<UINT>('0' + key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return VK_OEM_3;
    default: return VK_PACKET;
    }
}

QImage WhiteBuffer(QSize size)
{
    QImage buffer(size, QImage::Format_ARGB32_Premultiplied);
    buffer.fill(Qt::white);
    buffer.setDotsPerMeterX(3780);
    buffer.setDotsPerMeterY(3780);
    return buffer;
}

} // namespace

char QtKeyCharacter(const QKeyEvent* event)
{
    if (event->key() == Qt::Key_Backtab)
        return '\t';
    const std::string text = Utf8ToWindows1252(event->text().toStdString());
    return text.size() == 1 ? text[0] : 0;
}

void RouteQtMouseEvent(QMouseEvent* event, bool doubleClick)
{
    TMouseInput input;
    input.screenPoint = ScreenPoint(event->globalPosition());
    input.keyFlags = KeyFlags(event->buttons(), event->modifiers());
    input.button = ButtonOf(event->button());
    switch (event->type()) {
    case QEvent::MouseButtonPress: input.action = doubleClick ? EMouseAction::DoubleClick : EMouseAction::Press; break;
    case QEvent::MouseButtonDblClick: input.action = EMouseAction::DoubleClick; break;
    case QEvent::MouseButtonRelease: input.action = EMouseAction::Release; break;
    default: input.action = EMouseAction::Move; break;
    }
    RouteMouseInput(input);
    WindowSystem().Backend().Wake();
}

void RouteQtKeyEvent(QKeyEvent* event, bool down)
{
    // The modifiers come with every event, also when their own key went to another program.
    auto& keys = WindowSystem().m_keyDown;
    keys[VK_SHIFT] = (event->modifiers() & Qt::ShiftModifier) != 0;
    keys[VK_CONTROL] = (event->modifiers() & Qt::ControlModifier) != 0;
    keys[VK_MENU] = (event->modifiers() & Qt::AltModifier) != 0;
    RouteKeyInput(down, VirtualKeyOf(event->key()), down ? QtKeyCharacter(event) : 0);
    WindowSystem().Backend().Wake();
}

CClientWidget::CClientWidget(HWND window, QWidget* parent) : QWidget(parent), m_window(window)
{
    setMouseTracking(true);
    // A click gives a window no focus by itself, as on the platform: the window takes it in its
    // own handler when it wants it (SetFocus reaches the widget whatever its policy).
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CClientWidget::FitBuffer(QSize size)
{
    m_clientSize = size.expandedTo(QSize(1, 1));
    if (m_buffer.isNull() || m_buffer.size() == m_clientSize)
        return;
    QImage buffer = WhiteBuffer(m_clientSize);
    QPainter painter(&buffer);
    painter.drawImage(0, 0, m_buffer);
    painter.end();
    m_buffer = buffer;
}

void CClientWidget::showEvent(QShowEvent*)
{
    if (!m_buffer.isNull())
        return;
    m_buffer = WhiteBuffer(m_clientSize);
    m_bufferUnpainted = true;
    InvalidateRect(m_window, nullptr, TRUE);
}

void CClientWidget::hideEvent(QHideEvent* event)
{
    // A window the desktop minimised or moved to another workspace is still shown to the layer.
    if (event->spontaneous())
        return;
    m_buffer = QImage();
}

void CClientWidget::PlaceAsLayer(const QRect& geometry)
{
    m_placing = true;
    setGeometry(geometry);
    m_placing = false;
}

void CClientWidget::resizeEvent(QResizeEvent*)
{
    ReportDesktopGeometry();
}

void CClientWidget::moveEvent(QMoveEvent*)
{
    ReportDesktopGeometry();
}

void CClientWidget::ReportDesktopGeometry()
{
    const TWindowRecord* record = WindowSystem().Find(m_window);
    if (m_placing || !isWindow() || record == nullptr || geometry() == TopLevelGeometry(m_window))
        return;
    const QRect now = geometry();
    const CRect& insets = record->insets;
    CWnd::FromHandle(m_window)->SetWindowPos(nullptr, now.x() - insets.left, now.y() - insets.top,
                                             now.width() + insets.left + insets.right, now.height() + insets.top + insets.bottom,
                                             SWP_NOZORDER | SWP_NOACTIVATE);
}

QRect TopLevelGeometry(HWND window)
{
    const TWindowRecord* record = WindowSystem().Find(window);
    if (record == nullptr)
        return {};
    const CPoint origin = ClientOriginOnScreen(*record);
    const CRect client = ClientRectOf(*record);
    return QRect(origin.x, origin.y, std::max(1, client.Width()), std::max(1, client.Height()));
}

void CClientWidget::paintEvent(QPaintEvent*)
{
    // A buffer just made is painted before it is shown, so that the window never flashes white.
    if (m_bufferUnpainted) {
        m_bufferUnpainted = false;
        UpdateWindow(m_window);
    }
    // On a screen of more device pixels than logical ones the buffer is scaled smoothly, so that
    // its pictures and lines show no blocks of pixels.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, devicePixelRatioF() != 1.0);
    painter.drawImage(0, 0, m_buffer);
}

void CClientWidget::mousePressEvent(QMouseEvent* event)
{
    RouteQtMouseEvent(event);
}

// Qt's widgets get the second press of a double click as this event alone, as the platform
// sends a double-click message instead of the second press.
void CClientWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    RouteQtMouseEvent(event, true);
}

void CClientWidget::mouseReleaseEvent(QMouseEvent* event)
{
    RouteQtMouseEvent(event);
}

void CClientWidget::mouseMoveEvent(QMouseEvent* event)
{
    RouteQtMouseEvent(event);
}

// A touchpad's pixels count as a notch (three lines of 16 pixels) for every 48.
void CClientWidget::wheelEvent(QWheelEvent* event)
{
    constexpr int kPixelsPerNotch = 48;
    const QPoint angle = !event->pixelDelta().isNull() ? event->pixelDelta() * WHEEL_DELTA / kPixelsPerNotch : event->angleDelta();
    TMouseInput input;
    input.action = EMouseAction::Wheel;
    input.screenPoint = ScreenPoint(event->globalPosition());
    input.keyFlags = KeyFlags(event->buttons(), event->modifiers());
    input.wheelDelta = angle.y();
    // Qt's sideways angle is positive to the left.
    input.wheelDeltaX = -angle.x();
    RouteMouseInput(input);
    WindowSystem().Backend().Wake();
}

void CClientWidget::keyPressEvent(QKeyEvent* event)
{
    RouteQtKeyEvent(event, true);
}

void CClientWidget::keyReleaseEvent(QKeyEvent* event)
{
    RouteQtKeyEvent(event, false);
}

void CClientWidget::focusInEvent(QFocusEvent*)
{
    if (IsWindow(m_window) && WindowSystem().m_focus != m_window)
        ChangeFocus(m_window);
}

void CClientWidget::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::ActiveWindowFocusReason && WindowSystem().m_focus == m_window)
        ChangeFocus(nullptr);
}

void CClientWidget::leaveEvent(QEvent*)
{
    // Qt tells a top-level widget when the mouse leaves the window, not when it moves onto a child.
    if (isWindow()) {
        RouteMouseLeftProgram();
        WindowSystem().Backend().Wake();
    }
}

void CClientWidget::closeEvent(QCloseEvent* event)
{
    // The layer decides: WM_CLOSE, whose default destroys the window (and this widget).
    event->ignore();
    SendMessage(m_window, WM_CLOSE, 0, 0);
}

CHostWidget::CHostWidget(HWND window, QWidget* parent) : QWidget(parent), m_window(window)
{
    setMouseTracking(true);
}

void CHostWidget::paintEvent(QPaintEvent*)
{
    const TWindowRecord* record = WindowSystem().Find(m_window);
    if (record == nullptr)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), QColor(240, 240, 240));
    QRect frame = rect().adjusted(0, 0, -1, -1);
    if (record->style & WS_BORDER) {
        painter.setPen(QColor(0, 0, 0));
        painter.drawRect(frame);
        frame.adjust(1, 1, -1, -1);
    }
    if (record->exStyle & WS_EX_CLIENTEDGE) {
        painter.setPen(QColor(160, 160, 160));
        painter.drawRect(frame);
        painter.setPen(QColor(105, 105, 105));
        painter.drawRect(frame.adjusted(1, 1, -1, -1));
    }
}

void CHostWidget::mousePressEvent(QMouseEvent* event)
{
    RouteQtMouseEvent(event);
}

void CHostWidget::mouseReleaseEvent(QMouseEvent* event)
{
    RouteQtMouseEvent(event);
}

void CHostWidget::mouseMoveEvent(QMouseEvent* event)
{
    RouteQtMouseEvent(event);
}
