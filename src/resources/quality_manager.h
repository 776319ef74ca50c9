#pragma once

#include <cstdint>

namespace zev
{
/// The graphics level (0 lowest up to the configured maximum) and the effect switches of the level
/// from the table "graphicMatrix". On a device without a stored level it measures the frame rate
/// in battles, lowers the level while a battle runs too slowly and stores the final level as the
/// preference "QualityLevel". Class-wide state, set up on first use (which needs the local
/// configuration and the tables) and ended with the Engine it was set up under. Main thread only.
class QualityManager final
{
public:
    enum class DetectState : int32_t
    {
        Start = 0,
        Wait = 1,
        Compute = 2,
        Detected = 3,
    };

    /// Battles with a completed measurement after which the level is final.
    static constexpr int32_t DETECT_TOTAL_BAT_CNT = 1;
    static constexpr const char* QualityLevelKey = "QualityLevel";

    [[nodiscard]] static bool HitFx();
    [[nodiscard]] static bool SoulFx();
    [[nodiscard]] static bool StarFx();
    [[nodiscard]] static bool WeaponFx();
    [[nodiscard]] static bool HudText();
    [[nodiscard]] static bool WaterFx();
    [[nodiscard]] static bool FogFx();
    [[nodiscard]] static bool ActorShadow();
    [[nodiscard]] static bool ActorRenderQueue();
    [[nodiscard]] static bool FullQiFx();
    [[nodiscard]] static bool NoLightmap();
    [[nodiscard]] static int32_t GLevel();

    /// The switches of a level and the fog keywords; the current level stays.
    static void ReloadQualityVars(int32_t gLevel);
    /// FOG_ON with the fog switch on, else FOG_OFF; the other keyword of the pair is disabled.
    static void ResetFog();
    static void ResetBattleGraphicLevel(int32_t gLevel);
    /// Engine quality 1 above level 1, else 0, without the expensive changes.
    static void SetBattleQuality();
    /// Engine quality 3 for any level but 0, else 2, without the expensive changes.
    static void SetShowQuality();
    /// This build runs on Linux, which takes the handset rule: fewer than 4 cores or less than 1501 MB
    /// of memory give one level below the maximum (not below 0), else the maximum.
    [[nodiscard]] static int32_t ComputeDefaultGLevel();

    /// One step of the measurement; the battle calls it every frame.
    static void DetectOnUpdate();
    /// Ends the measurement of one battle; the battle calls it when it is recycled.
    static void ClearDetectState();

    // What the measurement stands at (for the settings window and tests).
    [[nodiscard]] static bool IsDetecting();
    [[nodiscard]] static DetectState detectState();
    [[nodiscard]] static int32_t defGLevel();
    [[nodiscard]] static int32_t maxGraphicLevel();
    [[nodiscard]] static int32_t detectedBattleCnt();
    [[nodiscard]] static float DETECT_WAIT_SEC();
    [[nodiscard]] static float DETECT_COUNT_SEC();
    [[nodiscard]] static float DETECT_TARGET_FPS();
};
} // namespace zev
