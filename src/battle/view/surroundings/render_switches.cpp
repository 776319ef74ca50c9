#include "battle/stage/render_switches.h"

#include "boot/init_behaviour.h"

namespace zev
{
// The start-up component owns the switches; before it exists (or once it is gone) nothing is switched
// and the readings are its starting values.

void RenderSwitches::SetHighlight(bool on)
{
    if (InitBehaviour* init = InitBehaviour::instance())
        init->SetHighlight(on);
}

bool RenderSwitches::Highlight()
{
    const InitBehaviour* init = InitBehaviour::instance();
    return init && init->Highlight();
}

void RenderSwitches::SetIntensity(float value)
{
    if (InitBehaviour* init = InitBehaviour::instance())
        init->SetIntensity(value);
}

float RenderSwitches::Intensity()
{
    const InitBehaviour* init = InitBehaviour::instance();
    return init ? init->Intensity() : 1.0f;
}

void RenderSwitches::SetLightmapOn(bool on)
{
    if (InitBehaviour* init = InitBehaviour::instance())
        init->SetLightmapOn(on);
}

bool RenderSwitches::LightmapOn()
{
    const InitBehaviour* init = InitBehaviour::instance();
    return !init || init->LightmapOn();
}

void RenderSwitches::SetShowMode(bool on)
{
    if (InitBehaviour* init = InitBehaviour::instance())
        init->SetShowMode(on);
}

bool RenderSwitches::ShowMode()
{
    const InitBehaviour* init = InitBehaviour::instance();
    return init && init->ShowMode();
}
} // namespace zev
