#pragma once

#include <cstdint>

namespace zev
{
/// The stored settings of music, sound and graphics level, over the preferences store (each read checks
/// its tamper mark and answers the default on a failed check). Main thread only.
class ZevMusicSetting final
{
public:
    static constexpr int32_t QualityHighLevel = 2;
    static constexpr int32_t QualityLowLevel = 0;

    [[nodiscard]] static bool ZevMusic_OFF();
    static void SetZevMusic_OFF(bool value);
    [[nodiscard]] static bool ZevSound_OFF();
    static void SetZevSound_OFF(bool value);
    /// "Quality_Level"; by default the configuration's "maxGraphicLevel", else 0.
    [[nodiscard]] static int32_t ZevQuality();
    /// Stores "Quality_Level" and the start-up's own "QualityLevel", so the choice also holds at the next start.
    static void SetZevQuality(int32_t value);
};
} // namespace zev
