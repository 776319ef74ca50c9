#pragma once

#include "engine/base/delegate.h"

#include <algorithm>
#include <vector>

namespace zev::ui
{
/// A list of delegates called in the order they were added. A delegate equal to one already listed
/// (same target and method) is not added twice; Remove finds it by that identity. Calls walk a
/// copy, so a handler may add or remove others while it runs.
template <class... Args> class Multicast final
{
public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler handler)
    {
        if (handler.IsEmpty() || Contains(handler))
            return;
        handlers.push_back(std::move(handler));
    }
    void Remove(const Handler& handler) { std::erase(handlers, handler); }
    void Clear() { handlers.clear(); }
    [[nodiscard]] bool Contains(const Handler& handler) const
    {
        return std::find(handlers.begin(), handlers.end(), handler) != handlers.end();
    }
    [[nodiscard]] bool IsEmpty() const { return handlers.empty(); }
    [[nodiscard]] size_t Count() const { return handlers.size(); }

    void operator()(Args... args) const
    {
        if (handlers.empty())
            return;
        const auto snapshot = handlers;
        for (const auto& h : snapshot)
            h(args...);
        std::erase_if(handlers, [](const Handler& h) { return !h.IsAlive(); });
    }

private:
    mutable std::vector<Handler> handlers; // dead targets are dropped after a call
};
} // namespace zev::ui
