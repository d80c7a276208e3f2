/*
 * Runs print preview inside a test frame, from taking over the frame's pane to closing, printing
 * or failing to start. The fixture builds a frame with an ordinary view plus a separate print view
 * that logs each step of the job. Start opens the preview, Command sends toolbar commands to the
 * frame and lets the paints and updates finish, and the tests then compare the log, the frame's
 * windows and the page rectangles.
 */
#include "FrameTestObjects.h"
#include "PagesView.h"

#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/CommandIds.h"
#include "platform/wnd/MessageLoop.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/PreviewView.h"
#include "platform/wnd/PrintInfo.h"
#include "platform/wnd/VirtualKeys.h"

#include <gtest/gtest.h>

namespace FrameTest {
namespace {

// The ratios of the rule that sets the window's width against the paper's: zoomed in
// (wx, m), in the middle halfway from the zoomed-out ratio, with m = (ax + wx) / 2.
class CWidthPreviewView : public CPreviewView {
    // The preview view is passed as a runtime class, so an override like this one must support
    // dynamic creation.
    DECLARE_DYNCREATE(CWidthPreviewView)

protected:
    CSize CalcScaleRatio(CSize window, CSize actual) override
    {
        // The base class computes by the current zoom state, so the state is switched to zoomed
        // out for one call and restored before the switch below reads it.
        const UINT state = m_nZoomState;
        m_nZoomState = ZOOM_OUT;
        const CSize out = CPreviewView::CalcScaleRatio(window, actual);
        m_nZoomState = state;
        // For a 1000 pixel window and an 816 x 1056 page m is 908. Zoomed in gives (1000, 908);
        // the middle, halfway to the zoomed-out (600, 1056), gives (800, 982).
        const int m = (actual.cx + window.cx) / 2;
        switch (m_nZoomState) {
        case ZOOM_IN: return CSize(window.cx, m);
        case ZOOM_MIDDLE: return CSize(window.cx + (out.cx - window.cx) / 2, m + (out.cy - m) / 2);
        default: return out;
        }
    }
};

IMPLEMENT_DYNCREATE(CWidthPreviewView, CPreviewView)

class PrintPreviewTest : public testing::Test {
protected:
    // The frame gets its size and its first view before the print view is added. The print view is
    // a child without WS_VISIBLE and is not the active view, so oldView is the view the preview
    // has to replace and give back.
    PrintPreviewTest()
    {
        Events().clear();
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CTestView);
        frame.LoadFrame(IDR_FRAME, WS_OVERLAPPEDWINDOW, nullptr, &context);
        app.m_pMainWnd = &frame;
        frame.MoveWindow(0, 0, 1024, 768);
        frame.InitialUpdateFrame(nullptr, TRUE);
        printView = new CPagesView;
        printView->Create(nullptr, nullptr, WS_CHILD, CRect(), &frame, 76767);
        oldView = frame.GetActiveView();
    }
    // The frame is destroyed before the application object, which must not keep pointing to it.
    ~PrintPreviewTest() override { app.m_pMainWnd = nullptr; }

