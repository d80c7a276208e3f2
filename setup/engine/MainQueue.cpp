/*
 * Serialises work onto the main thread and keeps the time that timers and worker waits are
 * measured by. Workers post events or block in synchronise() and waitUntil(); the main thread
 * takes events and due ticks in handleNext(), or one worker's calls in handleOwnerUntil(). One
 * mutex guards the queue, timers, waiters and clock, and one condition variable wakes blocked
 * threads to check their state again. Callbacks taken from the queue run with the mutex released,
 * so they may call back into it.
 */
#include "setup/engine/MainQueue.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

std::int64_t steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}

MainQueue::MainQueue() : startedAt_(steadyMs()) { }

void MainQueue::useManualClock()
{
    std::lock_guard lock(mutex_);
    manual_ = true;
    manualNow_ = 0;
}

std::int64_t MainQueue::nowMs() const
{
    std::lock_guard lock(mutex_);
    return nowLocked();
}

// The caller must hold mutex_; nowMs() would lock it a second time.
std::int64_t MainQueue::nowLocked() const
{
    return manual_ ? manualNow_ : steadyMs() - startedAt_;
}

void MainQueue::post(Event event, const void* owner)
{
    {
        std::lock_guard lock(mutex_);
        events_.push_back({std::move(event), owner, nowLocked()});
    }
    changed_.notify_all();
}

bool MainQueue::synchronise(Event call, const void* owner, const std::function<bool()>& dropped)
{
    struct Handover {
        bool done = false;
    };
    // Shared with the posted event, because the caller may return on a stop or a drop while that
    // event is still queued.
    auto handover = std::make_shared<Handover>();
    {
        std::lock_guard lock(mutex_);
        if (stopped_ || dropped())
            return false;
    }
    post(
        [this, handover, call = std::move(call), dropped] {
            if (!dropped())
                call();
            // Setting the flag under the mutex keeps the waiter from missing it between its check
            // and its sleep; the loop that ran the event notifies afterwards.
            std::lock_guard lock(mutex_);
            handover->done = true;
        },
        owner);
    std::unique_lock lock(mutex_);
    // Must not be reached on the main thread, which would then wait for an event that it has to
    // run itself.
    changed_.wait(lock, [&] { return handover->done || stopped_ || dropped(); });
    return handover->done && !dropped();
}

void MainQueue::wake()
{
    post([] {});
}

void MainQueue::addTimer(const std::string& name, std::int64_t intervalMs, Event handler)
{
    std::lock_guard lock(mutex_);
    // Adding a name again reuses its entry: handler and interval are replaced and the timer is off
    // until enabled.
    Timer& timer = timers_[name];
    timer.interval = intervalMs;
    timer.enabled = false;
    timer.handler = std::move(handler);
}

void MainQueue::removeTimer(const std::string& name)
{
    std::lock_guard lock(mutex_);
    timers_.erase(name);
}

void MainQueue::setTimerInterval(const std::string& name, std::int64_t intervalMs)
{
    std::lock_guard lock(mutex_);
    // An unknown name is ignored here. A tick already scheduled keeps its deadline; the new
    // interval counts from the next tick or enabling.
    if (const auto found = timers_.find(name); found != timers_.end())
        found->second.interval = intervalMs;
}

void MainQueue::enableTimer(const std::string& name)
{
    {
        std::lock_guard lock(mutex_);
        // at() throws std::out_of_range for a name that was never added or has been removed.
        Timer& timer = timers_.at(name);
        if (timer.enabled)
            return;
        timer.enabled = true;
        timer.deadline = nowLocked() + timer.interval;
    }
    changed_.notify_all();
}

void MainQueue::disableTimer(const std::string& name)
{
    std::lock_guard lock(mutex_);
    timers_.at(name).enabled = false;
}

bool MainQueue::timerEnabled(const std::string& name) const
{
    std::lock_guard lock(mutex_);
    return timers_.at(name).enabled;
}

