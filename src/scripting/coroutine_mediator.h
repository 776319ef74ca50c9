#pragma once

#include "engine/component.h"
#include "engine/routine.h"
#include "scripting/lua_ref.h"

#include <functional>

namespace zev::Client::Library
{
/// Lets a script wait on engine time: YieldAndCallback starts a routine on this component that waits
/// on the value, then calls the callback. A Wait value waits as the engine does, a Lua coroutine runs
/// as a nested routine (each of its yields a Wait, anything else the next frame) until it ends, and
/// nil waits for the next frame. Destroyed or deactivated mid-wait, nothing is called.
class CoroutineMediator final : public Behaviour
{
public:
    void YieldAndCallback(const LuaRef& to_yield, std::function<void()> callback);

private:
    Routine Run(LuaRef toYield, std::function<void()> callback);
    Routine RunScript(LuaRef thread);
};
} // namespace zev::Client::Library
