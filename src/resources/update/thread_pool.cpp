/*
 * Deals jobs out to a fixed set of background workers, where each worker has a queue and lock of
 * its own. Run picks the next queue in turn and wakes its worker, and WorkerLoop takes jobs from
 * the front and runs them outside the lock. Dispose and Terminate only set flags and pulse the
 * queues; the workers see the flags and leave by themselves. Pool and workers own the shared state
 * jointly, so it outlives the pool while a worker still runs.
 */
#include "resources/update/thread_pool.h"

#include "engine/base/log.h"
#include "engine/threads/thread.h"

#include <deque>

namespace zev::Client::Library
{
struct ThreadPool::Shared
{
    struct Queue
    {
        Monitor monitor; // the queue's lock and its wait/notify
        std::deque<ThreadInfo> jobs;
        // Counts jobs that returned; one that throws jumps past the increment.
        std::atomic<int32_t> run{0};
    };
    // Both vectors get their full size here and must not grow: the workers keep references into
    // them, and the atomics inside can't be moved.
    explicit Shared(int32_t count) : queues(static_cast<size_t>(count)), threads(static_cast<size_t>(count)) {}
    std::vector<Queue> queues;
    std::vector<ThreadDetail> threads;
};

namespace
{
void WorkerLoop(const std::shared_ptr<ThreadPool::Shared>& shared, size_t index)
{
    auto& queue = shared->queues[index];
    ThreadDetail& detail = shared->threads[index];
    // toAbort is tested before each job and so leaves queued jobs behind, while toEnd is looked at
    // only once the queue is empty.
    while (!detail.toAbort && !Thread::IsStopRequested())
    {
        ThreadInfo job;
        bool taken = false;
        try
        {
            {
                auto lock = queue.monitor.Lock();
                if (!queue.jobs.empty())
                {
                    job = std::move(queue.jobs.front());
                    queue.jobs.pop_front();
                    taken = true;
                }
                else if (detail.toEnd)
                    break;
                else if (queue.monitor.Wait(lock) == WaitResult::Interrupted)
                    LogInfo("线程池：线程" + std::to_string(index) + "等待被中断");
            }
            // The lock is released by now, so Run can add to this queue during a long job.
            if (taken && job.action)
                job.action(job.param);
            if (taken)
                ++queue.run;
        }
        catch (const std::exception& e)
        {
            LogError("线程池：线程" + std::to_string(index) + ": " + e.what());
        }
        catch (...)
        {
            LogError("线程池：线程" + std::to_string(index) + ": unknown exception");
        }
    }
    LogInfo("线程池：线程" + std::to_string(index) + "结束, Running: " + (detail.Running() ? "True" : "False") +
            ", Finished: " + (detail.Finished() ? "True" : "False"));
}
} // namespace

void ThreadDetail::Abort()
{
    toAbort = true;
    if (thread)
        thread->Interrupt();
}

void ThreadDetail::End()
{
    if (!jobed)
        Abort();
    else
        toEnd = true;
}

// A count below 1 becomes 1, which also keeps the modulo in Run from dividing by zero.
ThreadPool::ThreadPool(int32_t threadCnt) : shared(std::make_shared<Shared>(threadCnt < 1 ? 1 : threadCnt))
{
    for (size_t i = 0; i < shared->threads.size(); ++i)
        shared->threads[i].thread =
            Thread::StartBackground("unzip-" + std::to_string(i), [shared = shared, i] { WorkerLoop(shared, i); });
}

ThreadPool::~ThreadPool()
{
    Dispose();
}

int32_t ThreadPool::threadCnt() const
{
    return static_cast<int32_t>(shared->threads.size());
}

void ThreadPool::Run(ThreadInfo task)
{
    if (disposed)
    {
        LogError("ThreadPool: a job queued after Dispose is dropped");
        return;
    }
    auto& queue = shared->queues[static_cast<size_t>(next)];
    shared->threads[static_cast<size_t>(next)].Jobed();
    {
        auto lock = queue.monitor.Lock();
        // A worker waits only on an empty queue, so a queue that holds jobs needs no pulse. The
        // lock is held until the job is in.
        if (queue.jobs.empty())
            queue.monitor.PulseAll();
        queue.jobs.push_back(std::move(task));
    }
    // With three workers, jobs 1 to 4 go to workers 0, 1, 2 and 0.
    next = (next + 1) % threadCnt();
}

void ThreadPool::Run(std::function<void(const std::shared_ptr<void>&)> action, std::shared_ptr<void> param)
{
    Run(ThreadInfo{std::move(action), std::move(param)});
}

void ThreadPool::Dispose()
{
    if (disposed)
        return;
    disposed = true;
    for (size_t i = 0; i < shared->threads.size(); ++i)
    {
        // The flags change under the queue's lock, so a worker between its test and its wait
        // cannot miss the wake (an interrupt would take the same lock: not needed here).
        ThreadDetail& detail = shared->threads[i];
        auto lock = shared->queues[i].monitor.Lock();
        if (detail.jobed)
            detail.toEnd = true;
        else
            detail.toAbort = true;
        shared->queues[i].monitor.PulseAll();
    }
}

void ThreadPool::Terminate()
{
    disposed = true;
    for (size_t i = 0; i < shared->threads.size(); ++i)
    {
        auto lock = shared->queues[i].monitor.Lock();
        // A job already running is not cut short; its worker leaves at the next loop test.
        shared->queues[i].jobs.clear();
        shared->threads[i].toAbort = true;
        shared->queues[i].monitor.PulseAll();
    }
}

std::vector<int32_t> ThreadPool::JobsRun() const
{
    std::vector<int32_t> out;
    for (const auto& queue : shared->queues)
        out.push_back(queue.run.load());
    return out;
}
} // namespace zev::Client::Library
