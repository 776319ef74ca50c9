#include "scripting/lua_state.h"

#include "engine/base/log.h"
#include "scripting/pb_module.h"

#include <lua.hpp>
#include <vector>

namespace zev
{
namespace
{
constexpr const char* OwnerKey = "zev.state";

// The message handler of every protected call: the error with the traceback of where it was raised.
int Traceback(lua_State* L)
{
    const char* message = lua_tostring(L, 1);
    if (!message)
    {
        if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING)
            message = lua_tostring(L, -1);
        else
            message = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    }
    luaL_traceback(L, L, message, 1);
    return 1;
}

int Print(lua_State* L)
{
    luaL_Buffer buffer;
    luaL_buffinit(L, &buffer);
    const int n = lua_gettop(L);
    for (int i = 1; i <= n; ++i)
    {
        if (i > 1)
            luaL_addchar(&buffer, '\t');
        luaL_tolstring(L, i, nullptr);
        luaL_addvalue(&buffer);
    }
    luaL_pushresult(&buffer);
    LogInfo(std::string("Lua: ") + lua_tostring(L, -1));
    return 0;
}

// load(chunk [, chunkname [, mode [, env]]]) with the mode forced to text.
int TextLoad(lua_State* L)
{
    const int n = lua_gettop(L);
    lua_settop(L, 4);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 1);
    lua_pushvalue(L, 2);
    lua_pushstring(L, "t");
    if (n >= 4)
        lua_pushvalue(L, 4);
    lua_call(L, n >= 4 ? 4 : 3, 2);
    return 2;
}

void OpenLibrary(lua_State* L, const char* name, lua_CFunction open)
{
    luaL_requiref(L, name, open, 1);
    lua_pop(L, 1);
}

void KeepOnly(lua_State* L, const char* library, std::initializer_list<const char*> keep)
{
    lua_getglobal(L, library);
    lua_createtable(L, 0, static_cast<int>(keep.size()));
    for (const char* name : keep)
    {
        lua_getfield(L, -2, name);
        lua_setfield(L, -2, name);
    }
    lua_setglobal(L, library);
    lua_pop(L, 1);
}
} // namespace

LuaState::LuaState(ModuleReader reader) : readModule(std::move(reader))
{
    L = luaL_newstate();
    lua_pushlightuserdata(L, this);
    lua_setfield(L, LUA_REGISTRYINDEX, OwnerKey);

    OpenLibrary(L, LUA_GNAME, luaopen_base);
    OpenLibrary(L, LUA_LOADLIBNAME, luaopen_package);
    OpenLibrary(L, LUA_COLIBNAME, luaopen_coroutine);
    OpenLibrary(L, LUA_TABLIBNAME, luaopen_table);
    OpenLibrary(L, LUA_STRLIBNAME, luaopen_string);
    OpenLibrary(L, LUA_MATHLIBNAME, luaopen_math);
    OpenLibrary(L, LUA_UTF8LIBNAME, luaopen_utf8);
    OpenLibrary(L, LUA_OSLIBNAME, luaopen_os);

    // Scripts come from downloaded packs: no file, process or debug access, no binary chunks.
    KeepOnly(L, LUA_OSLIBNAME, {"time", "clock", "date", "difftime"});
    for (const char* name : {"dofile", "loadfile"})
    {
        lua_pushnil(L);
        lua_setglobal(L, name);
    }
    lua_getglobal(L, "load");
    lua_pushcclosure(L, TextLoad, 1);
    lua_setglobal(L, "load");
    lua_pushcfunction(L, Print);
    lua_setglobal(L, "print");

    lua_getglobal(L, LUA_LOADLIBNAME);
    for (const char* name : {"loadlib", "searchpath", "cpath", "path"})
    {
        lua_pushnil(L);
        lua_setfield(L, -2, name);
    }
    lua_getfield(L, -1, "searchers");
    lua_rawgeti(L, -1, 1); // the preload searcher
    lua_createtable(L, 2, 0);
    lua_insert(L, -2);
    lua_rawseti(L, -2, 1);
    lua_pushcfunction(L, Searcher);
    lua_rawseti(L, -2, 2);
    lua_setfield(L, -3, "searchers");
    lua_pop(L, 2);

    PreloadPbModules(L);
}

