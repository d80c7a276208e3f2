/*
 * Runs the window layer on Qt. An ordinary window gets a CQtWindowPeer, which paints into its
 * client widget's buffer between BeginPaint and EndPaint and then has Qt show the painted part.
 * The layer's own work is driven from Qt's event loop by two single-shot timers: Wake arms them
 * from the queue, the waiting paints and the layer's timers, and their handler drains the
 * messages, runs the idle handlers and calls Wake again. Peers keep the window's handle rather
 * than its record and look the record up when needed, so the lookup can fail.
 */
#include "platform/qt/QtWindowBackend.h"

#include "platform/qt/FontMapping.h"
#include "platform/qt/HostWidgets.h"
#include "platform/qt/ImageDC.h"
#include "platform/qt/PreviewDC.h"
#include "platform/qt/PrinterDC.h"
#include "platform/qt/QtControls.h"
#include "platform/qt/QtHtmlViewer.h"
#include "platform/qt/QtMenuBar.h"
#include "platform/qt/QtPopupMenu.h"
#include "platform/qt/QtPrintDialog.h"
#include "platform/qt/QtStandardDialogs.h"
#include "platform/qt/RegionPath.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/HtmlViewer.h"
#include "platform/wnd/InputRouter.h"
#include "platform/wnd/MenuBar.h"
#include "platform/wnd/MessageLoop.h"
#include "platform/wnd/ScrollView.h"
#include "platform/wnd/SystemMetrics.h"
#include "platform/wnd/WindowTree.h"
#include "platform/wnd/Wnd.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Comes in two shapes. For a top-level window, host and client are the same widget and there are
// no scroll bars. For a child window, the host spans the window rectangle and contains the client
// and both bars.
class CQtWindowPeer : public CQtPeer {
public:
    explicit CQtWindowPeer(HWND window);

    void Place() override;
    void Show(bool visible) override;
    void Enable(bool enabled) override { m_host->setEnabled(enabled); }
    void SetText(const CString& text) override { m_host->setWindowTitle(ToQString(text)); }
    void Invalidate(const CRect&, bool) override {}
    CDC* BeginPaint(const CRect& paintRect) override;
    void EndPaint() override;
    std::unique_ptr<CDC> GetDC() override { return std::make_unique<CImageDC>(&m_client->Buffer()); }
    void SetScrollInfo(int bar, int total, int page, int position) override;
    void SetRegion(const CRgn* region) override;
    void SetOpacity(BYTE opacity) override { m_host->setWindowOpacity(opacity / 255.0); }

    QWidget* Client() const override { return m_client; }
    QWidget* Host() const override { return m_host.get(); }

private:
    bool IsTopLevel() const;
    // The bar's moves as the platform's scroll messages to the window.
    void ConnectBar(QScrollBar* bar, UINT message);

    HWND m_window;
    std::unique_ptr<QWidget> m_host; // a top-level window's host is its client
    // Client and bars are owned through m_host, as the host itself or as its Qt children. The bars
    // stay null in a top-level window.
    CClientWidget* m_client = nullptr;
    QScrollBar* m_vertical = nullptr;
    QScrollBar* m_horizontal = nullptr;
    std::unique_ptr<CImageDC> m_paintDC;
    // Kept from BeginPaint so that EndPaint knows which part of the client to refresh.
    CRect m_paintRect;
};

CQtWindowPeer::CQtWindowPeer(HWND window) : m_window(window)
{
    const TWindowRecord* record = WindowSystem().Find(window);
    if (IsTopLevel()) {
        m_client = new CClientWidget(window, nullptr);
        m_host.reset(m_client);
    } else {
        // The record is not null here, because IsTopLevel answers true for a window without one.
        const CQtPeer* parent = QtPeerOf(record->parent);
        m_host = std::make_unique<CHostWidget>(window, parent != nullptr ? parent->Client() : nullptr);
        m_client = new CClientWidget(window, m_host.get());
        m_vertical = new QScrollBar(Qt::Vertical, m_host.get());
        m_horizontal = new QScrollBar(Qt::Horizontal, m_host.get());
        ConnectBar(m_vertical, WM_VSCROLL);
        ConnectBar(m_horizontal, WM_HSCROLL);
        // Hidden until the layer shows it, also when its parent shows.
        m_host->hide();
    }
    // Place works on the client and the bars, so it comes after they are made.
    Place();
}

