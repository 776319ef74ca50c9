/*
 * Holds one frame size for the whole process and builds a black image of that size for each
 * capture. As the size is not stored per engine, an accepted SetFrameSize also registers a reset
 * that restores the defaults; a refused one changes and registers nothing.
 */
#include "engine/render/screen_capture.h"

#include "engine/base/log.h"
#include "engine/engine.h"

#include <string>

namespace zev
{
namespace
{
struct FrameState
{
    int32_t width = 1280;
    int32_t height = 720;
};

FrameState& Frame()
{
    static FrameState frame;
    return frame;
}
} // namespace

int32_t ScreenCapture::frameWidth()
{
    return Frame().width;
}

int32_t ScreenCapture::frameHeight()
{
    return Frame().height;
}

void ScreenCapture::SetFrameSize(int32_t width, int32_t height)
{
    if (width < 1 || height < 1)
    {
        LogError("Frame size " + std::to_string(width) + "x" + std::to_string(height) + " refused");
        return;
    }
    Frame().width = width;
    Frame().height = height;
    Engine::RegisterStaticReset([] { Frame() = FrameState{}; });
}

RgbImage ScreenCapture::CaptureScreen()
{
    return RgbImage::Filled(Frame().width, Frame().height, 0, 0, 0);
}
} // namespace zev
