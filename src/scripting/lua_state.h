#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

namespace zev
{
/// One Lua 5.4 state with the scripts' restricted environment: the base, string, table, math, utf8
/// and coroutine libraries, `os` with time, clock, date and difftime only, `require` with the
/// preload searcher and one searcher of our own, text-only loads and `print` to the log; no io,
/// debug, dofile, loadfile or package.loadlib. Scripts run no finalizers (Lua runs them outside every
/// bound): `setmetatable` refuses a metatable with "__gc", and `getmetatable` hides the host's objects'. Scripts come
/// from downloaded packs, so the host bounds them: their memory, and the instructions of each call from C++ into Lua
/// (see README.md). Main thread only.
class LuaState final
{
public:
    /// Reads a module by name; the bytes (empty ones too) become its chunk. It is asked only for
    /// names inside the script root (IsInsideRoot).
    using ModuleReader = std::function<std::vector<uint8_t>(std::string_view name)>;

    /// The host's bounds on scripts.
    struct Limits
    {
        std::size_t memoryBytes = std::size_t{64} << 20; ///< "LuaMemoryLimitBytes"
        int64_t instructions = 100'000'000;              ///< per call from C++ into Lua; "LuaInstructionBudget"

        /// The two settings of the local configuration; a missing one is its default, a wrong one is
        /// logged and is its default.
        [[nodiscard]] static Limits FromSettings();
    };

    explicit LuaState(ModuleReader readModule, Limits limits = Limits::FromSettings());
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
    /// lua_resume of the thread `co` from C++, under the instruction budget of a call; an error is
    /// left on co's stack as lua_resume leaves it.
    int Resume(lua_State* co, int nargs, int* nresults);

    /// Pushes v[key] for the value at index. A metamethod is script code, so it runs as a call from
    /// C++ under the bounds; a failure is logged and pushes nil. The type of what was pushed.
    int GetField(int index, std::string_view key);
    /// GetField of the global table.
    int GetGlobal(std::string_view name);
    /// v[key] = the value on top (popped), for the value at index, the way GetField reads. False
    /// after logging a failure.
    bool SetField(int index, std::string_view key);

    /// True for a module name that stays inside the script root: no ".." part, not absolute, no
    /// backslash or NUL.
    [[nodiscard]] static bool IsInsideRoot(std::string_view name);

    /// Pushes a new script environment: a table whose metatable reads through to the global table.
    void PushScriptEnvironment();

    /// Memory in use by the state, in bytes.
    [[nodiscard]] std::size_t MemoryInUse() const;

    struct Bounds;

private:
    static int Searcher(lua_State* L);

    std::unique_ptr<Bounds> bounds;
    lua_State* L = nullptr;
    ModuleReader readModule;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
} // namespace zev
