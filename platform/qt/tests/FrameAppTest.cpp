/*
 * Drives a whole frame window with menu bar, tool bar, status bar and view through simulated keys
 * and pointer moves, and checks what the user would see and which commands ran. The application
 * writes what happens to m_events, which the tests compare with an exact list, so a command that
 * runs twice or out of order fails as well. Most tests share a fixture that starts the application
 * without entering Run; the last one goes through RunApplication and its event loop.
 */
#include "platform/qt/tests/TestFrameApp.h"

#include "platform/qt/tests/QtTestImages.h"

#include "platform/qt/QtWindowBackend.h"
#include "platform/qt/RunApplication.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/MenuBar.h"
#include "testsupport/TestPaths.h"
#include "testsupport/qt/GoldenImage.h"
#include "testsupport/qt/QtUser.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace TestFrameApp {
namespace {

constexpr UINT IDR_SHORT_STRIP = 129;

// Gives a child's whole rectangle in its parent's client coordinates by way of the screen, so that
// bars and views can be compared in one system.
CRect PlaceInFrame(const CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    window.GetParent()->ScreenToClient(&rect);
    return rect;
}

// The text must match in full, with the ampersand and the tab before the shortcut, as in
// "&New\tCtrl+N". Answers nullptr when no item has it.
QAction* ActionOf(QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

class FrameAppTest : public testing::Test {
protected:
    // A fatal assertion cannot be used in a constructor, so the outcome is kept in started and the
    // tests assert it first. Events of the start itself are cleared, so the lists in the tests
    // begin with the user's first action.
    FrameAppTest()
    {
        started = app.InitInstance();
        if (started) {
            user.WaitActive(&frame);
            user.Settle();
        }
        app.m_events.clear();
    }

    CView* View() const { return frame.GetActiveView(); }
    // The simulated pointer takes points of the frame's client area, while a button's rectangle is
    // in its bar's, so the point is carried over through the screen.
    CPoint ClientPoint(const CWnd& window, CPoint point) const
    {
        window.ClientToScreen(&point);
        frame.ScreenToClient(&point);
        return point;
    }

    // The order matters: the user interface and the backend are in place before the application is
    // constructed, and go away after it is destroyed.
    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    CFrameApp app;
    CFrameAppFrame& frame = app.m_frame;
    bool started = false;
};

TEST_F(FrameAppTest, TheFramesPartsHaveThePlatformsMeasures)
{
    ASSERT_TRUE(started);
    CRect client;
    frame.GetClientRect(&client);
    // 1024 - 2 x (4 + 4) wide; 768 - 2 x (4 + 4) - 23 high.
    EXPECT_EQ(client, CRect(0, 0, 1008, 729));
    // The parts stack without gaps: menu bar 20 high, tool bar 26, status bar 22, and the view
    // gets the remaining 661 of the 729 rows.
    EXPECT_EQ(PlaceInFrame(frame.m_wndMenuBar), CRect(0, 0, 1008, 20));
    EXPECT_EQ(PlaceInFrame(frame.m_wndToolBar), CRect(0, 20, 1008, 46));
    // The menu font's cell: 1901 and 483 of 2048 units at an em of 12 round to 11 + 3 = 14;
    // 14 + 2 x 2 + 2 + 2.
    EXPECT_EQ(PlaceInFrame(frame.m_wndStatusBar), CRect(0, 707, 1008, 729));
    EXPECT_EQ(PlaceInFrame(*View()), CRect(0, 46, 1008, 707));
    CRect pane;
    frame.m_wndStatusBar.GetItemRect(0, &pane);
    EXPECT_EQ(pane, CRect(0, 2, 920, 20));
    frame.m_wndStatusBar.GetItemRect(1, &pane);
    EXPECT_EQ(pane, CRect(922, 2, 991, 20));
    // One more pixel of border above and below makes the bar 14 + 2 x 2 + 3 + 3 = 24 high. Its
    // bottom stays at 729, so its top moves up from 707 to 705, and the panes keep their height of
    // 18 but start one pixel lower.
    frame.m_wndStatusBar.SetBorders(0, 3, 0, 3);
    EXPECT_EQ(PlaceInFrame(frame.m_wndStatusBar), CRect(0, 705, 1008, 729));
    frame.m_wndStatusBar.GetItemRect(0, &pane);
    EXPECT_EQ(pane, CRect(0, 3, 920, 21));
    frame.m_wndStatusBar.GetItemRect(1, &pane);
    EXPECT_EQ(pane, CRect(922, 3, 991, 21));
}

TEST_F(FrameAppTest, TheFrameLooksAsReviewed)
{
    ASSERT_TRUE(started);
    const QImage image = user.Grab(&frame);
    ASSERT_EQ(image.size(), QSize(1008, 729));
    const QColor green(GetRValue(kViewGreen), GetGValue(kViewGreen), GetBValue(kViewGreen));
    // The view covers rows 46 to 706, so its first and last rows are green and the rows just
    // outside, 45 and 707, belong to the bars.
    EXPECT_EQ(image.pixelColor(0, 46), green);
    EXPECT_EQ(image.pixelColor(1007, 706), green);
    EXPECT_NE(image.pixelColor(0, 45), green);
    EXPECT_NE(image.pixelColor(0, 707), green);
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "Ready");
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(1), "CAP");
    EXPECT_TRUE(MatchesGolden(image, std::string(ZV_TEST_DATA_DIR) + "/frame-app.png", ZV_TEST_OUTPUT_DIR));
}

