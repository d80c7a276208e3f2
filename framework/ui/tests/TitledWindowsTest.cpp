/*
 * Checks how a title, a border, a slider bar and a splitter bar divide a window among its
 * children, and which clicks the slider and the arrow button act on. Each test creates the window
 * under the parent of ContainerTest, resizes or clicks it, and compares exact pixel rectangles.
 * The numbers rest on 96 pixels per inch and a 17-pixel scroll bar, so another scale would change
 * them. Lifetimes are checked with counters that destructors raise.
 */
#include "framework/ui/tests/ContainerTestSupport.h"

#include "framework/ui/FlatSplitterWnd.h"
#include "framework/ui/FloatingButtonWnd.h"
#include "framework/ui/TitledWnd.h"
#include "framework/ui/TwoViewSliderWnd.h"

namespace {

using TitledWndTest = ContainerTest;

TEST_F(TitledWndTest, TheContentWindowFillsWhatTheTitleAndBorderLeave)
{
    struct TCase {
        BOOL title;
        BOOL border;
        CRect content;  // in a 300 x 200 window; the title strip is 0.3 in = 28 pixels
    };
    // 0.3 in is 28.8 pixels, cut to 28. The border takes 2 on every side, so with both the content
    // starts at 2 + 28 = 30 and ends at 298 and 198.
    const TCase cases[] = {
        {TRUE, FALSE, {0, 28, 300, 200}},
        {TRUE, TRUE, {2, 30, 298, 198}},
        {FALSE, TRUE, {2, 2, 298, 198}},
        {FALSE, FALSE, {0, 0, 300, 200}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(testing::Message() << "title " << test.title << " border " << test.border);
        CTitledWnd titled;
        titled.m_border3d = test.border;
        titled.Create(nullptr, "titled", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 1);
        CCountedWnd content;
        content.Create(nullptr, "content", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &titled, 0);
        // The content window is never registered: being created as a child with ID 0 is enough for
        // it to be found.
        EXPECT_EQ(titled.GetContentWnd(), &content);
        // The place is checked right after this call, with no resize between, so switching the
        // title has to redo the layout by itself.
        titled.SetShowTitle(test.title);
        EXPECT_EQ(PlaceInParent(content), test.content);
        // Moving to the size it already has would change nothing, so the window goes through 100 x
        // 100 to force a new layout.
        titled.MoveWindow(0, 0, 100, 100);
        titled.MoveWindow(0, 0, 300, 200);
        EXPECT_EQ(PlaceInParent(content), test.content);
    }
}

TEST_F(TitledWndTest, AWindowMadeToDeleteItselfGoesWithItsWindow)
{
    int deleted = 0;
    // The counter is held by reference outside the object, because it is read after the object has
    // deleted itself. TRUE to the base class asks for that deletion.
    class CCountedTitledWnd : public CTitledWnd {
    public:
        explicit CCountedTitledWnd(int& count) : CTitledWnd(TRUE), m_count(count) {}
        ~CCountedTitledWnd() override { ++m_count; }

    private:
        int& m_count;
    };
    auto* titled = new CCountedTitledWnd(deleted);
    titled->Create(nullptr, "titled", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 1);
    // The object is gone after this call, so there is no delete and the pointer must not be used
    // again.
    titled->DestroyWindow();
    EXPECT_EQ(deleted, 1);
}

class TwoViewSliderTest : public ContainerTest {
protected:
    TwoViewSliderTest() { slider.Create(nullptr, "slider", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &parent, 1); }

    CTwoViewSliderWnd slider;
    CCountedWnd first;
    CCountedWnd second;
};

TEST_F(TwoViewSliderTest, APressAndReleaseOnTheBarSwapsTheViewsAndTheBarsSide)
{
    ASSERT_TRUE(slider.SetView(CTwoViewSliderWnd::firstView, &first, FALSE, TRUE));
    ASSERT_TRUE(slider.SetView(CTwoViewSliderWnd::secondView, &second, FALSE, TRUE));
    EXPECT_FALSE(slider.SetView(CTwoViewSliderWnd::secondView, &first, FALSE, FALSE));
    // The bar is the vertical scroll bar's 17 pixels wide, at the right while the first shows.
    EXPECT_EQ(slider.GetBarRect(), CRect(183, 0, 200, 100));
    EXPECT_EQ(PlaceInParent(first), CRect(0, 0, 183, 100));
    EXPECT_FALSE(second.IsWindowVisible());

    Click(CPoint(190, 50));
    EXPECT_FALSE(slider.IsFirstViewShown());
    EXPECT_EQ(slider.GetBarRect(), CRect(0, 0, 17, 100));
    EXPECT_EQ(PlaceInParent(second), CRect(17, 0, 200, 100));
    EXPECT_TRUE(second.IsWindowVisible());
    EXPECT_FALSE(first.IsWindowVisible());
    // The hidden view is not left in its old place: it gets an empty rectangle at the right edge.
    EXPECT_EQ(PlaceInParent(first), CRect(200, 0, 200, 0));

    // Released outside the bar: no toggle, and the capture goes.
    user.Press(CPoint(8, 50));
    // The bar is now on the left, so x = 8 is inside its 0 to 17 and x = 100 is over the second
    // view. Only the capture brings that release to the slider.
    EXPECT_EQ(CWnd::GetCapture(), &slider);
    user.Release(CPoint(100, 50));
    user.RunUntilIdle();
    EXPECT_FALSE(slider.IsFirstViewShown());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(TwoViewSliderTest, WithOneViewTheBarNeverToggles)
{
    ASSERT_TRUE(slider.SetView(CTwoViewSliderWnd::firstView, &first, FALSE, TRUE));
    // The same point toggles in the test above, where both views are set.
    Click(CPoint(190, 50));
    EXPECT_TRUE(slider.IsFirstViewShown());
    EXPECT_TRUE(first.IsWindowVisible());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(TwoViewSliderTest, OwnedViewsAreDeletedWithTheSlider)
{
    int deleted = 0;
    {
        // The inner scope ends the slider's life before the count is read. Only the first view was
        // handed over; the second is a member of the fixture and must survive.
        CTwoViewSliderWnd owner;
        owner.Create(nullptr, "slider", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &parent, 2);
        owner.SetView(CTwoViewSliderWnd::firstView, new CCountedWnd(&deleted), TRUE, TRUE);
        owner.SetView(CTwoViewSliderWnd::secondView, &second, FALSE, TRUE);
    }
    EXPECT_EQ(deleted, 1);
}

class FlatSplitterTest : public ContainerTest {
protected:
    FlatSplitterTest()
    {
        // The splitter finds its panes by child ID, so each one is created with the ID that
        // IdFromRowCol gives for its cell.
        splitter.CreateStatic(&parent, 2, 1);
        for (int row = 0; row < 2; ++row)
            panes[row].Create(nullptr, "pane", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &splitter, splitter.IdFromRowCol(row, 0));
        splitter.SetRowInfo(0, 140, 0);
        splitter.SetRowInfo(1, 100, 0);
        splitter.SetFixedPaneSize(0, 140);
    }
    std::pair<int, int> RowSizes() const
    {
        int first = 0;
        int second = 0;
        int minimum = 0;
        splitter.GetRowInfo(0, first, minimum);
        splitter.GetRowInfo(1, second, minimum);
        return {first, second};
    }

    CFlatSplitterWnd splitter;
    CCountedWnd panes[2];
};

TEST_F(FlatSplitterTest, AFixedRowKeepsItsSizeAndTheOtherTakesTheRest)
{
    splitter.MoveWindow(0, 0, 300, 500);
    // Row 1 is given 500 - 140 = 360, of which the 5-pixel bar between the rows takes 5.
    EXPECT_EQ(RowSizes(), std::make_pair(140, 355));
    // Each pane inside its cell's one-pixel frame.
    EXPECT_EQ(PlaceInParent(panes[0]), CRect(1, 1, 299, 139));
    // Row 1 starts after the bar at 140 + 5 = 145; less one frame pixel on each side the pane runs
    // from 146 to 499.
    EXPECT_EQ(PlaceInParent(panes[1]), CRect(1, 146, 299, 499));

    // Too short for the fixed row: nothing is given out again; the layout cuts the first row.
    splitter.MoveWindow(0, 0, 300, 120);
    EXPECT_EQ(RowSizes(), std::make_pair(120, 0));
}

TEST_F(FlatSplitterTest, TheOuterFrameIsOneFlatPixelAroundEachPane)
{
    splitter.MoveWindow(0, 0, 300, 500);
    user.RunUntilIdle();
    // Painting has to be finished before the recorded calls are read. Frames under 100 pixels high
    // are dropped, which leaves the two cells, 140 and 355 high.
    std::vector<TDrawCall> frames = backend.Peer(splitter.m_hWnd)->PaintDC().CallsOf(EDrawOp::Draw3dRect);
    frames.erase(std::remove_if(frames.begin(), frames.end(), [](const TDrawCall& call) { return call.rect.Height() < 100; }),
                 frames.end());
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].rect, CRect(0, 0, 300, 140));
    EXPECT_EQ(frames[1].rect, CRect(0, 145, 300, 500));
}

class FloatingButtonTest : public ContainerTest {
protected:
    FloatingButtonTest()
    {
        button.Create(nullptr, "home", WS_CHILD | WS_VISIBLE, CRect(4, 4, 72, 48), &parent, 2);
        user.RunUntilIdle();
    }

    CFloatingButtonWnd button;
};

TEST_F(FloatingButtonTest, OnlyAPressInsideTheArrowIsReported)
{
    // The arrow inside 10 pixels of the 68 x 44 client: (10, 22), (25, 10), (25, 14), (58, 14),
    // (58, 30), (25, 30), (25, 34), with 25 = 10 + trunc(0.33 x 48) and 14 = 10 + trunc(0.2 x 24).
    struct TCase {
        CPoint point;  // in the button's client area
        bool reported;
    };
    // (12, 12) lies above the slanted edge of the head, which is at about y = 20 there, and (50,
    // 12) lies above the shaft, which starts at 14. (5, 5) is in the 10-pixel margin.
    const TCase cases[] = {{{20, 22}, true}, {{50, 20}, true}, {{12, 12}, false}, {{50, 12}, false}, {{5, 5}, false}};
    for (const TCase& test : cases) {
        SCOPED_TRACE(testing::Message() << test.point.x << ", " << test.point.y);
        log.clear();
        // Adding 4 turns a point of the button into one of the parent, where the button starts at
        // (4, 4).
        Click(CPoint(test.point.x + 4, test.point.y + 4));
        EXPECT_EQ(SentOf(log, FloatingButtonClickedMessage()).size(), test.reported ? 1u : 0u);
    }
}

} // namespace
