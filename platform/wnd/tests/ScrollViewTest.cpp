/*
 * Tests a scroll view of 300 x 200 inside a larger parent, on a backend without a screen. Each
 * test sets the size of the content, moves it by a call, a scroll message, the wheel or a key, and
 * compares the position with a worked number. The numbers rest on two facts: a scroll bar takes 17
 * pixels from the client, and the position stays between zero and the total less the client. The
 * view deletes itself with its window and reports this through a flag.
 */
#include "platform/wnd/ScrollView.h"

#include "platform/gdi/DC.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/NullUserDriver.h"
#include "platform/wnd/VirtualKeys.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// Draws one line across the content at y = 1500.
class CLineView : public CScrollView {
public:
    // The flag belongs to the caller and must outlive the view, whose destructor writes to it.
    explicit CLineView(bool* deleted) : m_deleted(deleted) {}
    ~CLineView() override { *m_deleted = true; }
    void OnDraw(CDC* dc) override
    {
        dc->MoveTo(0, 1500);
        dc->LineTo(100, 1500);
    }

private:
    bool* m_deleted;
};

class ScrollViewTest : public testing::Test {
protected:
    ScrollViewTest()
    {
        // The parent sits at the screen's origin, so points given to the wheel are the same in
        // screen and parent coordinates.
        parent.Create(nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0);
        // Made with new and not deleted by the fixture, because the view deletes itself when its
        // window goes.
        view = new CLineView(&deleted);
        view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 1);
    }
    DWORD Bars() const { return view->GetStyle() & (WS_VSCROLL | WS_HSCROLL); }

    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CNullUserDriver user{backend};
    // Declared before the parent and so destroyed after it: a view that goes down with its parent
    // still finds the flag.
    bool deleted = false;
    CWnd parent;
    CLineView* view = nullptr;
};

TEST_F(ScrollViewTest, BarsShowOnlyWhileTheTotalExceedsTheClient)
{
    struct TCase {
        CSize total;
        DWORD bars;
    };
    // A total equal to the client needs no bar. One bar can force the other: 284 x 2000 needs the
    // vertical bar for its height, that bar leaves 283 of the width, and the one missing pixel
    // brings the horizontal bar.
    const TCase cases[] = {
        {CSize(300, 200), 0},
        {CSize(283, 2000), WS_VSCROLL},               // the vertical bar leaves 283
        {CSize(284, 2000), WS_VSCROLL | WS_HSCROLL},
        {CSize(2000, 183), WS_HSCROLL},               // the horizontal bar leaves 183
        {CSize(2000, 184), WS_VSCROLL | WS_HSCROLL},
        {CSize(-5, -5), 0},
    };
    // The same view runs through the cases in turn, so bars must also disappear when a smaller
    // total follows a larger one.
    for (const TCase& test : cases) {
        view->SetScrollSizes(MM_TEXT, test.total);
        EXPECT_EQ(Bars(), test.bars) << test.total.cx << " x " << test.total.cy;
    }
}

TEST_F(ScrollViewTest, ContentMovesByTheScrollPosition)
{
    view->SetScrollSizes(MM_TEXT, CSize(283, 2000));
    view->ScrollToPosition(CPoint(0, 1400));
    EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(0, 1400));
    // The line is recorded when the view paints, so the pending paint has to run before the calls
    // are read.
    user.RunUntilIdle();
    const auto lines = backend.Peer(view->m_hWnd)->PaintDC().CallsOf(EDrawOp::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().viewportOrg, CPoint(0, -1400));  // y = 1500 shows at 100
    EXPECT_EQ(backend.Peer(view->m_hWnd)->ScrollInfo(SB_VERT).position, 1400);

    // Both directions are limited. The content is exactly as wide as the 283 left beside the bar,
    // so the 50 asked for sideways becomes 0.
    view->ScrollToPosition(CPoint(50, 5000));
    EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(0, 1800));  // 2000 - 200
    view->ScrollToPosition(CPoint(0, -10));
    EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(0, 0));
}

TEST_F(ScrollViewTest, ScrollMessagesAndTheWheelMoveTheContent)
{
    // Page a tenth of the total (200), line a tenth of the page (20).
    view->SetScrollSizes(MM_TEXT, CSize(283, 2000));
    view->SendMessage(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(view->GetDeviceScrollPosition().y, 20);
    view->SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(view->GetDeviceScrollPosition().y, 220);
    // The thumb's position travels in the high word of the parameter, the scroll code in the low
    // word.
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 700));
    EXPECT_EQ(view->GetDeviceScrollPosition().y, 700);
    view->SendMessage(WM_VSCROLL, SB_BOTTOM);
    EXPECT_EQ(view->GetDeviceScrollPosition().y, 1800);
    // Back to the top, so that the 60 below is the wheel's movement alone.
    view->SendMessage(WM_VSCROLL, SB_TOP);
    view->SetFocus();
    user.Wheel(CPoint(50, 50), -WHEEL_DELTA);
    EXPECT_EQ(view->GetDeviceScrollPosition().y, 60);  // three lines
}

