/*
 * Follows a window's update area from invalidation to painting. A test window counts its paint and
 * erase requests and answers them in one of three ways, two of which validate the area and one of
 * which leaves it invalid. Tests invalidate, show or hide the window, let the driver run until
 * idle, and compare the counters, the painted rectangle or the calls recorded by the backend.
 */
#include "testsupport/LogWnd.h"

#include "platform/gdi/DC.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/NullUserDriver.h"
#include "platform/wnd/PaintDC.h"
#include "platform/wnd/WindowClass.h"

#include <gtest/gtest.h>

namespace {

enum class EPainting { PaintDC, BaseOnPaint, Nothing };

// The chosen way of painting decides whether the update area is empty after OnPaint, and so
// whether the window is asked again.
class CPaintingWnd : public CLogWnd {
public:
    CPaintingWnd(TMessageLog& log, EPainting painting) : CLogWnd(log, "window"), m_painting(painting) {}
    void OnPaint() override
    {
        ++m_paints;
        if (m_painting == EPainting::PaintDC) {
            // Constructing the paint DC takes over the update rectangle, and its destructor ends
            // the painting. The rectangle has to be copied out while the object lives.
            CPaintDC dc(this);
            m_paintRect = dc.m_ps.rcPaint;
        } else if (m_painting == EPainting::BaseOnPaint) {
            CLogWnd::OnPaint();
        }
    }
    BOOL OnEraseBkgnd(CDC* dc) override
    {
        // Only counts; the base class still does the erasing and its answer is passed on.
        ++m_erases;
        return CLogWnd::OnEraseBkgnd(dc);
    }
    EPainting m_painting;
    int m_paints = 0;
    int m_erases = 0;
    CRect m_paintRect;
};

class PaintingTest : public testing::Test {
protected:
    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CNullUserDriver user{backend};
    TMessageLog log;
};

TEST_F(PaintingTest, TwoInvalidationsGiveOnePaintOverTheirUnion)
{
    CPaintingWnd window(log, EPainting::PaintDC);
    window.CreateTopLevel(CRect(0, 0, 200, 100));
    user.RunUntilIdle();
    // The first painting of the new window also counted, so both counters restart from zero.
    window.m_paints = 0;
    window.m_erases = 0;
    const CRect first(10, 10, 20, 20), second(50, 30, 60, 40);
    window.InvalidateRect(&first, FALSE);
    window.InvalidateRect(&second, FALSE);
    user.RunUntilIdle();
    EXPECT_EQ(window.m_paints, 1);
    // One rectangle spans both areas: the smallest left and top (10, 10) and the largest right and
    // bottom (60, 40).
    EXPECT_EQ(window.m_paintRect, CRect(10, 10, 60, 40));
    EXPECT_EQ(window.m_erases, 0);

    window.InvalidateRect(&first, FALSE);
    // One request to erase is enough for the whole pending area, even though the earlier
    // invalidation asked for none.
    window.InvalidateRect(&second, TRUE);
    user.RunUntilIdle();
    EXPECT_EQ(window.m_erases, 1);
    const std::vector<TInvalidation>& logged = backend.Peer(window.m_hWnd)->Invalidations();
    ASSERT_GE(logged.size(), 2U);
    // The backend records each invalidation as requested, not the union, so the last entry is just
    // the second rectangle.
    EXPECT_EQ(logged.back().rect, second);
    EXPECT_TRUE(logged.back().erase);
}

TEST_F(PaintingTest, AWindowThatValidatesIsNotPaintedAgain)
{
    for (EPainting painting : {EPainting::PaintDC, EPainting::BaseOnPaint}) {
        CPaintingWnd window(log, painting);
        window.CreateTopLevel(CRect(0, 0, 200, 100));
        user.RunUntilIdle();
        EXPECT_EQ(window.m_paints, 1);
        user.RunUntilIdle();
        EXPECT_EQ(window.m_paints, 1);
    }
}

TEST_F(PaintingTest, AWindowThatPaintsNothingIsAskedAgainOnTheNextPass)
{
    CPaintingWnd window(log, EPainting::Nothing);
    window.CreateTopLevel(CRect(0, 0, 200, 100));
    user.RunUntilIdle();
    EXPECT_EQ(window.m_paints, 1);
    // Each run asks once and then returns, although the area is still invalid; otherwise this test
    // would never end.
    user.RunUntilIdle();
    EXPECT_EQ(window.m_paints, 2);
    CRect update;
    EXPECT_TRUE(window.GetUpdateRect(&update));
    EXPECT_EQ(update, CRect(0, 0, 200, 100));
}

TEST_F(PaintingTest, UpdateWindowPaintsAtOnceAndHiddenWindowsWait)
{
    CPaintingWnd window(log, EPainting::PaintDC);
    window.CreateTopLevel(CRect(0, 0, 200, 100));
    // No queue is run here: the window paints within the call itself.
    window.UpdateWindow();
    EXPECT_EQ(window.m_paints, 1);

    window.ShowWindow(SW_HIDE);
    // The update area of a hidden window is kept, and showing the window brings the delayed paint.
    window.Invalidate();
    user.RunUntilIdle();
    EXPECT_EQ(window.m_paints, 1);
    window.ShowWindow(SW_SHOW);
    user.RunUntilIdle();
    EXPECT_EQ(window.m_paints, 2);
}

TEST_F(PaintingTest, TheDefaultEraseFillsWithTheClassBackground)
{
    // The brush is declared before the window and so outlives it, since the window class erases
    // with it.
    const CBrush white(RGB(255, 255, 255));
    CLogWnd window(log, "window");
    window.Create(AfxRegisterWndClass(0, nullptr, &white), nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 30, 20), nullptr, 0);
    user.RunUntilIdle();
    const auto fills = backend.Peer(window.m_hWnd)->PaintDC().CallsOf(EDrawOp::FillSolidRect);
    ASSERT_EQ(fills.size(), 1U);
    EXPECT_EQ(fills.front().rect, CRect(0, 0, 30, 20));
    EXPECT_EQ(fills.front().color, RGB(255, 255, 255));
}

TEST_F(PaintingTest, ValidateRectTakesOffWholeBands)
{
    CPaintingWnd window(log, EPainting::Nothing);
    window.CreateTopLevel(CRect(0, 0, 200, 100));
    // The band spans the full width, so what remains is again a rectangle, starting at y 30. The
    // window never validates by itself, which leaves the area to these calls.
    const CRect top(0, 0, 200, 30);
    window.ValidateRect(&top);
    CRect update;
    window.GetUpdateRect(&update);
    EXPECT_EQ(update, CRect(0, 30, 200, 100));
    // Null validates the whole client area, after which there is no update rectangle to report.
    window.ValidateRect(nullptr);
    EXPECT_FALSE(window.GetUpdateRect(&update));
}

} // namespace
