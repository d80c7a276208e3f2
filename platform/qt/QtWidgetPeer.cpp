/*
 * Keeps one Qt widget in step with a layer window: the geometry is read from the window's record,
 * and painting goes to a scratch image that is not copied to the widget.
 */
#include "platform/qt/QtWidgetPeer.h"

#include "platform/qt/ImageDC.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/WindowSystem.h"

#include <QWidget>

void TDeleteWidgetLater::operator()(QWidget* widget) const
{
    // A child widget is hidden first, since deleteLater leaves it in place until Qt's event loop
    // gets to it.
    if (widget->isWindow()) {
        delete widget;
        return;
    }
    widget->hide();
    widget->deleteLater();
}

CQtWidgetPeer::CQtWidgetPeer(HWND window, std::unique_ptr<QWidget> widget) : m_window(window), m_widget(widget.release())
{
    // 3780 dots per metre is 96 dots per inch (3780 × 0.0254).
    m_scratch.setDotsPerMeterX(3780);
    m_scratch.setDotsPerMeterY(3780);
}

CQtWidgetPeer::~CQtWidgetPeer() = default;

void CQtWidgetPeer::Place()
{
    if (const TWindowRecord* record = WindowSystem().Find(m_window)) {
        const CRect& rect = record->rect;
        m_widget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    }
}

void CQtWidgetPeer::Show(bool visible)
{
    m_widget->setVisible(visible);
}

void CQtWidgetPeer::Enable(bool enabled)
{
    m_widget->setEnabled(enabled);
}

CDC* CQtWidgetPeer::BeginPaint(const CRect&)
{
    m_paintDC = std::make_unique<CImageDC>(&m_scratch);
    return m_paintDC.get();
}

void CQtWidgetPeer::EndPaint()
{
    m_paintDC.reset();
}

std::unique_ptr<CDC> CQtWidgetPeer::GetDC()
{
    return std::make_unique<CImageDC>(&m_scratch);
}

void CQtWidgetPeer::AttachToParent()
{
    const TWindowRecord* record = WindowSystem().Find(m_window);
    // Without a parent on the Qt backend the widget stays where it is.
    if (const CQtPeer* parent = record != nullptr ? QtPeerOf(record->parent) : nullptr) {
        m_widget->setParent(parent->Client());
        // Qt shows a child with its parent unless it was hidden: a control made without
        // WS_VISIBLE stays hidden.
        if (!(record->style & WS_VISIBLE))
            m_widget->hide();
    }
}
