#include "scripting/script_value_host.h"

#include "engine/base/log.h"
#include "scripting/lua_objects.h"
#include "scripting/lua_pb_info.h"
#include "scripting/lua_ref.h"
#include "scripting/lua_state.h"
#include "scripting/pb_decoder.h"
#include "ui/script_values.h"

#include <lua.hpp>

namespace zev::lua
{
namespace
{
/// The boxed value's script type; LUA_TNONE for anything that is no live script value.
int TypeOf(const Variant& value)
{
    const std::shared_ptr<LuaRef> ref = value.AsShared<LuaRef>();
    if (!ref || !ref->IsValid())
        return LUA_TNONE;
    lua_State* L = ref->state();
    ref->Push(L);
    const int type = lua_type(L, -1);
    lua_pop(L, 1);
    return type;
}

void CallFunction(const Variant& function, const VariantList& args)
{
    // A script leaves out a callback it does not want (nil): nothing to call, and nothing wrong.
    if (function.IsNull())
        return;
    if (TypeOf(function) != LUA_TFUNCTION)
    {
        LogWarning("ScriptValueHooks: the value to call is no script function");
        return;
    }
    const std::shared_ptr<LuaRef> ref = function.AsShared<LuaRef>();
    lua_State* L = ref->state();
    LuaState* state = LuaState::Of(L);
    if (!state)
        return;
    ref->Push(L);
    for (const Variant& arg : args)
        PushVariant(L, arg);
    (void)state->Call(static_cast<int>(args.size()), 0, "script function"); // a failure is logged by Call
}

Variant TableField(const Variant& table, const std::string& key)
{
    if (TypeOf(table) != LUA_TTABLE)
        return Variant();
    const std::shared_ptr<LuaRef> ref = table.AsShared<LuaRef>();
    lua_State* L = ref->state();
    ref->Push(L);
    (void)pb::FillIfLazy(L, -1); // a decoded sub-message not read yet; a fault leaves it empty
    lua_pushlstring(L, key.data(), key.size());
    lua_rawget(L, -2); // raw: reading a window's parameter runs no script metamethod
    Variant value = ScriptValue(L, -1);
    lua_pop(L, 2);
    return value;
}
} // namespace

void FillScriptValueHooks()
{
    ScriptValueHooks::isFunction = [](const Variant& value) { return TypeOf(value) == LUA_TFUNCTION; };
    ScriptValueHooks::isTable = [](const Variant& value) { return TypeOf(value) == LUA_TTABLE; };
    ScriptValueHooks::call = &CallFunction;
    ScriptValueHooks::field = &TableField;
    ScriptValueHooks::pbBytes = [](const Variant& value) -> std::optional<std::vector<uint8_t>>
    {
        const auto info = value.AsShared<Client::Library::LuaPbInfo>();
        return info ? info->Bytes : std::nullopt;
    };
}

void ClearScriptValueHooks()
{
    ScriptValueHooks::isFunction = {};
    ScriptValueHooks::isTable = {};
    ScriptValueHooks::call = {};
    ScriptValueHooks::field = {};
    ScriptValueHooks::pbBytes = {};
}
} // namespace zev::lua