LuaState::~LuaState()
{
    *alive = false;
    lua_close(L);
}

LuaState* LuaState::Of(lua_State* L)
{
    lua_getfield(L, LUA_REGISTRYINDEX, OwnerKey);
    auto* owner = static_cast<LuaState*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return owner;
}

// The pack searcher: every name gets a module, an empty one when the packs lack it.
int LuaState::Searcher(lua_State* L)
{
    luaL_checkstring(L, 1);
    bool loaded = false;
    {
        const std::string name = lua_tostring(L, 1);
        LuaState* owner = Of(L);
        std::vector<uint8_t> bytes;
        bool failed = false;
        try
        {
            bytes = owner->readModule ? owner->readModule(name) : std::vector<uint8_t>{};
        }
        catch (const std::exception& e)
        {
            LogError("LuaHelper: reading module \"" + name + "\" failed: " + e.what());
            failed = true;
        }
        if (bytes.empty() && !failed)
            LogWarning("LuaHelper: no script \"" + name + "\" in the packs; require gives an empty module");
        const std::string chunkName = "@" + name + ".lua";
        if (failed)
            lua_pushfstring(L, "error loading module '%s': read failed", name.c_str());
        else if (luaL_loadbufferx(L, reinterpret_cast<const char*>(bytes.data()), bytes.size(), chunkName.c_str(),
                                  "t") != LUA_OK)
            lua_pushfstring(L, "error loading module '%s': %s", name.c_str(), lua_tostring(L, -1));
        else
        {
            lua_pushstring(L, chunkName.c_str() + 1);
            loaded = true;
        }
    }
    if (!loaded)
        return lua_error(L); // only now: no C++ object is left in this frame
    return 2;
}

int LuaState::Run(std::span<const uint8_t> text, std::string_view chunkName, int envIndex)
{
    if (envIndex)
        envIndex = lua_absindex(L, envIndex);
    const int base = lua_gettop(L);
    lua_pushcfunction(L, Traceback);
    const std::string name = "@" + std::string(chunkName);
    if (luaL_loadbufferx(L, reinterpret_cast<const char*>(text.data()), text.size(), name.c_str(), "t") != LUA_OK)
    {
        LogError("LuaHelper: " + std::string(chunkName) + " does not compile: " + lua_tostring(L, -1));
        lua_settop(L, base);
        return -1;
    }
    if (envIndex)
    {
        lua_pushvalue(L, envIndex);
        lua_setupvalue(L, -2, 1); // _ENV
    }
    if (lua_pcall(L, 0, LUA_MULTRET, base + 1) != LUA_OK)
    {
        LogError("LuaHelper: " + std::string(chunkName) + " failed: " + lua_tostring(L, -1));
        lua_settop(L, base);
        return -1;
    }
    lua_remove(L, base + 1);
    return lua_gettop(L) - base;
}

bool LuaState::Call(int nargs, int nresults, std::string_view what)
{
    const int function = lua_gettop(L) - nargs;
    lua_pushcfunction(L, Traceback);
    lua_insert(L, function);
    if (lua_pcall(L, nargs, nresults, function) != LUA_OK)
    {
        LogError("LuaHelper: " + std::string(what) + " failed: " + lua_tostring(L, -1));
        lua_settop(L, function - 1);
        return false;
    }
    lua_remove(L, function);
    return true;
}

void LuaState::PushScriptEnvironment()
{
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushglobaltable(L);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
}

std::size_t LuaState::MemoryInUse() const
{
    return static_cast<std::size_t>(lua_gc(L, LUA_GCCOUNT, 0)) * 1024u +
           static_cast<std::size_t>(lua_gc(L, LUA_GCCOUNTB, 0));
}
} // namespace zev
