#pragma once
// Independent tasks of one calculation run on the machine's cores: the calling thread takes
// its share, and threads kept for the process's life the rest. The tasks are handed out in
// their order, each to the next thread free; a task learns which worker runs it, so that what
// it caches for the tasks after it is that worker's own.

#include <functional>

namespace ParallelTasks {

// The workers Run uses for that many tasks: at most one per core the process may run on, and a
// few in all; 1 (the caller alone) for a single task.
int WorkerCount(int taskCount);
// Runs task(index, worker) once for every index below the count, with worker below
// WorkerCount(taskCount), and returns when no task is running. The exception of the first task
// that throws reaches the caller (the tasks after it may not have run). One run at a time: a
// second caller waits for the first run to end; a task must not run tasks itself.
void Run(int taskCount, const std::function<void(int task, int worker)>& task);

} // namespace ParallelTasks
