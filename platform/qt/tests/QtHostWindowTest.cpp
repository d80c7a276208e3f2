/*
 * Exercises the link between the layer's windows and the Qt widgets that show them: cursor,
 * destruction, clipboard, sizing, partial repainting and back buffers. Small window classes
 * override one or two handlers each, and a test then acts either on the layer's window or directly
 * on its widget and checks that the other side followed. Settle runs the event loop so that
 * pending events arrive; where a test leaves it out, the effect is expected at once. The fixture
 * creates no window, so each test builds its own.
 */
#include "testsupport/LogWnd.h"

#include "platform/gdi/DC.h"
#include "platform/qt/HostWidgets.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/PaintDC.h"
#include "platform/wnd/WindowClass.h"
#include "testsupport/ClipboardText.h"
#include "testsupport/qt/QtUser.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class QtHostWindowTest : public testing::Test {
protected:
    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
};

// Shows the hand over its client area.
class CHandWnd : public CLogWnd {
public:
    using CLogWnd::CLogWnd;
    // TRUE ends the handling of the message, so no default cursor replaces the hand.
    BOOL OnSetCursor(CWnd*, UINT hitTest, UINT) override
    {
        SetCursor(LoadHandCursor());
        return TRUE;
    }
};

TEST_F(QtHostWindowTest, TheSetCursorHandlerDecidesTheWidgetsCursor)
{
    CLogWnd top(log, "top");
    top.CreateTopLevel(CRect(100, 100, 400, 300));
    CHandWnd hand(log, "hand");
    hand.CreateChild(top, CRect(10, 10, 110, 60), 1);
    user.WaitActive(&top);
    user.Move(&hand, CPoint(20, 20));
    EXPECT_EQ(static_cast<QWidget*>(GetClientWidget(hand.m_hWnd))->cursor().shape(), Qt::PointingHandCursor);
    // The layer's own idea of the current cursor must agree with what the widget shows.
    EXPECT_EQ(GetCursor(), LoadHandCursor());
}

// Destroys itself, and deletes its object, when clicked.
class CClickToCloseWnd : public CWnd {
public:
    // The flag belongs to the caller and must outlive the window, since it is written from the
    // destructor.
    explicit CClickToCloseWnd(bool* deleted) : m_deleted(deleted) {}
    ~CClickToCloseWnd() override { *m_deleted = true; }
    // The object is already deleted when DestroyWindow returns, because PostNcDestroy runs inside
    // it. Nothing after the call may touch a member.
    void OnLButtonDown(UINT, CPoint) override { DestroyWindow(); }
    // Requires an object made with new, which nobody else deletes.
    void PostNcDestroy() override { delete this; }

private:
    bool* m_deleted;
};

// Counts the top-level widgets of the whole application and leaves out child widgets. Other
// widgets may be included, so the difference between two calls is what matters.
int CountLayerWidgets()
{
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets())
        count += widget->inherits("QWidget") && widget->isWindow() ? 1 : 0;
    return count;
}

TEST_F(QtHostWindowTest, AWindowMayDestroyItselfInItsClickHandlerAndAClosedOneGoes)
{
    const int before = CountLayerWidgets();
    bool deleted = false;
    CLogWnd top(log, "top");
    top.CreateTopLevel(CRect(100, 100, 400, 300));
    auto* clickToClose = new CClickToCloseWnd(&deleted);
    clickToClose->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 60), &top, 1);
    user.WaitActive(&top);
    user.Click(clickToClose, CPoint(5, 5));
    EXPECT_TRUE(deleted);
    EXPECT_EQ(top.GetWindow(GW_CHILD), nullptr);

    auto* closed = static_cast<QWidget*>(GetClientWidget(top.m_hWnd));
    // Plays the user closing the window from the desktop. After the events have run, the layer's
    // window must be gone too and its handle cleared.
    closed->close();
    user.Settle();
    EXPECT_EQ(top.m_hWnd, nullptr);
    EXPECT_EQ(CountLayerWidgets(), before);
}

} // namespace

