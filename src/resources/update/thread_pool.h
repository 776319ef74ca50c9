#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
class Thread;

namespace Client::Library
{
/// One queued job: its action and the object handed to it.
struct ThreadInfo
{
    std::function<void(const std::shared_ptr<void>&)> action;
    std::shared_ptr<void> param;
};

/// One worker of a pool. The flags are read by the worker and written by the main thread.
class ThreadDetail final
{
public:
    std::shared_ptr<Thread> thread;
    std::atomic<bool> toEnd{false};
    std::atomic<bool> toAbort{false};
    std::atomic<bool> jobed{false}; ///< at least one job was queued for this worker

    [[nodiscard]] bool Running() const { return !toAbort; }
    [[nodiscard]] bool Finished() const { return toEnd; }
    void Jobed() { jobed = true; }
    /// Ends the worker at once, also out of a wait.
    void Abort();
    /// Aborts a worker that never had a job; one that had finishes its queue first.
    void End();
};

/// A fixed number of background workers, each draining its own first-in-first-out queue in order;
/// jobs go round-robin. The workers share the queues with the pool, so dropping the pool never
/// blocks: disposed workers finish their queues and leave. Run and Dispose are for one thread
/// (the main thread).
class ThreadPool final
{
public:
    explicit ThreadPool(int32_t threadCnt);
    ~ThreadPool(); // disposes
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void Run(ThreadInfo task);
    void Run(std::function<void(const std::shared_ptr<void>&)> action, std::shared_ptr<void> param);
    /// Workers that had a job finish their queues; the others are aborted. Never waits.
    void Dispose();
    /// Aborts every worker; queued jobs are dropped.
    void Terminate();

    [[nodiscard]] int32_t threadCnt() const;
    /// The worker that gets the next job.
    [[nodiscard]] int32_t nowId() const { return next; }
    /// Jobs each worker has run so far, for tests and the benchmark.
    [[nodiscard]] std::vector<int32_t> JobsRun() const;

    struct Shared;

private:
    std::shared_ptr<Shared> shared;
    int32_t next = 0;
    bool disposed = false;
};
} // namespace Client::Library
} // namespace zev
