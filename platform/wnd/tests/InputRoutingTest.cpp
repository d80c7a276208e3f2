/*
 * Checks how mouse, keyboard, focus and activation input finds its way to windows on the null
 * backend. The driver injects input in screen coordinates, the windows write each message they get
 * into one shared log, and a test filters that log to compare who received what and in which
 * order. The window tree is the same for every test, so expected points follow from the positions
 * given at the fixture.
 */
#include "testsupport/LogWnd.h"

#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/NullUserDriver.h"
#include "platform/wnd/VirtualKeys.h"
#include "platform/wnd/WindowClass.h"

#include <gtest/gtest.h>

namespace {

// Answers WM_MOUSEACTIVATE as told, notes the Shift state at each key-down and may eat key-downs.
class CInputWnd : public CLogWnd {
public:
    using CLogWnd::CLogWnd;
    int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message) override
    {
        // 0 stands for no answer of its own, so the default handling decides.
        return m_mouseActivate != 0 ? m_mouseActivate : CLogWnd::OnMouseActivate(topLevel, hitTest, message);
    }
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override
    {
        // GetKeyState() is negative while the key is down. It is read during the message because
        // Shift may be up again by the time the test looks.
        m_shiftAtKeyDown = GetKeyState(VK_SHIFT) < 0;
        CLogWnd::OnKeyDown(key, repeat, flags);
    }
    // Returning true consumes the message before it is translated or dispatched.
    BOOL PreTranslateMessage(MSG* msg) override { return m_eatKeyDowns && msg->message == WM_KEYDOWN; }

    int m_mouseActivate = 0;
    bool m_shiftAtKeyDown = false;
    bool m_eatKeyDowns = false;
};

// Two top-level windows; the first holds a child with a grandchild and a second child.
//   top     (100, 100) - (500, 400)      other (600, 100) - (800, 300)
//   child   (110, 110) - (310, 260)      sibling (350, 110) - (450, 210)
//   grand   (130, 130) - (230, 180)
class InputRoutingTest : public testing::Test {
protected:
    InputRoutingTest()
    {
        top.CreateTopLevel(CRect(100, 100, 500, 400));
        // Child rectangles are relative to the parent's client area: 10 inside a window at 100
        // gives 110 on the screen.
        child.CreateChild(top, CRect(10, 10, 210, 160), 1);
        grand.CreateChild(child, CRect(20, 20, 120, 70), 2);
        sibling.CreateChild(top, CRect(250, 10, 350, 110), 3);
        // Created last, this window lies above the first one and is the active one when a test
        // starts.
        other.CreateTopLevel(CRect(600, 100, 800, 300));
        log.clear();
    }

    std::vector<TLoggedMessage> Sent(UINT message) const { return SentOf(log, message); }

    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CNullUserDriver user{backend};
    // The log is declared before the windows that are given it, so it outlives them.
    TMessageLog log;
    CInputWnd top{log, "top"};
    CInputWnd child{log, "child"};
    CInputWnd grand{log, "grand"};
    CInputWnd sibling{log, "sibling"};
    CInputWnd other{log, "other"};
};

TEST_F(InputRoutingTest, AClickReachesTheDeepestWindowInItsClientCoordinates)
{
    user.Click(CPoint(135, 137));
    // The activation question and the cursor message climb through the parents, while the button
    // messages go to the deepest window only.
    EXPECT_EQ(Filtered(log, {WM_MOUSEACTIVATE, WM_SETCURSOR, WM_LBUTTONDOWN, WM_LBUTTONUP}, {"activate", "cursor", "down", "up"}),
              (std::vector<std::string>{"grand:activate", "child:activate", "top:activate", "grand:cursor", "child:cursor",
                                        "top:cursor", "grand:down", "grand:up"}));
    // The window starts at (130, 130), so (135, 137) becomes (5, 7).
    EXPECT_EQ(PointFromLParam(Sent(WM_LBUTTONDOWN).front().lParam), CPoint(5, 7));
    EXPECT_EQ(Sent(WM_LBUTTONDOWN).front().wParam, MK_LBUTTON);
    EXPECT_EQ(CWnd::GetActiveWindow(), &top);
    POINT cursor;
    GetCursorPos(&cursor);
    EXPECT_EQ(CPoint(cursor.x, cursor.y), CPoint(135, 137));
}

