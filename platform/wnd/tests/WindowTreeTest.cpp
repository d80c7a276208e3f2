/*
 * Checks the window tree on a null backend: creation and destruction, parent and child queries,
 * stacking order, client sizes, moving, and calls on windows that are gone. Most tests build
 * windows that write to a shared log, clear it, act once, and compare the filtered messages with
 * the expected order. Small window classes below cover special cases, such as a creation that
 * fails, an object that deletes itself and a window that refuses a new size. Expected rectangles
 * follow from the given positions and the frame widths of each style.
 */
#include "testsupport/LogWnd.h"

#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/Button.h"
#include "platform/wnd/MessageLoop.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/SystemMetrics.h"

#include <gtest/gtest.h>

namespace {

class WindowTreeTest : public testing::Test {
protected:
    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    TMessageLog log;
};

// A three-level tree: a top-level window, a child and a grandchild.
struct TThreeLevels {
    // All three windows write to the caller's log, so their messages can be compared as one
    // sequence.
    explicit TThreeLevels(TMessageLog& log) : top(log, "top"), child(log, "child"), grandchild(log, "grandchild")
    {
        top.CreateTopLevel(CRect(100, 100, 500, 400));
        child.CreateChild(top, CRect(10, 20, 210, 120), 7);
        grandchild.CreateChild(child, CRect(5, 5, 55, 25), 8);
    }
    // Destroyed in reverse order, the grandchild first, so a parent object outlives its children.
    CLogWnd top;
    CLogWnd child;
    CLogWnd grandchild;
};

TEST_F(WindowTreeTest, CreationSendsTheMessagesInThePlatformsOrder)
{
    CLogWnd top(log, "top");
    ASSERT_TRUE(top.CreateTopLevel(CRect(0, 0, 300, 200), WS_CAPTION));
    CLogWnd child(log, "child");
    ASSERT_TRUE(child.CreateChild(top, CRect(10, 10, 60, 40), 5));
    EXPECT_EQ(Filtered(log, {WM_GETMINMAXINFO, WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE},
                       {"minmax", "nccreate", "create", "size", "move"}),
              (std::vector<std::string>{"top:minmax", "top:nccreate", "top:create", "top:size", "top:move", "child:nccreate",
                                        "child:create", "child:size", "child:move"}));
    // Finds the first size message, which is the top window's, since the child is created later.
    const auto size = std::find_if(log.begin(), log.end(), [](const TLoggedMessage& m) { return m.message == WM_SIZE; });
    // The client of a captioned popup: 300 - 2 x 3 wide, 200 - 2 x 3 - 23 high.
    EXPECT_EQ(size->lParam, MAKELPARAM(294, 171));
}

TEST_F(WindowTreeTest, DestructionSendsDestroyParentsFirstAndNcDestroyChildrenFirst)
{
    TThreeLevels tree(log);
    // Clears the creation messages, leaving the destruction alone in the log.
    log.clear();
    ASSERT_TRUE(tree.top.DestroyWindow());
    EXPECT_EQ(Filtered(log, {WM_DESTROY, WM_NCDESTROY}, {"destroy", "ncdestroy"}),
              (std::vector<std::string>{"top:destroy", "child:destroy", "grandchild:destroy", "grandchild:ncdestroy",
                                        "child:ncdestroy", "top:ncdestroy"}));
    // Destroying the top window also detaches the objects of its descendants from their handles.
    EXPECT_EQ(tree.child.m_hWnd, nullptr);
    EXPECT_EQ(backend.Peer(tree.grandchild.m_hWnd), nullptr);
}

TEST_F(WindowTreeTest, TreeQueries)
{
    TThreeLevels tree(log);
    EXPECT_EQ(tree.grandchild.GetParent(), &tree.child);
    EXPECT_EQ(tree.grandchild.GetTopLevelParent(), &tree.top);
    EXPECT_EQ(tree.top.GetDlgItem(7), &tree.child);
    // The search covers direct children; 8 is the id of the child's child.
    EXPECT_EQ(tree.top.GetDlgItem(8), nullptr);
    EXPECT_TRUE(tree.top.IsChild(&tree.grandchild));
    EXPECT_FALSE(tree.grandchild.IsChild(&tree.top));
    EXPECT_EQ(CWnd::FromHandle(tree.child.GetSafeHwnd()), &tree.child);
    EXPECT_EQ(tree.top.GetParent(), nullptr);

    CRect rect;
    tree.grandchild.GetWindowRect(&rect);
    // Positions add up through the parents: 100 + 10 + 5 = 115 and 100 + 20 + 5 = 125. The size of
    // 50 by 20 gives the other corner.
    EXPECT_EQ(rect, CRect(115, 125, 165, 145));
    CPoint point(1, 2);
    tree.grandchild.ClientToScreen(&point);
    // The client point is moved by the grandchild's corner: 115 + 1 and 125 + 2.
    EXPECT_EQ(point, CPoint(116, 127));

    tree.top.ShowWindow(SW_HIDE);
    // Visibility depends on the ancestors too. Hiding the top window hides the grandchild from
    // view but leaves its own WS_VISIBLE style set.
    EXPECT_FALSE(tree.grandchild.IsWindowVisible());
    EXPECT_TRUE(tree.grandchild.GetStyle() & WS_VISIBLE);
}

TEST_F(WindowTreeTest, AHiddenChildOfTheDesktopIsAllowed)
{
    CLogWnd hidden(log, "hidden");
    ASSERT_TRUE(hidden.Create(nullptr, nullptr, WS_CHILD, CRect(), CWnd::GetDesktopWindow(), 778899));
    EXPECT_EQ(hidden.GetParent(), CWnd::GetDesktopWindow());
    EXPECT_FALSE(hidden.IsWindowVisible());
}

TEST_F(WindowTreeTest, ClientRectanglesFollowTheStyles)
{
    struct TCase {
        DWORD style;
        DWORD exStyle;
        CRect client;
    };
    const TCase cases[] = {
        {0, 0, CRect(0, 0, 200, 100)},
        {WS_BORDER | WS_VSCROLL, 0, CRect(0, 0, 181, 98)},           // 200 - 2 - 17, 100 - 2
        {0, WS_EX_CLIENTEDGE, CRect(0, 0, 196, 96)},                 // 2 on every side
        {WS_VSCROLL | WS_HSCROLL, 0, CRect(0, 0, 183, 83)},          // each bar 17
        {WS_BORDER, WS_EX_CLIENTEDGE, CRect(0, 0, 194, 94)},         // 1 + 2 on every side
        {WS_CAPTION, 0, CRect(0, 0, 194, 71)},                       // dialog frame 3, caption 23
        {WS_OVERLAPPEDWINDOW, 0, CRect(0, 0, 184, 61)},              // sizing frame 4 + 4, caption 23
    };
    CLogWnd parent(log, "parent");
    parent.CreateTopLevel(CRect(0, 0, 800, 600));
    for (const TCase& test : cases) {
        // Each window goes at the end of its pass, so the id 1 is free for the next case.
        CLogWnd window(log, "window");
        // The outer size is the same for every case, 200 by 100, so a difference in the client
        // comes from the styles.
        ASSERT_TRUE(window.CreateEx(test.exStyle, nullptr, nullptr, WS_CHILD | test.style, CRect(10, 10, 210, 110), &parent, 1));
        CRect client;
        window.GetClientRect(&client);
        EXPECT_EQ(client, test.client) << "style 0x" << std::hex << test.style << " ex 0x" << test.exStyle;
    }
}

// Answers -1 to WM_CREATE after making a child of its own.
class CFailingWnd : public CLogWnd {
public:
    using CLogWnd::CLogWnd;
    int OnCreate(LPCREATESTRUCT) override
    {
        // The child is made before the failure is answered, so the failed creation has something
        // to clean up.
        m_child.CreateChild(*this, CRect(0, 0, 10, 10), 1);
        return m_fail ? -1 : 0;
    }
    // Only counts, so the test can tell whether a failed creation calls it.
    void PostNcDestroy() override { ++m_postNcDestroys; }
    bool m_fail = true;
    int m_postNcDestroys = 0;
    // Has to stand before m_child, which is given a reference to it. A log of its own keeps the
    // child's messages out of the window's.
    TMessageLog m_childLog;
    CLogWnd m_child{m_childLog, "child"};
};

TEST_F(WindowTreeTest, AFailedCreationLeavesNothingAndTheObjectReusable)
{
    CFailingWnd window(log, "window");
    EXPECT_FALSE(window.CreateTopLevel(CRect(0, 0, 100, 100)));
    EXPECT_EQ(window.m_hWnd, nullptr);
    EXPECT_EQ(window.m_child.m_hWnd, nullptr);
    // PostNcDestroy is not called for a failed creation. An object that deletes itself there would
    // otherwise be gone while its caller is still using it.
    EXPECT_EQ(window.m_postNcDestroys, 0);
    // Neither the window nor its child is left on the desktop.
    EXPECT_TRUE(CWnd::GetDesktopWindow()->GetWindow(GW_CHILD) == nullptr);

    window.m_fail = false;
    EXPECT_TRUE(window.CreateTopLevel(CRect(0, 0, 100, 100)));
    EXPECT_NE(backend.Peer(window.m_hWnd), nullptr);
}

// Deletes itself once its window is gone, as views do.
class CSelfDeletingWnd : public CWnd {
public:
    explicit CSelfDeletingWnd(bool* deleted) : m_deleted(deleted) {}
    ~CSelfDeletingWnd() override { *m_deleted = true; }
    // The object has to come from new, and nothing may touch it after this call.
    void PostNcDestroy() override { delete this; }
    // The object is already deleted when DestroyWindow returns, so no member may be used after it.
    void OnLButtonDown(UINT, CPoint) override { DestroyWindow(); }

private:
    bool* m_deleted;
};

TEST_F(WindowTreeTest, AWindowMayDestroyItselfAndItsObjectInAHandler)
{
    bool deleted = false;
    auto* window = new CSelfDeletingWnd(&deleted);
    ASSERT_TRUE(window->Create(nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0));
    // Copied now, because the object can't be asked once it has deleted itself.
    const HWND handle = window->m_hWnd;
    ::PostMessage(handle, WM_USER, 0, 0);
    EXPECT_EQ(::SendMessage(handle, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5)), 0);
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(::SendMessage(handle, WM_USER, 0, 0), 0);
    EXPECT_FALSE(::PostMessage(handle, WM_USER, 0, 0));
    // The message posted before the click went with its window, so the queue has nothing to
    // deliver.
    EXPECT_FALSE(PumpMessage());
}

