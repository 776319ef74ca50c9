#pragma once

namespace zev
{
/// The global rendering switches the battle turns, through the start-up component that owns them: the
/// scene highlight, the global intensity, the lightmap switch and the show mode. Without that component
/// nothing is switched. Answered on the screen's side (battle/view/surroundings/). Main thread only.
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
