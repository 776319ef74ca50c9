/*
 * Queues device events and applies them in the input phase to the current Engine's InputState,
 * from which the key, mouse and touch reads answer. The event calls go through Enqueue, which
 * needs a current Engine; device state stays unchanged until Apply runs as the frame hook. Apply
 * clears the last frame's marks, takes the queue in order and lists the accepted events as
 * applied. Touch deltas and phases come last, when the frame's final positions are known.
 */
#include "engine/input/input_driver.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input_state.h"
#include "engine/per_engine.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zev
{
namespace detail
{
namespace
{
void Apply();

// Nothing queued and nothing of the last frame's left to clear.
bool Settled()
{
    // Held keys and buttons do not count, as they persist without any clearing. A finger that is
    // down does: its phase and times must be worked out again even when no event arrives.
    const InputState& state = CurrentInput();
    const auto none = [](const std::array<bool, MouseButtonCount>& buttons)
    { return std::none_of(buttons.begin(), buttons.end(), [](bool b) { return b; }); };
    return state.queued.empty() && state.applied.empty() && state.fingers.empty() && state.keysPressed.empty() &&
           state.keysReleased.empty() && none(state.buttonsPressed) && none(state.buttonsReleased) &&
           state.scroll == Vector2{};
}
} // namespace

InputState& CurrentInput()
{
    static PerEngine<InputState> state;
    return state.Get([](Engine& engine) { engine.AddFrameHook(Phase::Input, HookRank::InputDevices, &Apply, &Settled); });
}

namespace
{
// Released fingers are skipped, so an id pressed again in the frame of its release gets a second
// entry. The pointer goes stale once the vector grows or is erased from.
Finger* FindFinger(InputState& state, int32_t id)
{
    const auto at = std::find_if(state.fingers.begin(), state.fingers.end(),
                                 [id](const Finger& f) { return f.touch.fingerId == id && !f.released; });
    return at == state.fingers.end() ? nullptr : &*at;
}

void BeginFrame(InputState& state)
{
    state.applied.clear();
    // A released finger stays for its release frame so that readers can see Ended. erase_if keeps
    // the order of the rest, which GetTouch's indexes follow.
    std::erase_if(state.fingers, [](const Finger& f) { return f.released; });
    for (Finger& f : state.fingers)
    {
        f.began = false;
        f.framePosition = f.touch.position;
    }
    state.keysPressed.clear();
    state.keysReleased.clear();
    state.buttonsPressed = {};
    state.buttonsReleased = {};
    state.scroll = {};
}

// Whether the device took the event; a refused one reaches nobody else.
bool ApplyTouch(InputState& state, const InputEvent& e, double now)
{
    Finger* finger = FindFinger(state, e.id);
    if (e.kind == InputEvent::Kind::TouchPress)
    {
        if (finger)
        {
            LogWarning("InputDriver: finger " + std::to_string(e.id) + " is already down");
            return false;
        }
        Finger& added = state.fingers.emplace_back();
        added.touch.fingerId = e.id;
        added.touch.position = e.value;
        added.framePosition = e.value;
        added.lastChange = now;
        added.began = true;
        return true;
    }
    if (!finger)
    {
        LogWarning("InputDriver: finger " + std::to_string(e.id) + " is not down");
        return false;
    }
    finger->touch.position = e.value;
    finger->released = e.kind == InputEvent::Kind::TouchRelease;
    return true;
}

void EndTouchFrame(InputState& state, double now)
{
    for (Finger& f : state.fingers)
    {
        Touch& t = f.touch;
        const bool moved = !(t.position == f.framePosition);
        t.deltaPosition = f.began ? Vector2() : t.position - f.framePosition;
        t.deltaTime = f.began ? 0.0f : static_cast<float>(now - f.lastChange);
        // Began is tested first: a finger pressed at x 10 and moved to 12 in one frame reads Began
        // with a zero delta, and the next BeginFrame takes 12 as its start.
        if (f.began)
            t.phase = TouchPhase::Began;
        else if (f.released)
            t.phase = TouchPhase::Ended;
        else
            t.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
        // Comes after deltaTime has used the old value. Still frames leave it alone, so a move
        // after one still frame reports two steps.
        if (moved || f.released)
            f.lastChange = now;
    }
}

bool ApplyMouse(InputState& state, const InputEvent& e)
{
    // Indexes the button arrays unchecked: EnqueueButton has refused ids outside 0 to 2, and moves
    // and scrolls carry 0.
    const auto b = static_cast<size_t>(e.id);
    switch (e.kind)
    {
    case InputEvent::Kind::MouseDown:
        // Set before the held check, so a refused press still moves the pointer.
        state.mousePosition = e.value;
        if (state.buttonsHeld[b])
            return false;
        state.buttonsHeld[b] = state.buttonsPressed[b] = true;
        return true;
    case InputEvent::Kind::MouseUp:
        state.mousePosition = e.value;
        if (!state.buttonsHeld[b])
            return false;
        state.buttonsHeld[b] = false;
        state.buttonsReleased[b] = true;
        return true;
    case InputEvent::Kind::MouseMove:
        state.mousePosition = e.value;
        return true;
    default:
        state.scroll += e.value;
        return true;
    }
}

bool ApplyKey(InputState& state, const InputEvent& e)
{
    if (e.kind == InputEvent::Kind::KeyDown)
    {
        // insert yields false for a key already held, so a repeated KeyDown marks nothing. Down
        // and up in one frame leave the key in both keysPressed and keysReleased, but not in
        // keysHeld.
        if (!state.keysHeld.insert(e.key).second)
            return false;
        state.keysPressed.insert(e.key);
        return true;
    }
    if (state.keysHeld.erase(e.key) == 0)
        return false;
    state.keysReleased.insert(e.key);
    return true;
}

bool ApplyOne(InputState& state, const InputEvent& e, double now)
{
    switch (e.kind)
    {
    case InputEvent::Kind::TouchPress:
    case InputEvent::Kind::TouchMove:
    case InputEvent::Kind::TouchRelease:
        return ApplyTouch(state, e, now);
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp:
        return ApplyKey(state, e);
    default:
        return ApplyMouse(state, e);
    }
}

void Apply()
{
    InputState& state = CurrentInput();
    Engine* engine = Engine::Current();
    const double now = engine ? engine->clock().unscaledTime() : 0;
    BeginFrame(state);
    // Moved out first: what a reader queues while this frame's events are handed on waits for the next frame.
    std::vector<QueuedInput> pending = std::move(state.queued);
    // A moved-from vector has unspecified contents, so it is emptied before delayed events go back
    // in.
    state.queued.clear();
    for (QueuedInput& q : pending)
    {
        // A delay of 1 drops to 0 in the first input phase and the event is applied in the second.
        // It is requeued ahead of whatever is queued after this loop, so a click's release
        // precedes later input.
        if (q.delayFrames > 0)
        {
            --q.delayFrames;
            state.queued.push_back(q);
            continue;
        }
        if (ApplyOne(state, q.event, now))
            state.applied.push_back(q.event);
    }
    EndTouchFrame(state, now);
}
} // namespace
} // namespace detail

namespace
{
void Enqueue(InputEvent event, int32_t delayFrames = 0)
{
    if (!Engine::Current())
    {
        LogError("InputDriver: no Engine to take the input");
        return;
    }
    detail::CurrentInput().queued.push_back({event, delayFrames});
}

void EnqueueTouch(InputEvent::Kind kind, int32_t fingerId, Vector2 pixel)
{
    Enqueue({kind, fingerId, pixel, KeyCode::None});
}

void EnqueueButton(InputEvent::Kind kind, int32_t button, Vector2 pixel, int32_t delayFrames = 0)
{
    if (!detail::IsMouseButton(button))
    {
        LogError("InputDriver: no mouse button " + std::to_string(button));
        return;
    }
    Enqueue({kind, button, pixel, KeyCode::None}, delayFrames);
}

void EnqueueKey(InputEvent::Kind kind, KeyCode key, int32_t delayFrames = 0)
{
    Enqueue({kind, 0, {}, key}, delayFrames);
}
} // namespace

void InputDriver::PressTouch(int32_t fingerId, Vector2 pixel)
{
    EnqueueTouch(InputEvent::Kind::TouchPress, fingerId, pixel);
}

void InputDriver::MoveTouch(int32_t fingerId, Vector2 pixel)
{
    EnqueueTouch(InputEvent::Kind::TouchMove, fingerId, pixel);
}

void InputDriver::ReleaseTouch(int32_t fingerId, Vector2 pixel)
{
    EnqueueTouch(InputEvent::Kind::TouchRelease, fingerId, pixel);
}

void InputDriver::MouseDown(int32_t button, Vector2 pixel)
{
    EnqueueButton(InputEvent::Kind::MouseDown, button, pixel);
}

void InputDriver::MouseUp(int32_t button, Vector2 pixel)
{
    EnqueueButton(InputEvent::Kind::MouseUp, button, pixel);
}

void InputDriver::MouseMove(Vector2 pixel)
{
    Enqueue({InputEvent::Kind::MouseMove, 0, pixel, KeyCode::None});
}

void InputDriver::Click(int32_t button, Vector2 pixel)
{
    EnqueueButton(InputEvent::Kind::MouseDown, button, pixel);
    // With both events in one frame the button would read as pressed and released but never as
    // held. A button out of range is logged twice, once per event.
    EnqueueButton(InputEvent::Kind::MouseUp, button, pixel, 1);
}

void InputDriver::Scroll(Vector2 delta)
{
    Enqueue({InputEvent::Kind::Scroll, 0, delta, KeyCode::None});
}

void InputDriver::KeyDown(KeyCode key)
{
    EnqueueKey(InputEvent::Kind::KeyDown, key);
}

void InputDriver::KeyUp(KeyCode key)
{
    EnqueueKey(InputEvent::Kind::KeyUp, key);
}

void InputDriver::Tap(KeyCode key)
{
    EnqueueKey(InputEvent::Kind::KeyDown, key);
    EnqueueKey(InputEvent::Kind::KeyUp, key, 1);
}

bool InputDriver::NothingQueued()
{
    // An event waiting out its delay counts as queued, so this is still false after a Click's
    // first frame.
    return !Engine::Current() || detail::CurrentInput().queued.empty();
}

std::span<const InputEvent> InputDriver::AppliedThisFrame()
{
    if (!Engine::Current())
        return {};
    // The span views the stored vector, which the next input phase clears and refills, so it must
    // not be kept across frames.
    return detail::CurrentInput().applied;
}
} // namespace zev
