#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/key_input.h"
#include "engine/per_engine.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
namespace
{
constexpr int32_t ButtonCount = 3;

enum class MouseOp : uint8_t
{
    Down,
    Up,
    Move,
    Scroll,
};

struct MouseEvent
{
    MouseOp op;
    int32_t button;
    Vector2 value; // pixel, or the wheel delta
    int32_t delayFrames;
};

struct MouseState
{
    std::array<bool, ButtonCount> held{};
    std::array<bool, ButtonCount> pressed{};
    std::array<bool, ButtonCount> released{};
    Vector2 position;
    Vector2 scroll;
    std::vector<MouseEvent> queued;
};

void Apply();

MouseState& State()
{
    static detail::PerEngine<MouseState> state;
    return state.Get([](Engine& engine) { engine.AddFrameHook(Phase::Input, HookRank::InputDevices, &Apply); });
}

void Apply()
{
    MouseState& state = State();
    state.pressed = {};
    state.released = {};
    state.scroll = {};
    std::vector<MouseEvent> later;
    for (MouseEvent& event : state.queued)
    {
        if (event.delayFrames > 0)
        {
            --event.delayFrames;
            later.push_back(event);
            continue;
        }
        const auto b = static_cast<size_t>(event.button);
        switch (event.op)
        {
        case MouseOp::Down:
            state.position = event.value;
            if (!state.held[b])
                state.pressed[b] = true;
            state.held[b] = true;
            break;
        case MouseOp::Up:
            state.position = event.value;
            if (state.held[b])
                state.released[b] = true;
            state.held[b] = false;
            break;
        case MouseOp::Move:
            state.position = event.value;
            break;
        case MouseOp::Scroll:
            state.scroll += event.value;
            break;
        }
    }
    state.queued = std::move(later);
}

bool ValidButton(int32_t button)
{
    return button >= 0 && button < ButtonCount;
}

void Enqueue(MouseOp op, int32_t button, Vector2 value, int32_t delay = 0)
{
    if ((op == MouseOp::Down || op == MouseOp::Up) && !ValidButton(button))
    {
        LogError("InputDriver: no mouse button " + std::to_string(button));
        return;
    }
    State().queued.push_back({op, button, value, delay});
}
} // namespace

bool Input::GetMouseButton(int32_t button)
{
    return ValidButton(button) && State().held[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonDown(int32_t button)
{
    return ValidButton(button) && State().pressed[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonUp(int32_t button)
{
    return ValidButton(button) && State().released[static_cast<size_t>(button)];
}

Vector3 Input::mousePosition()
{
    return Vector3(State().position);
}

Vector2 Input::mouseScrollDelta()
{
    return State().scroll;
}

void InputDriver::MouseDown(int32_t button, Vector2 pixel)
{
    Enqueue(MouseOp::Down, button, pixel);
}

void InputDriver::MouseUp(int32_t button, Vector2 pixel)
{
    Enqueue(MouseOp::Up, button, pixel);
}

void InputDriver::MouseMove(Vector2 pixel)
{
    Enqueue(MouseOp::Move, 0, pixel);
}

void InputDriver::Click(int32_t button, Vector2 pixel)
{
    Enqueue(MouseOp::Down, button, pixel);
    Enqueue(MouseOp::Up, button, pixel, 1);
}

void InputDriver::Scroll(Vector2 delta)
{
    Enqueue(MouseOp::Scroll, 0, delta);
}
} // namespace zev
