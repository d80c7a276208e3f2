/*
 * Checks that ParallelTasks runs each task once, keeps worker numbers in range, passes on an
 * exception and still works in a forked child. Run hands every task its own number and that of its
 * worker, and the tests read the results after Run has returned. Several runs follow each other in
 * one process, so workers left in a bad state by one would spoil the next.
 */
#include "framework/util/ParallelTasks.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

TEST(ParallelTasksTest, EveryTaskRunsOnceOnAWorkerOfTheRun)
{
    for (const int count : {0, 1, 2, 7, 64}) {
        // Runs one after another reuse the workers.
        for (int run = 0; run < 20; ++run) {
            SCOPED_TRACE(std::to_string(count) + " tasks, run " + std::to_string(run));
            const int workers = ParallelTasks::WorkerCount(count);
            // One counter per task, atomic because workers write at the same time. A total alone
            // would miss one task run twice and another skipped.
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
            std::atomic<bool> workerOutside{false};
            ParallelTasks::Run(count, [&](int task, int worker) {
                runs[static_cast<std::size_t>(task)].fetch_add(1);
                // Worker numbers must stay below WorkerCount, so that a caller can keep one slot
                // of data per worker.
                if (worker < 0 || worker >= workers)
                    workerOutside = true;
            });
            for (const std::atomic<int>& ran : runs)
                EXPECT_EQ(ran.load(), 1);
            EXPECT_FALSE(workerOutside.load());
        }
    }
}

TEST(ParallelTasksTest, WorkersAreAtLeastOneAndNeverMoreThanTasks)
{
    EXPECT_EQ(ParallelTasks::WorkerCount(0), 1);
    EXPECT_EQ(ParallelTasks::WorkerCount(1), 1);
    for (const int count : {2, 3, 100}) {
        EXPECT_GE(ParallelTasks::WorkerCount(count), 1);
        EXPECT_LE(ParallelTasks::WorkerCount(count), count);
    }
}

TEST(ParallelTasksTest, TheFirstFailingTasksExceptionReachesTheCaller)
{
    for (const int count : {1, 16}) {
        SCOPED_TRACE(std::to_string(count) + " tasks");
        try {
            ParallelTasks::Run(count, [count](int task, int) {
                // With 16 tasks, 8 to 15 all throw, and "task 8" must arrive whichever thread
                // fails first: the lowest number wins, not the earliest moment. With one task, 1 /
                // 2 = 0 makes task 0 throw.
                if (task >= count / 2)
                    throw std::runtime_error("task " + std::to_string(task));
            });
            ADD_FAILURE() << "nothing thrown";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), "task " + std::to_string(count / 2));
        }
        // The workers serve the next run.
        std::atomic<int> ran{0};
        ParallelTasks::Run(count, [&ran](int, int) { ran.fetch_add(1); });
        EXPECT_EQ(ran.load(), count);
    }
}

TEST(ParallelTasksTest, AForkedProcessRunsTasksOnThreadsOfItsOwn)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "ThreadSanitizer does not let a forked child of a threaded process start threads";
#endif
    const auto runAll = [] {
        std::atomic<int> ran{0};
        ParallelTasks::Run(16, [&ran](int, int) { ran.fetch_add(1); });
        return ran.load();
    };
    // Has to come before the fork. The child inherits the memory of this run but only the thread
    // that called fork.
    ASSERT_EQ(runAll(), 16) << "the workers made before the fork";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A run waiting for workers that are not in this process would never end.
        alarm(10);
        // Leaves without the exit handlers and buffered output copied from the parent.
        _exit(runAll() == 16 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by the alarm's signal has not exited normally, so a hang fails here too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}