TEST_F(WindowTreeTest, TopmostWindowsStayAboveTheirSiblings)
{
    CLogWnd parent(log, "parent");
    parent.CreateTopLevel(CRect(0, 0, 300, 300));
    CLogWnd a(log, "a"), b(log, "b"), c(log, "c");
    a.CreateChild(parent, CRect(0, 0, 100, 100), 1);
    b.CreateChild(parent, CRect(0, 0, 100, 100), 2);
    c.CreateChild(parent, CRect(0, 0, 100, 100), 3);
    // GW_CHILD gives the topmost child. The first one created stays on top, as later ones are put
    // beneath it.
    EXPECT_EQ(parent.GetWindow(GW_CHILD), &a);

    c.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // wndTop lifts b above a, but not above c, which is topmost. The order becomes c, b, a.
    b.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(parent.GetWindow(GW_CHILD), &c);
    EXPECT_EQ(c.GetWindow(GW_HWNDNEXT), &b);
    EXPECT_EQ(b.GetWindow(GW_HWNDNEXT), &a);

    POINT inside{50, 50};
    EXPECT_EQ(WindowFromPoint(inside), c.m_hWnd);
    // All three cover the point (50, 50). A disabled window is passed over, and so is a hidden
    // one, so the hit goes from c to b to a.
    c.EnableWindow(FALSE);
    EXPECT_EQ(WindowFromPoint(inside), b.m_hWnd);
    b.ShowWindow(SW_HIDE);
    EXPECT_EQ(WindowFromPoint(inside), a.m_hWnd);
}