    // The state is deleted here only when the preview fails to start; after success the fixture
    // leaves it alone. Running until idle then lets the first page be drawn and the buttons be
    // updated.
    bool Start(const CRuntimeClass* previewClass = RUNTIME_CLASS(CPreviewView))
    {
        state = new CPrintPreviewState;
        if (!printView->DoPrintPreview(AFX_IDD_PREVIEW_TOOLBAR, printView, previewClass, state)) {
            delete state;
            return false;
        }
        RunUntilIdle();
        return true;
    }
    // Null when the active view is no preview. It is looked up anew each time, because closing
    // ends the preview and a later start creates another.
    CPreviewView* Preview() const { return dynamic_cast<CPreviewView*>(frame.GetActiveView()); }
    // The preview's client made 1000 x 600 and painted.
    void SizePreview()
    {
        Preview()->MoveWindow(0, 30, 1000, 600);
        Preview()->Invalidate();
        RunUntilIdle();
    }
    void Command(UINT id)
    {
        frame.SendMessage(WM_COMMAND, id, 0);
        RunUntilIdle();
    }

    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CTestApp app;
    CTestFrame frame;
    CPagesView* printView = nullptr;
    CView* oldView = nullptr;
    CPrintPreviewState* state = nullptr;
};

TEST_F(PrintPreviewTest, ThePreviewTakesTheFramesPlaceAndCloseGivesItBack)
{
    ASSERT_NE(oldView, nullptr);
    ASSERT_TRUE(Start());
    CPreviewView* preview = Preview();
    ASSERT_NE(preview, nullptr);
    // The preview takes over the id of the frame's main pane, which the old view must have back
    // after closing.
    EXPECT_EQ(preview->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
    EXPECT_FALSE(frame.m_toolBar.IsWindowVisible());
    EXPECT_FALSE(frame.m_menuBar.IsWindowVisible());
    EXPECT_TRUE(frame.m_statusBar.IsWindowVisible());
    EXPECT_FALSE(oldView->IsWindowVisible());
    CWnd* bar = frame.GetDlgItem(static_cast<int>(AFX_IDW_PREVIEW_BAR));
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->GetDlgItem(static_cast<int>(AFX_ID_PREVIEW_ZOOMIN)), nullptr);
    // The first page is drawn through the print view on a printing device.
    EXPECT_EQ(printView->m_log, (std::vector<std::string>{"prepare", "begin", "dc 1", "print 1"}));
    EXPECT_EQ(frame.m_statusBar.GetPaneText(0), "Page 1");
    // Zoom Out is disabled zoomed out, Prev Page on the first page.
    EXPECT_FALSE(bar->GetDlgItem(static_cast<int>(AFX_ID_PREVIEW_ZOOMOUT))->IsWindowEnabled());
    EXPECT_FALSE(bar->GetDlgItem(static_cast<int>(AFX_ID_PREVIEW_PREV))->IsWindowEnabled());
    EXPECT_TRUE(bar->GetDlgItem(static_cast<int>(AFX_ID_PREVIEW_NEXT))->IsWindowEnabled());

    // Cleared so that the next comparison shows only what closing adds: the end of the job begun
    // for the preview.
    printView->m_log.clear();
    Command(AFX_ID_PREVIEW_CLOSE);
    EXPECT_EQ(printView->m_log, (std::vector<std::string>{"end"}));
    EXPECT_EQ(frame.GetActiveView(), oldView);
    EXPECT_EQ(frame.GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST)), oldView);
    EXPECT_TRUE(oldView->IsWindowVisible());
    EXPECT_TRUE(frame.m_toolBar.IsWindowVisible());
    EXPECT_TRUE(frame.m_menuBar.IsWindowVisible());
    EXPECT_EQ(frame.GetDlgItem(static_cast<int>(AFX_IDW_PREVIEW_BAR)), nullptr);
}

TEST_F(PrintPreviewTest, EscEndsThePreview)
{
    ASSERT_TRUE(Start());
    // The key goes to the preview itself, not as a command through the frame.
    Preview()->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    RunUntilIdle();
    EXPECT_EQ(frame.GetActiveView(), oldView);
    EXPECT_EQ(printView->m_log.back(), "end");
}

TEST_F(PrintPreviewTest, TheZoomStatesHaveTheLayersRatiosOrTheOverridesOnes)
{
    // Letter at 96 dpi is 816 x 1056 in a client of 1000 x 600; a page higher than the client
    // is centred in the 983 pixels the vertical bar leaves.
    struct TState {
        CSize ratio;
        CRect page;
    };
    // Rectangles are the page scaled by the ratio. Zoomed out, 816 * 600 / 1056 gives a width of
    // 464, and (1000 - 464) / 2 puts the left edge at 268. The middle ratio 1656 / 2112 gives 640
    // x 828, and (983 - 640) / 2 puts it at 171.
    const struct {
        const CRuntimeClass* previewClass;
        TState states[3];
    } cases[] = {
        {RUNTIME_CLASS(CPreviewView),
         {{CSize(600, 1056), CRect(268, 0, 732, 600)}, {CSize(1656, 2112), CRect(171, 0, 811, 828)}, {CSize(1, 1), CRect(83, 0, 899, 1056)}}},
        {RUNTIME_CLASS(CWidthPreviewView),
         {{CSize(600, 1056), CRect(268, 0, 732, 600)}, {CSize(800, 982), CRect(159, 0, 824, 860)}, {CSize(1000, 908), CRect(42, 0, 941, 1163)}}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Start(c.previewClass));
        SizePreview();
        // The index doubles as the expected zoom state: a new preview starts at 0, and each
        // further round zooms in once.
        for (UINT zoom = 0; zoom < 3; ++zoom) {
            SCOPED_TRACE(testing::Message() << c.previewClass->m_lpszClassName << " zoom " << zoom);
            if (zoom > 0)
                Command(AFX_ID_PREVIEW_ZOOMIN);
            EXPECT_EQ(Preview()->GetZoomState(), zoom);
            EXPECT_EQ(Preview()->GetPageInfo(0).sizeScaleRatio, c.states[zoom].ratio);
            EXPECT_EQ(Preview()->GetPageInfo(0).rectScreen, c.states[zoom].page);
        }
        Command(AFX_ID_PREVIEW_CLOSE);
    }
}

