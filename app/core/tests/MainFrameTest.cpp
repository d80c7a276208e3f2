/*
 * Starts the whole program on a null window backend and checks its main frame: the toolbar, the
 * status bar with the windows its panes host, the keyboard shortcuts, and the commands, drawings
 * and clicks that reach a command handler. One fixture uses the program's own configuration, the
 * other a configuration that supplies a recording handler. Simulated input is queued, so tests run
 * it until idle before they look at the results.
 */
#include "ProgramFixture.h"

#include "app/commands/FeedbackWnd.h"
#include "app/commands/ZvtCommandHandler.h"
#include "app/core/ZvtMFCMainFrame.h"
#include "framework/ui/RemoteDrawingWnd.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/wnd/CmdUI.h"
#include "platform/wnd/CommandIds.h"
#include "platform/wnd/NullUserDriver.h"
#include "platform/wnd/VirtualKeys.h"
#include "testsupport/LogWnd.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// A handler that writes down the drawing requests and clicks it is given, and maps command 700.
class CRecordingHandler : public CZvtCommandHandler {
public:
    CRecordingHandler() { MapCommand(700, &CRecordingHandler::OnMapped); }

    // Besides recording the request, registers clickable area 4 at (10, 10) to (60, 40). The area
    // exists only once a draw has taken place, so a test must draw before it clicks. The cast is
    // unchecked: the window passed in must be a CRemoteDrawingWnd.
    void OnDrawRemoteWindow(CWnd* window, CDC* dc, const RECT* rect, int itemId) override
    {
        draws.push_back({window, dc, CRect(*rect), itemId});
        static_cast<CRemoteDrawingWnd*>(window)->AddClickableRect(4, CRect(10, 10, 60, 40));
    }
    void OnRemoteWindowMouseEvent(int kind, WPARAM wParam, LPARAM lParam) override { mouse.push_back({kind, wParam, lParam}); }

    struct TDraw {
        CWnd* window;
        CDC* dc;
        CRect rect;
        int itemId;
    };
    struct TMouse {
        int kind;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<TDraw> draws;
    std::vector<TMouse> mouse;
    int mapped = 0;

private:
    void OnMapped() { ++mapped; }
};

// The program's configuration with a recording handler in place of its own.
class CHandlerConfig : public CAppConfig {
public:
    // The program asks its configuration for the handler, so this override is enough to get the
    // recording one into the frame.
    CZvtCommandHandler* CreateCommandHandler() override { return new CRecordingHandler(); }
};

// Goes by way of screen coordinates, so it also works when the window is not a direct child of the
// given parent.
CRect PlaceIn(const CWnd& window, const CWnd& parent)
{
    CRect rect;
    window.GetWindowRect(&rect);
    parent.ScreenToClient(&rect);
    return rect;
}

class MainFrameTest : public ProgramTest {
protected:
    // InitInstance creates the main window, so the frame can be fetched only after it. A fatal
    // failure here makes gtest skip the test body, which may therefore use the frame without
    // checking it.
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(program->app.InitInstance());
        frame = dynamic_cast<CZvtMFCMainFrame*>(program->app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
    }

