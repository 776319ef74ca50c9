#include "devserver/server/fair_mutex.h"

namespace zev::devserver
{
void FairMutex::lock()
{
    std::unique_lock lock(guard);
    if (!held && queue.empty())
    {
        held = true;
        return;
    }
    Waiter self;
    queue.push_back(&self);
    self.wake.wait(lock, [&self] { return self.granted; });
}

// The lock passes straight to the oldest waiter and stays held, so no newcomer can take it between.
void FairMutex::unlock()
{
    std::lock_guard lock(guard);
    if (queue.empty())
    {
        held = false;
        return;
    }
    Waiter* next = queue.front();
    queue.pop_front();
    next->granted = true;
    next->wake.notify_one();
}

std::size_t FairMutex::Waiting()
{
    std::lock_guard lock(guard);
    return queue.size();
}
} // namespace zev::devserver
