#pragma once

// The devices' state behind the input reads, kept by the input driver; only src/engine/input includes it.

#include "engine/input/input_driver.h"
#include "engine/input/touch_input.h"

#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace zev::detail
{
inline constexpr int32_t MouseButtonCount = 3;

struct Finger
{
    Touch touch;
    Vector2 framePosition; // where it was when the frame began
    double lastChange = 0; // unscaled time of its previous change
    bool began = false;
    bool released = false;
};

struct QueuedInput
{
    InputEvent event;
    int32_t delayFrames = 0; // 0: applied in the next input phase
};

struct InputState
{
    std::vector<QueuedInput> queued;
    std::vector<InputEvent> applied; // this frame's
    std::vector<Finger> fingers;
    std::set<KeyCode> keysHeld;
    std::set<KeyCode> keysPressed;
    std::set<KeyCode> keysReleased;
    std::array<bool, MouseButtonCount> buttonsHeld{};
    std::array<bool, MouseButtonCount> buttonsPressed{};
    std::array<bool, MouseButtonCount> buttonsReleased{};
    Vector2 mousePosition;
    Vector2 scroll;
};

/// The current Engine's input state; made, with its input-phase hook, on first use under an Engine.
InputState& CurrentInput();

[[nodiscard]] inline bool IsMouseButton(int32_t button)
{
    return button >= 0 && button < MouseButtonCount;
}
} // namespace zev::detail
