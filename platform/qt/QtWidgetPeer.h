#pragma once
// A peer shown by one Qt widget that paints itself (a native control, the menu bar): the widget
// spans the window rectangle in its parent's client widget and follows the layer's show and
// enable; the layer's own painting of the window goes to a scratch image. Internal to the Qt
// backend.

#include "platform/qt/QtPeer.h"

#include <QImage>

#include <memory>

class CImageDC;

// A widget may be delivering the event that destroyed its window: it goes once Qt is done (or
// with its parent). A widget that is a window of its own and takes no input goes at once.
struct TDeleteWidgetLater {
    void operator()(QWidget* widget) const;
};

class CQtWidgetPeer : public CQtPeer {
public:
    CQtWidgetPeer(HWND window, std::unique_ptr<QWidget> widget);
    ~CQtWidgetPeer() override;

    void Place() override;
    void Show(bool visible) override;
    void Enable(bool enabled) override;
    void SetText(const CString&) override {}
    void Invalidate(const CRect&, bool) override {}
    CDC* BeginPaint(const CRect& paintRect) override;
    void EndPaint() override;
    std::unique_ptr<CDC> GetDC() override;
    void SetScrollInfo(int, int, int, int) override {}
    QWidget* Client() const override { return m_widget.get(); }
    QWidget* Host() const override { return m_widget.get(); }

protected:
    // Puts the widget into its parent window's client widget.
    void AttachToParent();

    HWND m_window;
    std::unique_ptr<QWidget, TDeleteWidgetLater> m_widget;

private:
    QImage m_scratch{1, 1, QImage::Format_ARGB32_Premultiplied};
    std::unique_ptr<CImageDC> m_paintDC;
};