bool MainQueue::hasTimer(const std::string& name) const
{
    std::lock_guard lock(mutex_);
    return timers_.contains(name);
}

MainQueue::Timer* MainQueue::dueTimer(std::string& name)
{
    Timer* first = nullptr;
    for (auto& [timerName, timer] : timers_) {
        // The strict comparison gives equal deadlines to the name that comes first in the map's
        // order.
        if (timer.enabled && timer.deadline <= nowLocked() && (!first || timer.deadline < first->deadline)) {
            first = &timer;
            name = timerName;
        }
    }
    return first;
}

bool MainQueue::runReady(std::unique_lock<std::mutex>& lock)
{
    std::string name;
    Timer* timer = dueTimer(name);
    Event run;
    // An event wins a tie: with a tick due at 100, an event posted at 100 runs first, but one
    // posted at 120 runs after the tick.
    if (!events_.empty() && (!timer || events_.front().postedAt <= timer->deadline)) {
        run = std::move(events_.front().event);
        events_.pop_front();
    } else if (timer) {
        // The next deadline counts from now, so late ticks do not pile up: interval 50, due at 100
        // and handled at 180 gives 230.
        timer->deadline = nowLocked() + timer->interval;
        // A copy, so that the handler may remove or replace its own timer while it runs.
        run = timer->handler;
    } else {
        return false;
    }
    // On true the lock comes back released; on false it is still held, and handleNext() relies on
    // that.
    lock.unlock();
    run();
    changed_.notify_all();
    return true;
}

void MainQueue::handleOne()
{
    if (!handleNext())
        throw std::logic_error("the main thread waits for an event that nothing can post");
}

bool MainQueue::handleNext()
{
    std::int64_t sharedDue = -1;
    bool sharedAsked = false;
    while (true) {
        std::unique_lock lock(mutex_);
        if (runReady(lock))
            return true;
        if (shared_ != nullptr && !sharedAsked) {
            // Its work runs outside the lock; the queue is looked at again before any wait.
            lock.unlock();
            if (shared_->runOne())
                return true;
            sharedDue = shared_->nextDue();
            sharedAsked = true;
            continue;
        }
        // Cleared before waiting, so that the shared loop is asked again after each wake-up.
        sharedAsked = false;
        if (waitForChange(lock, true, sharedDue))
            continue;
        lock.unlock();
        return shared_ != nullptr && shared_->waitForInput();
    }
}

void MainQueue::handleOwnerUntil(const void* owner, const std::function<bool()>& finished)
{
    std::unique_lock lock(mutex_);
    while (true) {
        auto mine = events_.begin();
        // Events of other owners are stepped over and keep their place in the queue.
        while (mine != events_.end() && mine->owner != owner)
            ++mine;
        if (mine != events_.end()) {
            Event event = std::move(mine->event);
            events_.erase(mine);
            lock.unlock();
            event();
            changed_.notify_all();
            lock.lock();
            continue;
        }
        // Checked under the lock: a worker marks itself finished before workerEnded takes it.
        if (finished())
            return;
        waitForChange(lock, false);
    }
}

bool MainQueue::waitForChange(std::unique_lock<std::mutex>& lock, bool withTimers, std::int64_t sharedDue)
{
    if (manual_) {
        // While a worker is still busy it may post something at the present time, so the clock
        // must not jump ahead of it.
        if (everyWorkerWaits()) {
            if (advanceLocked(withTimers, sharedDue)) {
                changed_.notify_all();
                return true;
            }
            if (withTimers && events_.empty() && workersAlive_ == 0 && waiters_.empty())
                return false;
        }
        changed_.wait(lock);
        return true;
    }
    std::int64_t next = -1;
    for (const auto& [name, timer] : timers_) {
        if (withTimers && timer.enabled && (next < 0 || timer.deadline < next))
            next = timer.deadline;
    }
    // The shared loop's input arrives elsewhere: it is looked at every few milliseconds.
    if (shared_ != nullptr && withTimers) {
        constexpr std::int64_t InputPollMs = 10;
        const std::int64_t poll = nowLocked() + InputPollMs;
        next = next < 0 ? poll : std::min(next, poll);
    }
    if (next < 0)
        changed_.wait(lock);
    else
        changed_.wait_until(lock, std::chrono::steady_clock::time_point(std::chrono::milliseconds(startedAt_ + next)));
    return true;
}

