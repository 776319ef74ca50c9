#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

namespace zev::devserver
{
/// A test's queue of the statuses a feature's next replies answer instead of its rules, taken in order. A test
/// queues from its own thread while the server's handlers take, so it locks itself.
class StatusQueue
{
public:
    void Queue(int32_t status)
    {
        std::lock_guard lock(mutex);
        waiting.push_back(status);
    }
    /// The first status queued, gone from the queue; none when it is empty.
    [[nodiscard]] std::optional<int32_t> Take()
    {
        std::lock_guard lock(mutex);
        if (waiting.empty())
            return std::nullopt;
        const int32_t status = waiting.front();
        waiting.pop_front();
        return status;
    }

private:
    std::mutex mutex;
    std::deque<int32_t> waiting;
};
} // namespace zev::devserver
