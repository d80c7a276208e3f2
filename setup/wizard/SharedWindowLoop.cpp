/*
 * Ties the engine's queue and the window layer together in both directions, so that whichever side
 * waits also serves the other. Leaving undoes the three hooks that joining sets.
 */
#include "setup/wizard/SharedWindowLoop.h"

#include "platform/wnd/MessageLoop.h"
#include "platform/wnd/WindowSystem.h"
#include "setup/engine/MainQueue.h"

namespace {

class WindowLayerLoop : public SharedLoop {
public:
    // The first source that had work ends the step, so arrived input is handled only when no
    // message or idle work ran.
    bool runOne() override { return PumpMessage() || RunIdleHandlers() || WindowSystem().Backend().HandleArrivedInput(); }

    std::int64_t nextDue() override
    {
        const std::optional<ULONGLONG> due = NextTimerDue();
        return due ? static_cast<std::int64_t>(*due) : -1;
    }

    bool waitForInput() override { return WindowSystem().Backend().WaitForWork(); }
};

WindowLayerLoop& TheWindowLayerLoop()
{
    static WindowLayerLoop loop;
    return loop;
}

} // namespace

void JoinWindowLoop()
{
    MainQueue& queue = TheMainQueue();
    queue.shareWith(&TheWindowLayerLoop());
    WindowSystem().Backend().UseClock([&queue] { return static_cast<ULONGLONG>(queue.nowMs()); });
    SetNestedLoopWait([&queue] { return queue.handleNext(); });
}

void LeaveWindowLoop()
{
    // A queue shared with some other loop, or with none, is left as it is.
    if (TheMainQueue().sharedLoop() != &TheWindowLayerLoop())
        return;
    TheMainQueue().shareWith(nullptr);
    WindowSystem().Backend().UseClock(nullptr);
    SetNestedLoopWait(nullptr);
}