TEST_F(FrameAppTest, AcceleratorsWorkWhereverTheFocusIs)
{
    ASSERT_TRUE(started);
    user.KeyClick(Qt::Key_N, Qt::ControlModifier);
    user.KeyClick(Qt::Key_F1);
    user.KeyClick(Qt::Key_QuoteLeft, Qt::AltModifier);
    auto* view = static_cast<CFrameAppView*>(View());
    // With the focus in the edit control, Ctrl+N must still reach the frame as a command, while
    // the plain n that follows must be typed into the control and run nothing.
    view->m_edit.SetFocus();
    user.Settle();
    user.KeyClick(Qt::Key_N, Qt::ControlModifier);
    user.Type("n");
    EXPECT_EQ(app.m_events, (std::vector<std::string>{"new", "help", "history", "new"}));
    CString typed;
    view->m_edit.GetWindowText(typed);
    EXPECT_EQ(typed, "n");
}

TEST_F(FrameAppTest, ACommandNobodyHandlesIsGreyAndSendsNothing)
{
    ASSERT_TRUE(started);
    CMFCToolBar& tools = frame.m_wndToolBar;
    EXPECT_EQ(tools.GetButtonStyle(tools.CommandToIndex(ID_STORED_WALLS)), TBBS_DISABLED);
    EXPECT_EQ(tools.GetButtonStyle(tools.CommandToIndex(ID_FILE_OPEN)), TBBS_BUTTON);
    // The shortcut and a click on the disabled button are both tried; neither may leave an event.
    // The File menu is opened afterwards to see its item grey.
    user.KeyClick(Qt::Key_W, Qt::ControlModifier);
    CRect button;
    tools.GetItemRect(tools.CommandToIndex(ID_STORED_WALLS), &button);
    user.Click(&frame, ClientPoint(tools, button.CenterPoint()));
    user.KeyClick(Qt::Key_F, Qt::AltModifier);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(ActionOf(*popup, "Stored &Walls..."), nullptr);
    EXPECT_FALSE(ActionOf(*popup, "Stored &Walls...")->isEnabled());
    // The neighbouring item stays enabled, so the greying belongs to the command and not to the
    // whole menu.
    EXPECT_TRUE(ActionOf(*popup, "&New\tCtrl+N")->isEnabled());
    QTest::keyClick(popup, Qt::Key_Escape);
    user.Settle();
    EXPECT_TRUE(app.m_events.empty());
}

