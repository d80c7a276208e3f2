#pragma once
// The widgets of one window on the Qt backend: the host spans the window rectangle and draws the
// non-client parts (border, client edge) around its scroll bars; the client widget spans the
// client rectangle and shows the window's back buffer, which it keeps only while it is shown.
// Both hand their input to the layer's router. Internal to the Qt backend.

#include "platform/win32/WinTypes.h"

#include <QImage>
#include <QWidget>

class CClientWidget : public QWidget {
public:
    CClientWidget(HWND window, QWidget* parent);

    HWND Window() const { return m_window; }
    // Null while the widget is not shown: what is drawn then is seen nowhere.
    QImage& Buffer() { return m_buffer; }
    // The client area's size: a buffer shown keeps its pixels where they lie, grown or shrunk to it.
    void FitBuffer(QSize size);
    // Places the widget where the layer has its window; only a change made by someone else (the
    // desktop resizing a top-level window) goes back to the layer.
    void PlaceAsLayer(const QRect& geometry);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // A top-level widget's geometry, changed by the desktop, as the platform's size and move.
    void ReportDesktopGeometry();

    HWND m_window;
    QSize m_clientSize{1, 1};
    QImage m_buffer;
    // The buffer was made since the window last painted.
    bool m_bufferUnpainted = false;
    bool m_placing = false;
};

// Where a top-level window's widget belongs: its client rectangle on the screen.
QRect TopLevelGeometry(HWND window);

class CHostWidget : public QWidget {
public:
    CHostWidget(HWND window, QWidget* parent);

    HWND Window() const { return m_window; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    HWND m_window;
};

// What a key makes in Windows-1252 (0 for none): Backtab is Tab, as Shift+Tab makes on the
// platform.
char QtKeyCharacter(const QKeyEvent* event);
// Mouse and key events of Qt as the router's input.
void RouteQtMouseEvent(QMouseEvent* event, bool doubleClick = false);
void RouteQtKeyEvent(QKeyEvent* event, bool down);