TEST_F(InputRoutingTest, TheCaptureWindowReceivesEveryClickOverTheProgramsWindows)
{
    grand.SetCapture();
    user.Click(CPoint(360, 120));  // on the sibling
    user.Click(CPoint(650, 150));  // on the other top-level window
    user.Click(CPoint(1500, 900)); // where the program has no window
    const auto downs = Sent(WM_LBUTTONDOWN);
    // The third click hits no window of the program and is not delivered, even with the capture
    // set.
    ASSERT_EQ(downs.size(), 2U);
    EXPECT_EQ(downs[0].window, "grand");
    // Points are relative to the capturing window and may be negative: 360 - 130 = 230 and 120 -
    // 130 = -10.
    EXPECT_EQ(PointFromLParam(downs[0].lParam), CPoint(230, -10));
    EXPECT_EQ(downs[1].window, "grand");
    EXPECT_EQ(PointFromLParam(downs[1].lParam), CPoint(520, 20));
    EXPECT_TRUE(Sent(WM_MOUSEACTIVATE).empty());
}

TEST_F(InputRoutingTest, ADragOutsideTheProgramFollowsTheCapture)
{
    // The button goes down inside the program, which is what lets the capture follow the pointer
    // outside it.
    user.Press(CPoint(135, 137));
    grand.SetCapture();
    user.Move(CPoint(1500, 900));
    user.Release(CPoint(1500, 900));
    user.Move(CPoint(1400, 900));
    // The move after the release is missing: with the button up, the capture no longer reaches
    // beyond the program's windows.
    EXPECT_EQ(Filtered(log, {WM_MOUSEMOVE, WM_LBUTTONUP}, {"move", "up"}), (std::vector<std::string>{"grand:move", "grand:up"}));
    EXPECT_EQ(PointFromLParam(Sent(WM_LBUTTONUP).front().lParam), CPoint(1370, 770));
}

TEST_F(InputRoutingTest, AMouseActivationAnswerCanEatTheClick)
{
    grand.m_mouseActivate = MA_NOACTIVATEANDEAT;
    user.Click(CPoint(135, 137));
    EXPECT_TRUE(Sent(WM_LBUTTONDOWN).empty());
    EXPECT_TRUE(Sent(WM_SETCURSOR).empty());
    // The first answer eats the click and leaves the activation where it was; the second eats it
    // as well but still activates the clicked window's top-level parent.
    EXPECT_EQ(CWnd::GetActiveWindow(), &other);

    grand.m_mouseActivate = MA_ACTIVATEANDEAT;
    user.Click(CPoint(135, 137));
    EXPECT_TRUE(Sent(WM_LBUTTONDOWN).empty());
    EXPECT_EQ(CWnd::GetActiveWindow(), &top);
}

TEST_F(InputRoutingTest, DoubleClicksFollowTheWindowClass)
{
    CInputWnd plain(log, "plain");
    // A class style of 0 lacks CS_DBLCLKS, so the second press arrives as another plain
    // button-down. The child starts at (400, 300) on the screen.
    plain.Create(AfxRegisterWndClass(0), "plain", WS_CHILD | WS_VISIBLE, CRect(300, 200, 350, 250), &top, 4);
    user.DoubleClick(CPoint(410, 310));
    user.DoubleClick(CPoint(135, 137));
    EXPECT_EQ(Filtered(log, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}, {"down", "double"}),
              (std::vector<std::string>{"plain:down", "plain:down", "grand:down", "grand:double"}));
}

