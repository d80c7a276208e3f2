/*
 * Checks window regions, opacity and message hooks on a null backend, where each window has a peer
 * that records what reached it. Region tests ask which window lies under a screen point, using a
 * topmost window that covers the lower right quarter of another. A setting is checked both through
 * the window functions and on the peer, since the two must agree.
 */
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/MessageHooks.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/WindowShape.h"
#include "platform/wnd/Wnd.h"

#include <gtest/gtest.h>

namespace {

class WindowShapeTest : public testing::Test {
protected:
    WindowShapeTest()
    {
        below.Create(nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 0);
        shaped.CreateEx(WS_EX_TOPMOST | WS_EX_LAYERED, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(100, 100, 200, 200), nullptr, 0);
    }
    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CWnd below;
    CWnd shaped;
};

TEST_F(WindowShapeTest, OnlyTheRegionsPointsBelongToTheWindow)
{
    EXPECT_EQ(WindowFromPoint({105, 105}), shaped.m_hWnd);
    CRgn triangle;
    const POINT points[] = {{0, 0}, {100, 0}, {0, 100}};
    // Region points count from the window's own corner at (100, 100). Screen (105, 105) is (5, 5),
    // inside the triangle; (190, 190) is (90, 90), beyond its slanted side, so the window below is
    // hit.
    triangle.CreatePolygonRgn(points, 3, WINDING);
    ASSERT_TRUE(SetWindowRgn(shaped.m_hWnd, &triangle, TRUE));
    EXPECT_EQ(WindowFromPoint({105, 105}), shaped.m_hWnd);
    EXPECT_EQ(WindowFromPoint({190, 190}), below.m_hWnd);
    ASSERT_TRUE(backend.Peer(shaped.m_hWnd)->Region().has_value());
    EXPECT_EQ(*backend.Peer(shaped.m_hWnd)->Region(), triangle);
    CRgn kept;
    EXPECT_TRUE(GetWindowRgn(shaped.m_hWnd, &kept));
    EXPECT_EQ(kept, triangle);

    // A null region gives the window its whole rectangle back.
    SetWindowRgn(shaped.m_hWnd, nullptr, FALSE);
    EXPECT_EQ(WindowFromPoint({190, 190}), shaped.m_hWnd);
    EXPECT_FALSE(backend.Peer(shaped.m_hWnd)->Region().has_value());
    EXPECT_FALSE(GetWindowRgn(shaped.m_hWnd, &kept));
}

TEST_F(WindowShapeTest, TheOpacityIsKeptAndEverySettingReachesThePeer)
{
    EXPECT_EQ(GetWindowOpacity(shaped.m_hWnd), 255);
    SetLayeredWindowAttributes(shaped.m_hWnd, 0, 0, LWA_ALPHA);
    SetLayeredWindowAttributes(shaped.m_hWnd, 0, 130, LWA_ALPHA);
    // Without LWA_ALPHA the 7 is ignored: the opacity stays 130 and the peer hears nothing.
    SetLayeredWindowAttributes(shaped.m_hWnd, 0, 7, 0);
    EXPECT_EQ(GetWindowOpacity(shaped.m_hWnd), 130);
    EXPECT_EQ(backend.Peer(shaped.m_hWnd)->Opacities(), (std::vector<BYTE>{0, 130}));
    EXPECT_FALSE(SetLayeredWindowAttributes(nullptr, 0, 1, LWA_ALPHA));
}

TEST_F(WindowShapeTest, AHookSeesSentMessagesBeforeTheWindowAndMayRemoveItself)
{
    std::vector<UINT> seen;
    // Declared apart from the call because the lambda needs the id to remove itself.
    int hook = 0;
    hook = AddMessageHook([&](const MSG& msg) {
        if (msg.hwnd != below.m_hWnd)
            return;
        seen.push_back(msg.message);
        if (msg.message == WM_CLOSE)
            RemoveMessageHook(hook);
    });
    EXPECT_NE(hook, 0);
    below.SendMessage(WM_USER + 5);
    below.SetWindowPos(nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    below.SendMessage(WM_CLOSE);
    below.SendMessage(WM_USER + 6);
    ASSERT_GE(seen.size(), 3U);
    EXPECT_EQ(seen.front(), WM_USER + 5);
    EXPECT_NE(std::find(seen.begin(), seen.end(), WM_WINDOWPOSCHANGED), seen.end());
    // WM_USER + 6 is missing, because the hook was gone by then.
    EXPECT_EQ(seen.back(), WM_CLOSE);
}

} // namespace
