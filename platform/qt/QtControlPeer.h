#pragma once
// The base of the native controls' Qt peers, and the peer of each kind of control, which
// MakeQtControlPeer chooses from. Internal to the Qt backend.

#include "platform/qt/QtWidgetPeer.h"

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>

// Hands a widget's input to the layer first and lets the widget have the event only when the
// control's class let the default processing of each message run.
class CInputGate : public QObject {
public:
    CInputGate(HWND window, QObject* parent, std::function<void()> beforePaint);

    void CountDefault() { ++m_defaults; }

protected:
    bool eventFilter(QObject*, QEvent* event) override;

private:
    HWND m_window;
    std::function<void()> m_beforePaint;
    int m_defaults = 0;
};

class CQtControlPeer : public CQtWidgetPeer {
public:
    using CQtWidgetPeer::CQtWidgetPeer;

    void Place() override;
    void Invalidate(const CRect&, bool) override { m_widget->update(); }
    void DefaultInput(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Places the widget in its parent's client widget and routes the input of the objects that
    // receive it (the widget, a viewport) through the layer.
    void Attach(std::initializer_list<QObject*> inputs);
    virtual void ApplyStyle(DWORD) {}
    // Before the widget paints: the colours its parent answers (ControlColors.h).
    virtual void ApplyColors() {}
    // The text colour and the brush as the widget's text and base colours (a hollow brush keeps
    // the base).
    void ApplyTextAndBase(QPalette::ColorRole text, QPalette::ColorRole base);

private:
    QPointer<CInputGate> m_gate;
};

QColor QColorOf(COLORREF color);

// A single-line edit, or a multi-line one with ES_MULTILINE.
std::unique_ptr<CQtPeer> MakeQtEditPeer(HWND window);
std::unique_ptr<CQtPeer> MakeQtButtonPeer(HWND window);
std::unique_ptr<CQtPeer> MakeQtStaticPeer(HWND window);
std::unique_ptr<CQtPeer> MakeQtAnimatePeer(HWND window);
std::unique_ptr<CQtPeer> MakeQtListBoxPeer(HWND window);
std::unique_ptr<CQtPeer> MakeQtComboPeer(HWND window);
std::unique_ptr<CQtPeer> MakeQtListViewPeer(HWND window);
std::unique_ptr<CQtPeer> MakeQtTreePeer(HWND window);
std::unique_ptr<CQtPeer> MakeQtProgressPeer(HWND window);
std::unique_ptr<CQtPeer> MakeQtSliderPeer(HWND window);
std::unique_ptr<CQtPeer> MakeQtSpinPeer(HWND window);
std::unique_ptr<CQtPeer> MakeQtTabPeer(HWND window);
std::unique_ptr<CQtPeer> MakeQtToolTipPeer(HWND window);