TEST_F(WindowTreeTest, AGroupBoxLetsTheMouseThroughToTheControlsItFrames)
{
    CLogWnd parent(log, "parent");
    parent.CreateTopLevel(CRect(0, 0, 300, 300));
    CButton group;
    CButton framed;
    group.Create("Group", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(0, 0, 200, 200), &parent, 1);
    framed.Create("Framed", WS_CHILD | WS_VISIBLE, CRect(20, 20, 120, 50), &parent, 2);
    // The group box lies above the framed button, so stacking order alone would give it the mouse.
    EXPECT_EQ(parent.GetWindow(GW_CHILD), &group);
    EXPECT_EQ(WindowFromPoint(POINT{50, 30}), framed.m_hWnd);
    // The group box covers this point but the button does not, so the hit falls through to the
    // parent.
    EXPECT_EQ(WindowFromPoint(POINT{150, 150}), parent.m_hWnd);
}

TEST_F(WindowTreeTest, MovingAndResizingSendThePositionMessages)
{
    CLogWnd parent(log, "parent");
    parent.CreateTopLevel(CRect(0, 0, 300, 300));
    CLogWnd window(log, "window");
    window.CreateChild(parent, CRect(0, 0, 100, 100), 1);
    log.clear();
    // SWP_NOMOVE makes the two zeros for the position count for nothing, so no move message
    // follows.
    window.SetWindowPos(nullptr, 0, 0, 120, 80, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(Filtered(log, {WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}, {"changed", "size", "move"}),
              (std::vector<std::string>{"window:changed", "window:size"}));
    log.clear();
    // The size is the one already set, so only the position changes and no size message is sent.
    window.MoveWindow(10, 20, 120, 80);
    EXPECT_EQ(Filtered(log, {WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}, {"changed", "size", "move"}),
              (std::vector<std::string>{"window:changed", "window:move"}));
    log.clear();
    // The outer rectangle stays, but the border shifts the client's corner by 1 and shrinks it,
    // hence both a size and a move message.
    window.ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED);
    EXPECT_EQ(Filtered(log, {WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}, {"changed", "size", "move"}),
              (std::vector<std::string>{"window:changed", "window:size", "window:move"}));
    CRect client;
    window.GetClientRect(&client);
    // 1 on every side: 120 - 2 = 118 and 80 - 2 = 78.
    EXPECT_EQ(client, CRect(0, 0, 118, 78));
}

