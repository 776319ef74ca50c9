#include "engine/platform/screen.h"

#include "engine/engine.h"
#include "engine/per_engine.h"
#include "engine/ui/ui_system.h"

namespace zev
{
namespace
{
struct ScreenState
{
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    bool portrait = true;
    bool portraitUpsideDown = true;
    bool landscapeLeft = true;
    bool landscapeRight = true;
    int32_t sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenState& State()
{
    static detail::PerEngine<ScreenState> state;
    return state.Get();
}
} // namespace

int32_t Screen::width()
{
    const ui::UiSystem* system = ui::UiSystem::Current();
    return system ? system->screenWidth() : 1280;
}

int32_t Screen::height()
{
    const ui::UiSystem* system = ui::UiSystem::Current();
    return system ? system->screenHeight() : 720;
}

ScreenOrientation Screen::orientation()
{
    return State().orientation;
}
void Screen::SetOrientation(ScreenOrientation value)
{
    State().orientation = value;
}
bool Screen::autorotateToPortrait()
{
    return State().portrait;
}
void Screen::SetAutorotateToPortrait(bool value)
{
    State().portrait = value;
}
bool Screen::autorotateToPortraitUpsideDown()
{
    return State().portraitUpsideDown;
}
void Screen::SetAutorotateToPortraitUpsideDown(bool value)
{
    State().portraitUpsideDown = value;
}
bool Screen::autorotateToLandscapeLeft()
{
    return State().landscapeLeft;
}
void Screen::SetAutorotateToLandscapeLeft(bool value)
{
    State().landscapeLeft = value;
}
bool Screen::autorotateToLandscapeRight()
{
    return State().landscapeRight;
}
void Screen::SetAutorotateToLandscapeRight(bool value)
{
    State().landscapeRight = value;
}
int32_t Screen::sleepTimeout()
{
    return State().sleepTimeout;
}
void Screen::SetSleepTimeout(int32_t value)
{
    State().sleepTimeout = value;
}
} // namespace zev
