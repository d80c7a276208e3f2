/*
 * Exercises the message queue, timers, nested loops and idle handlers on a null driver whose clock
 * moves only when a test advances it. Tests post or send messages to a logging window, let the
 * driver run until idle, and compare the log or the result of the nested loop. The window starts
 * and ends nested loops from inside its own message handling, so a loop is always entered from a
 * message being handled.
 */
#include "testsupport/LogWnd.h"

#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/MessageLoop.h"
#include "platform/wnd/NullUserDriver.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT WM_START_NESTED = WM_USER + 10;
constexpr UINT WM_END_NESTED = WM_USER + 11;

// Runs a nested loop on WM_START_NESTED until a WM_END_NESTED or a timer ends it.
class CLoopWnd : public CLogWnd {
public:
    using CLogWnd::CLogWnd;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The loop runs inside this call, so the base class sees WM_START_NESTED only after the
        // nested loop has returned.
        if (message == WM_START_NESTED)
            m_nestedResult = RunModalLoop();
        if (message == WM_END_NESTED)
            EndModalLoop(static_cast<int>(wParam));
        return CLogWnd::WindowProc(message, wParam, lParam);
    }
    void OnTimer(UINT_PTR id) override
    {
        // Adding 100 tells a loop ended by a timer from one ended by a message, and names the
        // timer: id 3 gives 103.
        if (m_endLoopOnTimer)
            EndModalLoop(100 + static_cast<int>(id));
    }
    int m_nestedResult = 0;
    bool m_endLoopOnTimer = false;
};

class MessageLoopTest : public testing::Test {
protected:
    MessageLoopTest() { window.CreateTopLevel(CRect(0, 0, 100, 100)); }
    // The ids come in the order in which the window received its WM_TIMER messages.
    std::vector<WPARAM> Timers() const
    {
        std::vector<WPARAM> ids;
        for (const TLoggedMessage& entry : SentOf(log, WM_TIMER))
            ids.push_back(entry.wParam);
        return ids;
    }

    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CNullUserDriver user{backend};
    TMessageLog log;
    CLoopWnd window{log, "window"};
};

TEST_F(MessageLoopTest, PostedMessagesComeInOrderAndSentOnesAtOnce)
{
    user.RunUntilIdle();
    log.clear();
    window.PostMessage(WM_USER + 1);
    window.PostMessage(WM_USER + 2);
    // The sent message overtakes the two waiting in the queue, so it heads the expected order.
    EXPECT_EQ(window.SendMessage(WM_USER + 3), 0);
    user.RunUntilIdle();
    std::vector<UINT> order;
    for (const TLoggedMessage& entry : log)
        order.push_back(entry.message);
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 3, WM_USER + 1, WM_USER + 2}));
}

TEST_F(MessageLoopTest, ATimerWithIdZeroAnswersNonZeroAndFires)
{
    // The non-zero answer only signals success; the message still carries the id 0.
    EXPECT_NE(window.SetTimer(0, 50), 0U);
    user.Advance(50);
    user.RunUntilIdle();
    EXPECT_EQ(Timers(), (std::vector<WPARAM>{0}));
}

TEST_F(MessageLoopTest, ElapsedPeriodsGiveOneMessage)
{
    window.SetTimer(7, 60000);
    user.Advance(59999);
    user.RunUntilIdle();
    EXPECT_TRUE(Timers().empty());
    user.Advance(1);
    user.RunUntilIdle();
    EXPECT_EQ(Timers().size(), 1U);
    // Three whole periods pass here, yet they merge into one message, raising the count from 1 to
    // 2.
    user.Advance(180000);
    user.RunUntilIdle();
    EXPECT_EQ(Timers().size(), 2U);
}