TEST_F(InputRoutingTest, ShiftTabGivesTheKeyDownWithShiftHeldThenTheTabCharacter)
{
    grand.SetFocus();
    user.KeyDown(VK_SHIFT);
    user.KeyPress(VK_TAB);
    user.KeyUp(VK_SHIFT);
    EXPECT_EQ(Filtered(log, {WM_KEYDOWN, WM_CHAR}, {"down", "char"}),
              (std::vector<std::string>{"grand:down", "grand:down", "grand:char"}));
    // Index 0 is the key-down of Shift itself, index 1 that of Tab.
    EXPECT_EQ(Sent(WM_KEYDOWN)[1].wParam, VK_TAB);
    EXPECT_TRUE(grand.m_shiftAtKeyDown);
    EXPECT_EQ(Sent(WM_CHAR).front().wParam, 9U);
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
}

TEST_F(InputRoutingTest, TypedCharactersFollowTheKeys)
{
    grand.SetFocus();
    user.Type("Ab1 \xB0");
    user.KeyDown(VK_CONTROL);
    user.KeyPress('C');
    user.KeyUp(VK_CONTROL);
    for (UINT key : {VK_RETURN, VK_ESCAPE, VK_BACK, VK_LEFT})
        user.KeyPress(key);
    std::vector<WPARAM> characters;
    for (const TLoggedMessage& sent : Sent(WM_CHAR))
        characters.push_back(sent.wParam);
    // Ctrl+C gives character 3, and Return, Escape and Backspace give 13, 27 and 8. The left arrow
    // gives none, and 0xB0 arrives without sign extension.
    EXPECT_EQ(characters, (std::vector<WPARAM>{'A', 'b', '1', ' ', 0xB0, 3, 13, 27, 8}));
}

TEST_F(InputRoutingTest, AltMakesSystemKeysThatAskTheTopLevelWindowForItsMenu)
{
    grand.SetFocus();
    user.KeyDown(VK_MENU);
    user.KeyPress('F');
    user.KeyPress(VK_OEM_3);
    user.KeyUp(VK_MENU);
    user.KeyPress(VK_F10);
    // With Ctrl held as well, Alt no longer makes system keys: all three presses arrive as
    // ordinary key-downs.
    user.KeyDown(VK_CONTROL);
    user.KeyDown(VK_MENU);
    user.KeyPress('F');
    user.KeyUp(VK_MENU);
    user.KeyUp(VK_CONTROL);
    EXPECT_EQ(Filtered(log, {WM_SYSKEYDOWN, WM_SYSCHAR, WM_SYSKEYUP, WM_KEYDOWN, WM_CHAR}, {"sysdown", "syschar", "sysup", "down", "char"}),
              (std::vector<std::string>{"grand:sysdown", "grand:sysdown", "grand:syschar", "grand:sysup", "grand:sysdown",
                                        "grand:syschar", "grand:sysup", "grand:sysup", "grand:sysdown", "grand:sysup",
                                        "grand:down", "grand:down", "grand:down", "grand:char"}));
    // The context bit tells Alt's presence; without Alt F10 still makes a system key.
    for (const TLoggedMessage& sent : Sent(WM_SYSKEYDOWN))
        EXPECT_EQ((sent.lParam >> 29) & 1, sent.wParam == VK_F10 ? 0 : 1) << sent.wParam;
    std::vector<std::pair<UINT, LPARAM>> menuRequests;
    for (const TLoggedMessage& sent : Sent(WM_SYSCOMMAND))
        menuRequests.emplace_back(static_cast<UINT>(sent.wParam), sent.lParam);
    // The requests carry the typed character, lower case without Shift, and 0 for F10. Releasing
    // Alt after it was used with a key adds no request of its own.
    EXPECT_EQ(menuRequests, (std::vector<std::pair<UINT, LPARAM>>{{SC_KEYMENU, 'f'}, {SC_KEYMENU, '`'}, {SC_KEYMENU, 0}}));
    EXPECT_EQ(Sent(WM_SYSCOMMAND).front().window, "top");
}

