#pragma once

#include <memory>
#include <utility>

namespace zev
{
/// A reference object of the game (record, message, cache): identity matters, so it is shared, never copied.
template <class T> using Ref = std::shared_ptr<T>;

template <class T, class... Args> Ref<T> MakeRef(Args&&... args)
{
    return std::make_shared<T>(std::forward<Args>(args)...);
}
} // namespace zev