TEST_F(FrameAppTest, AHighlightedItemAndAHoveredButtonShowTheirPrompts)
{
    ASSERT_TRUE(started);
    // Qt's menu ignores a pointer that has not moved far since the menu opened: the pointer
    // starts well away from where the menu opens.
    CPoint away(500, 400);
    frame.ClientToScreen(&away);
    QCursor::setPos(away.x, away.y);
    user.Settle();
    user.KeyClick(Qt::Key_F, Qt::AltModifier);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    QAction* open = ActionOf(*popup, "&Open...\tCtrl+O");
    ASSERT_NE(open, nullptr);
    // Moving the pointer highlights the item without choosing it, so the prompt appears and no
    // command runs.
    QTest::mouseMove(popup, popup->actionGeometry(open).center());
    user.Settle();
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "Open an existing document");
    QTest::keyClick(popup, Qt::Key_Escape);
    user.Settle();
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "Ready");

    CMFCToolBar& tools = frame.m_wndToolBar;
    CRect button;
    tools.GetItemRect(tools.CommandToIndex(ID_FILE_OPEN), &button);
    user.Move(&frame, ClientPoint(tools, button.CenterPoint()));
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "Open an existing document");
    // The prompt appears at once but the tip only after a delay, so the test waits in real time
    // before it looks for the tip.
    QTest::qWait(600);
    user.Settle();
    const TToolTipState* tips = ControlStateOf<TToolTipState>(tools.GetToolTips().GetSafeHwnd());
    ASSERT_NE(tips, nullptr);
    ASSERT_NE(tips->Shown(), nullptr);
    EXPECT_EQ(tips->Shown()->text, "Open");
    // This point lies in the view, off the tool bar: leaving the button must both hide the tip and
    // bring back the idle text.
    user.Move(&frame, CPoint(500, 400));
    EXPECT_EQ(tips->Shown(), nullptr);
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "Ready");
    EXPECT_TRUE(app.m_events.empty());
}

TEST_F(FrameAppTest, AChosenItemAndAClickedButtonRunTheirCommands)
{
    ASSERT_TRUE(started);
    user.KeyClick(Qt::Key_F, Qt::AltModifier);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    CQtUser::Choose(*popup, "&Open...\tCtrl+O");
    user.Settle();
    CRect button;
    frame.m_wndToolBar.GetItemRect(frame.m_wndToolBar.CommandToIndex(ID_FILE_NEW), &button);
    user.Click(&frame, ClientPoint(frame.m_wndToolBar, button.CenterPoint()));
    // F10 alone opens the first menu, recognised by its New item. Escape closes it without a
    // command, so the list below holds just the two earlier choices.
    user.KeyClick(Qt::Key_F10);
    popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(ActionOf(*popup, "&New\tCtrl+N"), nullptr);
    QTest::keyClick(popup, Qt::Key_Escape);
    user.Settle();
    EXPECT_EQ(app.m_events, (std::vector<std::string>{"open", "new"}));
}

TEST_F(FrameAppTest, AClickMakesAViewActiveUnlessItRefuses)
{
    ASSERT_TRUE(started);
    auto* first = static_cast<CFrameAppView*>(View());
    first->m_name = "first";
    auto* second = new CFrameAppView;
    second->m_name = "second";
    // The two views share the width at 504: the second takes the right half and the first is
    // shrunk to the left half, so the clicks at x = 700 and x = 100 each hit a different one.
    ASSERT_TRUE(second->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(504, 46, 1008, 707), &frame, AFX_IDW_PANE_FIRST + 1));
    first->MoveWindow(0, 46, 504, 661);
    user.Click(&frame, CPoint(700, 100));
    EXPECT_EQ(frame.GetActiveView(), second);
    EXPECT_EQ(CWnd::GetFocus(), second);
    // The old view is told before the new one, and both calls name the same pair: the view
    // becoming active, then the one it replaces.
    EXPECT_EQ(app.m_events, (std::vector<std::string>{"first deactivated (second, first)", "second activated (second, first)"}));
    app.m_events.clear();
    // The refusing view is now the inactive one. A click on it must leave the second view active
    // and send neither of them a notice.
    first->m_refusesActivation = true;
    user.Click(&frame, CPoint(100, 100));
    EXPECT_EQ(frame.GetActiveView(), second);
    EXPECT_TRUE(app.m_events.empty());
}

