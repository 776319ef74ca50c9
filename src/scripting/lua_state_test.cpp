/*
 * Runs a LuaState under small limits and checks that scripts which run out of memory, loop for
 * ever or ask for modules outside the script root fail with a logged error while the same state
 * goes on working. The fixture owns the state and a module reader that counts each name it is
 * asked for and answers with a generated chunk. Its Run turns a chunk's result into text, so most
 * checks compare strings, and a second Run after a failure shows that the state recovered. Use
 * replaces the state, so a lua_State pointer taken before it must not be used afterwards.
 */
#include "core/settings.h"
#include "engine/base/log.h"
#include "scripting/lua_state.h"
#include "scripting/lua_view.h"

#include <gtest/gtest.h>
#include <lua.hpp>
#include <map>
#include <memory>

namespace zev
{
namespace
{
// Small enough for a runaway script to fail quickly, while the loops of 10000 turns that the tests
// run after a failure still fit, at a few instructions per turn.
constexpr std::size_t TestMemory = std::size_t{8} << 20;
constexpr int64_t TestBudget = 200'000;

class LuaStateBoundsTest : public ::testing::Test
{
protected:
    LuaStateBoundsTest() { Use({TestMemory, TestBudget}); }

    /// Runs code as a chunk from C++; its one result as text, or "failed" (the log says why).
    std::string Run(std::string_view code)
    {
        lua_State* L = lua->get();
        const int n = lua->Run(std::span(reinterpret_cast<const uint8_t*>(code.data()), code.size()), "test");
        // A failed run leaves nothing on the stack, so there is nothing to pop here.
        if (n < 0)
            return "failed";
        // Index -n is the first result. lua_tostring turns a number into text in place, so 1000
        // reads as "1000", but it gives null for nil, booleans and tables, which read as
        // "nothing"; that is why the scripts wrap such values in tostring. The text belongs to
        // Lua, so it is copied before the pop.
        std::string result = n > 0 && lua_tostring(L, -n) ? lua_tostring(L, -n) : "nothing";
        lua_pop(L, n);
        return result;
    }

    void Use(LuaState::Limits limits)
    {
        lua = std::make_unique<LuaState>(
            [this](std::string_view name)
            {
                ++asked[std::string(name)];
                // The name "Core.Main" gives the chunk "return 'Core.Main loaded'", so the result
                // of a require shows which name reached the reader.
                const std::string text = "return '" + std::string(name) + " loaded'";
                return std::vector<uint8_t>(text.begin(), text.end());
            },
            limits);
    }

