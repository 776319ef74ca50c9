#pragma once

#include "core/singleton.h"

#include <cstdint>

namespace zev
{
/// The global render switches and the start-up values read from the configuration. The game scene set-up adds
/// it to the boot object; it lives until the process ends. Each render switch is a pair of global shader
/// keywords of which exactly one is on. Main thread only.
class InitBehaviour final : public SingletonBehaviour<InitBehaviour>
{
public:
    /// Registers the singleton, applies the show quality, keeps the physics step, fixes the frame rate, resets
    /// the render switches and reads the configured values.
    void AfterAwake() override;

    /// Lightmaps on unless the quality level has none; over-exposure, show mode and highlight off; both global
    /// values 1. Sets every keyword pair, whatever the fields held.
    void InitShader();

    [[nodiscard]] bool LightmapOn() const { return lightmapOn; }
    /// Always stores and switches "LM_ON" / "LM_OFF".
    void SetLightmapOn(bool value);
    [[nodiscard]] bool Overexpose() const { return overexpose; }
    /// Nothing when unchanged; else stores and switches "OVEREXPOSE_ON" / "OVEREXPOSE_OFF".
    void SetOverexpose(bool value);
    [[nodiscard]] bool Highlight() const { return highlight; }
    /// Nothing when unchanged; else stores and switches "HIGHLIGHT_ON" / "HIGHLIGHT_OFF".
    void SetHighlight(bool value);
    [[nodiscard]] bool ShowMode() const { return showMode; }
    /// Always stores and switches "SHOWMODE_ON" / "SHOWMODE_OFF", then applies the show quality (on) or the
    /// battle quality (off).
    void SetShowMode(bool value);
    [[nodiscard]] float Intensity() const { return intensity; }
    /// Nothing when unchanged; else stores it and sets the global shader value "_Intensity".
    void SetIntensity(float value);
    [[nodiscard]] float ExposeFactor() const { return exposeFactor; }
    /// Nothing when unchanged; else stores it and sets the global shader value "_Expose".
    void SetExposeFactor(float value);

    /// The physics step found when the component woke, seconds.
    [[nodiscard]] float InitFixedDeltaTime() const { return fixedDeltaTime; }
    /// The device has fewer megabytes of memory than "minClearMemSize": memory-saving mode.
    [[nodiscard]] bool NeedSaveMem() const { return needSaveMem; }
    /// "battleMusicVolume": the music volume during battles.
    [[nodiscard]] float BatMusicVolume() const { return batMusicVolume; }
    /// "PreCacheCnt": enemy soldiers a battle creates in advance.
    [[nodiscard]] int32_t PreCacheEnemySoldierCnt() const { return preCacheEnemySoldierCnt; }
    /// "PreCacheBossCnt": enemy bosses a battle creates in advance.
    [[nodiscard]] int32_t PreCacheEnemyBossCnt() const { return preCacheEnemyBossCnt; }

private:
    void ReadConfiguration();

    float intensity = 1;
    float exposeFactor = 1;
    float fixedDeltaTime = 0.02f;
    bool showMode = false;
    bool highlight = false;
    bool overexpose = false;
    bool lightmapOn = true;
    // A value missing from the configuration, or of another type, is logged and these stand.
    int32_t preCacheEnemyBossCnt = 0;
    int32_t preCacheEnemySoldierCnt = 0;
    bool needSaveMem = false;
    float batMusicVolume = 1; // a missing volume leaves battle music audible rather than silent
};
} // namespace zev