TEST_F(MessageLoopTest, KillTimerAndDestroyWindowEndTimers)
{
    window.SetTimer(1, 10);
    window.SetTimer(2, 10);
    EXPECT_TRUE(window.KillTimer(1));
    // The second call finds no such timer any more and says so.
    EXPECT_FALSE(window.KillTimer(1));
    user.Advance(10);
    user.RunUntilIdle();
    EXPECT_EQ(Timers(), (std::vector<WPARAM>{2}));
    window.DestroyWindow();
    user.Advance(10);
    user.RunUntilIdle();
    // The list is unchanged: timer 2 came due again, but its window was gone.
    EXPECT_EQ(Timers(), (std::vector<WPARAM>{2}));
}

TEST_F(MessageLoopTest, TimersFireInsideANestedLoop)
{
    window.m_endLoopOnTimer = true;
    window.SetTimer(3, 60000);
    user.Advance(60000);
    // The timer is already due when the start message is posted. The result 103 shows that it was
    // handled inside the nested loop, which nothing else would have ended.
    window.PostMessage(WM_START_NESTED);
    user.RunUntilIdle();
    EXPECT_EQ(window.m_nestedResult, 103);
}

TEST_F(MessageLoopTest, ANestedLoopRunsPostedMessagesUntilEnded)
{
    window.PostMessage(WM_START_NESTED);
    window.PostMessage(WM_USER + 1);
    // The wParam becomes the result of the loop, and WM_USER + 1, posted earlier, must be handled
    // before it.
    window.PostMessage(WM_END_NESTED, 5);
    window.PostMessage(WM_USER + 2);
    user.RunUntilIdle();
    EXPECT_EQ(window.m_nestedResult, 5);
    const auto ended = std::find_if(log.begin(), log.end(), [](const TLoggedMessage& m) { return m.message == WM_END_NESTED; });
    EXPECT_TRUE(std::any_of(log.begin(), ended, [](const TLoggedMessage& m) { return m.message == WM_USER + 1; }));
}

TEST_F(MessageLoopTest, ANestedLoopWithNothingToWaitForGivesUp)
{
    // With an empty queue, no timer and no wait handler nothing could ever end the loop, so it
    // returns -1 instead of hanging.
    window.SendMessage(WM_START_NESTED);
    EXPECT_EQ(window.m_nestedResult, -1);

    int waits = 0;
    backend.SetWaitHandler([&] {
        // The first wait brings no message and the loop must wait again; only the second supplies
        // the end.
        if (++waits == 2)
            window.PostMessage(WM_END_NESTED, 9);
    });
    window.SendMessage(WM_START_NESTED);
    EXPECT_EQ(window.m_nestedResult, 9);
}

TEST_F(MessageLoopTest, IdleHandlersRunOnceInOrderAfterWork)
{
    // Messages left from creating the window are used up first, as they would count as work and
    // run the idle handlers.
    user.RunUntilIdle();
    std::vector<std::string> ran;
    AddIdleHandler([&] { ran.push_back("first"); });
    const int second = AddIdleHandler([&] { ran.push_back("second"); });
    user.RunUntilIdle();
    EXPECT_TRUE(ran.empty());

    window.PostMessage(WM_USER);
    window.PostMessage(WM_USER);
    // Two messages handled in one run make one round of idle handlers, and the second run, without
    // work, adds none.
    user.RunUntilIdle();
    user.RunUntilIdle();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));

    RemoveIdleHandler(second);
    window.PostMessage(WM_USER);
    user.RunUntilIdle();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "first"}));
}

TEST_F(MessageLoopTest, MessagesForADestroyedWindowAreDropped)
{
    window.PostMessage(WM_USER + 1);
    // The handle is saved so that the destroyed window can still be addressed below.
    const HWND handle = window.m_hWnd;
    window.DestroyWindow();
    // Clearing removes what the destruction itself logged, so anything found later could only come
    // from the dropped message.
    log.clear();
    user.RunUntilIdle();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(::PostMessage(handle, WM_USER, 0, 0));
    EXPECT_FALSE(::PostMessage(nullptr, WM_USER, 0, 0));
}

} // namespace
