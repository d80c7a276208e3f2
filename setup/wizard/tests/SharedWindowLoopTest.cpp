/*
 * Checks that the window layer and the engine's main queue, once joined, run as one loop on the
 * queue's manual clock. The fixture clears the workers, engine state and queue, then creates the
 * window and joins; TearDown leaves the loop before it resets the queue. Tests drive the loop from
 * either side, through handleOne, RunModalLoop or a worker's wait, and read times from the queue
 * or from what CClockedWnd recorded.
 */
#include "testsupport/LogWnd.h"

#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/NullBackend.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/MainQueue.h"
#include "setup/engine/Workers.h"
#include "setup/wizard/SharedWindowLoop.h"

#include <gtest/gtest.h>

namespace {

// Records when each of its timers fired, on the layer's clock.
class CClockedWnd : public CLogWnd {
public:
    using CLogWnd::CLogWnd;
    void OnTimer(UINT_PTR id) override
    {
        fired.push_back({id, WindowSystem().Backend().GetTickCount()});
        if (endModalOnTimer)
            EndModalLoop(static_cast<int>(id));
    }
    std::vector<std::pair<UINT_PTR, ULONGLONG>> fired;
    bool endModalOnTimer = false;
};

class SharedWindowLoopTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetWorkers();
        ResetEngineState();
        TheMainQueue().reset();
        TheMainQueue().useManualClock();
        window.CreateTopLevel(CRect(0, 0, 100, 100));
        JoinWindowLoop();
    }

    void TearDown() override
    {
        LeaveWindowLoop();
        ResetWorkers();
        TheMainQueue().reset();
    }

    static std::int64_t now() { return TheMainQueue().nowMs(); }

    // Members are destroyed in reverse order, so the window goes while the log it writes to and
    // the backend still exist.
    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    TMessageLog log;
    CClockedWnd window{log, "window"};
};

TEST_F(SharedWindowLoopTest, TheQueuesWaitRunsTheLayersMessagesAndTimersOnTheEngineClock)
{
    window.PostMessage(WM_USER + 1);
    TheMainQueue().handleOne();
    ASSERT_FALSE(SentOf(log, WM_USER + 1).empty());

    window.SetTimer(5, 250);
    TheMainQueue().addTimer("engine", 400, [] {});
    TheMainQueue().enableTimer("engine");
    // The window's timer is due at 250, before the engine's at 400, so the clock stands at 250
    // when this loop stops.
    while (window.fired.empty())
        TheMainQueue().handleOne();
    EXPECT_EQ(window.fired, (std::vector<std::pair<UINT_PTR, ULONGLONG>>{{5, 250}}));
    EXPECT_EQ(now(), 250);
}

TEST_F(SharedWindowLoopTest, AModalWaitRunsTheQueuesEventsAndTimers)
{
    bool posted = false;
    TheMainQueue().post([&] { posted = true; });
    TheMainQueue().addTimer("end", 300, [this] { window.EndModalLoop(42); });
    TheMainQueue().enableTimer("end");
    EXPECT_EQ(window.RunModalLoop(), 42);
    EXPECT_TRUE(posted);
    EXPECT_EQ(now(), 300);
}

TEST_F(SharedWindowLoopTest, TheUserActsBeforeTheClockMovesAndAWaitWithNothingToComeEnds)
{
    window.endModalOnTimer = true;
    window.SetTimer(9, 1000);
    std::int64_t actedAt = -1;
    backend.QueueUserAction([&] { actedAt = now(); });
    EXPECT_EQ(window.RunModalLoop(), 9);
    EXPECT_EQ(actedAt, 0);
    EXPECT_EQ(now(), 1000);

    // Without the timer nothing is left that could end the loop, so it gives up with -1 instead of
    // waiting forever.
    window.KillTimer(9);
    EXPECT_EQ(window.RunModalLoop(), -1);
}

TEST_F(SharedWindowLoopTest, AWorkersWaitInAnInteractiveRunLetsTheLayerWork)
{
    InstallWatchdogTimers();
    window.SetTimer(3, 200);
    RunWorker(WorkerKind::NativeThread, [](WorkerContext& worker) { worker.waitFor(500); });
    // The timer repeats: a wait of 500 reaches 200 and 400, while 600 lies beyond it.
    ASSERT_EQ(window.fired.size(), 2U);
    EXPECT_EQ(window.fired[0].second, 200U);
    EXPECT_EQ(window.fired[1].second, 400U);
}

TEST_F(SharedWindowLoopTest, LeavingGivesTheLayerItsOwnClockAndWaitBack)
{
    // TearDown leaves the loop a second time, so leaving has to be repeatable.
    LeaveWindowLoop();
    backend.Advance(77);
    EXPECT_EQ(backend.GetTickCount(), 77U);
    EXPECT_EQ(TheMainQueue().sharedLoop(), nullptr);
    EXPECT_EQ(window.RunModalLoop(), -1);
}

} // namespace
