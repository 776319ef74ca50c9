/*
 * Sets up a Lua host inside a test engine, with scripts read from plain files under res/packs/lua
 * and schemas from descriptor sets built in memory. The constructor replaces the shared LuaHelper
 * sources and the destructor puts the saved copy back, so hosts that overlap must end in reverse
 * order. Eval and SetBytes work on one Lua state, so a global set by one call is there for the
 * next.
 */
#include "script_host_testing.h"

#include "api/zev_http_wrapper.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "scripting/descriptor_sets.h"
#include "scripting/http_adapter.h"
#include "scripting/lua_state.h"

#include <filesystem>
#include <map>
#include <memory>
#include <lua.hpp>

namespace zev::testing
{
ScriptHost::ScriptHost(Engine& engine, ZevHttpWrapper& facade) : saved(Client::Library::LuaHelper::sources())
{
    Client::Library::LuaHelper::sources() = {
        [](std::string_view name)
        {
            // A name outside the root and a file that cannot be read give the same answer, empty
            // bytes.
            if (!LuaState::IsInsideRoot(name))
                return std::vector<uint8_t>{};
            const auto text =
                Fs::ReadAllText(std::filesystem::path("res") / "packs" / "lua" / (std::string(name) + ".lua"));
            return text ? std::vector<uint8_t>(text->begin(), text->end()) : std::vector<uint8_t>{};
        },
        [schemas = std::make_shared<std::map<std::string, std::string>>()](std::string_view name)
        {
            // Built at the first request, then shared by every copy of this lambda through the
            // pointer.
            if (schemas->empty())
                *schemas = DescriptorSetsFromTables();
            const auto it = schemas->find(std::string(name));
            return it == schemas->end() ? std::vector<uint8_t>{}
                                        : std::vector<uint8_t>(it->second.begin(), it->second.end());
        }};
    facade.gameObject().AddComponent<Client::Library::HttpAdapter>();
    host = &engine.CreateObject("LuaHelper").AddComponent<Client::Library::LuaHelper>();
}

ScriptHost::~ScriptHost()
{
    Client::Library::LuaHelper::sources() = saved;
}

std::string ScriptHost::Eval(const std::string& code)
{
    lua_State* L = host->state();
    // A failed load or call leaves one error value on the stack. A successful call leaves exactly
    // one result, nil when the code returns nothing.
    if (luaL_loadstring(L, code.c_str()) != LUA_OK || lua_pcall(L, 0, 1, 0) != LUA_OK)
    {
        std::string error = std::string("error: ") + lua_tostring(L, -1);
        lua_pop(L, 1);
        return error;
    }
    std::string result = luaL_tolstring(L, -1, nullptr);
    // luaL_tolstring pushed its text above the result, so two values go; the text was copied out
    // first.
    lua_pop(L, 2);
    return result;
}

void ScriptHost::SetBytes(const char* name, const std::vector<uint8_t>& bytes)
{
    // The explicit length keeps zero bytes inside the data.
    lua_pushlstring(host->state(), reinterpret_cast<const char*>(bytes.data()), bytes.size());
    lua_setglobal(host->state(), name);
}
} // namespace zev::testing
