#pragma once

namespace zev
{
/// The global rendering switches the battle turns: the scene highlight (shader keywords
/// "HIGHLIGHT_ON"/"HIGHLIGHT_OFF"), the global intensity ("_Intensity"), the lightmap switch and the
/// show mode. Each write applies only a change, as the start-up component does. Main thread only.
class RenderSwitches final
{
public:
    RenderSwitches() = delete;

    static void SetHighlight(bool on);
    [[nodiscard]] static bool Highlight();
    static void SetIntensity(float value);
    [[nodiscard]] static float Intensity();
    static void SetLightmapOn(bool on);
    [[nodiscard]] static bool LightmapOn();
    /// Off during a battle: the battle's quality settings.
    static void SetShowMode(bool on);
    [[nodiscard]] static bool ShowMode();
};
} // namespace zev
