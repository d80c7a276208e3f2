/*
 * Drives a complete frame with its bars and views on the null backend and checks layout, command
 * routing, idle updates, menus, prompts, tips, titles and closing. Make() builds and shows the
 * frame, the driver supplies keys, clicks and time, and the handlers of the test objects leave
 * their entries in the shared Events() log. A test then compares rectangles, pane texts, window
 * state or that log. Tips and deferred closes show their result only after the message loop has
 * run, so where a test calls RunUntilIdle() is part of what it checks.
 */
#include "FrameTestObjects.h"

#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/Edit.h"
#include "platform/wnd/MessageLoop.h"
#include "platform/wnd/NullUserDriver.h"
#include "platform/wnd/VirtualKeys.h"

#include <gtest/gtest.h>

namespace FrameTest {
namespace {

// The window's rectangle in its parent's client area.
CRect PlaceOf(const CWnd& window)
{
    // GetWindowRect() answers in screen coordinates, which the parent then converts to its own
    // client area. The window must therefore have a parent; a top-level frame cannot be passed
    // here.
    CRect rect;
    window.GetWindowRect(&rect);
    window.GetParent()->ScreenToClient(&rect);
    return rect;
}

// A 1024 x 768 frame at the screen's origin with its bars and a view, on the null backend,
// where the menu font's cell is 12 pixels high and characters 8 pixels wide.
class FrameWndTest : public testing::Test {
protected:
    // The log outlives a single test, so entries left by the previous one are dropped before
    // anything is created.
    FrameWndTest() { Events().clear(); }

    // Loads the frame hidden, gives it its size, names the first view and only then runs the
    // initial update that shows it. The log is emptied last, so a test sees only what its own
    // actions caused. Returns false when the frame cannot be created, which is why callers wrap it
    // in ASSERT_TRUE.
    bool Make(DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, UINT resourceId = IDR_FRAME)
    {
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CTestView);
        if (!frame.LoadFrame(resourceId, style, nullptr, &context))
            return false;
        app.m_pMainWnd = &frame;
        frame.MoveWindow(0, 0, 1024, 768);
        if (View() != nullptr)
            View()->m_name = "first";
        frame.InitialUpdateFrame(nullptr, TRUE);
        Events().clear();
        return true;
    }
    // The cast gives null both when the frame has no child with this id and when that child is not
    // a CTestView.
    CTestView* View(UINT id = AFX_IDW_PANE_FIRST) const { return dynamic_cast<CTestView*>(frame.GetDlgItem(static_cast<int>(id))); }
    CPoint OnScreen(const CWnd& window, CPoint point) const
    {
        window.ClientToScreen(&point);
        return point;
    }
    // The modifier stays down around the whole key press, so the key state already shows it when
    // the key-down is looked up among the accelerators.
    void ChordKey(UINT modifier, UINT key)
    {
        user.KeyDown(modifier);
        user.KeyPress(key);
        user.KeyUp(modifier);
    }

