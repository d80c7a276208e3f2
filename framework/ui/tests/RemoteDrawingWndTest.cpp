/*
 * Checks how a CRemoteDrawingWnd asks another window to draw its contents and how it reports mouse
 * input on the rectangles registered during that request. CDrawingReceiver takes the drawing side:
 * while it handles a request it registers its rectangles, and it later gets moves and clicks as
 * messages and records them. A test therefore fills receiver.rects first, then calls Paint, and
 * only then uses the mouse. Mouse input is simulated through the fixture's user driver, and the
 * records are read after its queue has run empty.
 */
#include "framework/ui/tests/ContainerTestSupport.h"

#include "framework/core/Hints.h"
#include "framework/ui/RemoteDrawingWnd.h"
#include "platform/gdi/RecordingDC.h"

namespace {

// Answers draw requests by registering its rectangles and writes down every request and click.
class CDrawingReceiver : public CWnd {
public:
    struct TClick {
        UINT message;
        WPARAM id;
        LPARAM tag;
        bool operator==(const TClick&) const = default;
    };

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == DrawToRemoteWindowMessage()) {
            const auto* request = reinterpret_cast<CRemoteDrawingWnd::TDrawRequest*>(wParam);
            // The rectangle is copied, but the device is kept as a bare pointer. It serves to
            // compare identity and is not for drawing once OnDraw has returned.
            requests.push_back({CRect(request->rect), static_cast<int>(lParam), request->dc});
            // The order of rects matters: where two of them overlap, the one registered first gets
            // the hit.
            for (const auto& [id, rect] : rects)
                request->window->AddClickableRect(id, rect);
            return 0;
        }
        if (message == RemoteWindowRectMovedMessage()) {
            moves.push_back(*reinterpret_cast<CRemoteDrawingWnd::TRectMoveInfo*>(wParam));
            return 0;
        }
        if (message == RemoteWindowRectClickedMessage() || message == RemoteWindowRectDoubleClickedMessage()) {
            // Both kinds of click share one list in order of arrival; the message number tells
            // them apart.
            clicks.push_back({message, wParam, lParam});
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

    struct TRequest {
        CRect rect;
        int itemId;
        CDC* dc;
    };
    std::vector<std::pair<int, CRect>> rects;
    std::vector<TRequest> requests;
    std::vector<TClick> clicks;
    std::vector<CRemoteDrawingWnd::TRectMoveInfo> moves;
};

// Lays out eight fields in a fixed order, so that one comparison checks them all: id, step,
// current point, point of the press, edge.
std::vector<int> Flat(const CRemoteDrawingWnd::TRectMoveInfo& move)
{
    return {move.id, move.dx, move.dy, move.x, move.y, move.startX, move.startY, move.edge};
}

class RemoteDrawingWndTest : public ContainerTest {
protected:
    RemoteDrawingWndTest()
    {
        receiver.Create(nullptr, "receiver", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 700), &parent, 1);
    }

    // A window of 300 x 200 at the parent's origin, owned by the receiver or (NULL) sending to its parent.
    CRemoteDrawingWnd& MakeWindow(CWnd* owner, CWnd* windowParent, int itemId = 12)
    {
        auto* window = new CRemoteDrawingWnd(owner, itemId);
        window->Create(nullptr, "drawing", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), windowParent, 2);
        return *window;
    }
    void Paint(CRemoteDrawingWnd& window)
    {
        // OnDraw is called directly on a recording device, so no invalidation or message loop is
        // needed, and the rectangles are registered by the time this returns.
        CRecordingDC dc;
        window.OnDraw(&dc);
    }

    CDrawingReceiver receiver;
};

TEST_F(RemoteDrawingWndTest, TheRequestGoesToTheOwnerOrElseToTheParentAndThenToObservers)
{
    CHintRecorder observer;
    CRemoteDrawingWnd& owned = MakeWindow(&receiver, &receiver, 12);
    owned.Attach(&observer);
    Paint(owned);
    ASSERT_EQ(receiver.requests.size(), 1U);
    EXPECT_EQ(receiver.requests[0].itemId, 12);
    // With an owner set, observers hear nothing, although one is attached.
    EXPECT_TRUE(observer.heard.empty());

    // Without an owner the request still reaches the receiver, this time as the window's parent,
    // and the observer hears of it as well.
    CRemoteDrawingWnd& orphan = MakeWindow(nullptr, &receiver, 13);
    orphan.Attach(&observer);
    Paint(orphan);
    ASSERT_EQ(receiver.requests.size(), 2U);
    EXPECT_EQ(receiver.requests[1].itemId, 13);
    ASSERT_EQ(observer.heard.size(), 1U);
    EXPECT_EQ(observer.heard[0].sender, &orphan);
    EXPECT_EQ(observer.heard[0].hint, HINT_REMOTE_DRAW);
    EXPECT_NE(observer.heard[0].first, 0U);
    EXPECT_EQ(observer.heard[0].second, 13U);
}

TEST_F(RemoteDrawingWndTest, TheRequestCoversTheLargerOfClientAndTotalSize)
{
    CRemoteDrawingWnd& window = MakeWindow(&receiver, &receiver);
    Paint(window);
    window.SetScrollSizes(MM_TEXT, CSize(500, 800));
    // The larger size counts on each axis: 500 against at most 300 wide and 800 against at most
    // 200 high. The first request had no scroll sizes and so got the plain client of 300 x 200.
    Paint(window);
    ASSERT_EQ(receiver.requests.size(), 2U);
    EXPECT_EQ(receiver.requests[0].rect, CRect(0, 0, 300, 200));
    // The vertical bar takes 17 pixels of the client, so the width is the total's.
    EXPECT_EQ(receiver.requests[1].rect, CRect(0, 0, 500, 800));
}

