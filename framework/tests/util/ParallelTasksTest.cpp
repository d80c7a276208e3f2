#include "framework/util/ParallelTasks.h"

#include <gtest/gtest.h>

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
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
            std::atomic<bool> workerOutside{false};
            ParallelTasks::Run(count, [&](int task, int worker) {
                runs[static_cast<std::size_t>(task)].fetch_add(1);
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
