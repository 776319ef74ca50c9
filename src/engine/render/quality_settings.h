#pragma once

#include <cstdint>

namespace zev
{
/// The engine's quality level, headless: the level and whether the last change asked for the
/// expensive switches (anti-aliasing and the like) are kept, nothing else changes. The values
/// belong to the current Engine and return to level 0 when it ends. Main thread only.
class QualitySettings final
{
public:
    [[nodiscard]] static int32_t GetQualityLevel();
    /// A negative level is logged and ignored.
    static void SetQualityLevel(int32_t index, bool applyExpensiveChanges = true);
    /// The flag of the last SetQualityLevel; false before any.
    [[nodiscard]] static bool lastAppliedExpensiveChanges();
};
} // namespace zev
