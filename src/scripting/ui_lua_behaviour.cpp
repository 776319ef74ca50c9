/*
 * Creates a view's game object and ties it to an instance of its Lua class. CreateView makes the
 * object, adds the behaviour and hands the script text to Init, which runs it, calls the class's
 * "new" and keeps the view table with its lifecycle functions. Engine events then go through
 * CallKept to those functions, until Dispose lets go of them.
 */
#include "scripting/ui_lua_behaviour.h"

#include "core/debuger.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "resources/object_cache.h"
#include "scripting/lua_binding.h"
#include "scripting/lua_helper.h"
#include "scripting/lua_objects.h"
#include "scripting/lua_state.h"

#include <lua.hpp>

namespace zev::Client::Library
{
// Runs the text twice: once globally, then in a fresh environment whose "self" is this behaviour.
// The class is looked up in that environment under viewName. Returns an empty ref without a host
// or when no view can be made; the members are assigned only after "new" has succeeded.
LuaRef UILuaBehaviour::Init(const std::string& viewName, std::string_view luaScript)
{
    LuaHelper* host = LuaHelper::instance();
    if (!host)
        return {};
    lua_State* L = host->state();
    const std::span<const uint8_t> text(reinterpret_cast<const uint8_t*>(luaScript.data()), luaScript.size());
    // Once globally: scripts may rely on what the text defines there.
    if (const int n = host->luaState().Run(text, "chunk"); n > 0)
        lua_pop(L, n);
    LuaRef env = host->NewScriptEnv();
    env.Push(L);
    lua::PushObject(L, this);
    lua_setfield(L, -2, "self");
    const int n = host->luaState().Run(text, "LuaBehaviour", lua_gettop(L));
    // The stack index of the environment once the script's results are gone: with it at 5 and two
    // results, the top is 7 and 7 - 2 is 5. A negative n, a failed run, counts as no results.
    const int top = lua_gettop(L) - std::max(n, 0);
    if (n > 0)
        lua_pop(L, n);
    host->luaState().GetField(top, viewName);
    // The order matters: each test relies on what the one before left on top of the stack, first
    // the class table, then its "new", then the instance that the call returns.
    if (n < 0 || !lua_istable(L, -1) || host->luaState().GetField(-1, "new") != LUA_TFUNCTION ||
        !host->luaState().Call(0, 1, "Logic." + viewName + ".new") || lua_isnil(L, -1))
    {
        LogError("UILuaBehaviour: the script Logic." + viewName + " makes no view (a class table \"" + viewName +
                 "\" with \"new\")");
        // The tests above can stop with different numbers of values pushed, so the stack is cut
        // back to a fixed height, which also drops the environment.
        lua_settop(L, top - 1);
        return {};
    }
    viewTable = LuaRef::Pop(L);
    lua_settop(L, top - 1);
    scriptEnv = std::move(env);

    // These fields are set before "awake" is called below, so the script can use them from its
    // first function on.
    viewTable.Push(L);
    lua::PushObject(L, &gameObject());
    (void)host->luaState().SetField(-2, "sceneObject");
    lua::PushObject(L, &transform());
    (void)host->luaState().SetField(-2, "transform");
    lua::PushObject(L, this);
    (void)host->luaState().SetField(-2, "behavior");
    // Expects the view table on top of the stack and leaves it there. A missing field, or one that
    // is not a function, gives an empty ref, which CallKept passes over.
    const auto fetch = [&](const char* name)
    {
        host->luaState().GetField(-1, name);
        if (lua_isfunction(L, -1))
            return LuaRef::Pop(L);
        lua_pop(L, 1);
        return LuaRef();
    };
    luaStart = fetch("start");
    luaOnEnable = fetch("onenable");
    luaOnDisable = fetch("ondisable");
    luaOnDestroy = fetch("ondestroy");
    const LuaRef awake = fetch("awake");
    lua_pop(L, 1);
    CallKept(awake, "awake");
    // An OnEnable that arrives before Init finds luaOnEnable still empty and calls nothing, so
    // Init makes that first call itself, after "awake".
    CallKept(luaOnEnable, "onenable");
    return viewTable;
}

// Calls the function with the view table as its one argument, as a Lua method call would pass
// self, and drops any results. A ref without a Lua state is skipped silently, so scripts need not
// define each lifecycle function.
void UILuaBehaviour::CallKept(const LuaRef& function, std::string_view what) const
{
    lua_State* L = function.state();
    LuaState* owner = L ? LuaState::Of(L) : nullptr;
    if (!owner)
        return;
    function.Push(L);
    viewTable.Push(L);
    owner->Call(1, 0, "UILuaBehaviour " + name() + "." + std::string(what));
}

void UILuaBehaviour::Start()
{
    CallKept(luaStart, "start");
}

void UILuaBehaviour::OnEnable()
{
    CallKept(luaOnEnable, "onenable");
}

void UILuaBehaviour::OnDisable()
{
    CallKept(luaOnDisable, "ondisable");
}

void UILuaBehaviour::OnDestroy()
{
    CallKept(luaOnDestroy, "ondestroy");
}

// Says goodbye in the usual order, "ondisable" then "ondestroy", and clears the refs afterwards
// because both calls still need viewTable. With the refs empty, later OnDisable and OnDestroy
// events, or a second Dispose, call nothing.
void UILuaBehaviour::Dispose()
{
    CallKept(luaOnDisable, "ondisable");
    CallKept(luaOnDestroy, "ondestroy");
    luaStart = luaOnEnable = luaOnDisable = luaOnDestroy = {};
    viewTable = {};
    scriptEnv = {};
}

// One name serves three purposes: for "Shop" the cache creates the object "Shop", the script is
// "Logic.Shop", and its text must define a class table "Shop". Returns an empty ref when the
// object cannot be created or there is no host.
LuaRef LuaUIUtility::CreateView(const std::string& viewName, Transform* parent)
{
    ObjectCache* cache = ObjectCache::instance();
    GameObject* instance = cache ? cache->CreateObject(viewName, true, nullptr) : nullptr;
    if (!instance)
    {
        Debuger::LogFormat("无法创建视图{0}", {viewName, LogLevel::Error});
        return {};
    }
    // Done before Init, so the script's "awake" already finds the view under its parent.
    instance->transform().SetParent(parent, false);
    auto& behaviour = instance->AddComponent<UILuaBehaviour>();
    LuaHelper* host = LuaHelper::instance();
    if (!host)
        return {};
    host->AddBehaviour(behaviour);
    LuaRef view = behaviour.Init(viewName, host->GetLuaScript("Logic." + viewName));
    Debuger::LogFormat("UIUtility.CreateView, {0}", {viewName, LogLevel::None});
    return view;
}

ZEV_REGISTER_TYPE(UILuaBehaviour);

namespace
{
// A script reaches Dispose through "self" in its environment or "behavior" on its view.
const auto uiLuaBehaviourBinding = lua::Class<UILuaBehaviour>("UILuaBehaviour")
                                       .Field("scriptEnv", &UILuaBehaviour::scriptEnv)
                                       .Field("viewTable", &UILuaBehaviour::viewTable)
                                       .Method("Dispose", &UILuaBehaviour::Dispose);
} // namespace
} // namespace zev::Client::Library
