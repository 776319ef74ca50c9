#pragma once

#include "engine/base/handle.h"

#include <cstdint>
#include <vector>

namespace zev
{
class Soldier;

/// Dims the scene while main skills are released and lights the releasers and the units they will hit.
/// Idle: no releaser counted, nobody lit, scene highlight off, global intensity 1. Main thread only.
class LevelHighlight final
{
public:
    enum class Type : int32_t
    {
        Release = 0,
        Hitable = 1,
    };
    static constexpr float releaseFactor = 1.5f;
    static constexpr float hitFactor = 1.2f;
    static constexpr float otherFactor = 0.3f;

    LevelHighlight() { highlighted.reserve(64); }

    /// A unit that is missing or dead is not lit and not counted.
    void Enable(Soldier* unit, Type type);
    /// One releaser ends; the last one clears every highlight, targets included.
    void DisableOne();
    void Clear();
    void DoHighlight(Soldier& unit, float unitFactor, float sceneFactor);

    [[nodiscard]] int32_t Count() const { return cnt; }

    int32_t cnt = 0;
    std::vector<Handle<Soldier>> highlighted; ///< in lighting order, duplicates possible
};
} // namespace zev