    // Members are destroyed in reverse order: the frame goes first, then the application, and the
    // backend under both outlives them.
    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CNullUserDriver user{backend};
    CTestApp app;
    CTestFrame frame;
};

TEST_F(FrameWndTest, BarsStackInCreationOrderAndTheViewTakesTheRest)
{
    ASSERT_TRUE(Make());
    // Client 1008 x 729: the sizing frame takes 4 + 4 a side and the caption 23. Menu bar
    // SM_CYMENU 20; toolbar 22 + borders 1 + 1 + 2; status bar cell 12 + 2 x edge 2 + borders 2 + 2.
    EXPECT_EQ(PlaceOf(frame.m_menuBar), CRect(0, 0, 1008, 20));
    // The toolbar is 22 + 4 = 26 high and starts where the menu bar ends, so it runs from 20 to
    // 46.
    EXPECT_EQ(PlaceOf(frame.m_toolBar), CRect(0, 20, 1008, 46));
    EXPECT_EQ(PlaceOf(frame.m_statusBar), CRect(0, 709, 1008, 729));
    // The view gets what lies between the bars: from 46 down to 729 - 20 = 709.
    EXPECT_EQ(PlaceOf(*View()), CRect(0, 46, 1008, 709));

    // The last argument asks for no delay, so the layout is done on return and the view has moved
    // up by the toolbar's 26 pixels.
    frame.ShowControlBar(&frame.m_toolBar, FALSE, FALSE);
    EXPECT_EQ(PlaceOf(*View()), CRect(0, 20, 1008, 709));
    frame.ShowControlBar(&frame.m_toolBar, TRUE, FALSE);
    frame.MoveWindow(0, 0, 800, 600);
    // The smaller frame has a client area of 800 - 16 = 784 by 600 - 16 - 23 = 561, and the status
    // bar keeps its 20 pixels at the bottom.
    EXPECT_EQ(PlaceOf(frame.m_statusBar), CRect(0, 541, 784, 561));
    EXPECT_EQ(PlaceOf(*View()), CRect(0, 46, 784, 541));
    EXPECT_EQ(frame.GetControlBar(AFX_IDW_TOOLBAR), &frame.m_toolBar);
    // The id belongs to a view, which is a child of the frame but no control bar, so the lookup
    // gives null.
    EXPECT_EQ(frame.GetControlBar(AFX_IDW_PANE_FIRST), nullptr);
}

TEST_F(FrameWndTest, AToolBarMadeBeforeTheMenuBarDocksAboveIt)
{
    // The flag is read while the frame is being created, so it has to be set before Make().
    frame.m_toolBarFirst = true;
    ASSERT_TRUE(Make());
    EXPECT_EQ(PlaceOf(frame.m_toolBar), CRect(0, 0, 1008, 26));
    EXPECT_EQ(PlaceOf(frame.m_menuBar), CRect(0, 26, 1008, 46));
}

TEST_F(FrameWndTest, StatusPanesStretchAndKeepClearOfTheSizeGrip)
{
    ASSERT_TRUE(Make());
    CMFCStatusBar& bar = frame.m_statusBar;
    CRect pane;
    // "CAP" is 24 wide: its pane 24 + 3 x 2; the grip's 17 pixels end the row at 991; 2 apart.
    bar.GetItemRect(1, &pane);
    EXPECT_EQ(pane, CRect(961, 2, 991, 18));
    // An explicit width replaces the measured text: 63 + 3 x 2 = 69, so the pane starts at 991 -
    // 69 = 922. The stretching pane 0 gives way and ends 2 pixels before it, at 920.
    bar.SetPaneInfo(1, ID_INDICATOR, SBPS_NORMAL, 63);
    bar.GetItemRect(0, &pane);
    EXPECT_EQ(pane, CRect(0, 2, 920, 18));
    bar.GetItemRect(1, &pane);
    EXPECT_EQ(pane, CRect(922, 2, 991, 18));
    // Borders of 3 above and below a 16-pixel pane make the bar 22 high, so its top moves to 729 -
    // 22 = 707 and the panes start at 3 instead of 2.
    bar.SetBorders(0, 3, 0, 3);
    EXPECT_EQ(PlaceOf(bar), CRect(0, 707, 1008, 729));
    bar.GetItemRect(1, &pane);
    EXPECT_EQ(pane, CRect(922, 3, 991, 19));

    UINT id = 0;
    UINT style = 0;
    int width = 0;
    bar.GetPaneInfo(0, id, style, width);
    EXPECT_EQ(id, 0U);
    EXPECT_EQ(style, SBPS_NOBORDERS | SBPS_STRETCH);
    EXPECT_EQ(bar.CommandToIndex(ID_INDICATOR), 1);
    EXPECT_EQ(bar.CommandToIndex(ID_FILE_NEW), -1);
    EXPECT_EQ(bar.GetCount(), 2);
    CMFCStatusBarPaneInfo info;
    // With two panes, index 2 is just past the end: the calls report failure. A negative index is
    // ignored when setting a style and reads back as 0.
    EXPECT_FALSE(bar.GetPaneInfo(2, info));
    EXPECT_FALSE(bar.SetPaneText(2, "out of range"));
    bar.SetPaneStyle(-1, SBPS_DISABLED);
    EXPECT_EQ(bar.GetPaneStyle(-1), 0U);
}

TEST_F(FrameWndTest, WithoutAThickFrameThePanesRunToTheEnd)
{
    ASSERT_TRUE(Make(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU));
    // The dialog frame takes 3 a side: 1018 wide, no grip.
    CRect pane;
    frame.m_statusBar.GetItemRect(1, &pane);
    // Without a grip the row ends at the client edge, 1024 - 6 = 1018, and the 30-pixel pane
    // starts at 988.
    EXPECT_EQ(pane, CRect(988, 2, 1018, 18));
}

TEST_F(FrameWndTest, ACommandGoesToTheActiveViewThenTheFrameThenTheApplication)
{
    frame.m_secondView = true;
    ASSERT_TRUE(Make());
    ASSERT_EQ(NameOf(frame.GetActiveView()), "first");
    frame.SendMessage(WM_COMMAND, ID_SHARED);
    // Only the active view is offered a command, so the same id now reaches the second view
    // although the first one still exists.
    frame.SetActiveView(View(AFX_IDW_PANE_FIRST + 1), FALSE);
    frame.SendMessage(WM_COMMAND, ID_SHARED);
    frame.m_secondView = false;
    // Destroying the active view leaves none active; the first is not promoted. The next ID_SHARED
    // therefore falls through to the frame, which stops it before the application's own handler
    // for that id.
    View(AFX_IDW_PANE_FIRST + 1)->DestroyWindow();
    EXPECT_EQ(frame.GetActiveView(), nullptr);
    frame.SendMessage(WM_COMMAND, ID_SHARED);
    frame.SendMessage(WM_COMMAND, ID_FILE_NEW);
    EXPECT_EQ(Events(), (std::vector<std::string>{"first shared", "second shared", "frame shared", "app new"}));
}

TEST_F(FrameWndTest, AnIdlePassUpdatesTheBarsAndRunsNoCommand)
{
    ASSERT_TRUE(Make());
    CMFCToolBar& tools = frame.m_toolBar;
    CMFCStatusBar& status = frame.m_statusBar;
    // Both panes are put into a wrong state on purpose, so the checks below pass only if the idle
    // pass really restores them.
    status.SetPaneStyle(1, SBPS_DISABLED);
    status.SetPaneText(0, "");
    user.RunUntilIdle();
    EXPECT_EQ(tools.GetButtonStyle(tools.CommandToIndex(ID_FILE_NEW)), TBBS_BUTTON);
    // A command without a handler anywhere on the route is disabled, while ID_FILE_NEW, which the
    // application handles, stays a plain button.
    EXPECT_EQ(tools.GetButtonStyle(tools.CommandToIndex(ID_STORED_WALLS)), TBBS_DISABLED);
    EXPECT_EQ(tools.GetButtonStyle(2), TBBS_SEPARATOR);
    EXPECT_EQ(status.GetPaneStyle(1), SBPS_NORMAL);
    EXPECT_EQ(status.GetPaneText(1), "CAP");
    EXPECT_EQ(status.GetPaneText(0), "Ready");
    // Finding out whether a command is enabled must not run it, so the log stays empty.
    EXPECT_TRUE(Events().empty());
}

TEST_F(FrameWndTest, AcceleratorsSendEnabledCommandsBeforeTheFocusWindowSeesTheKey)
{
    ASSERT_TRUE(Make());
    CEdit edit;
    // The edit control takes the focus and collects whatever keys the accelerators leave over.
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 30), View(), 5));
    edit.SetFocus();
    ChordKey(VK_CONTROL, 'N');
    user.KeyPress(VK_F1);
    user.KeyDown(VK_MENU);
    user.KeyPress(VK_OEM_3);
    user.KeyUp(VK_MENU);
    ChordKey(VK_CONTROL, 'W');  // nobody handles it
    ChordKey(VK_CONTROL, 'L');  // its update handler disables it
    ChordKey(VK_SHIFT, 'N');  // no entry has Shift+N: an ordinary key
    EXPECT_EQ(Events(), (std::vector<std::string>{"app new", "app help", "app history"}));
    CString typed;
    edit.GetWindowText(typed);
    // Only Shift+N arrives as text. The other chords type nothing, including Ctrl+W and Ctrl+L,
    // whose commands are not sent.
    EXPECT_EQ(typed, "N");
}