    // Declared before the state, and so destroyed after it, because the state's reader writes
    // here.
    std::map<std::string, int, std::less<>> asked;
    std::unique_ptr<LuaState> lua;
};

TEST_F(LuaStateBoundsTest, AScriptThatAllocatesWithoutEndFailsWithAMemoryErrorAndTheStateGoesOn)
{
    struct Case
    {
        const char* code;
        bool traceback; // a refused allocation itself reaches no message handler
    };
    // The first two cases grow a table piece by piece; the last two end in one large request, the
    // doubled string or 1 GiB at once against a limit of 8 MiB.
    const Case cases[] = {
        {"local t = {} while true do t[#t + 1] = {} end", true},
        {"local t = {} for i = 1, math.huge do t[i] = 'piece ' .. i end", true},
        {"local s = 'x' while true do s = s .. s end", false},
        {"return string.rep('x', 1 << 30)", false},
    };
    Use({TestMemory, 100'000'000}); // the memory runs out first
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        LogCapture log;
        EXPECT_EQ(Run(c.code), "failed");
        EXPECT_TRUE(log.Contains(LogType::Error, "not enough memory"))
            << (log.entries.empty() ? "" : log.entries.back().second);
        if (c.traceback)
        {
            EXPECT_TRUE(log.Contains(LogType::Error, "stack traceback"));
        }
        // Runs in the state that has just failed, which must still have room for a thousand small
        // tables.
        EXPECT_EQ(Run("local t = {} for i = 1, 1000 do t[i] = {i} end return #t"), "1000");
        // What the failed script built is unreachable by now, so a full collection has to bring
        // the use below 2 MiB; more would mean that something still holds on to it.
        lua_gc(lua->get(), LUA_GCCOLLECT, 0);
        EXPECT_LT(lua->MemoryInUse(), TestMemory / 4);
    }
}

TEST_F(LuaStateBoundsTest, AScriptThatLoopsForEverIsStoppedByItsBudgetAndTheNextCallWorks)
{
    // The work alternates between the main thread and a coroutine that yields at once, so neither
    // runs long in one stretch.
    const char* const resumeLoop = "local co = coroutine.create(function() while true do coroutine.yield() end end)"
                                   " while true do coroutine.resume(co) end";
    // The second loop is a tail call, which reuses its stack frame: no stack overflow would ever
    // end it, only the budget does.
    const char* const loops[] = {
        "while true do end",
        "local function f() return f() end return f()",
        // catching the error does not let the script go on
        "while true do pcall(function() while true do end end) end",
        "while true do pcall(error, 'x') end",
        "local co = coroutine.wrap(function() while true do end end) co()",
        resumeLoop,
    };
    for (const char* code : loops)
    {
        SCOPED_TRACE(code);
        LogCapture log;
        EXPECT_EQ(Run(code), "failed");
        EXPECT_TRUE(log.Contains(LogType::Error, "budget of 200000 instructions"));
        EXPECT_TRUE(log.Contains(LogType::Error, "stack traceback"));
        // The sum is 10000 * 10001 / 2 = 50005000. Getting it shows that the spent budget of the
        // failed call does not carry over to the next one.
        EXPECT_EQ(Run("local n = 0 for i = 1, 10000 do n = n + i end return n"), "50005000");
    }
}

TEST_F(LuaStateBoundsTest, TheBudgetIsPerCallFromTheHost)
{
    // Each call runs well inside the budget; together they pass it many times over.
    ASSERT_NE(Run("function work() local n = 0 for i = 1, 30000 do n = n + 1 end return n end"), "failed");
    LogCapture log;
    // 50 calls of 30000 turns make 1.5 million turns, more than seven times the budget of 200000
    // even at one instruction a turn.
    for (int i = 0; i < 50; ++i)
    {
        lua_getglobal(lua->get(), "work");
        ASSERT_TRUE(lua->Call(0, 1, "work"));
        // Call leaves its one result, which is popped so that the stack does not grow from round
        // to round.
        lua_pop(lua->get(), 1);
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(LuaStateBoundsTest, RequireRefusesNamesThatLeaveTheScriptRoot)
{
    // The last name is unescaped twice, by C++ and then by Lua, so require sees a\..\evil with
    // single backslashes.
    const char* const refused[] = {"../evil", "a/../../evil", "..", "/etc/passwd", "a\\\\..\\\\evil"};
    for (const char* name : refused)
    {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(Run(std::string("return require('") + name + "')"), "failed");
        EXPECT_TRUE(log.Contains(LogType::Error, "a module name stays inside the script root"));
    }
    // The names were refused before the reader was asked, not after it failed to find them.
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Run("return require('Core.Main')"), "Core.Main loaded");
    EXPECT_EQ(Run("return require('sub/mod')"), "sub/mod loaded");
    // Two dots inside a part are fine; only a part that is exactly ".." climbs out.
    EXPECT_EQ(Run("return require('a..b')"), "a..b loaded");
    EXPECT_EQ(asked.size(), 3u);
}

// A plain lua_CFunction captures nothing, so the count lives outside the test, which sets it to
// zero before use.
int HostFinalized = 0;

int CountHostFinalizer(lua_State*)
{
    ++HostFinalized;
    return 0;
}

TEST_F(LuaStateBoundsTest, ScriptsRunNoFinalizersOfTheirOwn)
{
    // A finalizer runs with the count hook off and outside every call from C++: a loop in one would
    // hang the client where nothing bounds it.
    lua_State* L = lua->get();
    lua_newuserdatauv(L, 1, 0);
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, CountHostFinalizer);
    lua_setfield(L, -2, "__gc");
    // Lua marks an object for finalization when the metatable is set, and only if "__gc" is there
    // by then, so the field is filled in first.
    lua_setmetatable(L, -2);
    lua_setglobal(L, "host");
    HostFinalized = 0;
    struct Case
    {
        const char* code;
        const char* error; // null: it runs
    };
    // The value false is refused as well: Lua marks the object for any "__gc" that is not nil, and
    // a function could take its place later.
    const Case cases[] = {
        {"setmetatable({}, {__gc = function() finalized = true end})", "a metatable with __gc is refused"},
        {"setmetatable({}, {__gc = false})", "a metatable with __gc is refused"},
        {"getmetatable(host).__gc = function() finalized = true end", "attempt to index a nil value"},
        // A field added later marks nothing.
        {"local mt = {} local t = setmetatable({}, mt) mt.__gc = function() finalized = true end", nullptr},
        {"return tostring(getmetatable(setmetatable({}, {__index = {}})) ~= nil)", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        LogCapture log;
        const std::string result = Run(c.code);
        if (c.error)
        {
            EXPECT_EQ(result, "failed");
            EXPECT_TRUE(log.Contains(LogType::Error, c.error));
        }
        else
        {
            EXPECT_NE(result, "failed");
        }
    }
    // A script finalizer that ran would have set the global "finalized", so nil means that none
    // did.
    EXPECT_EQ(Run("host = nil collectgarbage() collectgarbage() return tostring(finalized)"), "nil");
    lua_gc(L, LUA_GCCOLLECT, 0);
    EXPECT_EQ(Run("return tostring(finalized)"), "nil");
    EXPECT_EQ(HostFinalized, 1); // the host's own finalizer still runs
}

TEST_F(LuaStateBoundsTest, AHostReadOrWriteOfAScriptTableRunsItsMetamethodsUnderTheBudget)
{
    const char* const views[] = {
        "view = setmetatable({}, {__index = function() error('no such field') end,"
        " __newindex = function() error('read-only') end})",
        "view = setmetatable({}, {__index = function() while true do end end,"
        " __newindex = function() while true do end end})",
        "view = setmetatable({}, {__index = function() local t = {} while true do t[#t + 1] = {} end end,"
        " __newindex = function() local t = {} while true do t[#t + 1] = {} end end})",
    };
    lua_State* L = lua->get();
    for (const char* code : views)
    {
        SCOPED_TRACE(code);
        ASSERT_NE(Run(code), "failed");
        Client::Library::LuaView view;
        lua_getglobal(L, "view"); // raw in the global table
        // Pop takes the view off the stack, so the height measured next is the one that each call
        // below must restore.
        view.viewTable = LuaRef::Pop(L);
        const int top = lua_gettop(L);
        LogCapture log;
        EXPECT_FALSE(view.Has("start"));
        EXPECT_TRUE(view.Call("start").IsNull());
        view.Set("sceneObject", Variant(1));
        EXPECT_EQ(lua_gettop(L), top);
        // One error each for Has, Call and Set: the first two reach __index, and Set reaches
        // __newindex because the key is absent.
        EXPECT_EQ(log.Count(LogType::Error), 3);
        EXPECT_EQ(Run("local n = 0 for i = 1, 10000 do n = n + i end return n"), "50005000");
    }
    // A plain table is read without a call.
    ASSERT_NE(Run("plain = {start = function() end}"), "failed");
    lua_getglobal(L, "plain");
    EXPECT_EQ(lua->GetField(-1, "start"), LUA_TFUNCTION);
    // Both the table and the field that GetField pushed are still on the stack.
    lua_pop(L, 2);
}

TEST_F(LuaStateBoundsTest, NoAllocationPassesTwiceTheLimitEvenOutsideACallFromTheHost)
{
    // A protected call the host did not make through the state is bounded by the allocator alone.
    lua_State* L = lua->get();
    constexpr const char* grow = "local t = {} for i = 1, 200000 do t[i] = string.rep('x', 200) .. i end return #t";
    ASSERT_EQ(luaL_loadstring(L, grow), LUA_OK);
    EXPECT_EQ(lua_pcall(L, 0, 1, 0), LUA_ERRMEM); // 40 MB wanted, the limit is 8 MiB
    lua_pop(L, 1);
    EXPECT_LE(lua->MemoryInUse(), TestMemory * 2);
    EXPECT_EQ(Run("return 'still running'"), "still running");
}

TEST(LuaStateLimitsTest, TheLocalConfigurationSetsTheBounds)
{
    ASSERT_TRUE(Settings::UseLoadedText(R"({"LuaMemoryLimitBytes": 2097152, "LuaInstructionBudget": 5000})", "test"));
    const auto limits = LuaState::Limits::FromSettings();
    EXPECT_EQ(limits.memoryBytes, std::size_t{2} << 20);
    EXPECT_EQ(limits.instructions, 5000);
    // The number 10 has the right type but is refused as a limit, and "many" is no number; each
    // falls back to its own default and is named in the log.
    ASSERT_TRUE(Settings::UseLoadedText(R"({"LuaMemoryLimitBytes": 10, "LuaInstructionBudget": "many"})", "test"));
    LogCapture log;
    const auto defaults = LuaState::Limits::FromSettings();
    EXPECT_EQ(defaults.memoryBytes, std::size_t{64} << 20);
    EXPECT_EQ(defaults.instructions, 100'000'000);
    EXPECT_TRUE(log.Contains(LogType::Error, "LuaMemoryLimitBytes"));
    EXPECT_TRUE(log.Contains(LogType::Error, "LuaInstructionBudget"));
    // Drops the text set by this test, so that later tests do not read its limits.
    Settings::Reload();
}
} // namespace
} // namespace zev
