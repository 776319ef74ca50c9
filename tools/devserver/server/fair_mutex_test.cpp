/*
 * Real threads contend for one FairMutex to check that waiters are served in arrival order and
 * that a lock released with an empty queue can be taken again. Waiting() tells the main thread
 * when a thread has really joined the queue, so the order is fixed without sleeps.
 */
#include "devserver/server/fair_mutex.h"

#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace zev::devserver
{
namespace
{
TEST(FairMutexTest, WaitersGetTheLockInTheOrderTheyAskedForIt)
{
    FairMutex mutex;
    std::vector<int> order;
    std::vector<std::thread> threads;
    // Held before any thread starts, so each one has to queue instead of taking a free lock.
    mutex.lock();
    constexpr int Waiters = 8;
    for (int i = 0; i < Waiters; ++i)
    {
        threads.emplace_back(
            [&mutex, &order, i]
            {
                std::lock_guard lock(mutex);
                // The vector needs no guard of its own: pushes happen under the mutex, and the
                // main thread reads it after the joins.
                order.push_back(i);
            });
        while (mutex.Waiting() != static_cast<std::size_t>(i + 1)) // the next one asks only after this one waits
            std::this_thread::yield();
    }
    mutex.unlock();
    for (auto& t : threads)
        t.join();
    std::vector<int> expected;
    for (int i = 0; i < Waiters; ++i)
        expected.push_back(i);
    EXPECT_EQ(order, expected);
}

TEST(FairMutexTest, ALockFreedWithNobodyWaitingIsFreeForTheNext)
{
    FairMutex mutex;
    mutex.lock();
    mutex.unlock();
    int runs = 0;
    std::thread other(
        [&]
        {
            std::lock_guard lock(mutex);
            ++runs;
        });
    other.join();
    std::lock_guard lock(mutex);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(mutex.Waiting(), 0u);
}
} // namespace
} // namespace zev::devserver
