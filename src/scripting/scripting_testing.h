#pragma once

// A Lua host on an engine, reading its scripts and schemas from maps (test binary only).
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "scripting/lua_helper.h"
#include "scripting/lua_state.h"

#include <gtest/gtest.h>
#include <lua.hpp>
#include <map>
#include <string>

namespace zev::testing
{
class ScriptingTest : public ::testing::Test
{
protected:
    using LuaHelper = Client::Library::LuaHelper;

    ScriptingTest()
    {
        saved = LuaHelper::sources();
        LuaHelper::sources() = {[this](std::string_view name) { return Read(scripts, name, asked); },
                                [this](std::string_view name) { return Read(schemas, name, askedPb); }};
    }
    ~ScriptingTest() override { LuaHelper::sources() = saved; }

    /// Creates the host on its object; it wakes and runs "Core.Main" at once.
    LuaHelper& Host()
    {
        if (!host)
            host = &engine.CreateObject("LuaHelper").AddComponent<LuaHelper>();
        return *host;
    }
    lua_State* L() { return Host().state(); }

    /// Runs code in the global environment; its one result as text, "error: ..." when it raised.
    std::string Eval(const std::string& code)
    {
        lua_State* state = L();
        if (luaL_loadstring(state, code.c_str()) != LUA_OK || lua_pcall(state, 0, 1, 0) != LUA_OK)
        {
            std::string error = std::string("error: ") + lua_tostring(state, -1);
            lua_pop(state, 1);
            return error;
        }
        std::string result = luaL_tolstring(state, -1, nullptr);
        lua_pop(state, 2);
        return result;
    }

    static std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

    std::map<std::string, std::string, std::less<>> scripts;
    std::map<std::string, std::string, std::less<>> schemas;
    std::map<std::string, int, std::less<>> asked;   // reads of each script name
    std::map<std::string, int, std::less<>> askedPb; // and of each schema name
    Engine engine;
    LuaHelper* host = nullptr;

private:
    static std::vector<uint8_t> Read(const std::map<std::string, std::string, std::less<>>& from, std::string_view name,
                                     std::map<std::string, int, std::less<>>& count)
    {
        ++count[std::string(name)];
        const auto it = from.find(name);
        return it == from.end() ? std::vector<uint8_t>{} : Bytes(it->second);
    }

    LuaHelper::Sources saved;
};
} // namespace zev::testing
