#pragma once

namespace zev
{
/// What the program knows of itself as an application. Main thread only.
class Application final
{
public:
    /// True while the game runs (always, outside tests that clear it to act as an editor would).
    [[nodiscard]] static bool isPlaying() { return playing; }
    static void SetIsPlaying(bool value) { playing = value; }

private:
    inline static bool playing = true;
};
} // namespace zev