bool MainQueue::advanceLocked(bool withTimers, std::int64_t sharedDue)
{
    // A wait that has fallen due or was interrupted is still leaving: its worker runs first.
    std::int64_t next = sharedDue > manualNow_ ? sharedDue : -1;
    for (const Waiter& waiter : waiters_) {
        if (waiter.deadline <= manualNow_ || (*waiter.interrupted)())
            return false;
        // With the clock at 100, a waiter at 250 and an enabled timer at 180, time moves to 180;
        // without timers it moves to 250.
        if (next < 0 || waiter.deadline < next)
            next = waiter.deadline;
    }
    for (const auto& [name, timer] : timers_) {
        if (withTimers && timer.enabled && (next < 0 || timer.deadline < next))
            next = timer.deadline;
    }
    if (next < 0)
        return false;
    // An overdue timer leaves the clock where it is, since time must not run backwards, but still
    // counts as progress for the caller.
    if (next > manualNow_)
        manualNow_ = next;
    return true;
}

bool MainQueue::waitUntil(std::int64_t deadline, const std::function<bool()>& interrupted)
{
    std::unique_lock lock(mutex_);
    ++clockWaiters_;
    // The entry points at the caller's function, which outlives it because the entry is erased
    // before returning.
    const auto entry = waiters_.insert(waiters_.end(), Waiter{deadline, &interrupted});
    // The main thread may be blocked until the last busy worker starts waiting, so it has to count
    // again.
    changed_.notify_all();
    // Evaluated with mutex_ held: interrupted() must not call queue methods that lock it.
    const auto ended = [&] { return stopped_ || interrupted() || nowLocked() >= deadline; };
    if (manual_)
        changed_.wait(lock, ended);
    else
        changed_.wait_until(lock, std::chrono::steady_clock::time_point(std::chrono::milliseconds(startedAt_ + deadline)), ended);
    waiters_.erase(entry);
    --clockWaiters_;
    // An interruption wins even if the deadline has passed as well.
    const bool reached = nowLocked() >= deadline && !interrupted();
    lock.unlock();
    changed_.notify_all();
    return reached;
}

void MainQueue::sleepMainThread(std::int64_t milliseconds)
{
    milliseconds = std::max<std::int64_t>(milliseconds, 0);
    std::unique_lock lock(mutex_);
    if (manual_) {
        manualNow_ += milliseconds;
    } else {
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        lock.lock();
    }
    lock.unlock();
    changed_.notify_all();
}

void MainQueue::interruptWaits()
{
    {
        // The empty lock has a purpose: a waiter that has just checked its condition is asleep
        // before the notification is sent, so it cannot miss it.
        std::lock_guard lock(mutex_);
    }
    changed_.notify_all();
}

void MainQueue::workerStarted()
{
    std::lock_guard lock(mutex_);
    ++workersAlive_;
}

void MainQueue::workerEnded()
{
    {
        std::lock_guard lock(mutex_);
        --workersAlive_;
    }
    // One worker fewer can mean that all the others are waiting, which lets the manual clock
    // advance.
    changed_.notify_all();
}

void MainQueue::stop()
{
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    changed_.notify_all();
}

void MainQueue::reset()
{
    std::lock_guard lock(mutex_);
    events_.clear();
    timers_.clear();
    // No thread may be inside waitUntil() here, as it holds an iterator into this list and erases
    // it on leaving.
    waiters_.clear();
    workersAlive_ = 0;
    clockWaiters_ = 0;
    manual_ = false;
    manualNow_ = 0;
    stopped_ = false;
    startedAt_ = steadyMs();
    shared_ = nullptr;
}

MainQueue& TheMainQueue()
{
    static MainQueue queue;
    return queue;
}
