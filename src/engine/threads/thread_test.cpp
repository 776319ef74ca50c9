/*
 * Checks how background threads are interrupted, woken, stopped and joined, mostly through real
 * threads that block on a monitor. Test and thread talk through atomics and the monitor's lock, so
 * progress is decided by flags rather than sleeps. Each test joins its threads, directly or by
 * ending an Engine, before it reads the final results, and the captured locals are shared by
 * reference until then.
 */
#include "engine/engine.h"
#include "engine/threads/thread.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace zev
{
namespace
{
// Spins until the flag is set: the other thread's progress, not a clock, ends the wait.
void AwaitFlag(const std::atomic<bool>& flag)
{
    while (!flag.load())
        std::this_thread::yield();
}

TEST(ThreadTest, InterruptWakesAMonitorWaitAsInterrupted)
{
    Monitor monitor;
    std::atomic<bool> waiting{false};
    std::atomic<int> result{-1};
    auto thread = Thread::StartBackground("waiter",
                                          [&]
                                          {
                                              auto lock = monitor.Lock();
                                              waiting = true;
                                              // Loop over spurious wakes: only the interrupt may end this wait.
                                              WaitResult r = WaitResult::Pulsed;
                                              while (r == WaitResult::Pulsed)
                                                  r = monitor.Wait(lock);
                                              result = static_cast<int>(r);
                                          });
    AwaitFlag(waiting);
    {
        // The flag was set with the lock held, so getting the lock here means the waiter has
        // published its monitor and is blocked. The interrupt below therefore has to notify a real
        // wait, not just leave a flag behind.
        auto lock = monitor.Lock(); // the waiter released it inside its wait
    }
    thread->Interrupt();
    ASSERT_TRUE(thread->Join(std::chrono::seconds(30)));
    EXPECT_EQ(result.load(), static_cast<int>(WaitResult::Interrupted));
}

TEST(ThreadTest, AnInterruptBeforeTheWaitEndsTheNextWait)
{
    Monitor monitor;
    std::atomic<bool> interrupted{false};
    std::atomic<int> result{-1};
    auto thread = Thread::StartBackground("late waiter",
                                          [&]
                                          {
                                              // Held back until the interrupt has been sent, so
                                              // the wait finds the flag already set, clears it and
                                              // returns without blocking.
                                              AwaitFlag(interrupted);
                                              auto lock = monitor.Lock();
                                              result = static_cast<int>(monitor.Wait(lock));
                                          });
    thread->Interrupt();
    interrupted = true;
    ASSERT_TRUE(thread->Join(std::chrono::seconds(30)));
    EXPECT_EQ(result.load(), static_cast<int>(WaitResult::Interrupted));
}

TEST(ThreadTest, PulseAllWakesEveryWaiter)
{
    Monitor monitor;
    // A plain bool is enough, as both sides touch it only under the monitor's lock.
    bool go = false;
    std::atomic<int> woken{0};
    std::atomic<int> waiting{0};
    std::vector<std::shared_ptr<Thread>> threads;
    for (int i = 0; i < 3; ++i)
        threads.push_back(Thread::StartBackground("w",
                                                  [&]
                                                  {
                                                      auto lock = monitor.Lock();
                                                      // Counted with the lock held: once the count is 3
                                                      // and the test gets the lock, the last waiter too
                                                      // has released it inside its wait.
                                                      ++waiting;
                                                      while (!go)
                                                          (void)monitor.Wait(lock);
                                                      ++woken;
                                                  }));
    while (waiting.load() < 3)
        std::this_thread::yield();
    {
        auto lock = monitor.Lock();
        go = true;
        monitor.PulseAll();
    }
    for (auto& t : threads)
        ASSERT_TRUE(t->Join(std::chrono::seconds(30)));
    EXPECT_EQ(woken.load(), 3);
}

TEST(ThreadTest, TheEngineStopsAndJoinsItsThreadsWhenItEnds)
{
    std::atomic<bool> started{false};
    std::atomic<bool> sawStop{false};
    {
        Engine engine;
        (void)Thread::StartBackground("looper",
                                      [&]
                                      {
                                          // Lives on the looper's own stack, so it is gone soon
                                          // after the last wait returns; a wait first lets any
                                          // Interrupt still using the monitor finish.
                                          Monitor monitor;
                                          auto lock = monitor.Lock();
                                          started = true;
                                          // The shutdown sets the stop request before it
                                          // interrupts, so a wait ended by that interrupt finds
                                          // the request here.
                                          while (!Thread::IsStopRequested())
                                              (void)monitor.Wait(lock);
                                          sawStop = true;
                                      });
        AwaitFlag(started);
        EXPECT_GE(Thread::LiveCount(), 1);
    }
    // No wait is needed: the Engine's end has already joined the looper.
    EXPECT_TRUE(sawStop.load());
    EXPECT_EQ(Thread::LiveCount(), 0);
}

TEST(ThreadTest, AnExceptionEndsOnlyItsThread)
{
    // An int is no std::exception, so this takes the catch-all branch, after which the thread ends
    // in the normal way.
    auto thread = Thread::StartBackground("thrower", [] { throw 42; });
    ASSERT_TRUE(thread->Join(std::chrono::seconds(30)));
    EXPECT_FALSE(thread->IsAlive());
}
} // namespace
} // namespace zev
