/*
 * Runs script waits as engine routines and registers the types that scripts use for them.
 * YieldAndCallback starts Run, which looks at the yielded Lua value once and then awaits either an
 * engine wait or RunScript, the loop that resumes a Lua coroutine step by step. Both read the Lua
 * state through the LuaRef they hold, and leave that state's stack as they found it.
 */
#include "scripting/coroutine_mediator.h"

#include "engine/base/log.h"
#include "engine/type_registry.h"
#include "scripting/lua_binding.h"
#include "scripting/lua_state.h"

#include <lua.hpp>
#include <optional>

namespace zev::Client::Library
{
namespace
{
// The value as a Wait when it is one; nullopt otherwise.
std::optional<Wait> WaitOf(lua_State* L, int index)
{
    if (auto wait = lua::Value<Ref<Wait>>::Get(L, index))
        return *wait;
    return std::nullopt;
}
} // namespace

void CoroutineMediator::YieldAndCallback(const LuaRef& to_yield, std::function<void()> callback)
{
    StartRoutine(Run(to_yield, std::move(callback)));
}

// Both parameters are taken by value so that the routine's frame owns them: the caller's reference
// may be gone by the time the wait ends.
Routine CoroutineMediator::Run(LuaRef toYield, std::function<void()> callback)
{
    lua_State* L = toYield.state();
    bool isThread = false;
    std::optional<Wait> wait;
    if (L)
    {
        toYield.Push(L);
        isThread = lua_type(L, -1) == LUA_TTHREAD;
        wait = WaitOf(L, -1);
        lua_pop(L, 1);
    }
    if (isThread)
    {
        ChildWait child = Child(*this, RunScript(toYield));
        co_await child;
    }
    else
    {
        Wait next = wait ? *wait : NextFrame();
        co_await next;
    }
    if (callback)
        callback();
}

Routine CoroutineMediator::RunScript(LuaRef thread)
{
    // The state is asked for again on each round, since the wait below may outlast it; a null
    // state ends the loop.
    while (lua_State* L = thread.state())
    {
        thread.Push(L);
        lua_State* co = lua_tothread(L, -1);
        lua_pop(L, 1); // the reference keeps the thread
        int results = 0;
        LuaState* owner = LuaState::Of(L);
        const int status = owner ? owner->Resume(co, 0, &results) : lua_resume(co, L, 0, &results);
        if (status != LUA_OK && status != LUA_YIELD)
        {
            luaL_traceback(L, co, lua_tostring(co, -1), 0);
            LogError(std::string("CoroutineMediator: a script routine failed: ") + lua_tostring(L, -1));
            lua_pop(L, 1);
            co_return;
        }
        if (status == LUA_OK)
            co_return;
        // The yielded values lie on top of co's stack, so -results is the first of them: for two
        // values that is index -2. They must be popped before the next resume, which passes no
        // arguments.
        std::optional<Wait> wait = results > 0 ? WaitOf(co, -results) : std::nullopt;
        lua_pop(co, results);
        Wait next = wait ? *wait : NextFrame();
        co_await next;
    }
}

namespace
{
ZEV_REGISTER_TYPE(CoroutineMediator);

const auto mediatorBinding =
    lua::Class<CoroutineMediator>("CoroutineMediator").Method("YieldAndCallback", &CoroutineMediator::YieldAndCallback);

// The engine's wait objects, as scripts make them.
const auto waitBinding =
    lua::Class<Wait>("Wait")
        .Static("ForSeconds", [](double s) { return MakeRef<Wait>(WaitSeconds(static_cast<float>(s))); })
        .Static("ForRealSeconds", [](double s) { return MakeRef<Wait>(WaitRealSeconds(static_cast<float>(s))); })
        .Static("ForEndOfFrame", [] { return MakeRef<Wait>(WaitEndOfFrame()); })
        .Static("ForFrames", [](int32_t n) { return MakeRef<Wait>(WaitFrames(n)); })
        .Static("NextFrame", [] { return MakeRef<Wait>(NextFrame()); });

} // namespace
} // namespace zev::Client::Library
