#pragma once

#include "engine/base/vector.h"

#include <cstdint>

namespace zev
{
/// The keys the game reads.
enum class KeyCode : int32_t
{
    None = 0,
    Backspace = 8,
    Return = 13,
    Escape = 27, // also the back key of a handset
    K = 107,
};

/// Key and mouse state of the current frame: held, pressed this frame, released this frame. What InputDriver
/// queued is applied in the input phase (7), so Update and the routines of that frame read it. Mouse buttons
/// are 0 (primary), 1 (secondary) and 2 (middle); positions are pixels from the bottom left. The state
/// belongs to the current Engine. Main thread only.
class Input final
{
public:
    [[nodiscard]] static bool GetKey(KeyCode key);
    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);

    [[nodiscard]] static bool GetMouseButton(int32_t button);
    [[nodiscard]] static bool GetMouseButtonDown(int32_t button);
    [[nodiscard]] static bool GetMouseButtonUp(int32_t button);
    /// Where the pointer was at its last event (z 0).
    [[nodiscard]] static Vector3 mousePosition();
    /// The wheel movement of this frame.
    [[nodiscard]] static Vector2 mouseScrollDelta();
};

} // namespace zev