    CZvtMFCMainFrame* frame = nullptr;
};

TEST_F(MainFrameTest, TheFrameHasItsToolBarAndTheFeedbackStripInStatusPaneOne)
{
    frame->MoveWindow(0, 0, 1024, 768);
    const CMFCToolBar& tools = frame->GetToolBar();
    std::vector<UINT> ids;
    for (int i = 0; i < tools.GetCount(); ++i)
        ids.push_back(tools.GetItemID(i));
    // The zeros are the separators, which MFC reports with item ID 0.
    EXPECT_EQ(ids, (std::vector<UINT>{ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW, 0, ID_APP_ABOUT}));

    // The bar is its font's height plus two edges and the borders 3 and 3: 24 with the
    // 14-pixel menu font of the screen, 22 with the 12-pixel one here.
    CExtStatusControlBar& bar = frame->GetStatusBar();
    CRect barClient;
    bar.GetClientRect(&barClient);
    const int height = barClient.Height();
    EXPECT_EQ(height, 22);
    ASSERT_EQ(bar.GetCount(), 2);
    EXPECT_EQ(bar.GetItemID(1), 1U);
    CRect pane;
    bar.GetItemRect(1, &pane);
    // The pane is 69 pixels wide, 6 more than the text width of 63 that the next test reads. At
    // height 22 it runs from 3 to 19, and the strip below from 2 to 20: one pixel taller at each
    // end, but 2 pixels narrower on each side.
    EXPECT_EQ(pane, CRect(922, 3, 991, height - 3));
    const CFeedbackWnd* feedback = frame->GetFeedbackWnd();
    ASSERT_NE(feedback, nullptr);
    EXPECT_EQ(PlaceIn(*feedback, bar), CRect(924, 2, 989, height - 2));
    EXPECT_EQ(feedback->GetProductText(), "Zentrova 5.0 5.0");
    EXPECT_EQ(feedback->GetVersionText(), "1.5.106.2269");
}

TEST_F(MainFrameTest, StatusPanesAreInsertedKeepingTheOthersAndHostWindowsThatFollowThem)
{
    frame->MoveWindow(0, 0, 1024, 768);
    CExtStatusControlBar& bar = frame->GetStatusBar();
    bar.SetPaneText(0, "Ready");
    // Index 3 lies past the end of a bar with two panes, and ID 1 is already taken. Index 2, equal
    // to the count, is accepted and appends.
    EXPECT_FALSE(bar.InsertPane(5, 3));
    EXPECT_FALSE(bar.InsertPane(1, 0));
    ASSERT_TRUE(bar.InsertPane(5, 2));
    ASSERT_TRUE(bar.InsertPane(6, 0));
    ASSERT_EQ(bar.GetCount(), 4);
    // The panes 0, 1 become 0, 1, 5 and then 6, 0, 1, 5, so the feedback pane moves from index 1
    // to 2 and the "Ready" pane from 0 to 1.
    const std::vector<UINT> ids = {6, 0, 1, 5};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bar.GetItemID(i), ids[static_cast<size_t>(i)]);
    CMFCStatusBarPaneInfo info;
    ASSERT_TRUE(bar.ReadPaneInfo(2, info));
    EXPECT_EQ(info.cxText, 63);
    EXPECT_EQ(info.nStyle, SBPS_NOBORDERS);
    ASSERT_TRUE(bar.ReadPaneInfo(1, info));
    EXPECT_STREQ(info.lpszText, "Ready");
    ASSERT_TRUE(bar.ReadPaneInfo(3, info));
    EXPECT_EQ(info.lpszText, nullptr);
    EXPECT_FALSE(bar.ReadPaneInfo(4, info));
    EXPECT_FALSE(bar.WritePaneInfo(-1, info));
    // No pane has ID 9, so there is nothing to attach to.
    EXPECT_FALSE(bar.AttachPaneControl(frame->GetFeedbackWnd()->m_hWnd, 9, TRUE));

    // A disabled pane disables what it hosts.
    ASSERT_TRUE(bar.ReadPaneInfo(2, info));
    // Added to the style just read, so that the pane keeps its other style bits.
    info.nStyle |= SBPS_DISABLED;
    ASSERT_TRUE(bar.WritePaneInfo(2, info));
    EXPECT_FALSE(frame->GetFeedbackWnd()->IsWindowEnabled());
}

TEST_F(MainFrameTest, AWindowInTheLastStretchingPaneReachesTheSizeGripAndOneKeptSurvivesTheBar)
{
    frame->MoveWindow(0, 0, 1024, 768);
    CExtStatusControlBar& bar = frame->GetStatusBar();
    const UINT ids[] = {2, 3};
    ASSERT_TRUE(bar.SetIndicators(ids, 2));
    bar.SetPaneInfo(0, 2, SBPS_NORMAL, 100);
    bar.SetPaneInfo(1, 3, SBPS_STRETCH, 63);
    CWnd hosted;
    ASSERT_TRUE(hosted.Create(nullptr, "hosted", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &bar, 77));
    // The pane is named by its ID, 3, while the growth further down is set by its index, 1.
    ASSERT_TRUE(bar.AttachPaneControl(hosted.m_hWnd, 3, TRUE));
    CRect barClient;
    bar.GetClientRect(&barClient);
    // Pane 1 keeps the feedback pane's growth of 2 pixels above and below until told otherwise.
    EXPECT_EQ(PlaceIn(hosted, bar), CRect(110, 3, 989, barClient.Height() - 3));
    // With no growth the top moves from 3 to 5 and the bottom up by the same 2 pixels; left and
    // right stay as they were.
    bar.SetPaneControlGrowth(1, 0);
    bar.LayoutPaneControls();
    EXPECT_EQ(PlaceIn(hosted, bar), CRect(110, 5, 989, barClient.Height() - 5));

    // A window kept apart from the bar is only hidden when the bar goes.
    CWnd kept;
    // Made a child of the frame, because destroying the bar destroys the bar's own children.
    ASSERT_TRUE(kept.Create(nullptr, "kept", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), frame, 78));
    ASSERT_TRUE(bar.AttachPaneControl(kept.m_hWnd, 2, FALSE));
    bar.DestroyWindow();
    EXPECT_FALSE(IsWindow(hosted.m_hWnd));
    EXPECT_TRUE(IsWindow(kept.m_hWnd));
    EXPECT_FALSE(kept.IsWindowVisible());
}

