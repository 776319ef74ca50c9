#include "engine/input/key_input.h"

#include "engine/engine.h"
#include "engine/per_engine.h"

#include <set>
#include <utility>
#include <vector>

namespace zev
{
namespace
{
struct KeyEvent
{
    KeyCode key;
    bool down;
    int32_t delayFrames; // 0: applied in the next input phase
};

struct KeyState
{
    std::set<KeyCode> held;
    std::set<KeyCode> pressed;
    std::set<KeyCode> released;
    std::vector<KeyEvent> queued;
};

void Apply();

KeyState& State()
{
    static detail::PerEngine<KeyState> state;
    return state.Get([](Engine& engine) { engine.AddFrameHook(Phase::Input, HookRank::InputDevices, &Apply); });
}

void Apply()
{
    KeyState& state = State();
    state.pressed.clear();
    state.released.clear();
    std::vector<KeyEvent> later;
    for (KeyEvent& event : state.queued)
    {
        if (event.delayFrames > 0)
        {
            --event.delayFrames;
            later.push_back(event);
            continue;
        }
        if (event.down)
        {
            if (state.held.insert(event.key).second)
                state.pressed.insert(event.key);
        }
        else if (state.held.erase(event.key) > 0)
            state.released.insert(event.key);
    }
    state.queued = std::move(later);
}
} // namespace

bool Input::GetKey(KeyCode key)
{
    return State().held.contains(key);
}
bool Input::GetKeyDown(KeyCode key)
{
    return State().pressed.contains(key);
}
bool Input::GetKeyUp(KeyCode key)
{
    return State().released.contains(key);
}

void InputDriver::KeyDown(KeyCode key)
{
    State().queued.push_back({key, true, 0});
}
void InputDriver::KeyUp(KeyCode key)
{
    State().queued.push_back({key, false, 0});
}
void InputDriver::Tap(KeyCode key)
{
    State().queued.push_back({key, true, 0});
    State().queued.push_back({key, false, 1});
}
} // namespace zev
