#pragma once

#include "engine/base/vector.h"

#include <cstdint>

namespace zev
{
enum class TouchPhase : uint8_t
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

/// One finger as the frame's input reads it. Pixels from the bottom left; deltaTime in unscaled
/// seconds since the finger's previous change (0 in its first frame).
struct Touch
{
    int32_t fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition; ///< since the previous frame; zero unless Moved
    float deltaTime = 0;
    TouchPhase phase = TouchPhase::Began;
    int32_t tapCount = 1;
};

/// The touches of this frame (the touch reads of the engine's input), applied from InputDriver's
/// events in the input phase (7). A touch is
/// Began in its first frame, Moved when its position changed, Stationary otherwise, and Ended in
/// its release frame; it is gone the frame after. Touches never make mouse events. The state belongs
/// to the current Engine. Main thread only.
class TouchInput final
{
public:
    [[nodiscard]] static int32_t touchCount();
    /// The i-th touch in the order the fingers went down; a default touch (and an error) out of range.
    [[nodiscard]] static Touch GetTouch(int32_t index);
};

} // namespace zev
