// The script facade's costs: binding every request wrapper as the class's registration does at start-up
// (target under 2 ms), and a wrapper answered from the facade's cache, called from Lua (target under 2 µs).
#include "api/zev_http_wrapper.h"
#include "bench_goal.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "gamedata/state/challenge_caches.h"
#include "protocol/messages/challenge.h"
#include "scripting/http_adapter.h"
#include "scripting/lua_binding.h"
#include "scripting/lua_helper.h"
#include "scripting/script_wrappers.h"

#include <benchmark/benchmark.h>
#include <lua.hpp>
#include <span>
#include <string>

namespace zev
{
namespace
{
using Client::Library::HttpAdapter;
using Client::Library::LuaHelper;

// Runs first: the binding benchmark below registers the class again, under other names.
void CachedWrapperCalledFromLua(benchmark::State& state)
{
    // Both loaders answer every name with no bytes, so no script files are needed. They are set
    // before the LuaHelper below is created.
    LuaHelper::sources() = {[](std::string_view) { return std::vector<uint8_t>{}; },
                            [](std::string_view) { return std::vector<uint8_t>{}; }};
    Engine engine;
    GameObject& host = engine.CreateObject("httpWrapper");
    auto& facade = host.AddComponent<ZevHttpWrapper>();
    host.AddComponent<HttpAdapter>();
    auto chapter = MakeRef<ZevHengSaoDaGuanInfo>();
    // The Lua loop asks for chapter 1 and adds up its leaveCount, so the id and the 3 are tied to
    // the script and to the check on its result.
    chapter->id = 1;
    chapter->leaveCount = 3;
    facade.State().hengsaoCache->ZevUpdateDaGuanInfo(chapter);
    // The state is borrowed from a component that the engine holds, so it is not closed here.
    lua_State* L = engine.CreateObject("LuaHelper").AddComponent<LuaHelper>().state();
    // The adapter is fetched once into a local that the function captures. Each turn of the loop
    // then costs one wrapper call, one field read and one addition.
    if (luaL_dostring(L, R"(
            local a = HttpAdapter.instance()
            function lookups(n)
                local left = 0
                for i = 1, n do left = left + a:GetHengSaoDaGuanInfo(1).leaveCount end
                return left
            end)") != LUA_OK)
    {
        state.SkipWithError(lua_tostring(L, -1));
        return;
    }
    constexpr int CallsPerIteration = 1000;
    for (auto _ : state)
    {
        lua_getglobal(L, "lookups");
        lua_pushinteger(L, CallsPerIteration);
        // 1,000 calls must add up to 3,000. A nil answer would raise an error when its field is
        // read, and lua_pcall reports that as a failure too.
        if (lua_pcall(L, 1, 1, 0) != LUA_OK || lua_tointeger(L, -1) != 3 * CallsPerIteration)
        {
            state.SkipWithError("the cached chapter was not answered");
            return;
        }
        // lua_pcall has replaced the function and its argument with one result; left there, the
        // stack would grow by a slot per iteration.
        lua_pop(L, 1);
    }
    state.SetItemsProcessed(state.iterations() * CallsPerIteration);
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"CachedWrapperCalledFromLua", zev::bench::Ms(2)},
                              {"BindEveryWrapper", zev::bench::Ms(2)}};
// An iteration is 1,000 calls, so the goal of 2 ms per iteration is 2 µs per call.
BENCHMARK(CachedWrapperCalledFromLua)->Unit(benchmark::kMicrosecond);

// Making the class is timed together with binding every slice to it, while fetching the slices and
// counting their entries is done beforehand.
void BindEveryWrapper(benchmark::State& state)
{
    using namespace Client::Library;
    const auto slices = WrapperSlices();
    int64_t entries = 0;
    for (const auto& slice : slices)
        entries += static_cast<int64_t>(slice.size());
    int round = 0;
    for (auto _ : state)
    {
        // The growing number gives each round its own class name, HttpAdapterBench1, then
        // HttpAdapterBench2, so no round registers a name used by an earlier one in this run.
        AdapterClass cls("HttpAdapterBench" + std::to_string(++round));
        for (const auto& slice : slices)
            BindWrappers(cls, slice);
        benchmark::DoNotOptimize(cls);
    }
    // Counted per wrapper, so the rate stays comparable when wrappers are added, though the time
    // per iteration grows.
    state.SetItemsProcessed(state.iterations() * entries);
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BindEveryWrapper)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace zev
