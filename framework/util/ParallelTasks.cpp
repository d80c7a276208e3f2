#include "framework/util/ParallelTasks.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using TTask = std::function<void(int, int)>;

// Past this many, a calculation's tasks wait on memory more than on cores, and each worker
// keeps memory of its own.
constexpr int kMostWorkers = 8;

// The cores this process may run on.
int CoreCount()
{
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0)
        return std::max(1, CPU_COUNT(&cores));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// The threads besides the caller's, made on the first run that needs them and waiting between
// runs. Made once and never destroyed, so that results deleted while statics are destroyed still
// find it; its threads end with the process. A run is announced by its number and its count of
// workers in one word, so that a worker that slept through runs reads the two of the same run;
// a thread that waits looks a few microseconds before it sleeps.
class CTaskPool {
public:
    static CTaskPool& Instance()
    {
        static CTaskPool* const pool = new CTaskPool;
        return *pool;
    }

    CTaskPool(const CTaskPool&) = delete;
    CTaskPool& operator=(const CTaskPool&) = delete;

    void Run(int taskCount, int workers, const TTask& task)
    {
        const std::lock_guard<std::mutex> oneRun(m_runMutex);
        // A process forked from this one has none of its threads.
        if (m_process != getpid()) {
            m_process = getpid();
            m_threadCount = 0;
        }
        while (m_threadCount < workers - 1) {
            const int worker = m_threadCount + 1;
            std::thread([this, worker, seen = m_announced.load()] { Serve(worker, seen); }).detach();
            ++m_threadCount;
        }
        std::vector<std::exception_ptr> errors(static_cast<std::size_t>(taskCount));
        m_task = &task;
        m_errors = &errors;
        m_taskCount = taskCount;
        m_nextTask.store(0, std::memory_order_relaxed);
        m_unfinished.store(workers - 1, std::memory_order_relaxed);
        const std::uint64_t run = (m_announced.load(std::memory_order_relaxed) & ~kWorkersMask) + kNextRun;
        m_announced.store(run | static_cast<std::uint64_t>(workers), std::memory_order_release);
        m_announced.notify_all();
        Work(0);
        for (int left = m_unfinished.load(std::memory_order_acquire); left != 0;
             left = m_unfinished.load(std::memory_order_acquire))
            AwaitChange(m_unfinished, left);
        for (const std::exception_ptr& error : errors) {
            if (error)
                std::rethrow_exception(error);
        }
    }

private:
    // Long enough to catch a run that follows at once (the caller's few steps between a
    // calculation's runs), short enough that no core burns while nothing runs: a thread that
    // sleeps takes tens of microseconds to wake, and costs nothing meanwhile.
    static constexpr std::chrono::microseconds kLookingBeforeSleeping{5};
    static constexpr int kLooksBetweenClocks = 16;
    static constexpr std::uint64_t kWorkersMask = 0xFFFFFFFF;
    static constexpr std::uint64_t kNextRun = kWorkersMask + 1;

    CTaskPool() = default;

    void Serve(int worker, std::uint64_t seen)
    {
        for (;;) {
            AwaitChange(m_announced, seen);
            seen = m_announced.load(std::memory_order_acquire);
            if (worker >= static_cast<int>(seen & kWorkersMask))
                continue;
            Work(worker);
            if (m_unfinished.fetch_sub(1, std::memory_order_acq_rel) == 1)
                m_unfinished.notify_one();
        }
    }

    // Returns once the word holds another value than the one seen.
    template <class T>
    static void AwaitChange(const std::atomic<T>& word, T seen)
    {
        const auto sleepAt = std::chrono::steady_clock::now() + kLookingBeforeSleeping;
        for (;;) {
            for (int look = 0; look < kLooksBetweenClocks; ++look) {
                if (word.load(std::memory_order_acquire) != seen)
                    return;
                PauseBetweenLooks();
            }
            if (std::chrono::steady_clock::now() >= sleepAt)
                break;
        }
        word.wait(seen, std::memory_order_acquire);
    }

    // Tells the core that the thread only waits: it draws less power and leaves more to a
    // thread that shares the core.
    static void PauseBetweenLooks()
    {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        asm volatile("yield");
#endif
    }

    // Takes tasks until none is left.
    void Work(int worker)
    {
        for (;;) {
            const int index = m_nextTask.fetch_add(1, std::memory_order_relaxed);
            if (index >= m_taskCount)
                return;
            try {
                (*m_task)(index, worker);
            } catch (...) {
                (*m_errors)[static_cast<std::size_t>(index)] = std::current_exception();
            }
        }
    }

    std::mutex m_runMutex;
    // The process whose threads these are.
    pid_t m_process = 0;
    int m_threadCount = 0;
    // The run's, written before its number is published.
    const TTask* m_task = nullptr;
    std::vector<std::exception_ptr>* m_errors = nullptr;
    int m_taskCount = 0;
    std::atomic<int> m_nextTask{0};
    std::atomic<int> m_unfinished{0};
    // The run's number above its count of workers.
    std::atomic<std::uint64_t> m_announced{0};
};

} // namespace

namespace ParallelTasks {

int WorkerCount(int taskCount)
{
    return std::clamp(taskCount, 1, std::min(CoreCount(), kMostWorkers));
}

void Run(int taskCount, const std::function<void(int task, int worker)>& task)
{
    const int workers = WorkerCount(taskCount);
    if (workers == 1) {
        for (int i = 0; i < taskCount; ++i)
            task(i, 0);
        return;
    }
    CTaskPool::Instance().Run(taskCount, workers, task);
}

} // namespace ParallelTasks
