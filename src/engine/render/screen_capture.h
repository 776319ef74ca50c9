#pragma once

#include "engine/render/image.h"

#include <cstdint>

namespace zev
{
/// Screen captures, headless: nothing is drawn, so a capture is the frame's clear colour (black)
/// at the frame size. Main thread only.
class ScreenCapture final
{
public:
    /// The size of the frame a capture returns: 1280 × 720 until set, and again once the Engine
    /// that was current at the setting ends.
    static int32_t frameWidth();
    static int32_t frameHeight();
    /// Sides below 1 are refused with an error.
    static void SetFrameSize(int32_t width, int32_t height);

    /// The whole frame as it stands.
    [[nodiscard]] static RgbImage CaptureScreen();
};
} // namespace zev
