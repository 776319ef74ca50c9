#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct lua_State;

namespace zev
{
/// One Lua 5.4 state with the scripts' restricted environment: the base, string, table, math, utf8
/// and coroutine libraries, `os` with time, clock, date and difftime only, `require` with the
/// preload searcher and one searcher of our own, text-only loads and `print` to the log; no io,
/// debug, dofile, loadfile or package.loadlib. Main thread only.
class LuaState final
{
public:
    /// Reads a module by name; the bytes (empty ones too) become its chunk.
    using ModuleReader = std::function<std::vector<uint8_t>(std::string_view name)>;

    explicit LuaState(ModuleReader readModule);
    ~LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    [[nodiscard]] lua_State* get() const { return L; }
    /// The owner of the state, for callbacks that may outlive it (null once it ended).
    [[nodiscard]] static LuaState* Of(lua_State* L);
    /// Becomes false when the state closes; callbacks keep it to know whether they may still call.
    [[nodiscard]] std::shared_ptr<const bool> AliveToken() const { return alive; }

    /// Compiles text (never binary chunks) under the chunk name and runs it with the table at envIndex
    /// as its globals (0: the global table). Leaves its results on the stack and returns their count,
    /// or -1 after logging the error with its traceback (nothing is left on the stack then).
    int Run(std::span<const uint8_t> text, std::string_view chunkName, int envIndex = 0);
    /// Calls the function below its nargs arguments on the stack, protected; results as lua_pcall
    /// leaves them (nresults may be LUA_MULTRET). False after logging the error with its traceback.
    bool Call(int nargs, int nresults, std::string_view what);

    /// Pushes a new script environment: a table whose metatable reads through to the global table.
    void PushScriptEnvironment();

    /// Memory in use by the state, in bytes.
    [[nodiscard]] std::size_t MemoryInUse() const;

private:
    static int Searcher(lua_State* L);

    lua_State* L = nullptr;
    ModuleReader readModule;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
} // namespace zev
