/*
 * Sends real Qt mouse and key events to a small tree of windows and checks which window gets which
 * message, with what coordinates and in what order. All the windows write to one shared log, which
 * the fixture empties once they are up, so a test sees only what its own input caused. Two further
 * tests cover the frame drawn around a client area and the program's activation messages.
 */
#include "testsupport/LogWnd.h"

#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/VirtualKeys.h"
#include "platform/wnd/WindowClass.h"
#include "testsupport/qt/QtUser.h"

#include <gtest/gtest.h>
#include <QGuiApplication>

namespace {

class CInputWnd : public CLogWnd {
public:
    using CLogWnd::CLogWnd;
    int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message) override
    {
        // 0 means that the test gave no answer of its own, and the base class decides.
        return m_mouseActivate != 0 ? m_mouseActivate : CLogWnd::OnMouseActivate(topLevel, hitTest, message);
    }
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override
    {
        // Read inside the handler, because Shift is released again by the time KeyClick returns.
        m_shiftAtKeyDown = GetKeyState(VK_SHIFT) < 0;
        CLogWnd::OnKeyDown(key, repeat, flags);
    }
    int m_mouseActivate = 0;
    bool m_shiftAtKeyDown = false;
};

// The tree of the null-backend routing tests, now on Qt with real Qt input:
//   top     (100, 100) - (500, 400)      other (600, 100) - (800, 300)
//   child   (110, 110) - (310, 260)      sibling (350, 110) - (450, 210)
//   grand   (130, 130) - (230, 180)
class QtInputRoutingTest : public testing::Test {
protected:
    QtInputRoutingTest()
    {
        top.CreateTopLevel(CRect(100, 100, 500, 400));
        child.CreateChild(top, CRect(10, 10, 210, 160), 1);
        grand.CreateChild(child, CRect(20, 20, 120, 70), 2);
        sibling.CreateChild(top, CRect(250, 10, 350, 110), 3);
        other.CreateTopLevel(CRect(600, 100, 800, 300));
        user.WaitActive(&top);
        user.Settle();
        // Creation and activation have logged messages of their own; they are dropped after
        // Settle, when none are still on their way.
        log.clear();
    }
    std::vector<TLoggedMessage> Sent(UINT message) const { return SentOf(log, message); }

    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    // Declared from parent to child and after the log, so destruction runs from the inside out and
    // the log outlives them all.
    CInputWnd top{log, "top"};
    CInputWnd child{log, "child"};
    CInputWnd grand{log, "grand"};
    CInputWnd sibling{log, "sibling"};
    CInputWnd other{log, "other"};
};

TEST_F(QtInputRoutingTest, AClickReachesTheDeepestWindowInItsClientCoordinates)
{
    user.Click(&grand, CPoint(5, 7));
    // The question whether to activate climbs from the window under the mouse through its parents,
    // and only then does the button message arrive, at the deepest window alone.
    EXPECT_EQ(Filtered(log, {WM_MOUSEACTIVATE, WM_LBUTTONDOWN, WM_LBUTTONUP}, {"activate", "down", "up"}),
              (std::vector<std::string>{"grand:activate", "child:activate", "top:activate", "grand:down", "grand:up"}));
    ASSERT_FALSE(Sent(WM_LBUTTONDOWN).empty());
    EXPECT_EQ(PointFromLParam(Sent(WM_LBUTTONDOWN).front().lParam), CPoint(5, 7));
}

TEST_F(QtInputRoutingTest, TheCaptureWindowReceivesClicksOnOtherWindowsOfTheProgram)
{
    grand.SetCapture();
    user.Click(&sibling, CPoint(10, 10));
    user.Click(&other, CPoint(50, 50));
    const auto downs = Sent(WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 2U);
    EXPECT_EQ(downs[0].window, "grand");
    // The sibling's (10, 10) is (360, 120) on the screen; less the capture window's origin (130,
    // 130) that gives (230, -10). Positions outside the window, even negative ones, are passed on
    // unclipped.
    EXPECT_EQ(PointFromLParam(downs[0].lParam), CPoint(230, -10));
    EXPECT_EQ(downs[1].window, "grand");
    // (650, 150) on the screen less (130, 130). The capture also survives the button release of
    // the first click.
    EXPECT_EQ(PointFromLParam(downs[1].lParam), CPoint(520, 20));
}

