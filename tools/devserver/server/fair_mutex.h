#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

namespace zev::devserver
{
/// A lock granted in the order it was asked for. Under a hundred clients a plain mutex lets a few
/// threads take it again and again while others wait many times the median; handing it to the
/// oldest waiter bounds every request's wait by the queue before it.
class FairMutex final
{
public:
    void lock();
    void unlock();
    [[nodiscard]] std::size_t Waiting();

private:
    struct Waiter
    {
        std::condition_variable wake;
        bool granted = false;
    };

    std::mutex guard;
    bool held = false;
    std::deque<Waiter*> queue;
};
} // namespace zev::devserver
