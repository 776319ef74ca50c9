#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
/// What the program knows of itself as an application. The frame-rate, vertical-sync and opened-address
/// values belong to the current Engine. Main thread only.
class Application final
{
public:
    /// True while the game runs (always, outside tests that clear it to act as an editor would).
    [[nodiscard]] static bool isPlaying() { return playing; }
    static void SetIsPlaying(bool value) { playing = value; }

    /// The current Engine's targetFrameRate; 30 without an Engine.
    [[nodiscard]] static int32_t targetFrameRate();
    static void SetTargetFrameRate(int32_t value);
    /// Vertical blanks per frame: 0 off, 1 every blank. Kept, not applied: nothing is drawn.
    [[nodiscard]] static int32_t vSyncCount();
    static void SetVSyncCount(int32_t value);

    /// Ends the application at the end of this frame (Engine::RequestQuit); logged without an Engine.
    static void Quit();

    /// Opens an absolute address (a scheme, then no spaces or control characters) in the device's browser:
    /// headless, it is recorded. Anything else is logged and refused; true when it was opened.
    static bool OpenURL(std::string_view url);
    /// The addresses opened under the current Engine, in order.
    [[nodiscard]] static const std::vector<std::string>& openedURLs();

private:
    inline static bool playing = true;
};
} // namespace zev
