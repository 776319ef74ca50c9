#pragma once

#include <cstdint>

namespace zev
{
/// Engine-wide asset requests. Nothing is held here but the count, since the registry frees what
/// no one holds as soon as it is dropped.
class Assets final
{
public:
    /// Asks the engine to drop unreferenced assets and collect memory; counted per Engine.
    static void ReleaseUnusedAsync();
    /// Requests since the current Engine started.
    [[nodiscard]] static int32_t ReleaseUnusedCount();
};
} // namespace zev