void CQtWindowPeer::ConnectBar(QScrollBar* bar, UINT message)
{
    // actionTriggered reports the user's actions on the bar and not setValue, so positions set by
    // the layer do not return as scroll messages.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [this, bar, message](int action) {
        // The vertical codes serve both bars, as the platform gives the horizontal ones the same
        // values (SB_LINERIGHT equals SB_LINEDOWN).
        UINT code = SB_ENDSCROLL;
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
        case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
        case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
        case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
        case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
        case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
        case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
        default: return;
        }
        // Qt sends this signal when the slider position has moved but the value has not followed
        // yet, so value() would still give the old place.
        SendMessage(m_window, message, MAKEWPARAM(static_cast<int>(code), bar->sliderPosition()), 0);
        // The window may have posted messages or invalidated itself while scrolling; this gets the
        // pump going for them.
        WindowSystem().Backend().Wake();
    });
}

void CQtWindowPeer::SetScrollInfo(int which, int total, int page, int position)
{
    QScrollBar* bar = which == SB_VERT ? m_vertical : m_horizontal;
    if (bar == nullptr)
        return;
    // The values come from the layer, so the bar sends no signals while it takes them.
    const QSignalBlocker blocker(bar);
    // A total of 100 with a page of 30 gives positions 0 to 70 and a line step of 3. Content that
    // fits the page gives the range 0 to 0. The range goes before the value, which Qt clamps to
    // it.
    bar->setRange(0, std::max(0, total - page));
    bar->setPageStep(std::max(1, page));
    bar->setSingleStep(std::max(1, page / 10));
    bar->setValue(position);
}

void CQtWindowPeer::SetRegion(const CRgn* region)
{
    if (region != nullptr)
        m_host->setMask(RegionArea(*region));
    else
        m_host->clearMask();
}

// A window without a record counts as top-level, as does one whose parent is the desktop.
bool CQtWindowPeer::IsTopLevel() const
{
    const TWindowRecord* record = WindowSystem().Find(m_window);
    return record == nullptr || record->parent == WindowSystem().DesktopHandle();
}

void CQtWindowPeer::Place()
{
    const TWindowRecord* record = WindowSystem().Find(m_window);
    if (record == nullptr)
        return;
    const CRect client = ClientRectOf(*record);
    m_client->FitBuffer(QSize(client.Width(), client.Height()));
    if (IsTopLevel()) {
        const CRect& insets = record->insets;
        // The minimum size covers the whole window but the widget is only its client area, so the
        // insets come off: 300 wide with insets of 8 on both sides leaves 284. Insets larger than
        // the minimum give 0.
        m_client->setMinimumSize(std::max(0, record->minTrackSize.cx - insets.left - insets.right),
                                 std::max(0, record->minTrackSize.cy - insets.top - insets.bottom));
        m_client->PlaceAsLayer(TopLevelGeometry(m_window));
        return;
    }
    const CRect& rect = record->rect;
    const CRect& insets = record->insets;
    m_host->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    // Inside the host, the insets are the client's offset. The bars take the strips just past its
    // right and bottom edges: with a left inset of 2 and a client 200 wide, the vertical bar
    // starts at x = 202.
    m_client->setGeometry(insets.left, insets.top, client.Width(), client.Height());
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    m_vertical->setVisible((record->style & WS_VSCROLL) != 0);
    m_vertical->setGeometry(insets.left + client.Width(), insets.top, bar, client.Height());
    m_horizontal->setVisible((record->style & WS_HSCROLL) != 0);
    m_horizontal->setGeometry(insets.left, insets.top + client.Height(), client.Width(), bar);
    StackAsLayer(m_window, *m_host);
    m_host->update();
}

void CQtWindowPeer::Show(bool visible)
{
    m_host->setVisible(visible);
    // Only a top-level window is activated and brought to the front; a child keeps its place among
    // its siblings.
    if (visible && IsTopLevel()) {
        m_host->activateWindow();
        m_host->raise();
    }
}

CDC* CQtWindowPeer::BeginPaint(const CRect& paintRect)
{
    m_paintRect = paintRect;
    m_paintDC = std::make_unique<CImageDC>(&m_client->Buffer());
    // The clip confines drawing to the paint rectangle, so the rest of the buffer keeps its
    // earlier pixels. The peer owns the returned DC, which lasts until EndPaint.
    CRgn clip;
    clip.CreateRectRgnIndirect(&paintRect);
    m_paintDC->SelectClipRgn(&clip);
    return m_paintDC.get();
}

void CQtWindowPeer::EndPaint()
{
    // The DC goes before the refresh is requested, so drawing into the buffer has ended by the
    // time Qt repaints the client.
    m_paintDC.reset();
    m_client->update(m_paintRect.left, m_paintRect.top, m_paintRect.Width(), m_paintRect.Height());
}

} // namespace

// Puts the host where its window stands among the parent's children, whose list runs from front to
// back. For children A, B, C and the window B, the host is first raised to the top and then placed
// directly under A. The first child just stays on top, and so does one whose predecessor has no Qt
// peer.
void StackAsLayer(HWND window, QWidget& host)
{
    const TWindowRecord* record = WindowSystem().Find(window);
    const TWindowRecord* parent = record != nullptr ? WindowSystem().Find(record->parent) : nullptr;
    if (parent == nullptr)
        return;
    const auto self = std::find(parent->children.begin(), parent->children.end(), window);
    if (self == parent->children.end())
        return;
    host.raise();
    if (self != parent->children.begin()) {
        if (const CQtPeer* above = QtPeerOf(*std::prev(self)))
            host.stackUnder(above->Host());
    }
}

