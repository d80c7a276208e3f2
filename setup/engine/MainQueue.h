#pragma once
// The main thread's queue of events and named timers, and the engine's clock: the stand-in
// for the window message queue. Events run in the order they were posted; a timer tick
// counts as posted at its deadline. Workers hand calls to the main thread through it and
// make every wait through its clock.
//
// The manual clock (tests) moves only when nothing else can happen: when the main thread
// blocks for an event and every live worker waits on the clock, time jumps to the next
// timer deadline or wait end. So timing tests never depend on the host's scheduling.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <list>
#include <string>

// Another loop that shares the main thread (the window layer's): the queue runs its work
// between its own events, and its modal waits run the queue's.
class SharedLoop {
public:
    virtual ~SharedLoop() = default;
    // Does one piece of its waiting work, arrived input included; false when none waits.
    virtual bool runOne() = 0;
    // When its next timed work falls due on the queue's clock; -1 for none. Only the manual
    // clock asks.
    virtual std::int64_t nextDue() = 0;
    // The last resort when nothing else can happen: waits for input; false when none can come.
    virtual bool waitForInput() = 0;
};

class MainQueue {
public:
    using Event = std::function<void()>;

    MainQueue();

    void useManualClock();
    // Milliseconds since the queue started.
    std::int64_t nowMs() const;
    // The platform's 32-bit tick count, wrapping as it does.
    std::uint32_t tickCount() const { return static_cast<std::uint32_t>(nowMs()); }

    // Any thread. `owner` tags the calls of one worker.
    void post(Event event, const void* owner = nullptr);
    // Runs `call` on the main thread and waits for it; answers false without running it
    // when the queue has stopped or `dropped()` turns true.
    bool synchronise(Event call, const void* owner, const std::function<bool()>& dropped);
    // Posts a no-op (the WM_NULL that wakes a waiting loop).
    void wake();

    void addTimer(const std::string& name, std::int64_t intervalMs, Event handler);
    void removeTimer(const std::string& name);
    void setTimerInterval(const std::string& name, std::int64_t intervalMs);
    // Enabling an enabled timer changes nothing; disabling drops a tick not yet handled.
    void enableTimer(const std::string& name);
    void disableTimer(const std::string& name);
    bool timerEnabled(const std::string& name) const;
    bool hasTimer(const std::string& name) const;

    // Main thread: runs one pending event or one due timer tick (or a piece of the shared
    // loop's work), blocking until there is one.
    void handleOne();
    // As handleOne, but answers false where the manual clock finds that nothing can come.
    bool handleNext();
    // The loop whose work runs with the queue's; none by default.
    void shareWith(SharedLoop* loop) { shared_ = loop; }
    SharedLoop* sharedLoop() const { return shared_; }
    // Main thread: runs only the calls tagged `owner` (no timers, no other events) until
    // `finished()`.
    void handleOwnerUntil(const void* owner, const std::function<bool()>& finished);

    // Any thread: waits until the clock reaches `deadline`; false when `interrupted()` (or a
    // stop) ended the wait first.
    bool waitUntil(std::int64_t deadline, const std::function<bool()>& interrupted);
    // Main thread: blocks for that long without running anything; the manual clock moves on
    // by it.
    void sleepMainThread(std::int64_t milliseconds);
    // Wakes every wait so that it looks at its interruption again.
    void interruptWaits();

    // The live workers, so that the manual clock knows when all of them wait.
    void workerStarted();
    void workerEnded();

    // The program ends: synchronised calls return at once from now on.
    void stop();
    void reset();

private:
    struct Posted {
        Event event;
        const void* owner;
        std::int64_t postedAt;
    };
    struct Timer {
        std::int64_t interval = 0;
        bool enabled = false;
        std::int64_t deadline = 0;
        Event handler;
    };

    std::int64_t nowLocked() const;
    // The timer whose tick is due first, when one is due.
    Timer* dueTimer(std::string& name);
    bool everyWorkerWaits() const { return workersAlive_ == clockWaiters_; }
    // Runs a pending event or a due tick; false when none was ready.
    bool runReady(std::unique_lock<std::mutex>& lock);
    // Manual clock only: moves time to the next deadline (the shared loop's `sharedDue`
    // among them); false when there is none.
    bool advanceLocked(bool withTimers, std::int64_t sharedDue = -1);
    // False when the manual clock finds that nothing can come.
    bool waitForChange(std::unique_lock<std::mutex>& lock, bool withTimers, std::int64_t sharedDue = -1);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Posted> events_;
    std::map<std::string, Timer> timers_;
    struct Waiter {
        std::int64_t deadline;
        const std::function<bool()>* interrupted;
    };
    std::list<Waiter> waiters_;
    int workersAlive_ = 0;
    int clockWaiters_ = 0;
    bool manual_ = false;
    std::int64_t manualNow_ = 0;
    bool stopped_ = false;
    std::int64_t startedAt_ = 0;
    SharedLoop* shared_ = nullptr;
};

MainQueue& TheMainQueue();
