#pragma once

// Test-only (the scripting tests): running a chunk and reading its result as text.

#include <lua.hpp>
#include <string>

namespace zev::testing
{
/// Runs the chunk on L; its one result as text, "error: ..." when it failed to load or raised.
inline std::string EvalText(lua_State* L, const std::string& code)
{
    if (luaL_loadstring(L, code.c_str()) != LUA_OK || lua_pcall(L, 0, 1, 0) != LUA_OK)
    {
        std::string error = std::string("error: ") + lua_tostring(L, -1);
        lua_pop(L, 1);
        return error;
    }
    std::string result = luaL_tolstring(L, -1, nullptr);
    lua_pop(L, 2);
    return result;
}
} // namespace zev::testing