// Keeps its size whatever it is asked; moves wherever.
class CFixedSizeWnd : public CLogWnd {
public:
    using CLogWnd::CLogWnd;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_WINDOWPOSCHANGING) {
            auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
            // Notes the request before it is changed, so a test can compare what was asked with
            // what was done.
            asked = CRect(CPoint(position->x, position->y), CSize(position->cx, position->cy));
            // The message comes before the change and its structure is read back afterwards, so a
            // flag set here still takes effect.
            position->flags |= SWP_NOSIZE;
        }
        return CLogWnd::WindowProc(message, wParam, lParam);
    }
    CRect asked;
};

TEST_F(WindowTreeTest, AWindowMayRefuseASizeBeforeItsPositionChanges)
{
    CLogWnd parent(log, "parent");
    parent.CreateTopLevel(CRect(0, 0, 300, 300));
    CFixedSizeWnd window(log, "window");
    window.CreateChild(parent, CRect(0, 0, 100, 100), 1);
    log.clear();
    window.MoveWindow(10, 20, 120, 80);
    // Corner (10, 20) plus 120 by 80 gives (130, 100).
    EXPECT_EQ(window.asked, CRect(10, 20, 130, 100));
    CRect rect;
    window.GetWindowRect(&rect);
    // GetWindowRect answers in screen coordinates; the position given to MoveWindow counts from
    // the parent's client corner.
    parent.ScreenToClient(&rect);
    // The move went through, but the size is still the 100 by 100 from creation.
    EXPECT_EQ(rect, CRect(10, 20, 110, 120));
    EXPECT_EQ(Filtered(log, {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}, {"changing", "changed", "size", "move"}),
              (std::vector<std::string>{"window:changing", "window:changed", "window:move"}));
}

TEST_F(WindowTreeTest, TextAndFontBelongToTheWindow)
{
    CLogWnd window(log, "window");
    window.CreateTopLevel(CRect(0, 0, 100, 100));
    // The text holds a byte above 127, which must come back unchanged from the window and from its
    // peer.
    window.SetWindowText("Retaining \xB0");
    CString text;
    window.GetWindowText(text);
    EXPECT_EQ(text, "Retaining \xB0");
    EXPECT_EQ(backend.Peer(window.m_hWnd)->GetText(), "Retaining \xB0");

    // A window has no font until one is set.
    EXPECT_EQ(window.GetFont(), nullptr);
    LOGFONT logFont;
    logFont.lfHeight = -12;
    CFont font(logFont);
    window.SetFont(&font);
    ASSERT_NE(window.GetFont(), nullptr);
    EXPECT_EQ(window.GetFont()->GetLogFontRecord().lfHeight, -12);
}

TEST_F(WindowTreeTest, CallsOnDestroyedOrNullWindowsAnswerSafely)
{
    CLogWnd window(log, "window");
    window.CreateTopLevel(CRect(0, 0, 100, 100));
    // Kept because the object lets go of its handle when the window is destroyed; the calls below
    // need the stale one.
    const HWND handle = window.m_hWnd;
    window.DestroyWindow();
    EXPECT_FALSE(window.DestroyWindow());
    // 0 means that no timer was started, for the dead handle as for the null one.
    EXPECT_EQ(::SetTimer(handle, 1, 10, nullptr), 0U);
    EXPECT_EQ(::SetTimer(nullptr, 1, 10, nullptr), 0U);
    EXPECT_FALSE(::KillTimer(handle, 1));
    EXPECT_FALSE(::InvalidateRect(handle, nullptr, TRUE));
    EXPECT_EQ(::SetFocus(handle), nullptr);
    EXPECT_EQ(::SetCapture(handle), nullptr);
    EXPECT_EQ(window.GetParent(), nullptr);
    EXPECT_EQ(window.GetStyle(), 0U);
    // Starts with values other than zero, so the check shows that the call really writes an empty
    // rectangle.
    CRect rect(1, 2, 3, 4);
    window.GetClientRect(&rect);
    EXPECT_EQ(rect, CRect());
}

} // namespace
