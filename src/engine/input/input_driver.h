#pragma once

#include "engine/base/vector.h"
#include "engine/input/key_input.h"

#include <cstdint>
#include <span>

namespace zev
{
/// One device event as the input phase applied it; the UI's event dispatch reads the frame's list in order.
struct InputEvent
{
    enum class Kind : uint8_t
    {
        TouchPress,
        TouchMove,
        TouchRelease,
        MouseDown,
        MouseUp,
        MouseMove,
        Scroll,
        KeyDown,
        KeyUp,
    };
    Kind kind = Kind::MouseMove;
    int32_t id = 0; ///< the finger, or the mouse button
    Vector2 value;  ///< the pixel (from the bottom left), or the wheel delta
    KeyCode key = KeyCode::None;
};

/// The one way input enters the engine (tests, session scripts): touch, mouse, wheel and key events queued for the
/// next input phase (7) and applied there in the order queued, first to the devices' state (TouchInput, Input),
/// then, in the same phase, to the UI's event dispatch. An event the device refuses (a finger pressed twice, a
/// button released that was not held) is logged or dropped and reaches nobody. What is queued during a frame's
/// input phase waits for the next one. The queue belongs to the current Engine. Main thread only.
class InputDriver final
{
public:
    static void PressTouch(int32_t fingerId, Vector2 pixel);
    static void MoveTouch(int32_t fingerId, Vector2 pixel);
    static void ReleaseTouch(int32_t fingerId, Vector2 pixel);

    /// The pointer moves to the pixel, then the button goes down (or up) there.
    static void MouseDown(int32_t button, Vector2 pixel);
    static void MouseUp(int32_t button, Vector2 pixel);
    static void MouseMove(Vector2 pixel);
    /// Down at the pixel in the next frame, up there in the one after.
    static void Click(int32_t button, Vector2 pixel);
    /// The wheel, at the pointer's position.
    static void Scroll(Vector2 delta);

    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    /// Down in the next frame, up in the one after.
    static void Tap(KeyCode key);

    /// What the current frame's input phase applied, in order; empty outside an Engine.
    [[nodiscard]] static std::span<const InputEvent> AppliedThisFrame();
    /// Whether the next frame's input phase would apply nothing: none is queued.
    [[nodiscard]] static bool NothingQueued();
};
} // namespace zev
