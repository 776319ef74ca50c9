#pragma once

#include <cstdint>

namespace zev
{
/// The keys the game reads.
enum class KeyCode : int32_t
{
    None = 0,
    Escape = 27, // also the back key of a handset
    K = 107,
};

/// Key state of the current frame: held, pressed this frame, released this frame. What InputDriver queued is
/// applied in the input phase (7), so Update and the routines of that frame read it. The state belongs to the
/// current Engine. Main thread only.
class Input final
{
public:
    [[nodiscard]] static bool GetKey(KeyCode key);
    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);
};

/// Injects key events for the next input phase, in order (a test's or a session script's hands).
class InputDriver final
{
public:
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    /// Down in the next frame, up in the one after.
    static void Tap(KeyCode key);
};
} // namespace zev