TEST_F(RemoteDrawingWndTest, OnScreenTheReceiverDrawsOffScreenWhenPrintingStraightIntoThePrinter)
{
    CRemoteDrawingWnd& window = MakeWindow(&receiver, &receiver);
    for (const bool printing : {false, true}) {
        CRecordingDC dc(8, 96, printing);
        window.OnDraw(&dc);
        // On screen the receiver gets another device, whose contents reach dc in a single BitBlt.
        // When printing it gets dc itself, so there is nothing to copy.
        EXPECT_EQ(receiver.requests.back().dc == &dc, printing);
        EXPECT_EQ(dc.CallsOf(EDrawOp::BitBlt).size(), printing ? 0U : 1U);
        // The white fill lies on the device the receiver draws into.
        EXPECT_EQ(dc.CallsOf(EDrawOp::FillSolidRect).size(), printing ? 1U : 0U);
    }
}

TEST_F(RemoteDrawingWndTest, PressesGiveTheirEdgeAndTheFirstRectangleWins)
{
    CRemoteDrawingWnd& window = MakeWindow(&receiver, &receiver);
    // Rectangle 7 lies wholly inside 8, so each point in 7 hits both; 7 wins because it is
    // registered first.
    receiver.rects = {{7, CRect(10, 10, 110, 60)}, {8, CRect(0, 0, 200, 100)}};
    Paint(window);
    // Distances from the sides of (10, 10, 110, 60) decide the edge. (13, 12) is 3 from the left
    // and 2 from the top: both are near enough, and the left wins with 1. (14, 14) is 4 from each
    // and already counts as the inside, 5.
    const std::pair<CPoint, int> cases[] = {
        {{13, 12}, 1}, {{50, 12}, 2}, {{108, 30}, 3}, {{50, 58}, 4}, {{14, 14}, 5},
    };
    for (const auto& [point, edge] : cases) {
        receiver.moves.clear();
        user.Press(point);
        // The edge is reported with a move, so the press needs at least a one-pixel drag to show
        // it.
        user.Move(CPoint(point.x + 1, point.y));
        user.Release(CPoint(point.x + 1, point.y));
        user.RunUntilIdle();
        ASSERT_EQ(receiver.moves.size(), 1U) << point.x << "," << point.y;
        EXPECT_EQ(receiver.moves[0].id, 7);
        EXPECT_EQ(receiver.moves[0].edge, edge) << point.x << "," << point.y;
    }
    receiver.clicks.clear();
    Click(CPoint(150, 80));
    user.DoubleClick(CPoint(20, 20));
    user.RunUntilIdle();
    // The double click may add a plain click of its own, so only the first and the last record are
    // checked.
    ASSERT_GE(receiver.clicks.size(), 2U);
    EXPECT_EQ(receiver.clicks.front(), (CDrawingReceiver::TClick{RemoteWindowRectClickedMessage(), 8, -1}));
    EXPECT_EQ(receiver.clicks.back(), (CDrawingReceiver::TClick{RemoteWindowRectDoubleClickedMessage(), 7, -1}));
}

TEST_F(RemoteDrawingWndTest, ADragSendsItsStepsUntilTheButtonIsUp)
{
    CRemoteDrawingWnd& window = MakeWindow(&receiver, &receiver);
    receiver.rects = {{7, CRect(10, 10, 110, 60)}};
    Paint(window);

    user.Press(CPoint(20, 20));
    user.Move(CPoint(25, 18));
    user.Move(CPoint(31, 30));
    user.Release(CPoint(31, 30));
    user.Move(CPoint(40, 40));
    user.RunUntilIdle();
    ASSERT_EQ(receiver.moves.size(), 2U);
    // Each step is measured from the previous point: (20, 20) to (25, 18) gives 5, -2, then on to
    // (31, 30) gives 6, 12. The start stays at (20, 20), and the move after the release adds
    // nothing.
    EXPECT_EQ(Flat(receiver.moves[0]), (std::vector<int>{7, 5, -2, 25, 18, 20, 20, 5}));
    EXPECT_EQ(Flat(receiver.moves[1]), (std::vector<int>{7, 6, 12, 31, 30, 20, 20, 5}));

    // Outside every rectangle: nothing, then or later.
    receiver.moves.clear();
    receiver.clicks.clear();
    user.Press(CPoint(200, 150));
    user.Move(CPoint(30, 30));
    user.Release(CPoint(30, 30));
    // Released outside the window: the next move, without the button, ends the drag silently.
    user.Press(CPoint(20, 20));
    user.Release(CPoint(600, 600));
    user.Move(CPoint(30, 30));
    user.Move(CPoint(35, 30));
    user.RunUntilIdle();
    EXPECT_TRUE(receiver.moves.empty());
    // The one click belongs to the press at (20, 20). It is reported although the button came up
    // outside the window, so it does not wait for a release.
    EXPECT_EQ(receiver.clicks.size(), 1U);
}

TEST_F(RemoteDrawingWndTest, AScrolledViewHitsInDrawingCoordinates)
{
    CRemoteDrawingWnd& window = MakeWindow(&receiver, &receiver);
    // The total width of 280 fits beside the vertical bar (300 - 17 = 283), so the view scrolls
    // vertically only.
    window.SetScrollSizes(MM_TEXT, CSize(280, 800));
    window.ScrollToPosition(CPoint(0, 100));
    receiver.rects = {{3, CRect(10, 110, 60, 160)}};
    Paint(window);
    // Scrolled down by 100, the client point (15, 15) is (15, 115) in the drawing, inside (10,
    // 110, 60, 160).
    Click(CPoint(15, 15));
    ASSERT_EQ(receiver.clicks.size(), 1U);
    EXPECT_EQ(receiver.clicks[0].id, 3U);
}

} // namespace
