#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace zev
{
class Thread;

/// How a monitor wait ended.
enum class WaitResult
{
    Pulsed,      ///< woken by Pulse or PulseAll (or spuriously: callers re-check their condition)
    TimedOut,    ///< the timed form's time passed
    Interrupted, ///< the waiting thread was interrupted; its interrupt flag is cleared
};

/// A lock with a wait/notify queue, shared between threads: take the lock, test the condition, wait.
/// Every wait re-takes the lock before it returns.
class Monitor final
{
public:
    [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock<std::mutex>(mutex); }
    /// Waits until pulsed or until the calling thread is interrupted. The lock must be held.
    WaitResult Wait(std::unique_lock<std::mutex>& lock);
    WaitResult Wait(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds timeout);
    /// Both are called with or without the lock; a waiter that tests its condition under the
    /// lock never misses a pulse given under the same lock.
    void Pulse() { condition.notify_one(); }
    void PulseAll() { condition.notify_all(); }

private:
    friend class Thread;
    WaitResult WaitFor(std::unique_lock<std::mutex>& lock, const std::chrono::milliseconds* timeout);
    static void LeaveWait(Thread& self, std::unique_lock<std::mutex>& lock);
    std::mutex mutex;
    std::condition_variable condition;
};

/// A background thread owned by the engine's thread registry: it does not keep the process alive,
/// and the registry's shutdown (at the end of the Engine that was current when it started, or at
/// process exit) interrupts it and joins it, detaching it with a warning after 2 s.
class Thread final : public std::enable_shared_from_this<Thread>
{
public:
    /// Starts fn on a new thread named name; the handle may be dropped, the registry keeps it.
    static std::shared_ptr<Thread> StartBackground(std::string name, std::function<void()> fn);
    /// The Thread running the caller, or null on a thread not started here (the main thread).
    [[nodiscard]] static Thread* CurrentThread();
    /// Whether the calling thread has been interrupted (and not yet woken by it).
    [[nodiscard]] static bool IsCurrentInterrupted();
    /// Whether the shutdown asks the calling thread to end: long loops test it between steps.
    [[nodiscard]] static bool IsStopRequested();

    /// Sets the interrupt flag and wakes the thread if it waits on a monitor; its wait (now or the
    /// next one) returns Interrupted.
    void Interrupt();
    /// Waits for the thread to end, at most timeout; true when it ended (or had ended).
    bool Join(std::chrono::milliseconds timeout);
    [[nodiscard]] bool IsAlive() const { return alive.load(); }
    [[nodiscard]] const std::string& name() const { return threadName; }

    /// Interrupts and joins every live background thread (2 s in all, then detaches the rest with
    /// a warning). Runs by itself when the Engine that was current at a start ends.
    static void ShutdownAll();
    /// Background threads started and not yet ended.
    [[nodiscard]] static int32_t LiveCount();

    ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

private:
    friend class Monitor;
    explicit Thread(std::string name);
    struct Native;
    std::string threadName;
    std::atomic<bool> interrupted{false};
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> alive{true};
    std::atomic<Monitor*> waitingOn{nullptr};
    /// Interrupts between reading `waitingOn` and leaving its monitor; a waiter leaving the monitor waits for them,
    /// since its owner may free the monitor as soon as the wait returns.
    std::atomic<int32_t> interrupting{0};
    std::mutex doneMutex;
    std::condition_variable doneCondition;
    std::unique_ptr<Native> native;
};
} // namespace zev