TEST_F(ScrollViewTest, TheWheelScrollsTheViewUnderThePointerWhereverTheFocusIs)
{
    // Page 200 and line 20 (a tenth of each), so a notch is three lines, 60 pixels; with lines
    // of 100 a notch stops at the page, 200.
    struct TCase {
        // Zero asks for the default line, a tenth of the page.
        int line;
        std::vector<int> deltas;
        int expected;
    };
    // Negative deltas scroll down. Two notches down and one up give 120 - 60 = 60. With lines of
    // 100, three lines would be 300, more than the page of 200, so the notch moves 200.
    const TCase cases[] = {
        {0, {-WHEEL_DELTA}, 60},
        {0, {-40, -40, -40}, 60},          // a touchpad's thirds of a notch, 20 each
        {0, {-50, -50}, 50},               // 25 of 60 twice: the halves of pixels add up
        {0, {-2 * WHEEL_DELTA, WHEEL_DELTA}, 60},
        {0, {WHEEL_DELTA}, 0},             // at the top already
        {100, {-WHEEL_DELTA}, 200},
    };
    // The focus is kept off the view, so the movement can come only from the pointer being over
    // it.
    parent.SetFocus();
    for (const TCase& test : cases) {
        view->SetScrollSizes(MM_TEXT, CSize(283, 2000), CSize(0, 0), CSize(0, test.line));
        view->ScrollToPosition(CPoint(0, 0));
        for (const int delta : test.deltas)
            user.Wheel(CPoint(50, 50), delta);
        EXPECT_EQ(view->GetDeviceScrollPosition().y, test.expected) << test.line << ", " << test.deltas.size();
    }
}

TEST_F(ScrollViewTest, AViewWithNothingToScrollLeavesTheWheelToTheViewAroundIt)
{
    view->SetScrollSizes(MM_TEXT, CSize(283, 2000));
    bool innerDeleted = false;
    // The inner view covers (10, 10) to (110, 60) of the outer one, so the wheel at (20, 20)
    // reaches it first. Its content of 50 x 20 fits, and the notch moves the outer view by its
    // usual 60.
    auto* inner = new CLineView(&innerDeleted);
    inner->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 60), view, 2);
    inner->SetScrollSizes(MM_TEXT, CSize(50, 20));
    user.Wheel(CPoint(20, 20), -WHEEL_DELTA);
    EXPECT_EQ(view->GetDeviceScrollPosition().y, 60);
    EXPECT_EQ(inner->GetDeviceScrollPosition(), CPoint(0, 0));
    // The inner view has to go before the test ends, because its destructor writes to a local
    // flag.
    inner->DestroyWindow();
}

TEST_F(ScrollViewTest, TheWheelTiltedScrollsSideways)
{
    // Only sideways to scroll (the horizontal bar leaves 183): a line is a tenth of a tenth of
    // 2000, a notch 60; the upright wheel goes to the parent.
    view->SetScrollSizes(MM_TEXT, CSize(2000, 183));
    // The third argument is the sideways delta. A whole notch to the right gives 60, and half a
    // notch back leaves 30.
    user.Wheel(CPoint(50, 50), 0, WHEEL_DELTA);
    EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(60, 0));
    user.Wheel(CPoint(50, 50), 0, -WHEEL_DELTA / 2);
    EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(30, 0));
    user.Wheel(CPoint(50, 50), -WHEEL_DELTA);
    EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(30, 0));
}

TEST_F(ScrollViewTest, TheKeysScrollTheViewThatHasTheFocus)
{
    // From 700 of 2000 in a client of 300 x 200 less both bars (283 x 183), lines of 20 both ways.
    struct TCase {
        UINT key;
        CPoint expected;
    };
    // The page keys move by the visible height: 700 + 183 = 883 and 700 - 183 = 517. End stops at
    // 2000 - 183 = 1817. Home and End leave the sideways position at 100.
    const TCase cases[] = {
        {VK_DOWN, CPoint(100, 720)}, {VK_UP, CPoint(100, 680)},   {VK_NEXT, CPoint(100, 883)},
        {VK_PRIOR, CPoint(100, 517)}, {VK_END, CPoint(100, 1817)}, {VK_HOME, CPoint(100, 0)},
        {VK_RIGHT, CPoint(120, 700)}, {VK_LEFT, CPoint(80, 700)},
    };
    view->SetScrollSizes(MM_TEXT, CSize(2000, 2000));
    view->SetFocus();
    for (const TCase& test : cases) {
        view->ScrollToPosition(CPoint(100, 700));
        user.KeyPress(test.key);
        EXPECT_EQ(view->GetDeviceScrollPosition(), test.expected) << test.key;
    }
}

TEST_F(ScrollViewTest, TheChildWindowsMoveWithTheContent)
{
    view->SetScrollSizes(MM_TEXT, CSize(283, 2000));
    CWnd child;
    child.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 300, 110, 320), view, 3);
    // Scrolling down by 250 moves the child from 300 to 50 in the client.
    view->ScrollToPosition(CPoint(0, 250));
    CRect place;
    child.GetWindowRect(&place);
    view->ScreenToClient(&place);
    EXPECT_EQ(place, CRect(10, 50, 110, 70));
    // A client as high as the content leaves nothing to scroll, so the position returns to zero
    // and the child to where it was created.
    view->MoveWindow(0, 0, 300, 2000);
    child.GetWindowRect(&place);
    view->ScreenToClient(&place);
    EXPECT_EQ(place, CRect(10, 300, 110, 320));
}

TEST_F(ScrollViewTest, AGrowingClientBringsThePositionBackIntoRange)
{
    view->SetScrollSizes(MM_TEXT, CSize(283, 2000));
    view->ScrollToPosition(CPoint(0, 1800));
    // The largest position is now 2000 - 500 = 1500, so 1800 no longer fits and is pulled back.
    view->MoveWindow(0, 0, 300, 500);
    EXPECT_EQ(view->GetDeviceScrollPosition().y, 1500);
    view->SetScrollSizes(MM_TEXT, CSize(100, 100));
    EXPECT_EQ(view->GetDeviceScrollPosition().y, 0);
    EXPECT_EQ(Bars(), 0U);
}

TEST_F(ScrollViewTest, AViewDeletesItselfWithItsWindow)
{
    // The view pointer is dead after this call; the flag is a member of the fixture and can still
    // be read.
    view->DestroyWindow();
    EXPECT_TRUE(deleted);
}

} // namespace
