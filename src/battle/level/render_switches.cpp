/*
 * Holds four global rendering switches in one static state and passes highlight, intensity and
 * show mode on to the shaders or the quality settings, while the lightmap switch is only stored.
 * Each setter first arms the reset that restores the defaults.
 */
#include "battle/level/render_switches.h"

#include "core/static_reset.h"
#include "engine/render/shader.h"
#include "resources/quality_manager.h"

namespace zev
{
namespace
{
// What the start-up component keeps of these switches; the battle is their only writer so far.
struct Switches
{
    bool highlight = false;
    float intensity = 1;
    bool lightmapOn = true;
    bool showMode = true;
};
Switches state;
StaticReset stateReset{[] { state = {}; }};
} // namespace

void RenderSwitches::SetHighlight(bool on)
{
    stateReset.Arm();
    state.highlight = on;
    Shader::EnableKeyword(on ? "HIGHLIGHT_ON" : "HIGHLIGHT_OFF");
    Shader::DisableKeyword(on ? "HIGHLIGHT_OFF" : "HIGHLIGHT_ON");
}

bool RenderSwitches::Highlight()
{
    return state.highlight;
}

void RenderSwitches::SetIntensity(float value)
{
    stateReset.Arm();
    // The shader's value is compared too, so a global changed elsewhere is written again even when
    // the stored value is equal.
    if (state.intensity == value && Shader::GetGlobalFloat("_Intensity") == value)
        return;
    state.intensity = value;
    Shader::SetGlobalFloat("_Intensity", value);
}

float RenderSwitches::Intensity()
{
    return state.intensity;
}

void RenderSwitches::SetLightmapOn(bool on)
{
    stateReset.Arm();
    state.lightmapOn = on;
}

bool RenderSwitches::LightmapOn()
{
    return state.lightmapOn;
}

void RenderSwitches::SetShowMode(bool on)
{
    stateReset.Arm();
    // The state starts as true, so a first call with true applies no quality settings.
    if (state.showMode == on)
        return;
    state.showMode = on;
    if (on)
        QualityManager::SetShowQuality();
    else
        QualityManager::SetBattleQuality();
}

bool RenderSwitches::ShowMode()
{
    return state.showMode;
}
} // namespace zev