TEST_F(MainFrameTest, AShortcutNothingHandlesLeavesItsKeyToTheFocusedWindow)
{
    // Declared before the window that writes to it, so that it outlives that window.
    TMessageLog log;
    CLogWnd edit(log, "edit");
    ASSERT_TRUE(edit.CreateChild(*frame, CRect(0, 100, 200, 130), 0xE960));
    edit.SetFocus();
    CNullUserDriver user(backend);
    // Control stays down across both letters, so each arrives as a shortcut candidate.
    user.KeyDown(VK_CONTROL);
    user.KeyPress('C');
    user.KeyPress('N');
    user.KeyUp(VK_CONTROL);
    user.RunUntilIdle();
    const auto keyDown = [&log](UINT key) {
        return std::any_of(log.begin(), log.end(), [key](const TLoggedMessage& each) { return each.message == WM_KEYDOWN && each.wParam == key; });
    };
    // Nothing handles Copy, so the edit has Ctrl+C; New is handled, so Ctrl+N is the shortcut's.
    EXPECT_TRUE(keyDown('C'));
    EXPECT_FALSE(keyDown('N'));
}

class RecordingFrameTest : public ProgramTestWith<CHandlerConfig> {
protected:
    void SetUp() override
    {
        ProgramTestWith<CHandlerConfig>::SetUp();
        ASSERT_TRUE(program->app.InitInstance());
        frame = dynamic_cast<CZvtMFCMainFrame*>(program->app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        // The cast succeeds only if the frame took its handler from CHandlerConfig.
        handler = dynamic_cast<CRecordingHandler*>(frame->GetCommandHandler());
        ASSERT_NE(handler, nullptr);
    }

    CZvtMFCMainFrame* frame = nullptr;
    CRecordingHandler* handler = nullptr;
};

TEST_F(RecordingFrameTest, TheHandlerAnswersWhatItMapsAndTheRestFallsThrough)
{
    EXPECT_TRUE(frame->OnCmdMsg(700, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(handler->mapped, 1);
    // No update handler is mapped for 700. With TRUE, DoUpdate disables an item that has no
    // command handler, so 700 stays enabled and 701 does not.
    CCmdUI mapped(700);
    mapped.DoUpdate(frame, TRUE);
    EXPECT_TRUE(mapped.m_bEnabled);
    CCmdUI unmapped(701);
    unmapped.DoUpdate(frame, TRUE);
    EXPECT_FALSE(unmapped.m_bEnabled);
    EXPECT_FALSE(frame->OnCmdMsg(701, CN_COMMAND, nullptr, nullptr));
}

TEST_F(RecordingFrameTest, ARemoteDrawingWindowInTheFrameIsDrawnAndClickedThroughTheHandler)
{
    // 21 is the item ID that the handler must get back with the draw request.
    auto* window = new CRemoteDrawingWnd(frame, 21);
    ASSERT_TRUE(window->Create(nullptr, "drawing", WS_CHILD | WS_VISIBLE, CRect(0, 100, 300, 300), frame, 0xE950));
    // Above the frame's own client windows, which would take the clicks.
    window->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    CRecordingDC dc;
    // Called directly instead of waiting for a paint, which gives exactly one recorded request and
    // puts the clickable area in place for the clicks below.
    window->OnDraw(&dc);
    ASSERT_EQ(handler->draws.size(), 1U);
    EXPECT_EQ(handler->draws[0].window, window);
    EXPECT_NE(handler->draws[0].dc, nullptr);
    // The rectangle is in the window's own coordinates: (0, 100) to (300, 300) in the frame
    // becomes 300 x 200 from the origin.
    EXPECT_EQ(handler->draws[0].rect, CRect(0, 0, 300, 200));
    EXPECT_EQ(handler->draws[0].itemId, 21);

    const CRect place = PlaceIn(*window, *frame);
    CPoint origin(place.left, place.top);
    frame->ClientToScreen(&origin);
    CNullUserDriver user(backend);
    // The simulated user takes screen points. Offsets (20, 20) and (25, 22) both fall inside area
    // 4, so the press, the move and the release all concern the same area.
    user.Press(CPoint(origin.x + 20, origin.y + 20));
    user.Move(CPoint(origin.x + 25, origin.y + 22));
    user.Release(CPoint(origin.x + 25, origin.y + 22));
    user.DoubleClick(CPoint(origin.x + 20, origin.y + 20));
    user.RunUntilIdle();
    // The number of events is only bounded from below, so the checks look at the first two and the
    // last.
    ASSERT_GE(handler->mouse.size(), 3U);
    EXPECT_EQ(handler->mouse[0].kind, 0);
    EXPECT_EQ(handler->mouse[0].wParam, 4U);
    EXPECT_EQ(handler->mouse[0].lParam, -1);
    EXPECT_EQ(handler->mouse[1].kind, 2);
    EXPECT_EQ(handler->mouse.back().kind, 1);
    EXPECT_EQ(handler->mouse.back().wParam, 4U);
}

} // namespace
