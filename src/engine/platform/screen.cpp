/*
 * Keeps the screen's settings as plain values, one set for each Engine. Every getter and setter
 * goes through one accessor to the current set, so nothing is cached between calls. Only the size
 * is checked; the other setters store what they are given.
 */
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

// The static holder is shared, but the state it hands out belongs to the current Engine, so do not
// keep the reference beyond that Engine's life.
ScreenState& TheScreenState()
{
    static detail::PerEngine<ScreenState> state;
    return state.Get();
}
} // namespace

int32_t Screen::width()
{
    return TheScreenState().width;
}

int32_t Screen::height()
{
    return TheScreenState().height;
}

void Screen::SetSize(int32_t w, int32_t h)
{
    // Checked before either field is written: 1920x0 is refused whole and the old width stays too.
    if (w <= 0 || h <= 0)
    {
        LogError("Screen: refused size " + std::to_string(w) + "x" + std::to_string(h));
        return;
    }
    TheScreenState().width = w;
    TheScreenState().height = h;
}

ScreenOrientation Screen::orientation()
{
    return TheScreenState().orientation;
}
// Stored without regard to the autorotation flags, which do not limit it.
void Screen::SetOrientation(ScreenOrientation value)
{
    TheScreenState().orientation = value;
}
bool Screen::autorotateToPortrait()
{
    return TheScreenState().portrait;
}
void Screen::SetAutorotateToPortrait(bool value)
{
    TheScreenState().portrait = value;
}
bool Screen::autorotateToPortraitUpsideDown()
{
    return TheScreenState().portraitUpsideDown;
}
void Screen::SetAutorotateToPortraitUpsideDown(bool value)
{
    TheScreenState().portraitUpsideDown = value;
}
bool Screen::autorotateToLandscapeLeft()
{
    return TheScreenState().landscapeLeft;
}
void Screen::SetAutorotateToLandscapeLeft(bool value)
{
    TheScreenState().landscapeLeft = value;
}
bool Screen::autorotateToLandscapeRight()
{
    return TheScreenState().landscapeRight;
}
void Screen::SetAutorotateToLandscapeRight(bool value)
{
    TheScreenState().landscapeRight = value;
}
int32_t Screen::sleepTimeout()
{
    return TheScreenState().sleepTimeout;
}
// Negative values are accepted, as the SleepTimeout constants are negative.
void Screen::SetSleepTimeout(int32_t value)
{
    TheScreenState().sleepTimeout = value;
}
} // namespace zev
