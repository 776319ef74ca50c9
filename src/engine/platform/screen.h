#pragma once

#include <cstdint>

namespace zev
{
enum class ScreenOrientation : int32_t
{
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

/// Sleep time-outs of the screen, in seconds; NeverSleep keeps it lit.
struct SleepTimeout
{
    static constexpr int32_t NeverSleep = -1;
    static constexpr int32_t SystemSetting = -2;
};

/// The device's screen: its size in pixels (1280 x 720 until set; the toolkit and cameras read it) and the
/// stored orientation, allowed automatic
/// orientations and sleep time-out. Headless, nothing turns; the values are kept for the game and tests. They
/// belong to the current Engine and return to the defaults (landscape-left, every orientation allowed, the
/// system's time-out) when it ends. Main thread only.
class Screen final
{
public:
    [[nodiscard]] static int32_t width();
    [[nodiscard]] static int32_t height();
    /// A size that is not positive in both directions is refused and logged.
    static void SetSize(int32_t w, int32_t h);

    [[nodiscard]] static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation value);

    [[nodiscard]] static bool autorotateToPortrait();
    static void SetAutorotateToPortrait(bool value);
    [[nodiscard]] static bool autorotateToPortraitUpsideDown();
    static void SetAutorotateToPortraitUpsideDown(bool value);
    [[nodiscard]] static bool autorotateToLandscapeLeft();
    static void SetAutorotateToLandscapeLeft(bool value);
    [[nodiscard]] static bool autorotateToLandscapeRight();
    static void SetAutorotateToLandscapeRight(bool value);

    [[nodiscard]] static int32_t sleepTimeout();
    static void SetSleepTimeout(int32_t value);
};
} // namespace zev
