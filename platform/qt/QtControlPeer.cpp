/*
 * Joins a control's Qt widget to the layer. Attach installs one CInputGate on the objects that
 * receive input; the gate routes each key or mouse event to the layer, and DefaultInput counts the
 * messages whose default processing ran. The gate then compares that count with the number it
 * needs and either passes the event to the widget or swallows it. The same gate has the colours
 * refreshed before each paint.
 */
#include "platform/qt/QtControlPeer.h"

#include "platform/qt/FontMapping.h"
#include "platform/qt/HostWidgets.h"
#include "platform/wnd/ControlColors.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/WindowTree.h"
#include "platform/wnd/Wnd.h"

#include <QKeyEvent>
#include <QMouseEvent>

QColor QColorOf(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

CInputGate::CInputGate(HWND window, QObject* parent, std::function<void()> beforePaint)
    : QObject(parent), m_window(window), m_beforePaint(std::move(beforePaint))
{
}

bool CInputGate::eventFilter(QObject*, QEvent* event)
{
    // Handling a message may destroy the window, and this gate with it, so the handle is copied
    // and IsWindow is asked before any member is read again.
    const HWND window = m_window;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool down = event->type() == QEvent::KeyPress;
        m_defaults = 0;
        RouteQtKeyEvent(key, down);
        if (!IsWindow(window))
            return true;
        // Qt's focus chain never moves the focus.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return true;
        // A press that yields a character needs two defaults, for the key and for the character;
        // other presses and releases need one. With a count of 1, a letter's press is swallowed
        // but its release goes through.
        return m_defaults < (down && QtKeyCharacter(key) != 0 ? 2 : 1);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        m_defaults = 0;
        RouteQtMouseEvent(static_cast<QMouseEvent*>(event));
        return !IsWindow(window) || m_defaults == 0;
    case QEvent::FocusIn:
        // When the layer itself moved the focus, m_focus already names this window and the change
        // is not made twice.
        if (IsWindow(window) && WindowSystem().m_focus != window)
            ChangeFocus(window);
        return false;
    case QEvent::FocusOut:
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason && WindowSystem().m_focus == window)
            ChangeFocus(nullptr);
        return false;
    case QEvent::Paint:
        if (IsWindow(window))
            m_beforePaint();
        return false;
    default: return false;
    }
}

void CQtControlPeer::Place()
{
    CQtWidgetPeer::Place();
    const TWindowRecord* record = WindowSystem().Find(m_window);
    if (record == nullptr)
        return;
    // The font is set before ApplyStyle because a peer may measure it there, as the combo box
    // does.
    m_widget->setFont(ResolveFont(ControlFontOf(*record).GetLogFontRecord(), 96).font);
    ApplyStyle(record->style);
    if (m_widget->parentWidget() != nullptr)
        StackAsLayer(m_window, *m_widget);
}

void CQtControlPeer::DefaultInput(UINT, WPARAM, LPARAM)
{
    if (m_gate != nullptr)
        m_gate->CountDefault();
}

// Call this last in a derived constructor: Place and ShowControlChange reach the derived
// overrides, which use the members set up before. The widget owns the gate, and all the inputs
// share its one count.
void CQtControlPeer::Attach(std::initializer_list<QObject*> inputs)
{
    AttachToParent();
    m_gate = new CInputGate(m_window, m_widget.get(), [this] { ApplyColors(); });
    for (QObject* input : inputs)
        input->installEventFilter(m_gate);
    m_widget->setFocusPolicy(Qt::StrongFocus);
    Place();
    ShowControlChange(CONTROL_ITEMS | CONTROL_SELECTION | CONTROL_VALUES);
}

void CQtControlPeer::ApplyTextAndBase(QPalette::ColorRole text, QPalette::ColorRole base)
{
    const TControlColors colors = QueryControlColors(m_window);
    QPalette palette = m_widget->palette();
    palette.setColor(text, QColorOf(colors.text));
    if (colors.brush)
        palette.setColor(base, QColorOf(*colors.brush));
    m_widget->setPalette(palette);
}