TEST_F(QtInputRoutingTest, AMouseActivationAnswerCanEatTheClick)
{
    grand.m_mouseActivate = MA_NOACTIVATEANDEAT;
    user.Click(&grand, CPoint(5, 7));
    EXPECT_TRUE(Sent(WM_LBUTTONDOWN).empty());
}

TEST_F(QtInputRoutingTest, DoubleClicksFollowTheWindowClass)
{
    CInputWnd plain(log, "plain");
    // A class style of 0 lacks CS_DBLCLKS, so the second press arrives as another plain
    // button-down, while the window made by CreateChild gets the double click.
    plain.Create(AfxRegisterWndClass(0), "plain", WS_CHILD | WS_VISIBLE, CRect(300, 200, 350, 250), &top, 4);
    user.Settle();
    user.DoubleClick(&plain, CPoint(10, 10));
    user.DoubleClick(&grand, CPoint(5, 7));
    EXPECT_EQ(Filtered(log, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}, {"down", "double"}),
              (std::vector<std::string>{"plain:down", "plain:down", "grand:down", "grand:double"}));
}

TEST_F(QtInputRoutingTest, ShiftTabGivesTheTabKeyWithShiftHeldThenTheTabCharacter)
{
    grand.SetFocus();
    user.Settle();
    log.clear();
    user.KeyClick(Qt::Key_Backtab, Qt::ShiftModifier);
    const auto downs = Sent(WM_KEYDOWN);
    ASSERT_FALSE(downs.empty());
    // The last key-down is examined because Shift may have sent one of its own before it.
    EXPECT_EQ(downs.back().wParam, VK_TAB);
    EXPECT_TRUE(grand.m_shiftAtKeyDown);
    ASSERT_EQ(Sent(WM_CHAR).size(), 1U);
    EXPECT_EQ(Sent(WM_CHAR).front().wParam, 9U);
    // The key goes to the window as input; Qt must not use it to move the focus.
    EXPECT_EQ(CWnd::GetFocus(), &grand);
}

TEST_F(QtInputRoutingTest, AWindowShowsThePlatformsFrameAndClient)
{
    CLogWnd framed(log, "framed");
    framed.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, CRect(10, 170, 210, 270), &top, 5);
    CRect client;
    framed.GetClientRect(&client);
    // Of 200 x 100 the border takes 1 on each side and the scroll bar 17 across: 200 - 2 - 17 =
    // 181 and 100 - 2 = 98.
    EXPECT_EQ(client, CRect(0, 0, 181, 98));
    const QImage image = user.Grab(&framed);
    // The picture covers the whole window including its frame, so x 190 falls in the bar, which
    // runs from 182 to 198.
    ASSERT_EQ(image.size(), QSize(200, 100));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(199, 99), QColor(0, 0, 0));
    EXPECT_NE(image.pixelColor(190, 50), QColor(255, 255, 255));  // the 17-pixel bar
    EXPECT_EQ(image.pixelColor(100, 50), QColor(255, 255, 255));  // the client's white buffer
}

TEST_F(QtInputRoutingTest, TheApplicationsStateChangesTellEveryTopLevelWindowOnce)
{
    // Offscreen the program stays active: the toolkit's announcements are played here.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationHidden);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    const auto sent = Sent(WM_ACTIVATEAPP);
    // Two top-level windows times two changes. Going from inactive to hidden is no further change
    // and sends nothing, and the child windows aren't told.
    ASSERT_EQ(sent.size(), 4U);
    EXPECT_EQ(sent[0].window, "other");
    EXPECT_EQ(sent[0].wParam, FALSE);
    EXPECT_EQ(sent[1].window, "top");
    EXPECT_EQ(sent[3].wParam, TRUE);
}

} // namespace
