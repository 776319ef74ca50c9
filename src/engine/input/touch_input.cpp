#include "engine/input/touch_input.h"

#include "engine/base/log.h"
#include "engine/engine.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zev
{
namespace
{
enum class Op : uint8_t
{
    Press,
    Move,
    Release,
};

struct Queued
{
    Op op;
    int32_t fingerId;
    Vector2 pixel;
};

struct Finger
{
    Touch touch;
    Vector2 framePosition; // where it was when the frame began
    double lastChange = 0; // unscaled time of its previous change
    bool began = false;
    bool released = false;
};

struct InputState
{
    const Engine* owner = nullptr;
    int32_t hookId = 0;
    std::vector<Queued> queue;
    std::vector<Finger> fingers;
};

InputState& State()
{
    static InputState state;
    return state;
}

Finger* FindFinger(InputState& state, int32_t id)
{
    const auto at = std::find_if(state.fingers.begin(), state.fingers.end(),
                                 [id](const Finger& f) { return f.touch.fingerId == id && !f.released; });
    return at == state.fingers.end() ? nullptr : &*at;
}

void Apply()
{
    InputState& state = State();
    Engine* engine = Engine::Current();
    if (!engine)
        return;
    const double now = engine->clock().unscaledTime();
    std::erase_if(state.fingers, [](const Finger& f) { return f.released; });
    for (Finger& f : state.fingers)
    {
        f.began = false;
        f.framePosition = f.touch.position;
    }
    auto pending = std::move(state.queue);
    state.queue.clear();
    for (const Queued& q : pending)
    {
        Finger* finger = FindFinger(state, q.fingerId);
        switch (q.op)
        {
        case Op::Press:
            if (finger)
            {
                LogWarning("TouchDriver: finger " + std::to_string(q.fingerId) + " is already down");
                break;
            }
            state.fingers.push_back({});
            finger = &state.fingers.back();
            finger->touch.fingerId = q.fingerId;
            finger->touch.position = q.pixel;
            finger->framePosition = q.pixel;
            finger->lastChange = now;
            finger->began = true;
            break;
        case Op::Move:
        case Op::Release:
            if (!finger)
            {
                LogWarning("TouchDriver: finger " + std::to_string(q.fingerId) + " is not down");
                break;
            }
            finger->touch.position = q.pixel;
            finger->released = finger->released || q.op == Op::Release;
            break;
        }
    }
    for (Finger& f : state.fingers)
    {
        Touch& t = f.touch;
        const bool moved = !(t.position == f.framePosition);
        t.deltaPosition = f.began ? Vector2() : t.position - f.framePosition;
        t.deltaTime = f.began ? 0.0f : static_cast<float>(now - f.lastChange);
        if (f.began)
            t.phase = TouchPhase::Began;
        else if (f.released)
            t.phase = TouchPhase::Ended;
        else
            t.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
        if (moved || f.released)
            f.lastChange = now;
    }
}

InputState& Armed()
{
    InputState& state = State();
    Engine* engine = Engine::Current();
    if (engine && state.owner != engine)
    {
        state.owner = engine;
        state.queue.clear();
        state.fingers.clear();
        state.hookId = engine->AddFrameHook(Phase::Input, HookRank::InputDevices, &Apply);
        engine->AddStaticReset(
            []
            {
                InputState& s = State();
                s.owner = nullptr;
                s.hookId = 0;
                s.queue.clear();
                s.fingers.clear();
            });
    }
    return state;
}

void Enqueue(Op op, int32_t fingerId, Vector2 pixel)
{
    if (!Engine::Current())
    {
        LogError("TouchDriver: no Engine to take the input");
        return;
    }
    Armed().queue.push_back({op, fingerId, pixel});
}

bool IsLive(const InputState& state)
{
    return state.owner && state.owner == Engine::Current();
}
} // namespace

int32_t TouchInput::touchCount()
{
    const InputState& state = State();
    return IsLive(state) ? static_cast<int32_t>(state.fingers.size()) : 0;
}

Touch TouchInput::GetTouch(int32_t index)
{
    const InputState& state = State();
    if (!IsLive(state) || index < 0 || index >= static_cast<int32_t>(state.fingers.size()))
    {
        LogError("TouchInput: no touch at index " + std::to_string(index));
        return {};
    }
    return state.fingers[static_cast<size_t>(index)].touch;
}

void TouchDriver::PressTouch(int32_t fingerId, Vector2 pixel)
{
    Enqueue(Op::Press, fingerId, pixel);
}

void TouchDriver::MoveTouch(int32_t fingerId, Vector2 pixel)
{
    Enqueue(Op::Move, fingerId, pixel);
}

void TouchDriver::ReleaseTouch(int32_t fingerId, Vector2 pixel)
{
    Enqueue(Op::Release, fingerId, pixel);
}
} // namespace zev
