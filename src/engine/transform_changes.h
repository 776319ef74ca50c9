#pragma once

#include <vector>

namespace zev
{
class Transform;

namespace detail
{
/// The transforms whose world pose went stale since the last Take, entered as each goes stale: a service that keeps
/// world data between frames re-reads only those. An entry may name a transform destroyed since, so entries are
/// keys to look up, never to follow. Main thread only.
class TransformChanges final
{
public:
    /// Starts entering changes; until the first call nothing is kept.
    static void Keep();
    /// Appends the entries to out and empties the list. False when some were dropped because the list outgrew its
    /// bound: then any transform may have moved.
    [[nodiscard]] static bool Take(std::vector<const Transform*>& out);
    /// Whether a Take now would give an entry or report a drop.
    [[nodiscard]] static bool Pending();
};
} // namespace detail
} // namespace zev
