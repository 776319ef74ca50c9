/*
 * Loads a script into its own environment, makes a view with the script's class table, and then
 * calls and fills that view from C++. Apart from Release, the methods used after Build find the
 * Lua state through a stored reference and do nothing when its LuaState is gone. They push the
 * table, work through LuaState's protected access, and leave the stack at the height they found
 * it.
 */
#include "scripting/lua_view.h"

#include "engine/game_object.h"
#include "engine/transform.h"
#include "scripting/lua_binding.h"
#include "scripting/lua_helper.h"
#include "scripting/lua_objects.h"
#include "scripting/lua_state.h"

#include <lua.hpp>

namespace zev::Client::Library
{
LuaView LuaView::Build(LuaHelper& host, const std::string& scriptName, std::string_view chunkName, GameObject& object)
{
    LuaView v;
    v.scriptName = scriptName;
    bool hasLua = false;
    std::vector<uint8_t> bytes;
    // The results are read right after the call through captured locals, so the callback has to
    // run before loadFile returns.
    host.loadFile(scriptName, [&](bool found, std::vector<uint8_t> read) { hasLua = found, bytes = std::move(read); });
    if (!hasLua)
        return v;
    LuaRef env = host.NewScriptEnv();
    bool ran = false;
    host.doLua(
        env, bytes, [&ran](bool r, std::vector<LuaRef>) { ran = r; }, chunkName);
    if (!ran)
        return v;
    lua_State* L = host.state();
    // Everything below pushes onto the stack; each later exit cuts it back to this height.
    const int top = lua_gettop(L);
    env.Push(L);
    host.luaState().GetField(-1, scriptName);
    // The second look-up runs only when the first gave a table, and leaves "new" on top of the
    // class table, ready to be called.
    if (!lua_istable(L, -1) || host.luaState().GetField(-1, "new") != LUA_TFUNCTION)
    {
        lua_settop(L, top);
        return v;
    }
    // Called without arguments, and a nil result counts as no view.
    if (!host.luaState().Call(0, 1, scriptName + ".new") || lua_isnil(L, -1))
    {
        lua_settop(L, top);
        return v;
    }
    v.viewTable = LuaRef::Pop(L); // the class table is let go with the stack
    lua_settop(L, top);
    v.scriptEnv = std::move(env);
    // Set works through viewTable, so the reference must be in place before these two calls.
    v.Set("sceneObject", Variant(Handle<GameObject>(object)));
    v.Set("transform", Variant(ObjectHandle(&object.transform())));
    return v;
}

bool LuaView::Has(std::string_view function) const
{
    lua_State* L = viewTable.state();
    LuaState* owner = L ? LuaState::Of(L) : nullptr;
    if (!owner)
        return false;
    viewTable.Push(L);
    const bool is = owner->GetField(-1, function) == LUA_TFUNCTION;
    // GetField pushes a value even on failure, so there are two to pop: the field and the view.
    lua_pop(L, 2);
    return is;
}

Variant LuaView::Call(std::string_view function, const VariantList& args) const
{
    lua_State* L = viewTable.state();
    LuaState* owner = L ? LuaState::Of(L) : nullptr;
    if (!owner)
        return {};
    const int top = lua_gettop(L);
    viewTable.Push(L);
    if (owner->GetField(-1, function) != LUA_TFUNCTION)
    {
        lua_settop(L, top);
        return {};
    }
    // The view becomes the first argument, as in a script's v:f(...), so two arguments make a call
    // with three.
    lua_insert(L, -2); // function, view
    for (const Variant& arg : args)
        lua::PushVariant(L, arg);
    Variant result;
    if (owner->Call(static_cast<int>(args.size()) + 1, 1, scriptName + "." + std::string(function)))
        result = lua::ToVariant(L, -1);
    // Also clears what a failed call may have left, and comes after the conversion, which reads
    // the result from the stack.
    lua_settop(L, top);
    return result;
}

void LuaView::Set(std::string_view name, const Variant& value) const
{
    lua_State* L = viewTable.state();
    LuaState* owner = L ? LuaState::Of(L) : nullptr;
    if (!owner)
        return;
    viewTable.Push(L);
    lua::PushVariant(L, value);
    (void)owner->SetField(-2, name);
    // SetField has already popped the value, so only the view is left.
    lua_pop(L, 1);
}

void LuaView::SetEnv(std::string_view name, const Variant& value) const
{
    lua_State* L = scriptEnv.state();
    LuaState* owner = L ? LuaState::Of(L) : nullptr;
    if (!owner)
        return;
    scriptEnv.Push(L);
    lua::PushVariant(L, value);
    (void)owner->SetField(-2, name);
    // As in Set, the value is gone and only the environment table remains.
    lua_pop(L, 1);
}

void LuaView::Release()
{
    viewTable = {};
    scriptEnv = {};
}
} // namespace zev::Client::Library