namespace {

TEST_F(QtHostWindowTest, ClipboardTextReachesQtsClipboard)
{
    CLogWnd top(log, "top");
    top.CreateTopLevel(CRect(100, 100, 400, 300));
    // The single byte 0xB0, the degree sign in the Windows code page, must arrive as U+00B0, and
    // the CR LF pair must stay as it is.
    ASSERT_TRUE(CopyTextToClipboard(top.m_hWnd, "a\r\nb 5\xB0"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("a\r\nb 5\u00B0"));
}

} // namespace

namespace {

// A main window that may not be made smaller than 800 x 600.
class CMinimumSizeWnd : public CLogWnd {
public:
    using CLogWnd::CLogWnd;
    // The limit applies to the whole window with its frame, while a widget's minimum covers the
    // client area, hence the subtraction in the test.
    void OnGetMinMaxInfo(MINMAXINFO* info) override { info->ptMinTrackSize = {800, 600}; }
};

TEST_F(QtHostWindowTest, TheDesktopKeepsTheMinimumSizeAndItsResizesReachTheWindow)
{
    CMinimumSizeWnd main(log, "main");
    // Starts at 900 x 700, above the minimum, so that the resize below really shrinks it.
    main.CreateEx(0, nullptr, "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(50, 50, 950, 750), nullptr, 0);
    user.WaitActive(&main);
    auto* widget = static_cast<QWidget*>(GetClientWidget(main.m_hWnd));
    // The sizing frame is 8 wide on each side and the caption 23 high.
    EXPECT_EQ(widget->minimumSize(), QSize(800 - 16, 600 - 16 - 23));
    log.clear();

    widget->resize(500, 500);  // the desktop keeps it at the minimum
    user.Settle();
    CRect client;
    main.GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(784, 561));
    const auto sizes = SentOf(log, WM_SIZE);
    // One resize is reported once: the layer doesn't send the size back as a second change.
    ASSERT_EQ(sizes.size(), 1U);
    EXPECT_EQ(sizes[0].lParam, MAKELPARAM(784, 561));

    widget->move(300, 200);
    user.Settle();
    // Read back from the widget, so the checks hold even if the platform places it somewhere other
    // than (300, 200).
    const QPoint clientOrigin = widget->geometry().topLeft();
    CRect rect;
    main.GetWindowRect(&rect);
    // The widget covers the client area, so the window's corner lies 8 further left and 8 + 23 =
    // 31 further up.
    EXPECT_EQ(rect.TopLeft(), CPoint(clientOrigin.x() - 8, clientOrigin.y() - 8 - 23));
    const auto moves = SentOf(log, WM_MOVE);
    ASSERT_EQ(moves.size(), 1U);
    // WM_MOVE carries the origin of the client area, not that of the window.
    EXPECT_EQ(moves[0].lParam, MAKELPARAM(clientOrigin.x(), clientOrigin.y()));
}

// Refuses every size change.
class CFixedSizeWnd : public CLogWnd {
public:
    using CLogWnd::CLogWnd;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The flag is set before the base class sees the message, so the size is dropped from the
        // change while a move still goes through.
        if (message == WM_WINDOWPOSCHANGING)
            reinterpret_cast<WINDOWPOS*>(lParam)->flags |= SWP_NOSIZE;
        return CLogWnd::WindowProc(message, wParam, lParam);
    }
};

TEST_F(QtHostWindowTest, AWindowThatRefusesTheDesktopsResizeKeepsItsSizeOnScreen)
{
    CFixedSizeWnd main(log, "main");
    main.CreateEx(0, nullptr, "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(50, 50, 450, 350), nullptr, 0);
    user.WaitActive(&main);
    auto* widget = static_cast<QWidget*>(GetClientWidget(main.m_hWnd));
    const QSize before = widget->size();
    log.clear();
    widget->resize(before.width() + 100, before.height() + 50);
    user.Settle();
    CRect rect;
    main.GetWindowRect(&rect);
    // The 400 x 300 it was created with. The widget had already grown, so the layer has to set it
    // back, and no WM_SIZE may be sent for a size that never changed.
    EXPECT_EQ(rect.Size(), CSize(400, 300));
    EXPECT_EQ(widget->size(), before);
    EXPECT_TRUE(SentOf(log, WM_SIZE).empty());
}

// Answers the erase without erasing; the first paint fills the client yellow, later ones
// only the left half green.
class CHalfPainterWnd : public CWnd {
public:
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnPaint() override
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        // The counter goes up here, so during the first paint it reads 1 in the colour choice
        // below, and the whole client is filled.
        if (m_paints++ > 0)
            client.right /= 2;
        dc->FillSolidRect(client, m_paints == 1 ? RGB(255, 255, 0) : RGB(0, 128, 0));
    }

private:
    int m_paints = 0;
};

TEST_F(QtHostWindowTest, PixelsOutsideAnUpdateKeepWhatWasPaintedBefore)
{
    CLogWnd top(log, "top");
    top.CreateTopLevel(CRect(100, 100, 400, 300));
    CBrush blue(RGB(0, 0, 255));
    CHalfPainterWnd painter;
    // The blue class brush serves as a marker: the window claims to have erased, so blue can
    // appear only if the backend fills the background by itself.
    painter.Create(AfxRegisterWndClass(0, nullptr, &blue), nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 60), &top, 1);
    user.WaitActive(&top);
    user.Settle();
    const CRect left(0, 0, 50, 50);
    // Marks the left 50 of 100 columns as needing paint. The right half lies outside the update
    // and must keep its yellow from the first paint.
    painter.InvalidateRect(&left, TRUE);
    const QImage image = user.Grab(&painter);
    ASSERT_EQ(image.size(), QSize(100, 50));
    EXPECT_EQ(image.pixelColor(10, 25), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(90, 25), QColor(255, 255, 0));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ASSERT_NE(image.pixelColor(x, y), QColor(0, 0, 255)) << x << ", " << y;
    }
}

