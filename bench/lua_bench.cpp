// The Lua host's costs: pb.decode of the late-game main data reply (the one main_data_bench reads),
// a bound C++ method called from Lua, and a C++ callback into a Lua function.
#include "bench_goal.h"
#include "main_data_reply.h"
#include "protocol/codec.h"
#include "scripting/descriptor_sets.h"
#include "scripting/lua_binding.h"
#include "scripting/lua_state.h"

#include <benchmark/benchmark.h>
#include <lua.hpp>

namespace
{
using namespace zev;

// Times four crossings between C++ and Lua on one Lua state that is built at first use and then
// shared. Setup leaves the schema, the serialized reply and a counter as Lua globals, with small
// script functions over them. The benchmarks look those functions up by name and run them under
// lua_pcall, or through a std::function for the callback. The two call benchmarks make this many
// calls per iteration, so their per-call figure averages a batch.
constexpr int CallsPerIteration = 1000;

struct Counter final
{
    // Grows across runs because the counter is shared: at 1000 per iteration, 32 bits would
    // overflow after about 2.1 million iterations.
    int64_t total = 0;
    void Add(int32_t n) { total += n; }
};

const auto counterBinding = lua::Class<Counter>("Counter").Method("Add", &Counter::Add);

struct Scripts
{
    Scripts() : state([](std::string_view) { return std::vector<uint8_t>{}; })
    {
        lua::OpenBindings(state.get());
        const std::string set = DescriptorSetsFromTables().at("proto/main.pb");
        lua_State* L = state.get();
        // The length is passed because the set is binary and may hold zero bytes; Lua keeps its
        // own copy, so the local string may go.
        lua_pushlstring(L, set.data(), set.size());
        lua_setglobal(L, "mainSet");
        const std::vector<uint8_t> reply = Serialize(*bench::MakeLateGameReply());
        bytes = reply.size();
        lua_pushlstring(L, reinterpret_cast<const char*>(reply.data()), reply.size());
        lua_setglobal(L, "reply");
        lua::Value<Ref<Counter>>::Push(L, counter);
        lua_setglobal(L, "counter");
        // A failed pb.load raises through assert and ends in abort, so no benchmark runs without
        // the schema. In callback, sum starts as nil: arguments 0, 1, 2 leave it at 0, 1, 3.
        if (luaL_dostring(L, R"(
            pb = require 'pb'
            assert(pb.load(mainSet))
            function decode() return pb.decode('main.ZevMainPBRespExt', reply) end
            local function walk(t) for _, v in pairs(t) do if type(v) == 'table' then walk(v) end end end
            function decodeAndWalk() walk(decode()) end
            function calls(n) for i = 1, n do counter:Add(1) end end
            function callback(n) sum = (sum or 0) + n end)") != LUA_OK)
            std::abort();
    }
    LuaState state;
    Ref<Counter> counter = MakeRef<Counter>();
    std::size_t bytes = 0;
};

// Callers reach this before their timed loop, so the setup cost stays out of the figures.
Scripts& Shared()
{
    static Scripts scripts;
    return scripts;
}

void PbDecodeLateGameMainData(benchmark::State& state)
{
    lua_State* L = Shared().state.get();
    for (auto _ : state)
    {
        lua_getglobal(L, "decode");
        if (lua_pcall(L, 0, 1, 0) != LUA_OK)
            state.SkipWithError(lua_tostring(L, -1));
        // One value is left either way, the decoded table or the error message, so a single pop
        // keeps the stack level.
        lua_pop(L, 1);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Shared().bytes));
    state.counters["KB"] = static_cast<double>(Shared().bytes) / 1024.0;
}

// The same reply with every table of it read once, as a screen that shows all of it would.
void PbDecodeLateGameMainDataReadWhole(benchmark::State& state)
{
    lua_State* L = Shared().state.get();
    for (auto _ : state)
    {
        lua_getglobal(L, "decodeAndWalk");
        // With no results requested, a successful call leaves nothing; just the error message
        // needs popping.
        if (lua_pcall(L, 0, 0, 0) != LUA_OK)
        {
            state.SkipWithError(lua_tostring(L, -1));
            lua_pop(L, 1);
        }
    }
    state.counters["KB"] = static_cast<double>(Shared().bytes) / 1024.0;
}

void BoundMethodCallFromLua(benchmark::State& state)
{
    lua_State* L = Shared().state.get();
    for (auto _ : state)
    {
        lua_getglobal(L, "calls");
        lua_pushinteger(L, CallsPerIteration);
        if (lua_pcall(L, 1, 0, 0) != LUA_OK)
            state.SkipWithError(lua_tostring(L, -1));
    }
    // Rate plus invert gives seconds per call: 2,000 iterations are 2,000,000 calls, and over 0.1
    // s that reads as 50 ns.
    state.counters["per_call"] = benchmark::Counter(static_cast<double>(state.iterations()) * CallsPerIteration,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void CppCallbackIntoLua(benchmark::State& state)
{
    lua_State* L = Shared().state.get();
    lua_getglobal(L, "callback");
    // Converted once, ahead of the loop, so the lookup and the conversion are not timed.
    const auto callback = lua::Value<std::function<void(int32_t)>>::Get(L, -1);
    lua_pop(L, 1);
    for (auto _ : state)
        for (int i = 0; i < CallsPerIteration; ++i)
            callback(i);
    state.counters["per_call"] = benchmark::Counter(static_cast<double>(state.iterations()) * CallsPerIteration,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"PbDecodeLateGameMainData", zev::bench::Ms(10)},
                              {"PbDecodeLateGameMainDataReadWhole", zev::bench::Reported()},
                              {"BoundMethodCallFromLua", zev::bench::Reported()},
                              {"CppCallbackIntoLua", zev::bench::Reported()}};
BENCHMARK(PbDecodeLateGameMainData)->Unit(benchmark::kMillisecond);
BENCHMARK(PbDecodeLateGameMainDataReadWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BoundMethodCallFromLua)->Unit(benchmark::kMicrosecond);
BENCHMARK(CppCallbackIntoLua)->Unit(benchmark::kMicrosecond);
} // namespace
