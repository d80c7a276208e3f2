/*
 * Checks the clipboard calls against a null backend that holds the desktop's text and counts
 * beeps. Two popup windows compete for the clipboard, which must be open before it can be emptied
 * or filled. Refused calls have to leave the earlier text in place.
 */
#include "testsupport/ClipboardText.h"

#include "platform/ui/HeadlessUserInterface.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Beep.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/Wnd.h"

#include <gtest/gtest.h>

namespace {

class ClipboardTest : public testing::Test {
protected:
    ClipboardTest()
    {
        first.Create(nullptr, nullptr, WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
        second.Create(nullptr, nullptr, WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
    }
    // Declared ahead of the windows so that both are set up before any window is created and
    // outlive them.
    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CWnd first;
    CWnd second;
};

TEST_F(ClipboardTest, TheStepsLeaveTheTextForTheDesktop)
{
    ASSERT_TRUE(CopyTextToClipboard(first.m_hWnd, "a\r\nb \xB0"));
    EXPECT_EQ(backend.ClipboardText(), "a\r\nb \xB0");
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(GetClipboardData(CF_TEXT))), "a\r\nb \xB0");
    Beep(900, 25);
    EXPECT_EQ(backend.Beeps(), 1);
}

TEST_F(ClipboardTest, OneWindowAtATimeHasItOpen)
{
    EXPECT_TRUE(OpenClipboard(first.m_hWnd));
    EXPECT_TRUE(OpenClipboard(first.m_hWnd));
    EXPECT_FALSE(OpenClipboard(second.m_hWnd));
    // One close is enough although the first window opened it twice, so opens are not counted.
    EXPECT_TRUE(CloseClipboard());
    EXPECT_TRUE(OpenClipboard(second.m_hWnd));
    EXPECT_TRUE(CloseClipboard());
}

TEST_F(ClipboardTest, CallsOutOfOrderChangeNothing)
{
    ASSERT_TRUE(CopyTextToClipboard(first.m_hWnd, "kept"));
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 4);
    // The copy has left the clipboard closed, so emptying and setting both fail.
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_EQ(SetClipboardData(CF_TEXT, memory), nullptr);
    ASSERT_TRUE(OpenClipboard(first.m_hWnd));
    EXPECT_EQ(SetClipboardData(CF_TEXT, nullptr), nullptr);
    EXPECT_EQ(GlobalFree(memory), nullptr);
    EXPECT_EQ(GlobalLock(memory), nullptr);
    // The handle was freed above, so it is refused even with the clipboard open.
    EXPECT_EQ(SetClipboardData(CF_TEXT, memory), nullptr);
    CloseClipboard();
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(GetClipboardData(CF_TEXT))), "kept");
}

} // namespace
