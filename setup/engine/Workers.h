#pragma once
// The one harness of the setup's worker threads. A starter runs a body in a worker thread
// and waits (WaitForWorker steps) until the worker's kind reports done. A cancel arms the
// kind's watchdog timer, which abandons a worker that went quiet: a thread is never killed.
// An abandoned worker's synchronised calls and progress reports are dropped and its waits
// return at once, so it ends at its next wait; every worker is joined before the program ends.

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

enum class WorkerKind {
    NativeThread,
    MsiThread,
    ScriptThread,
    FindAllFilesThread,
    RestartThread,
    RdpThread,
    FindAllHotfixesThread,
    CopyMedia,
    GrabMedia,
    ExtractMedia,
    DirectExtractMedia,
    DirectCompressMedia,
    DirectDeleteMedia,
    RunApp,
    RunAs,
    Sleep,
    CompressFile,
    GameUX,
};

enum class WatchdogStyle { None, StampCheck, Immediate };

struct WorkerKindRow {
    WorkerKind kind;
    std::string_view className;
    std::string_view timer; // "" when the kind has none
    WatchdogStyle style;
};

inline constexpr std::int64_t WatchdogIntervalMs = 5000;

const WorkerKindRow& WorkerKindOf(WorkerKind kind);
const WorkerKindRow* WorkerKindOfTimer(std::string_view timer);

class WorkerContext {
public:
    explicit WorkerContext(WorkerKind kind) : kind_(kind) { }

    WorkerKind kind() const { return kind_; }
    bool abandoned() const { return abandoned_; }
    // The cooperative terminate request; a body that honours it ends early.
    bool terminateRequested() const { return terminateRequested_; }
    std::stop_token stopToken() const { return stop_.get_token(); }

    // Runs `call` on the main thread; false (not run) once abandoned or the program ends.
    bool synchronise(const std::function<void()>& call);
    // UpdateProgressVariables, dropped once abandoned.
    void report(std::string_view text, std::int64_t minimum, std::int64_t maximum, std::int64_t position);
    // Waits on the engine clock; false when abandonment ended the wait.
    bool waitFor(std::int64_t milliseconds);

private:
    friend class WorkerHarness;

    WorkerKind kind_;
    std::atomic<bool> abandoned_ = false;
    std::atomic<bool> terminateRequested_ = false;
    std::atomic<bool> ended_ = false;
    std::stop_source stop_;
    std::exception_ptr error_;
};

struct WorkerOutcome {
    bool cancelled = false; // a cancel was seen while waiting
    bool abandoned = false;
};

// Starts `body` in a worker of `kind` and waits until it is done; `perStep` runs after
// every wait step. An exception that escaped the body is raised again here.
WorkerOutcome RunWorker(WorkerKind kind, const std::function<void(WorkerContext&)>& body, const std::function<void()>& perStep = {});
// The wait of a worker that is given up rather than watched (TRDPThread): steps of 100 ms in
// which the main queue runs, until the worker is done, the user cancels or `limitMs` have
// passed (0: no limit). A worker given up is abandoned: it ends by itself and its results are
// not to be read.
WorkerOutcome RunWorkerWithin(WorkerKind kind, const std::function<void(WorkerContext&)>& body, std::int64_t limitMs);
// The worker whose thread calls this; null on any other thread.
WorkerContext* CurrentWorker();
// A wait on the engine clock; in a worker, false when abandonment ended it early.
bool WaitOnEngineClock(std::int64_t milliseconds);
// One wait step: interactive, one event of the main queue; silent, the worker's own
// synchronised calls until its thread ends.
void WaitForWorker(WorkerContext& worker);
// The watchdog timers of every kind that has one, on the main queue.
void InstallWatchdogTimers();
bool WorkerKindDone(WorkerKind kind);
// Joins every worker thread, abandoned ones included.
void JoinAllWorkers();
// Tests: joins the workers and forgets the bookkeeping.
void ResetWorkers();