TEST_F(PrintPreviewTest, ButtonsAndClicksOnThePageWalkTheZoomStates)
{
    ASSERT_TRUE(Start());
    SizePreview();
    std::vector<UINT> states;
    for (UINT command : {AFX_ID_PREVIEW_ZOOMIN, AFX_ID_PREVIEW_ZOOMIN, AFX_ID_PREVIEW_ZOOMIN, AFX_ID_PREVIEW_ZOOMOUT,
                         AFX_ID_PREVIEW_ZOOMOUT, AFX_ID_PREVIEW_ZOOMOUT}) {
        Command(command);
        states.push_back(Preview()->GetZoomState());
    }
    // Both ends hold: the third Zoom In stays at 2 and the third Zoom Out at 0.
    EXPECT_EQ(states, (std::vector<UINT>{1, 2, 2, 1, 0, 0}));

    states.clear();
    for (int click = 0; click < 3; ++click) {
        // The page moves and grows with each zoom, so the point to click is taken from its current
        // rectangle.
        CPoint onPage = Preview()->GetPageInfo(0).rectScreen.TopLeft();
        onPage.Offset(5, 5);
        Preview()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(onPage.x, onPage.y));
        RunUntilIdle();
        states.push_back(Preview()->GetZoomState());
    }
    // Unlike the buttons, a click at the largest zoom wraps round to zoomed out.
    EXPECT_EQ(states, (std::vector<UINT>{1, 2, 0}));
    // Beside the page a click changes nothing.
    Preview()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 300));
    EXPECT_EQ(Preview()->GetZoomState(), 0u);
}

TEST_F(PrintPreviewTest, PagesStepAndTwoShowSideBySide)
{
    ASSERT_TRUE(Start());
    SizePreview();
    Command(AFX_ID_PREVIEW_NUMPAGE);
    EXPECT_EQ(frame.m_statusBar.GetPaneText(0), "Pages 1-2");
    // Two pages of the half window's ratio, side by side and centred.
    EXPECT_EQ(Preview()->GetPageInfo(0).rectScreen, CRect(36, 0, 500, 600));
    // Each page is 464 wide at the full height of 600, so the pair takes 928 pixels and leaves 36
    // on either side.
    EXPECT_EQ(Preview()->GetPageInfo(1).rectScreen, CRect(500, 0, 964, 600));
    Command(AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(frame.m_statusBar.GetPaneText(0), "Pages 2-3");
    Command(AFX_ID_PREVIEW_NEXT);
    // Page 3 is the last and already visible beside page 2, so the step changes nothing.
    EXPECT_EQ(Preview()->GetCurrentPage(), 2u);
    Command(AFX_ID_PREVIEW_NUMPAGE);
    // With a single page shown there is room to step on to page 3.
    Command(AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(frame.m_statusBar.GetPaneText(0), "Page 3");
    Command(AFX_ID_PREVIEW_PREV);
    EXPECT_EQ(Preview()->GetCurrentPage(), 2u);
}

TEST_F(PrintPreviewTest, PrintEndsThePreviewAndPrintsThroughThePrintView)
{
    ASSERT_TRUE(Start());
    // The answer has to be waiting before the command runs, because the print dialog is opened
    // while it is handled.
    backend.QueuePrintDialogAnswer([](TPrintDialogRequest& request) { request.printer.pdfPath = "/tmp/preview.pdf"; });
    printView->m_log.clear();
    Command(AFX_ID_PREVIEW_PRINT);
    EXPECT_EQ(frame.GetActiveView(), oldView);
    // The first "end" closes the preview's own job. Printing then starts a new one from "prepare"
    // and covers all three pages.
    EXPECT_EQ(printView->m_log, (std::vector<std::string>{"end", "prepare", "begin", "dc 1", "print 1", "dc 2", "print 2", "dc 3",
                                                           "print 3", "end"}));
    ASSERT_EQ(backend.PrintJobs().size(), 1u);
}

TEST_F(PrintPreviewTest, APreviewThatCannotStartLeavesTheFrameAsItWas)
{
    printView->m_refuse = true;
    EXPECT_FALSE(Start());
    // The refusal comes during preparation, so the job never begins and there is no "end" to log.
    EXPECT_EQ(printView->m_log, (std::vector<std::string>{"prepare"}));
    EXPECT_EQ(frame.GetActiveView(), oldView);
    EXPECT_TRUE(oldView->IsWindowVisible());
    EXPECT_EQ(frame.GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST)), oldView);
    EXPECT_TRUE(frame.m_toolBar.IsWindowVisible());
    EXPECT_EQ(frame.GetDlgItem(static_cast<int>(AFX_IDW_PREVIEW_BAR)), nullptr);

    printView->OnFilePrintPreview();
    // The single message comes from the command handler; the direct start above failed without
    // showing one.
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "The command could not be carried out.");
}

} // namespace
} // namespace FrameTest