CBitmap CQtPeer::RenderPixels() const
{
    // The row copy below relies on four bytes per pixel, hence the conversion.
    const QImage image = Host()->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    // Rows are packed without gaps: in an image 100 wide, row 2 starts at element 200 and takes
    // 400 bytes.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(&argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width())], image.constScanLine(y),
                    static_cast<std::size_t>(image.width()) * 4);
    CBitmap bitmap;
    bitmap.CreateFromPixels(CSize(image.width(), image.height()), std::move(argb));
    return bitmap;
}

void CQtPeer::StartSystemMove()
{
    // The host may be a child, so the move applies to the top-level widget around it. Before Qt
    // has created the native window there is no handle, and nothing happens.
    if (QWindow* window = Host()->window()->windowHandle())
        window->startSystemMove();
}

// Gives null for an unknown handle, for a window without a peer and for a peer of another backend,
// so callers need to check the result.
CQtPeer* QtPeerOf(HWND window)
{
    const TWindowRecord* record = WindowSystem().Find(window);
    return record != nullptr ? dynamic_cast<CQtPeer*>(record->peer.get()) : nullptr;
}

// The pump runs the layer as soon as Qt's loop is free, while timers waits for the layer's
// earliest timer. applicationActive holds the activation last passed on.
struct CQtWindowBackend::TLoop {
    QElapsedTimer clock;
    QTimer pump;
    QTimer timers;
    bool applicationActive = false;
};

CQtWindowBackend::CQtWindowBackend() : m_loop(std::make_unique<TLoop>())
{
    m_loop->clock.start();
    m_loop->pump.setSingleShot(true);
    m_loop->pump.setInterval(0);
    m_loop->timers.setSingleShot(true);
    // Messages are drained before the idle handlers run. Both timers fire once per start, so
    // without the closing Wake, work left by the handlers and later layer timers would wait for
    // some other call.
    const auto runLayer = [this] {
        while (PumpMessage()) {
        }
        RunIdleHandlers();
        Wake();
    };
    QObject::connect(&m_loop->pump, &QTimer::timeout, runLayer);
    QObject::connect(&m_loop->timers, &QTimer::timeout, runLayer);
    if (qGuiApp != nullptr) {
        m_loop->applicationActive = QGuiApplication::applicationState() == Qt::ApplicationActive;
        // With the pump as context, the connection ends with the loop's state, even if the
        // application object outlives this backend.
        QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &m_loop->pump, [this](Qt::ApplicationState state) {
            const bool active = state == Qt::ApplicationActive;
            // Qt has several states that are not active; a step between two of them, such as
            // inactive to hidden, is no news to the layer.
            if (active == m_loop->applicationActive)
                return;
            m_loop->applicationActive = active;
            RouteApplicationActivation(active);
            Wake();
        });
    }
}

CQtWindowBackend::~CQtWindowBackend() = default;

// The special classes are tried first. A null from MakeQtControlPeer means the window is no native
// control and gets the ordinary peer.
std::unique_ptr<CWindowPeer> CQtWindowBackend::CreatePeer(HWND window)
{
    if (IsWindowOfClass(window, WC_HTMLVIEWER))
        return MakeQtHtmlViewerPeer(window);
    if (IsWindowOfClass(window, MENUBAR_CLASS))
        return MakeQtMenuBarPeer(window);
    if (std::unique_ptr<CQtPeer> control = MakeQtControlPeer(window))
        return control;
    return std::make_unique<CQtWindowPeer>(window);
}

// Milliseconds since this backend was made. Wake measures the due times of the layer's timers
// against the same clock.
ULONGLONG CQtWindowBackend::GetTickCount()
{
    return static_cast<ULONGLONG>(m_loop->clock.elapsed());
}

