#include "scripting/lua_state.h"

#include "core/settings.h"
#include "engine/base/log.h"
#include "scripting/lua_guard.h"
#include "scripting/pb_module.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <limits>
#include <lua.hpp>
#include <vector>

namespace zev
{
/// What the allocator and the count hook share; every thread of the state reaches it as the
/// allocator's data.
struct LuaState::Bounds
{
    std::size_t used = 0;
    std::size_t limit = 0;
    int64_t budget = 0;
    int64_t spent = 0;   // instructions since the outermost call from C++ began
    int period = 1;      // instructions between two checks
    int depth = 0;       // calls from C++ into Lua under way; none: nothing may raise, nothing is bounded
    bool inHost = false; // a guarded C++ body runs: it must not see a Lua error
};

namespace
{
using Bounds = LuaState::Bounds;

constexpr const char* OwnerKey = "zev.state";
constexpr int LongestPeriod = 1000;

std::size_t MemoryInUseOf(lua_State* L)
{
    return static_cast<std::size_t>(lua_gc(L, LUA_GCCOUNT, 0)) * 1024u +
           static_cast<std::size_t>(lua_gc(L, LUA_GCCOUNTB, 0));
}

std::size_t ScriptCap(std::size_t limit)
{
    return limit + limit / 2;
}

std::size_t AbsoluteCap(std::size_t limit)
{
    return limit * 2;
}

void* Allocate(void* data, void* block, std::size_t oldSize, std::size_t newSize)
{
    auto& b = *static_cast<Bounds*>(data);
    const std::size_t old = block ? oldSize : 0; // without a block, oldSize is the kind of object
    if (newSize == 0)
    {
        std::free(block);
        b.used -= old;
        return nullptr;
    }
    // The count hook stops a script past the limit with its traceback; the allocator refuses a
    // script's growth far past it, which a memory error without traceback stops. The host's own
    // allocations (outside any call, or in a C++ body) get a reserve above that, but no allocation
    // of the state passes the absolute cap: Lua collects fully and then raises, or panics outside
    // every protected call, rather than grow without end.
    if (newSize > old)
    {
        const bool script = b.depth > 0 && !b.inHost;
        const std::size_t cap = script ? ScriptCap(b.limit) : AbsoluteCap(b.limit);
        if (b.used - old + newSize > cap)
            return nullptr;
    }
    void* grown = std::realloc(block, newSize);
    if (grown)
        b.used = b.used - old + newSize;
    return grown;
}

Bounds* BoundsOf(lua_State* L)
{
    void* data = nullptr;
    return lua_getallocf(L, &data) == Allocate ? static_cast<Bounds*>(data) : nullptr;
}

[[noreturn]] void RaiseWhere(lua_State* L, const char* message)
{
    luaL_where(L, 0);
    lua_pushstring(L, message);
    lua_concat(L, 2);
    lua_error(L);
    std::abort(); // lua_error does not return
}

// An error outside every protected call: Lua aborts after this returns. The host reads scripts only
// through protected calls, so this is a host fault or the absolute memory cap; the reason is said first.
int Panic(lua_State* L)
{
    const char* message = lua_tostring(L, -1);
    LogError(std::string("LuaHelper: a Lua error outside every protected call ends the program: ") +
             (message ? message : "(an error that is not a text)"));
    return 0;
}

// The count hook of every thread: the instruction budget, and the memory limit while a script runs
// (the allocator's own refusal is a memory error without the handler, so without a traceback).
void CheckBounds(lua_State* L, lua_Debug*)
{
    Bounds* b = BoundsOf(L);
    if (!b || b->depth == 0 || b->inHost) // no protected call to catch it, or C++ frames to jump over
        return;
    const int counted = lua_gethookcount(L);
    b->spent += counted;
    if (b->spent > b->budget)
    {
        // Every further instruction fails too, so that a script catching the error cannot go on.
        lua_sethook(L, CheckBounds, LUA_MASKCOUNT, 1);
        char message[160];
        std::snprintf(message, sizeof message, "the script ran past its budget of %lld instructions in one call",
                      static_cast<long long>(b->budget));
        RaiseWhere(L, message);
    }
    if (counted != b->period)
        lua_sethook(L, CheckBounds, LUA_MASKCOUNT, b->period);
    if (b->used > b->limit)
    {
        lua_gc(L, LUA_GCCOLLECT, 0);
        if (b->used > b->limit)
        {
            char message[160];
            std::snprintf(message, sizeof message, "not enough memory: scripts may use %zu bytes", b->limit);
            RaiseWhere(L, message);
        }
    }
}

// One call from C++ into Lua; the outermost one starts the budget.
class ScriptCall final
{
public:
    ScriptCall(lua_State* thread, Bounds& b) : b(b), thread(thread), wasInHost(b.inHost)
    {
        if (b.depth++ == 0)
        {
            b.spent = 0;
            lua_sethook(thread, CheckBounds, LUA_MASKCOUNT, b.period); // also restarts its count
        }
        b.inHost = false;
    }
    ~ScriptCall()
    {
        if (--b.depth == 0)
            lua_sethook(thread, CheckBounds, LUA_MASKCOUNT, b.period); // undoes the check of every instruction
        b.inHost = wasInHost;
    }
    ScriptCall(const ScriptCall&) = delete;
    ScriptCall& operator=(const ScriptCall&) = delete;

private:
    Bounds& b;
    lua_State* thread;
    bool wasInHost;
};

// The error on top of the stack; Lua calls no message handler for a refused allocation.
std::string ErrorText(lua_State* L, int status, const Bounds& b)
{
    std::string text = lua_tostring(L, -1) ? lua_tostring(L, -1) : "(an error that is not a text)";
    if (status == LUA_ERRMEM)
        text += " (one allocation far past the scripts' limit of " + std::to_string(b.limit) +
                " bytes; such an error has no traceback)";
    return text;
}

// The C++ part of a guarded function: every exception becomes the message left on the stack.
int RunBody(lua_State* L, lua::GuardedBody body, void* context)
{
    Bounds* b = BoundsOf(L);
    const bool wasInHost = b && b->inHost;
    if (b)
        b->inHost = true;
    int results = -1;
    {
        std::string error;
        try
        {
            results = body(L, context, error);
        }
        catch (const std::exception& e)
        {
            error = e.what();
            results = -1;
        }
        catch (...)
        {
            error = "unknown C++ exception";
            results = -1;
        }
        if (results < 0)
            lua_pushlstring(L, error.data(), error.size());
    }
    if (b)
        b->inHost = wasInHost;
    return results;
}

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

// The wrapped library function (the closure's upvalue) with the same arguments; its one result.
int CallWrapped(lua_State* L)
{
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    return 1;
}

// setmetatable(t, mt) without finalizers: Lua runs "__gc" with the count hook off and outside every
// call from C++, so a script's finalizer would escape the budget and the memory limit. A field
// added to mt later marks nothing: Lua looks for "__gc" only when the metatable is set.
int SetMetatable(lua_State* L)
{
    if (lua_type(L, 2) == LUA_TTABLE)
    {
        lua_pushliteral(L, "__gc");
        const bool finalizer = lua_rawget(L, 2) != LUA_TNIL;
        lua_pop(L, 1);
        if (finalizer)
            return luaL_error(L, "setmetatable: a metatable with __gc is refused (scripts run no finalizers)");
    }
    return CallWrapped(L);
}

// getmetatable(v) that answers nil for a host object: its metatable holds the C++ finalizer, which a
// script could otherwise replace with one of its own.
int GetMetatable(lua_State* L)
{
    luaL_checkany(L, 1);
    if (lua_type(L, 1) == LUA_TUSERDATA)
    {
        lua_pushnil(L);
        return 1;
    }
    return CallWrapped(L);
}

int IndexValue(lua_State* L) // v, key -> v[key]
{
    lua_gettable(L, 1);
    return 1;
}

int AssignValue(lua_State* L) // v, key, value
{
    lua_settable(L, 1);
    return 0;
}

// A table without a metatable is read and written raw: no script code runs.
bool IsPlainTable(lua_State* L, int index)
{
    if (lua_type(L, index) != LUA_TTABLE)
        return false;
    if (!lua_getmetatable(L, index))
        return true;
    lua_pop(L, 1);
    return false;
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

namespace lua
{
int RunGuarded(lua_State* L, GuardedBody body, void* context)
{
    const int results = RunBody(L, body, context);
    if (results < 0)
        return lua_error(L); // only now: the body's C++ objects have ended
    return results;
}
} // namespace lua

LuaState::Limits LuaState::Limits::FromSettings()
{
    Limits limits;
    auto read = [](const char* key, int64_t fallback, int64_t min)
    {
        auto value = Settings::GetBoundedInt(key, fallback, min, std::numeric_limits<int64_t>::max());
        if (value)
            return *value;
        LogError("LuaHelper: " + value.error().message + "; the scripts keep the default " + std::to_string(fallback));
        return fallback;
    };
    limits.memoryBytes = static_cast<std::size_t>(
        read("LuaMemoryLimitBytes", static_cast<int64_t>(limits.memoryBytes), int64_t{1} << 20));
    limits.instructions = read("LuaInstructionBudget", limits.instructions, 1000);
    return limits;
}

LuaState::LuaState(ModuleReader reader, Limits limits)
    : bounds(std::make_unique<Bounds>()), readModule(std::move(reader))
{
    L = luaL_newstate();
    // The standard state's warning function stays; the allocator is bounded and the panic is said
    // before Lua aborts. What the standard allocator gave so far, ours frees alike.
    bounds->used = MemoryInUseOf(L);
    bounds->limit = limits.memoryBytes;
    bounds->budget = std::max<int64_t>(limits.instructions, 1);
    bounds->period = static_cast<int>(std::min<int64_t>(bounds->budget, LongestPeriod));
    lua_setallocf(L, Allocate, bounds.get());
    lua_atpanic(L, Panic);
    lua_sethook(L, CheckBounds, LUA_MASKCOUNT, bounds->period); // threads made later inherit it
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
    lua_getglobal(L, "setmetatable");
    lua_pushcclosure(L, SetMetatable, 1);
    lua_setglobal(L, "setmetatable");
    lua_getglobal(L, "getmetatable");
    lua_pushcclosure(L, GetMetatable, 1);
    lua_setglobal(L, "getmetatable");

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

// The pack searcher: every name inside the root gets a module, an empty one when the packs lack it.
int LuaState::Searcher(lua_State* L)
{
    return lua::Guard(L,
                      [L](std::string& error)
                      {
                          if (lua_type(L, 1) != LUA_TSTRING)
                          {
                              error = "module name must be a string";
                              return -1;
                          }
                          std::size_t size = 0;
                          const char* text = lua_tolstring(L, 1, &size);
                          const std::string name(text, size);
                          if (!IsInsideRoot(name))
                          {
                              error = "module '" + std::string(name.c_str()) +
                                      "': a module name stays inside the script root (no '..' part, absolute "
                                      "path, backslash or NUL)";
                              return -1;
                          }
                          LuaState* owner = Of(L);
                          std::vector<uint8_t> bytes;
                          try
                          {
                              bytes = owner->readModule ? owner->readModule(name) : std::vector<uint8_t>{};
                          }
                          catch (const std::exception& e)
                          {
                              LogError("LuaHelper: reading module \"" + name + "\" failed: " + e.what());
                              error = "error loading module '" + name + "': read failed";
                              return -1;
                          }
                          if (bytes.empty())
                              LogWarning("LuaHelper: no script \"" + name +
                                         "\" in the packs; require gives an empty module");
                          const std::string chunkName = "@" + name + ".lua";
                          if (luaL_loadbufferx(L, reinterpret_cast<const char*>(bytes.data()), bytes.size(),
                                               chunkName.c_str(), "t") != LUA_OK)
                          {
                              error = "error loading module '" + name + "': " + lua_tostring(L, -1);
                              lua_pop(L, 1);
                              return -1;
                          }
                          lua_pushstring(L, chunkName.c_str() + 1);
                          return 2;
                      });
}

bool LuaState::IsInsideRoot(std::string_view name)
{
    if ((!name.empty() && name.front() == '/') ||
        name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos)
        return false;
    for (std::size_t start = 0; start <= name.size();)
    {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

int LuaState::Run(std::span<const uint8_t> text, std::string_view chunkName, int envIndex)
{
    const ScriptCall call(L, *bounds);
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
    if (const int status = lua_pcall(L, 0, LUA_MULTRET, base + 1); status != LUA_OK)
    {
        LogError("LuaHelper: " + std::string(chunkName) + " failed: " + ErrorText(L, status, *bounds));
        lua_settop(L, base);
        return -1;
    }
    lua_remove(L, base + 1);
    return lua_gettop(L) - base;
}

bool LuaState::Call(int nargs, int nresults, std::string_view what)
{
    const ScriptCall call(L, *bounds);
    const int function = lua_gettop(L) - nargs;
    lua_pushcfunction(L, Traceback);
    lua_insert(L, function);
    if (const int status = lua_pcall(L, nargs, nresults, function); status != LUA_OK)
    {
        LogError("LuaHelper: " + std::string(what) + " failed: " + ErrorText(L, status, *bounds));
        lua_settop(L, function - 1);
        return false;
    }
    lua_remove(L, function);
    return true;
}

int LuaState::Resume(lua_State* co, int nargs, int* nresults)
{
    const ScriptCall call(co, *bounds);
    return lua_resume(co, L, nargs, nresults);
}

int LuaState::GetField(int index, std::string_view key)
{
    index = lua_absindex(L, index);
    if (IsPlainTable(L, index))
    {
        lua_pushlstring(L, key.data(), key.size());
        return lua_rawget(L, index);
    }
    lua_pushcfunction(L, IndexValue);
    lua_pushvalue(L, index);
    lua_pushlstring(L, key.data(), key.size());
    if (!Call(2, 1, "reading \"" + std::string(key) + "\""))
    {
        lua_pushnil(L);
        return LUA_TNIL;
    }
    return lua_type(L, -1);
}

int LuaState::GetGlobal(std::string_view name)
{
    lua_pushglobaltable(L);
    const int type = GetField(-1, name);
    lua_remove(L, -2);
    return type;
}

bool LuaState::SetField(int index, std::string_view key)
{
    index = lua_absindex(L, index);
    if (IsPlainTable(L, index))
    {
        lua_pushlstring(L, key.data(), key.size());
        lua_insert(L, -2);
        lua_rawset(L, index);
        return true;
    }
    lua_pushcfunction(L, AssignValue);
    lua_pushvalue(L, index);
    lua_pushlstring(L, key.data(), key.size());
    lua_rotate(L, -4, -1); // the value goes last: function, v, key, value
    return Call(3, 0, "writing \"" + std::string(key) + "\"");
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
    return MemoryInUseOf(L);
}
} // namespace zev
