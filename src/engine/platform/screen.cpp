#include "engine/platform/screen.h"

#include "engine/engine.h"
#include "engine/per_engine.h"
#include "engine/base/log.h"

#include <string>

namespace zev
{
namespace
{
struct ScreenState
{
    int32_t width = 1280;
    int32_t height = 720;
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
    return State().width;
}

int32_t Screen::height()
{
    return State().height;
}

void Screen::SetSize(int32_t w, int32_t h)
{
    if (w <= 0 || h <= 0)
    {
        LogError("Screen: refused size " + std::to_string(w) + "x" + std::to_string(h));
        return;
    }
    State().width = w;
    State().height = h;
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