void CQtWindowBackend::Wake()
{
    const CWindowSystem& system = WindowSystem();
    bool paintWaiting = false;
    for (HWND window : Subtree(system.DesktopHandle())) {
        const TWindowRecord* record = system.Find(window);
        // A paint counts as waiting when the window has something to update, has not been asked to
        // paint yet and can be seen; a hidden window does not keep the pump running.
        paintWaiting = paintWaiting || (record != nullptr && !record->update.IsRectEmpty() && !record->paintAsked && IsVisibleOnScreen(*record));
    }
    // A pump that is already armed is left alone, so repeated calls lead to one run.
    if ((!system.m_queue.empty() || paintWaiting || system.m_workDone) && !m_loop->pump.isActive())
        m_loop->pump.start();
    if (system.m_timers.empty()) {
        m_loop->timers.stop();
        return;
    }
    const auto next = std::min_element(system.m_timers.begin(), system.m_timers.end(),
                                       [](const TTimer& a, const TTimer& b) { return a.due < b.due; });
    const ULONGLONG now = GetTickCount();
    // A timer due at 1500 when the clock shows 1200 waits 300 ms. An overdue one gets 0, since the
    // unsigned subtraction would wrap round. Starting a running QTimer replaces its old wait.
    m_loop->timers.start(static_cast<int>(next->due > now ? next->due - now : 0));
}

bool CQtWindowBackend::WaitForWork()
{
    // The pump has to be armed before Qt blocks: work already queued in the layer is no Qt event
    // and would not end the wait.
    Wake();
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    return true;
}

void CQtWindowBackend::SetFocus(HWND window)
{
    if (CQtPeer* peer = QtPeerOf(window))
        peer->Client()->setFocus(Qt::OtherFocusReason);
}

void CQtWindowBackend::SetCursor(HCURSOR cursor)
{
    const UINT_PTR id = GetCursorId(cursor);
    // A cursor without an entry here shows as the arrow. The shape is set on the client widget
    // under the layer's cursor position, and nothing changes when no Qt window is there.
    const Qt::CursorShape shape = id == IDC_HAND     ? Qt::PointingHandCursor
                                  : id == IDC_IBEAM  ? Qt::IBeamCursor
                                  : id == IDC_WAIT   ? Qt::WaitCursor
                                  : id == IDC_SIZEWE ? Qt::SizeHorCursor
                                  : id == IDC_SIZENS ? Qt::SizeVerCursor
                                                     : Qt::ArrowCursor;
    if (CQtPeer* peer = QtPeerOf(WindowFromPoint(WindowSystem().m_cursorPos)))
        peer->Client()->setCursor(shape);
}

void CQtWindowBackend::SetClipboardText(const CString& text)
{
    QGuiApplication::clipboard()->setText(ToQString(text));
}

void CQtWindowBackend::Beep(DWORD, DWORD)
{
    QApplication::beep();
}

void CQtWindowBackend::OpenLink(const CString& url)
{
    QDesktopServices::openUrl(QUrl(ToQString(url)));
}

UINT CQtWindowBackend::TrackPopupMenu(HMENU menu, UINT, CPoint point, HWND owner)
{
    return ExecQtPopupMenu(menu, point, owner);
}

bool CQtWindowBackend::RunFileDialog(const TFileDialogRequest& request)
{
    return ExecQtFileDialog(request);
}

bool CQtWindowBackend::RunFolderDialog(const TFolderDialogRequest& request)
{
    return ExecQtFolderDialog(request);
}

bool CQtWindowBackend::RunColorDialog(TColorDialogRequest& request)
{
    return ExecQtColorDialog(request);
}

std::optional<TPrinterSettings> CQtWindowBackend::GetDefaultPrinter()
{
    return QtDefaultPrinter();
}

bool CQtWindowBackend::HasPrinter(const CString& name)
{
    return QtHasPrinter(name);
}

bool CQtWindowBackend::RunPrintDialog(TPrintDialogRequest& request)
{
    return ExecQtPrintDialog(request);
}

std::unique_ptr<CDC> CQtWindowBackend::CreatePrinterDC(const TPrinterSettings& printer)
{
    return std::make_unique<CPrinterDC>(printer);
}

std::unique_ptr<CDC> CQtWindowBackend::CreatePreviewDC(CDC& screen, const TPrinterSettings& printer, const CRect& page)
{
    // The preview draws on the image behind the screen DC; any other kind of DC gives it a null
    // target.
    auto* image = dynamic_cast<CImageDC*>(&screen);
    return std::make_unique<CPreviewDC>(image != nullptr ? image->TargetImage() : nullptr, printer, page);
}

void CQtWindowBackend::ProcessPendingInput()
{
    // Handles what is pending and returns, where WaitForWork blocks until something arrives.
    QCoreApplication::processEvents();
}

CScopedQtBackend::CScopedQtBackend()
{
    // The window system is reset before this backend goes in, so no window made under the previous
    // one carries over.
    ResetWindowSystem();
    m_previous = WindowSystem().SetBackend(this);
}

CScopedQtBackend::~CScopedQtBackend()
{
    // The reset comes while this backend is still installed and its loop state still exists, as
    // the base class is destroyed after this body. Only then does the previous backend return.
    ResetWindowSystem();
    WindowSystem().SetBackend(m_previous);
}

void* GetClientWidget(HWND window)
{
    CQtPeer* peer = QtPeerOf(window);
    return peer != nullptr ? peer->Client() : nullptr;
}