TEST_F(FrameAppTest, AFrameClosedWhileItsMenuIsOpenClosesAfterTheMenu)
{
    ASSERT_TRUE(started);
    user.KeyClick(Qt::Key_F, Qt::AltModifier);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    // Closes the frame's widget directly, as the desktop would, while the menu is still open.
    static_cast<QWidget*>(GetClientWidget(frame.GetSafeHwnd()))->close();
    user.Settle();
    // The request is held back: the window still exists and the question about saving has not been
    // asked. Both happen once Escape has ended the menu.
    EXPECT_TRUE(IsWindow(frame.GetSafeHwnd()));
    EXPECT_TRUE(app.m_events.empty());
    QTest::keyClick(popup, Qt::Key_Escape);
    user.Settle();
    EXPECT_FALSE(IsWindow(frame.GetSafeHwnd()));
    EXPECT_EQ(app.m_events, (std::vector<std::string>{"save asked"}));
}

TEST_F(FrameAppTest, ButtonsBeyondTheStripsImagesShowEmpty)
{
    ASSERT_TRUE(started);
    // Three buttons over a strip of two images.
    RegisterTestImage(IDR_SHORT_STRIP, TwoImageStrip().copy(0, 0, 32, 15));
    // The strip is 32 pixels wide, two images of 16, so the third button's index has no image
    // behind it.
    RegisterToolBarResource(IDR_SHORT_STRIP, IDR_SHORT_STRIP, CSize(16, 15), {ID_FILE_NEW, ID_FILE_OPEN, ID_HELP_FINDER});
    ASSERT_TRUE(frame.m_wndToolBar.LoadToolBar(IDR_SHORT_STRIP));
    const QImage image = user.Grab(&frame.m_wndToolBar);
    const QColor face(240, 240, 240);
    CRect first;
    CRect third;
    frame.m_wndToolBar.GetItemRect(0, &first);
    frame.m_wndToolBar.GetItemRect(2, &third);
    int drawn = 0;
    for (int y = 0; y < first.Height(); ++y) {
        for (int x = 0; x < first.Width(); ++x) {
            // The same offsets are read in both buttons. The count for the first proves that
            // images are drawn at all; without it, a bar that drew none would pass.
            drawn += image.pixelColor(first.left + x, first.top + y) != face ? 1 : 0;
            EXPECT_EQ(image.pixelColor(third.left + x, third.top + y), face) << x << ", " << y;
        }
    }
    EXPECT_GT(drawn, 0);
}

TEST(FrameApp, TheCloseBoxAsksToSaveOnceAndTheProgramEndsWithTheExitCode)
{
    CFrameApp app;
    // The answers for the two closes, in turn: the first refuses and keeps the window, the second
    // lets it go.
    app.m_saveAnswers = {FALSE, TRUE};
    int asked = 0;
    bool aliveAfterRefusal = false;
    // The desktop's close box, twice: refused, then accepted.
    QTimer::singleShot(100, [&] {
        // Runs inside the application's event loop. The results are stored and checked after
        // RunApplication returns, and the second close is scheduled from here so that it cannot
        // come before the first has been answered.
        static_cast<QWidget*>(GetClientWidget(app.m_frame.GetSafeHwnd()))->close();
        asked = static_cast<int>(std::count(app.m_events.begin(), app.m_events.end(), "save asked"));
        aliveAfterRefusal = IsWindow(app.m_frame.GetSafeHwnd()) != FALSE;
        QTimer::singleShot(100, [&] { static_cast<QWidget*>(GetClientWidget(app.m_frame.GetSafeHwnd()))->close(); });
    });
    // argv needs writable strings and a closing null pointer, hence the array instead of a
    // literal.
    char name[] = "frame-test";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(RunApplication(app, 1, argv), 3);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(aliveAfterRefusal);
    // One question for each close: destroying the window after the accepted one does not ask
    // again.
    EXPECT_EQ(std::count(app.m_events.begin(), app.m_events.end(), "save asked"), 2);
    EXPECT_FALSE(IsWindow(app.m_frame.GetSafeHwnd()));
}

} // namespace
} // namespace TestFrameApp
