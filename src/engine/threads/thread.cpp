#include "engine/threads/thread.h"

#include "engine/base/log.h"
#include "engine/engine.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace zev
{
struct Thread::Native
{
    std::thread thread;
};

namespace
{
thread_local Thread* currentThread = nullptr;

// Every started thread until it ends; the shutdown walks it.
struct Registry
{
    std::mutex mutex;
    std::vector<std::shared_ptr<Thread>> threads;
    Engine* armedFor = nullptr; // the Engine whose end runs ShutdownAll
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

constexpr auto ShutdownTimeout = std::chrono::milliseconds(2000);

// Joins what is left when the process ends without an Engine reset.
struct ExitJoiner
{
    ~ExitJoiner() { Thread::ShutdownAll(); }
};
} // namespace

void Monitor::LeaveWait(Thread& self, std::unique_lock<std::mutex>& lock)
{
    self.waitingOn.store(nullptr);
    if (self.interrupting.load() == 0)
        return;
    // An Interrupt that read this monitor before it was withdrawn may still be waiting for its lock; let it
    // through, as a wait would, before the caller may free the monitor.
    lock.unlock();
    while (self.interrupting.load() != 0)
        std::this_thread::yield();
    lock.lock();
}

WaitResult Monitor::Wait(std::unique_lock<std::mutex>& lock)
{
    return WaitFor(lock, nullptr);
}

WaitResult Monitor::Wait(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds timeout)
{
    return WaitFor(lock, &timeout);
}

WaitResult Monitor::WaitFor(std::unique_lock<std::mutex>& lock, const std::chrono::milliseconds* timeout)
{
    Thread* self = currentThread;
    if (self)
    {
        // Published before the flag is read: an Interrupt that misses the flag sees this monitor
        // and notifies it under its lock, which we hold until the wait releases it.
        self->waitingOn.store(this);
        if (self->interrupted.exchange(false))
        {
            LeaveWait(*self, lock);
            return WaitResult::Interrupted;
        }
    }
    bool timedOut = false;
    if (timeout)
        timedOut = condition.wait_for(lock, *timeout) == std::cv_status::timeout;
    else
        condition.wait(lock);
    if (self)
    {
        LeaveWait(*self, lock);
        if (self->interrupted.exchange(false))
            return WaitResult::Interrupted;
    }
    return timedOut ? WaitResult::TimedOut : WaitResult::Pulsed;
}

Thread::Thread(std::string name) : threadName(std::move(name)), native(std::make_unique<Native>()) {}

Thread::~Thread()
{
    if (native && native->thread.joinable())
    {
        // The last reference can fall on the thread itself as it ends.
        if (native->thread.get_id() == std::this_thread::get_id())
            native->thread.detach();
        else
            native->thread.join();
    }
}

std::shared_ptr<Thread> Thread::StartBackground(std::string name, std::function<void()> fn)
{
    auto& registry = TheRegistry();
    static ExitJoiner exitJoiner; // made after the registry, so it is destroyed before it
    std::shared_ptr<Thread> thread(new Thread(std::move(name)));
    {
        std::lock_guard guard(registry.mutex);
        registry.threads.push_back(thread);
        // The engine is the main thread's: a thread started from another background thread was armed by that one.
        Engine* engine = currentThread ? nullptr : Engine::Current();
        if (engine && registry.armedFor != engine)
        {
            registry.armedFor = engine;
            engine->AddStaticReset(&Thread::ShutdownAll);
        }
    }
    thread->native->thread = std::thread(
        [thread, fn = std::move(fn)]() mutable
        {
            currentThread = thread.get();
            try
            {
                fn();
            }
            catch (const std::exception& e)
            {
                LogError("thread " + thread->threadName + ": " + e.what());
            }
            catch (...)
            {
                LogError("thread " + thread->threadName + ": unknown exception");
            }
            fn = nullptr; // what the job captured dies on its own thread, before it counts as ended
            currentThread = nullptr;
            {
                std::lock_guard guard(thread->doneMutex);
                thread->alive.store(false);
            }
            thread->doneCondition.notify_all();
            auto& registry = TheRegistry();
            std::shared_ptr<Thread> self;
            {
                std::lock_guard guard(registry.mutex);
                std::erase_if(registry.threads,
                              [&](const std::shared_ptr<Thread>& t)
                              {
                                  if (t.get() != thread.get())
                                      return false;
                                  self = t; // released below, outside the lock
                                  return true;
                              });
            }
        });
    return thread;
}

Thread* Thread::CurrentThread()
{
    return currentThread;
}

bool Thread::IsCurrentInterrupted()
{
    return currentThread && currentThread->interrupted.load();
}

bool Thread::IsStopRequested()
{
    return currentThread && currentThread->stopRequested.load();
}

void Thread::Interrupt()
{
    interrupted.store(true);
    interrupting.fetch_add(1);
    if (Monitor* monitor = waitingOn.load())
    {
        std::lock_guard guard(monitor->mutex);
        monitor->condition.notify_all();
    }
    interrupting.fetch_sub(1);
}

bool Thread::Join(std::chrono::milliseconds timeout)
{
    if (native->thread.get_id() == std::this_thread::get_id())
        return false;
    {
        std::unique_lock lock(doneMutex);
        if (!doneCondition.wait_for(lock, timeout, [this] { return !alive.load(); }))
            return false;
    }
    if (native->thread.joinable())
        native->thread.join();
    return true;
}

void Thread::ShutdownAll()
{
    auto& registry = TheRegistry();
    std::vector<std::shared_ptr<Thread>> threads;
    {
        std::lock_guard guard(registry.mutex);
        threads = registry.threads;
        registry.armedFor = nullptr;
    }
    for (const auto& thread : threads)
    {
        thread->stopRequested.store(true);
        thread->Interrupt();
    }
    const auto deadline = std::chrono::steady_clock::now() + ShutdownTimeout;
    for (const auto& thread : threads)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (thread->Join(std::max(left, std::chrono::milliseconds(0))))
            continue;
        LogWarning("thread " + thread->threadName + " did not end within 2 s of the shutdown; detached");
        if (thread->native->thread.joinable())
            thread->native->thread.detach();
    }
}

int32_t Thread::LiveCount()
{
    auto& registry = TheRegistry();
    std::lock_guard guard(registry.mutex);
    int32_t count = 0;
    for (const auto& thread : registry.threads)
        count += thread->alive.load() ? 1 : 0;
    return count;
}
} // namespace zev
