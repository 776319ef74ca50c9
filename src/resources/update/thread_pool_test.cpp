/*
 * Checks the pool's turn order, the waking of a waiting worker, disposal and the handling of a
 * throwing job. The jobs bump atomic counters that the test thread spins on, and where the workers
 * must be gone it also waits for the live thread count to reach zero.
 */
#include "engine/threads/thread.h"
#include "resources/update/thread_pool.h"

#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace zev::Client::Library
{
namespace
{
// Workers' progress, not a clock, ends these waits.
void AwaitCount(const std::atomic<int>& count, int want)
{
    while (count.load() < want)
        std::this_thread::yield();
}

TEST(ThreadPoolTest, JobsGoRoundRobinAndEachWorkerDrainsItsQueueInOrder)
{
    std::mutex mutex;
    std::vector<std::pair<std::string, int>> ran; // worker name, job
    std::atomic<int> done{0};
    {
        ThreadPool pool(3);
        for (int job = 1; job <= 4; ++job)
            pool.Run(
                [&](const std::shared_ptr<void>& param)
                {
                    std::lock_guard guard(mutex);
                    ran.emplace_back(Thread::CurrentThread()->name(), *std::static_pointer_cast<int>(param));
                    ++done;
                },
                std::make_shared<int>(job));
        // Four jobs on three workers end at worker 0, so worker 1 is next and the counts below are
        // 2, 1 and 1.
        EXPECT_EQ(pool.nowId(), 1);
        pool.Dispose();
        AwaitCount(done, 4);
        while (Thread::LiveCount() > 0) // counted after each job; the disposed workers then leave
            std::this_thread::yield();
        EXPECT_EQ(pool.JobsRun(), (std::vector<int32_t>{2, 1, 1}));
    }
    // Jobs of different workers may interleave freely in ran, so order is checked within one
    // worker only.
    std::vector<int> onFirst;
    for (const auto& [worker, job] : ran)
        if (worker == "unzip-0")
            onFirst.push_back(job);
    EXPECT_EQ(onFirst, (std::vector<int>{1, 4}));
}

TEST(ThreadPoolTest, AWaitingWorkerRunsANewJobOnce)
{
    std::atomic<int> first{0};
    std::atomic<int> second{0};
    ThreadPool pool(1);
    pool.Run([&](const std::shared_ptr<void>&) { ++first; }, nullptr);
    AwaitCount(first, 1);
    // The run count rises after the action returns, so the second job comes when the queue is
    // empty and the first job is wholly over.
    while (pool.JobsRun()[0] < 1)
        std::this_thread::yield();
    pool.Run([&](const std::shared_ptr<void>&) { ++second; }, nullptr);
    AwaitCount(second, 1);
    pool.Dispose();
    while (Thread::LiveCount() > 0)
        std::this_thread::yield();
    EXPECT_EQ(first.load(), 1);
    EXPECT_EQ(second.load(), 1);
}

TEST(ThreadPoolTest, DisposeEndsIdleWorkersAndLetsBusyOnesFinish)
{
    std::atomic<int> done{0};
    {
        // Two jobs for three workers: the first two get toEnd and the last gets toAbort.
        ThreadPool pool(3);
        for (int i = 0; i < 2; ++i)
            pool.Run([&](const std::shared_ptr<void>&) { ++done; }, nullptr);
    } // disposed without waiting: the third worker never had a job
    AwaitCount(done, 2);
    while (Thread::LiveCount() > 0)
        std::this_thread::yield();
    EXPECT_EQ(done.load(), 2);
}

TEST(ThreadPoolTest, AThrowingJobIsLoggedAndTheQueueGoesOn)
{
    std::atomic<int> after{0};
    ThreadPool pool(1);
    // Both jobs share the single worker, so the second can run only if its loop outlives the
    // exception.
    pool.Run([](const std::shared_ptr<void>&) { throw std::runtime_error("broken job"); }, nullptr);
    pool.Run([&](const std::shared_ptr<void>&) { ++after; }, nullptr);
    pool.Dispose();
    AwaitCount(after, 1);
    EXPECT_EQ(after.load(), 1);
}
} // namespace
} // namespace zev::Client::Library