// Fills its client area with its colour at every paint.
class CSolidWnd : public CWnd {
public:
    explicit CSolidWnd(COLORREF colour) : m_colour(colour) {}
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnPaint() override
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc->FillSolidRect(client, m_colour);
        // Lets a test tell a repaint from a buffer that was merely kept.
        ++m_paints;
    }
    int Paints() const { return m_paints; }

private:
    COLORREF m_colour;
    int m_paints = 0;
};

// Returns the widget's live buffer, not a copy, so call it again after a change and don't hold the
// reference beyond the window's life.
QImage& BufferOf(const CWnd& window)
{
    return static_cast<CClientWidget*>(GetClientWidget(window.m_hWnd))->Buffer();
}

// Every pixel of the image is the colour.
testing::AssertionResult IsAll(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != colour)
                return testing::AssertionFailure() << "(" << x << ", " << y << ") is " << image.pixelColor(x, y).name().toStdString();
        }
    }
    return testing::AssertionSuccess();
}

// A window's back buffer is as large as its client area, and only while the window shows: a
// window made hidden, one whose parent is hidden and a top-level window not yet shown have
// none, and hiding a parent frees its children's too.
TEST_F(QtHostWindowTest, AWindowHasABackBufferOfItsClientAreaOnlyWhileItShows)
{
    CLogWnd top(log, "top");
    // Created without WS_VISIBLE, and WS_POPUP has no frame, so its client area is the full 300 x
    // 200.
    top.CreateEx(0, nullptr, "top", WS_POPUP, CRect(100, 100, 400, 300), nullptr, 0);
    CLogWnd page(log, "page");
    page.CreateChild(top, CRect(0, 0, 300, 200), 1);
    CSolidWnd drawing(RGB(0, 128, 0));
    drawing.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 60), &page, 2);
    CSolidWnd hidden(RGB(0, 0, 255));
    hidden.Create(nullptr, nullptr, WS_CHILD, CRect(10, 70, 110, 120), &page, 3);
    EXPECT_TRUE(BufferOf(top).isNull());
    // The window has WS_VISIBLE itself, but its top-level window is not shown yet, and that is
    // enough to leave it without a buffer.
    EXPECT_TRUE(BufferOf(drawing).isNull());

    top.ShowWindow(SW_SHOW);
    user.WaitActive(&top);
    user.Settle();
    EXPECT_EQ(BufferOf(top).size(), QSize(300, 200));
    EXPECT_EQ(BufferOf(drawing).size(), QSize(100, 50));
    EXPECT_TRUE(BufferOf(hidden).isNull());

    drawing.MoveWindow(10, 10, 80, 40);
    // No Settle in between: the buffer takes the new size during MoveWindow.
    EXPECT_EQ(BufferOf(drawing).size(), QSize(80, 40));

    // Hides the parent alone. The drawing keeps its visible style yet loses its buffer, while the
    // window above the page keeps its own.
    page.ShowWindow(SW_HIDE);
    EXPECT_TRUE(BufferOf(page).isNull());
    EXPECT_TRUE(BufferOf(drawing).isNull());
    EXPECT_EQ(BufferOf(top).size(), QSize(300, 200));

    page.ShowWindow(SW_SHOW);
    hidden.ShowWindow(SW_SHOW);
    // The buffer returns in the size set by MoveWindow, not in the original 100 x 50.
    EXPECT_EQ(BufferOf(drawing).size(), QSize(80, 40));
    EXPECT_EQ(BufferOf(hidden).size(), QSize(100, 50));
    top.DestroyWindow();
}

// A window shown again shows its painting at once, never a blank buffer: Qt's first picture of
// it, taken before the layer's loop runs, is the window's own colour.
TEST_F(QtHostWindowTest, AWindowShownAgainIsPaintedBeforeItsFirstPicture)
{
    CLogWnd top(log, "top");
    top.CreateTopLevel(CRect(100, 100, 400, 300));
    CLogWnd page(log, "page");
    page.CreateChild(top, CRect(0, 0, 300, 200), 1);
    CSolidWnd drawing(RGB(0, 128, 0));
    drawing.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 60), &page, 2);
    user.WaitActive(&top);
    user.Settle();
    ASSERT_TRUE(IsAll(user.Grab(&drawing), QColor(0, 128, 0)));

    // The second round shows that the repaint happens each time the page returns, not just the
    // first time.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        page.ShowWindow(SW_HIDE);
        user.Settle();
        const int paints = drawing.Paints();
        page.ShowWindow(SW_SHOW);
        auto* widget = static_cast<QWidget*>(GetClientWidget(drawing.m_hWnd));
        // Grabbed straight from the widget with no Settle after ShowWindow, so a paint left
        // waiting for the loop would show up as a wrong colour.
        EXPECT_TRUE(IsAll(widget->grab().toImage(), QColor(0, 128, 0)));
        EXPECT_EQ(drawing.Paints(), paints + 1);
        user.Settle();
        // The loop must find no paint still pending from the show, or the window would be drawn
        // twice.
        EXPECT_EQ(drawing.Paints(), paints + 1) << "painted once";
    }
}

} // namespace
