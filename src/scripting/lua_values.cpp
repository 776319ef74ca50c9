/*
 * Wraps the Lua C API in small functions with which binding code tests, reads and pushes values.
 * The type tests look at the actual type, while the To functions follow Lua's own conversions, so
 * a caller that must not accept a converted value tests before it reads. Calls of script functions
 * go through the LuaState that owns the stack, and so run under its bounds.
 */
#include "scripting/lua_binding.h"
#include "scripting/lua_objects.h"
#include "scripting/lua_state.h"

#include <lua.hpp>

namespace zev::lua::detail
{
bool IsInteger(lua_State* L, int index)
{
    if (lua_type(L, index) != LUA_TNUMBER)
        return false;
    // The type is tested first because Lua would also convert the string "3". A float with an
    // integral value passes: 3.0 is an integer here, 3.5 is not.
    int isInteger = 0;
    lua_tointegerx(L, index, &isInteger);
    return isInteger != 0;
}
bool IsNumber(lua_State* L, int index)
{
    return lua_type(L, index) == LUA_TNUMBER;
}
bool IsString(lua_State* L, int index)
{
    return lua_type(L, index) == LUA_TSTRING;
}
bool IsBoolean(lua_State* L, int index)
{
    return lua_type(L, index) == LUA_TBOOLEAN;
}
bool IsTable(lua_State* L, int index)
{
    return lua_type(L, index) == LUA_TTABLE;
}
bool IsFunctionOrNil(lua_State* L, int index)
{
    return lua_type(L, index) == LUA_TFUNCTION || lua_isnoneornil(L, index);
}
bool IsNil(lua_State* L, int index)
{
    return lua_isnoneornil(L, index);
}
long long ToInteger(lua_State* L, int index)
{
    return lua_tointegerx(L, index, nullptr);
}
double ToNumber(lua_State* L, int index)
{
    return lua_tonumber(L, index);
}
std::string_view ToString(lua_State* L, int index)
{
    size_t size = 0;
    // A number is turned into a string in place on the stack. The view points into Lua's memory,
    // so it holds only while that string stays reachable.
    const char* data = lua_tolstring(L, index, &size);
    return data ? std::string_view(data, size) : std::string_view();
}
bool ToBoolean(lua_State* L, int index)
{
    return lua_toboolean(L, index) != 0;
}
void PushInteger(lua_State* L, long long v)
{
    lua_pushinteger(L, v);
}
void PushNumber(lua_State* L, double v)
{
    lua_pushnumber(L, v);
}
void PushString(lua_State* L, std::string_view v)
{
    lua_pushlstring(L, v.data(), v.size());
}
void PushBoolean(lua_State* L, bool v)
{
    lua_pushboolean(L, v);
}
void PushNil(lua_State* L)
{
    lua_pushnil(L);
}
void NewTable(lua_State* L, int arraySize)
{
    lua_createtable(L, arraySize, 0);
}
void SetIndex(lua_State* L, int table, long long i)
{
    // Pops the value on top, without metamethods; a relative table index counts that value, so a
    // table just below it is -2.
    lua_rawseti(L, table, i);
}
bool GetIndex(lua_State* L, int table, long long i)
{
    // On true the value stays on the stack for the caller to pop; on false the stack is as before.
    if (lua_rawgeti(L, table, i) != LUA_TNIL)
        return true;
    lua_pop(L, 1);
    return false;
}
void Pop(lua_State* L, int n)
{
    lua_pop(L, n);
}
int AbsIndex(lua_State* L, int index)
{
    return lua_absindex(L, index);
}
bool CallFunction(lua_State* L, int nargs, int results)
{
    LuaState* owner = LuaState::Of(L);
    if (owner && owner->Call(nargs, results, "a script callback"))
        return true;
    // With no owner nothing was called, so the function and its arguments are still there to be
    // removed.
    if (!owner)
        lua_pop(L, nargs + 1);
    // A failed call still yields the promised number of values, all nil, so the caller can read
    // and pop them as usual. This needs a real count: LUA_MULTRET would push none.
    for (int i = 0; i < results; ++i)
        lua_pushnil(L);
    return false;
}
void PushAnyValue(lua_State* L, const Variant& v)
{
    PushVariant(L, v);
}
Variant GetAnyValue(lua_State* L, int index)
{
    return ScriptValue(L, index);
}
} // namespace zev::lua::detail