TEST_F(FrameWndTest, APopupIsUpdatedBeforeItOpensFromItsMnemonic)
{
    ASSERT_TRUE(Make());
    HMENU file = GetSubMenu(frame.m_hMenuDefault, 0);
    // Each popup that opens takes one queued answer: Alt+F gets the grey item, the second F gets
    // New, and F10 gets 0, which chooses nothing.
    backend.QueuePopupChoice(ID_STORED_WALLS);  // grey: not chosen
    backend.QueuePopupChoice(ID_FILE_NEW);
    backend.QueuePopupChoice(0);
    user.KeyDown(VK_MENU);
    user.KeyPress('F');
    user.KeyPress('F');
    user.KeyUp(VK_MENU);
    user.RunUntilIdle();
    // The grey states come from the update made as the popup opened: one item has no handler, the
    // other is disabled by its update handler.
    EXPECT_EQ(GetMenuState(file, ID_STORED_WALLS, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    EXPECT_EQ(GetMenuState(file, ID_LOCKED, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    EXPECT_EQ(GetMenuState(file, ID_FILE_NEW, MF_BYCOMMAND) & MF_GRAYED, 0U);
    user.KeyPress(VK_F10);
    user.KeyDown(VK_MENU);
    user.KeyPress('Q');  // no item has it
    user.KeyUp(VK_MENU);
    // Two popups come from Alt+F and one from F10, which opens the first menu. Alt+Q matches no
    // item and adds none.
    ASSERT_EQ(backend.ShownPopups().size(), 3U);
    EXPECT_EQ(backend.ShownPopups()[0].menu, file);
    EXPECT_EQ(backend.ShownPopups()[2].menu, file);
    EXPECT_EQ(Events(), (std::vector<std::string>{"app new"}));
    EXPECT_EQ(frame.m_statusBar.GetPaneText(0), "Ready");
}

TEST_F(FrameWndTest, AHighlightedItemShowsItsPromptUntilTheMenuCloses)
{
    ASSERT_TRUE(Make());
    const HWND bar = frame.m_menuBar.GetSafeHwnd();
    HMENU file = GetSubMenu(frame.m_hMenuDefault, 0);
    // The notices are called directly, in the order in which a menu gives them: opening,
    // highlighting, choosing, closing.
    MenuBarPopupOpening(bar, file, 0);
    EXPECT_EQ(GetMenuState(file, ID_STORED_WALLS, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    // The number is a position in the popup, not a command id; position 1 of the file menu is
    // Open.
    MenuBarItemHighlighted(bar, file, 1);
    EXPECT_EQ(frame.m_statusBar.GetPaneText(0), "Open an existing document");
    MenuBarItemHighlighted(bar, frame.m_hMenuDefault, 1);  // a popup has no prompt
    EXPECT_EQ(frame.m_statusBar.GetPaneText(0), "");
    MenuBarItemChosen(bar, ID_FILE_NEW);
    MenuBarClosed(bar);
    // The idle prompt is back as soon as the menu closes, before any message is pumped.
    EXPECT_EQ(frame.m_statusBar.GetPaneText(0), "Ready");
    user.RunUntilIdle();
    EXPECT_EQ(Events(), (std::vector<std::string>{"app new"}));
}

TEST_F(FrameWndTest, HoveringAButtonShowsItsPromptAndThenItsTip)
{
    ASSERT_TRUE(Make());
    user.RunUntilIdle();
    CMFCToolBar& tools = frame.m_toolBar;
    CRect button;
    tools.GetItemRect(tools.CommandToIndex(ID_FILE_NEW), &button);
    EXPECT_EQ(button, CRect(2, 2, 25, 24));
    // New ends at 25 and Open at 48; the 8-pixel separator brings the next button to 56.
    tools.GetItemRect(tools.CommandToIndex(ID_STORED_WALLS), &button);
    EXPECT_EQ(button, CRect(56, 2, 79, 24));  // after Open and an 8-pixel separator
    tools.GetItemRect(tools.CommandToIndex(ID_FILE_NEW), &button);
    user.Move(OnScreen(tools, button.CenterPoint()));
    EXPECT_EQ(frame.m_statusBar.GetPaneText(0), "Create a new document");
    // The tip is due after 500 milliseconds. At 499 not even its window exists; one more
    // millisecond and a pump bring it up. The prompt in the status bar, by contrast, appears with
    // the move itself.
    user.Advance(499);
    user.RunUntilIdle();
    EXPECT_EQ(tools.GetToolTips().GetSafeHwnd(), nullptr);
    user.Advance(1);
    user.RunUntilIdle();
    const auto* tips = ControlStateOf<TToolTipState>(tools.GetToolTips().GetSafeHwnd());
    ASSERT_NE(tips, nullptr);
    ASSERT_NE(tips->Shown(), nullptr);
    EXPECT_EQ(tips->Shown()->text, "New");
    // Leaving the toolbar hides the tip but keeps its window, so the state fetched above can still
    // be read.
    user.Move(OnScreen(*View(), CPoint(100, 100)));
    user.RunUntilIdle();
    EXPECT_EQ(tips->Shown(), nullptr);
    EXPECT_EQ(frame.m_statusBar.GetPaneText(0), "Ready");
}

TEST_F(FrameWndTest, AClickOnAnEnabledButtonSendsItsCommand)
{
    ASSERT_TRUE(Make());
    // The idle pass disables ID_STORED_WALLS, so of the two clicks below only the one on New may
    // send a command.
    user.RunUntilIdle();
    CMFCToolBar& tools = frame.m_toolBar;
    for (UINT command : {ID_FILE_NEW, ID_STORED_WALLS}) {
        CRect button;
        tools.GetItemRect(tools.CommandToIndex(command), &button);
        user.Click(OnScreen(tools, button.CenterPoint()));
    }
    // Pressed on New and released off it: nothing.
    CRect first;
    tools.GetItemRect(0, &first);
    user.Press(OnScreen(tools, first.CenterPoint()));
    user.Release(OnScreen(tools, CPoint(300, 10)));
    EXPECT_EQ(Events(), (std::vector<std::string>{"app new"}));
}

TEST_F(FrameWndTest, AClickActivatesAViewUnlessItAnswersNoActivate)
{
    frame.m_secondView = true;
    ASSERT_TRUE(Make());
    CTestView* first = View();
    CTestView* second = View(AFX_IDW_PANE_FIRST + 1);
    // The views are put side by side so that each can be hit: 500 + 508 fills the width of 1008,
    // and 46 + 663 = 709 meets the status bar.
    first->MoveWindow(0, 46, 500, 663);
    second->MoveWindow(500, 46, 508, 663);
    user.Click(OnScreen(*second, CPoint(10, 10)));
    EXPECT_EQ(frame.GetActiveView(), second);
    EXPECT_EQ(CWnd::GetFocus(), second);
    // The old view is told before the new one, and both notices name the activated view first and
    // the deactivated one second.
    EXPECT_EQ(Events(), (std::vector<std::string>{"first deactivated (second, first)", "second activated (second, first)"}));
    Events().clear();
    // MA_NOACTIVATE keeps the active view as it is, and neither view receives a notice.
    first->m_mouseActivate = MA_NOACTIVATE;
    user.Click(OnScreen(*first, CPoint(10, 10)));
    EXPECT_EQ(frame.GetActiveView(), second);
    EXPECT_TRUE(Events().empty());
}

TEST_F(FrameWndTest, TheFirstShowingGivesTheViewsTheirInitialUpdateAndTheFocus)
{
    // The frame is loaded by hand because Make() would run the initial update and clear the very
    // entries checked here. The view also keeps its default name, "view".
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CTestView);
    ASSERT_TRUE(frame.LoadFrame(IDR_FRAME, WS_OVERLAPPEDWINDOW, nullptr, &context));
    app.m_pMainWnd = &frame;
    EXPECT_FALSE(frame.IsWindowVisible());
    EXPECT_TRUE(Events().empty());
    frame.InitialUpdateFrame(nullptr, TRUE);
    // The initial update comes before activation, so a view is prepared by the time it becomes
    // active; "none" stands for the missing previous view.
    EXPECT_EQ(Events(), (std::vector<std::string>{"view initial update", "view activated (view, none)"}));
    EXPECT_TRUE(frame.IsWindowVisible());
    EXPECT_EQ(CWnd::GetFocus(), View());
}

TEST_F(FrameWndTest, TheTitleComesFromTheResourceAndNamesTheDocumentFirst)
{
    ASSERT_TRUE(Make());
    CString title;
    frame.GetWindowText(title);
    EXPECT_EQ(title, "Wall Designer");
    frame.UpdateFrameTitleForDocument("Wall 3");
    frame.GetWindowText(title);
    EXPECT_EQ(title, "Wall 3 - Wall Designer");
    frame.UpdateFrameTitleForDocument(nullptr);
    frame.GetWindowText(title);
    EXPECT_EQ(title, "Wall Designer");
    // Without FWS_ADDTOTITLE the frame leaves its title alone, so the document name is not added.
    frame.ModifyStyle(FWS_ADDTOTITLE, 0);
    frame.UpdateFrameTitleForDocument("Wall 3");
    frame.GetWindowText(title);
    EXPECT_EQ(title, "Wall Designer");
}

TEST_F(FrameWndTest, AResourceIdNobodyRegisteredGivesAFrameWithoutThoseParts)
{
    frame.m_withBars = false;
    ASSERT_TRUE(Make(WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, IDR_NOTHING_REGISTERED));
    EXPECT_EQ(frame.m_hMenuDefault, nullptr);
    EXPECT_EQ(frame.m_hAccelTable, nullptr);
    CString title;
    frame.GetWindowText(title);
    EXPECT_EQ(title, "");
    ChordKey(VK_CONTROL, 'N');
    EXPECT_TRUE(Events().empty());
    // No bar takes any room, so the view covers the whole client area.
    EXPECT_EQ(PlaceOf(*View()), CRect(0, 0, 1008, 729));
    CMFCToolBar tools;
    ASSERT_TRUE(tools.CreateEx(&frame));
    // The bar itself exists; only loading its buttons fails, and it is left with none.
    EXPECT_FALSE(tools.LoadToolBar(IDR_NOTHING_REGISTERED));
    EXPECT_EQ(tools.GetCount(), 0);
}

TEST_F(FrameWndTest, TheCloseBoxAsksToSaveOnce)
{
    ASSERT_TRUE(Make());
    app.m_saveAnswer = FALSE;
    frame.SendMessage(WM_CLOSE);
    // A refused save keeps the frame alive and able to be closed again. Each WM_CLOSE asks exactly
    // once, which gives the two entries below.
    EXPECT_TRUE(IsWindow(frame.GetSafeHwnd()));
    app.m_saveAnswer = TRUE;
    frame.SendMessage(WM_CLOSE);
    EXPECT_FALSE(IsWindow(frame.GetSafeHwnd()));
    // The application must not keep a pointer to the destroyed frame as its main window.
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(Events(), (std::vector<std::string>{"save asked: no", "save asked: yes"}));
}

TEST_F(FrameWndTest, AFrameClosedWhileAMenuOrAModalLoopRunsClosesAfterItEnds)
{
    ASSERT_TRUE(Make());
    const HWND bar = frame.m_menuBar.GetSafeHwnd();
    MenuBarPopupOpening(bar, GetSubMenu(frame.m_hMenuDefault, 0), 0);
    // While the popup is open the close is only remembered: pumping does not carry it out, and the
    // question about saving is not asked yet. Closing the menu releases it without a second
    // WM_CLOSE.
    frame.SendMessage(WM_CLOSE);
    user.RunUntilIdle();
    EXPECT_TRUE(IsWindow(frame.GetSafeHwnd()));
    EXPECT_TRUE(Events().empty());
    MenuBarClosed(bar);
    user.RunUntilIdle();
    EXPECT_FALSE(IsWindow(frame.GetSafeHwnd()));
    EXPECT_EQ(Events(), (std::vector<std::string>{"save asked: yes"}));
}

TEST_F(FrameWndTest, AFrameClosedDuringAModalLoopClosesAfterIt)
{
    ASSERT_TRUE(Make());
    CWnd dialog;
    ASSERT_TRUE(dialog.CreateEx(0, nullptr, "Dialog", WS_POPUP | WS_VISIBLE, CRect(100, 100, 300, 200), &frame, 0));
    // The handler runs inside the modal loop, so the frame is asked to close while its dialog is
    // still modal and the loop is told to end right after.
    backend.SetWaitHandler([&] {
        frame.SendMessage(WM_CLOSE);
        dialog.EndModalLoop(IDOK);
    });
    EXPECT_EQ(dialog.RunModalLoop(), IDOK);
    // Returning from the loop does not yet close the frame; the next pump does.
    EXPECT_TRUE(IsWindow(frame.GetSafeHwnd()));
    EXPECT_TRUE(Events().empty());
    user.RunUntilIdle();
    EXPECT_FALSE(IsWindow(frame.GetSafeHwnd()));
    EXPECT_EQ(Events(), (std::vector<std::string>{"save asked: yes"}));
}

TEST_F(FrameWndTest, ACommandThatThrowsIsReportedOnceWhicheverWayItCame)
{
    ASSERT_TRUE(Make());
    // The first throw comes through an accelerator, the second through a menu choice. Each must
    // give one message box, captioned with the application's name, and must not escape into the
    // test.
    ChordKey(VK_CONTROL, 'T');
    MenuBarItemChosen(frame.m_menuBar.GetSafeHwnd(), ID_THROWS);
    user.RunUntilIdle();
    ASSERT_EQ(ui.Messages().size(), 2U);
    EXPECT_EQ(ui.Messages()[0].text, "The wall fell over.");
    EXPECT_EQ(ui.Messages()[1].text, "The wall fell over.");
    EXPECT_EQ(ui.Messages()[0].caption, "Wall Designer");
}

} // namespace
} // namespace FrameTest
