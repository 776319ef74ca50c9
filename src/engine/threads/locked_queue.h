#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace zev
{
/// An unbounded FIFO guarded by its own lock: any thread posts, one consumer takes. No lock is held
/// while the caller works on what it took.
template <class T> class LockedQueue final
{
public:
    void Push(T value)
    {
        {
            std::lock_guard lock(mutex);
            items.push_back(std::move(value));
        }
        posted.notify_all();
    }
    /// The oldest entry, or nothing when the queue is empty.
    std::optional<T> TryPop()
    {
        std::lock_guard lock(mutex);
        if (items.empty())
            return std::nullopt;
        T front = std::move(items.front());
        items.pop_front();
        return front;
    }
    /// Blocks until an entry is queued or the time passes; true when one is. For tests that hand a
    /// frame loop over to threads: they wait for the threads' outcome, not for a length of time.
    bool WaitNonEmpty(std::chrono::milliseconds timeout) const
    {
        std::unique_lock lock(mutex);
        return posted.wait_for(lock, timeout, [this] { return !items.empty(); });
    }
    [[nodiscard]] size_t Count() const
    {
        std::lock_guard lock(mutex);
        return items.size();
    }

private:
    mutable std::mutex mutex;
    mutable std::condition_variable posted;
    std::deque<T> items;
};
} // namespace zev
