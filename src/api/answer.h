#pragma once

#include <utility>

namespace zev::api
{
/// Calls a caller's callback with `args` when it is set: the facade's operations all answer this way.
template <class F, class... Args> void Answer(const F& f, Args&&... args)
{
    if (f)
        f(std::forward<Args>(args)...);
}
} // namespace zev::api