TEST_F(InputRoutingTest, APreTranslateThatEatsTheKeyDownStopsTheCharacterToo)
{
    // The focus is on the grandchild, yet its top-level parent gets to see the key first and eats
    // it.
    top.m_eatKeyDowns = true;
    grand.SetFocus();
    user.KeyPress(VK_TAB);
    EXPECT_TRUE(Sent(WM_KEYDOWN).empty());
    EXPECT_TRUE(Sent(WM_CHAR).empty());
    // Only key-downs are eaten, so the key-up still arrives.
    EXPECT_EQ(Sent(WM_KEYUP).size(), 1U);
}

TEST_F(InputRoutingTest, FocusChangesNameTheOtherWindow)
{
    child.SetFocus();
    log.clear();
    grand.SetFocus();
    // Setting the focus to the window that already has it sends nothing, so a single pair of
    // messages is expected.
    grand.SetFocus();
    EXPECT_EQ(Filtered(log, {WM_KILLFOCUS, WM_SETFOCUS}, {"kill", "set"}), (std::vector<std::string>{"child:kill", "grand:set"}));
    // Each message names the opposite side: the loser is told who gains the focus, the gainer who
    // lost it.
    EXPECT_EQ(Sent(WM_KILLFOCUS).front().wParam, reinterpret_cast<WPARAM>(grand.m_hWnd));
    EXPECT_EQ(Sent(WM_SETFOCUS).front().wParam, reinterpret_cast<WPARAM>(child.m_hWnd));

    // A hidden or destroyed window cannot keep the focus; it moves to the parent each time.
    grand.ShowWindow(SW_HIDE);
    EXPECT_EQ(CWnd::GetFocus(), &child);
    child.DestroyWindow();
    EXPECT_EQ(CWnd::GetFocus(), &top);
}

TEST_F(InputRoutingTest, ARightClickBringsAContextMenuUpThroughTheParents)
{
    user.RightClick(CPoint(135, 137));
    EXPECT_EQ(Filtered(log, {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_CONTEXTMENU}, {"down", "up", "menu"}),
              (std::vector<std::string>{"grand:down", "grand:up", "grand:menu", "child:menu", "top:menu"}));
    const auto menu = Sent(WM_CONTEXTMENU).front();
    // While the message climbs, it still names the window that was clicked, and its point is in
    // screen coordinates, unlike those of the button messages.
    EXPECT_EQ(menu.wParam, reinterpret_cast<WPARAM>(grand.m_hWnd));
    EXPECT_EQ(PointFromLParam(menu.lParam), CPoint(135, 137));
}

TEST_F(InputRoutingTest, TheClassCursorIsSetOverTheClientArea)
{
    user.Move(CPoint(135, 137));
    EXPECT_EQ(backend.ShownCursor(), LoadCursor(nullptr, IDC_ARROW));
    // The cursor is settled before the move is delivered, and no window in the chain stops the
    // question.
    EXPECT_EQ(Filtered(log, {WM_SETCURSOR, WM_MOUSEMOVE}, {"cursor", "move"}),
              (std::vector<std::string>{"grand:cursor", "child:cursor", "top:cursor", "grand:move"}));
}

TEST_F(InputRoutingTest, TheProgramsActivationReachesEachTopLevelWindowOnly)
{
    // In z-order: the later window is above.
    RouteApplicationActivation(false);
    RouteApplicationActivation(true);
    // Each call reaches both top-level windows once; the three child windows hear nothing.
    EXPECT_EQ(Filtered(log, {WM_ACTIVATEAPP}, {"app"}), (std::vector<std::string>{"other:app", "top:app", "other:app", "top:app"}));
    const auto sent = Sent(WM_ACTIVATEAPP);
    ASSERT_EQ(sent.size(), 4U);
    EXPECT_EQ(sent[0].wParam, FALSE);
    EXPECT_EQ(sent[3].wParam, TRUE);
}

} // namespace
