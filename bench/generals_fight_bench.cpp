// The shown fight power over a late-game general cache: 300 owned generals, each owning 10 collected
// destinies of 5 members, and 20 guild technologies. One general's fight (GetFight), and the cache's sort
// with the battle team first (ZevSort), which takes every general's Fight once.
#include "api/destiny_hooks.h"
#include "api/zev_http_wrapper.h"
#include "bench_goal.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/cards/zev_destiny_helper.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <string>

namespace
{
using namespace zev;

// Name wraps every index by this count, and the cache holds exactly this many generals, so a name
// built from any index belongs to an owned general.
constexpr int GeneralCount = 300;
constexpr int DestiniesEach = 10;
constexpr int MembersEach = 5;
constexpr int TechCount = 20;

// The index wraps, so the destinies of the last generals take members from the front of the cache:
// Name(299 + 63 + 4) is Name(366), which gives "wujiang_66".
std::string Name(int i)
{
    return "wujiang_" + std::to_string(i % GeneralCount);
}

// Builds the "legiontech" table in memory, by columns: value t of "type" and value t of
// "fightPerLevel" together make row t, so both columns must grow in step.
void UseTechTable()
{
    auto root = MakeRef<ResTableContainer::ResRoot>();
    auto file = MakeRef<ResTableContainer::ResFile>();
    auto types = MakeRef<ResTableContainer::ResItem>();
    types->key = Text("type");
    auto perLevel = MakeRef<ResTableContainer::ResItem>();
    perLevel->key = Text("fightPerLevel");
    for (int t = 0; t < TechCount; ++t)
    {
        // Odd rows are "back" and even rows "front", so row 3 is "backtech3". LateGame spells its
        // technologies the same way, and the two must stay alike for a technology to match its
        // row.
        types->value.Add(Text(std::string(t % 2 ? "back" : "front") + "tech" + std::to_string(t)));
        perLevel->value.Add(Text("0.5"));
    }
    file->items.Add(types);
    file->items.Add(perLevel);
    root->fileNames.Add(Text("legiontech"));
    root->files.Add(file);
    // The loader holds the root by value, which keeps the table alive after this function returns.
    // It is set before LoadTables, and tables left by an earlier benchmark are unloaded first.
    ResTableContainer::SetRootLoader([root](std::string_view, bool) { return root; });
    ResTableContainer::UnloadAll();
    ResTableContainer::LoadTables();
}

// The facade with the late-game cache, on an Engine of its own.
struct LateGame
{
    // The facade comes first, as the cache is reached through it. The destiny hooks and the
    // technology table are in place before any general is added.
    LateGame()
    {
        wrapper = &engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
        ZevDestinyHelper::RegisterHooks();
        UseTechTable();
        auto& cache = *wrapper->State().wuJCache;
        // A fixed seed gives the same generals and destinies on every run, so that timings can be
        // compared. Adding or moving a draw in the loops below changes all the values after it.
        std::mt19937 rng(20261227);
        for (int i = 0; i < GeneralCount; ++i)
        {
            auto w = MakeRef<WuJiangBase>();
            w->name = Text(Name(i));
            w->isWuJiang = true;
            w->fight = 10000 + static_cast<int32_t>(rng() % 50000);
            w->star = 1 + static_cast<int32_t>(rng() % 5);
            cache.ZevUpdateWuJiangInfo(w);
            for (int d = 0; d < DestiniesEach; ++d)
            {
                auto destiny = MakeRef<ZevDestiny>();
                destiny->id = i * DestiniesEach + d;
                destiny->wuJiang = w->name;
                destiny->wuJiangs.Add(w->name);
                // The owner already has the first place, so m starts at 1. For general 10 and d =
                // 2 the others are generals 25 to 28. The step of 7 is wider than the four members
                // added, so two destinies of one general share nobody but the owner.
                for (int m = 1; m < MembersEach; ++m)
                    destiny->wuJiangs.Add(Text(Name(i + d * 7 + m)));
                destiny->currentdestinyLv = MakeRef<ZevDestinyLvItem>();
                destiny->currentdestinyLv->fight = 1 + static_cast<int32_t>(rng() % 5);
                wrapper->State().sysInfo->destinyItems.Add(destiny);
            }
        }
        for (int t = 0; t < TechCount; ++t)
        {
            auto tech = MakeRef<LegionTechInfo>();
            tech->type = Text(std::string(t % 2 ? "back" : "front") + "tech" + std::to_string(t));
            tech->level = 3;
            cache.legionInfos.Add(tech);
        }
        // The slots hold generals 0, 37, 74, 111 and 148: five different names, all of them in the
        // cache.
        for (int slot = 0; slot < 5; ++slot)
            cache.formation->wuJiangs.Add(Text(Name(slot * 37)));
        wrapper->SetZevTeamFightSum(0.05f);
    }
    // The hooks, the loader and the tables are static and would outlive this object. The body runs
    // before the members are destroyed, so they are cleared while the engine still exists.
    ~LateGame()
    {
        ZevDestinyHelper::Clear();
        DestinyHooks::Clear();
        ResTableContainer::SetRootLoader({});
        ResTableContainer::UnloadAll();
    }

    // The engine holds the facade's game object; wrapper just points at the component and must not
    // be used after the engine is gone.
    Engine engine;
    ZevHttpWrapper* wrapper = nullptr;
};

void BM_GetFightOfOneGeneral(benchmark::State& state)
{
    LateGame game;
    const auto& generals = game.wrapper->State().wuJCache->wuJiangs;
    const auto& source = game.wrapper->WuJiangSource();
    std::size_t i = 0;
    // The index walks round the cache, so the figure is an average over the generals and not the
    // cost of a single one.
    for (auto _ : state)
        benchmark::DoNotOptimize(generals[i++ % generals.Count()]->GetFight(source));
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"BM_GetFightOfOneGeneral", zev::bench::Reported()},
                              {"BM_SortTheCacheBattleTeamFirst", zev::bench::Reported()}};
BENCHMARK(BM_GetFightOfOneGeneral)->Unit(benchmark::kMicrosecond);

void BM_SortTheCacheBattleTeamFirst(benchmark::State& state)
{
    LateGame game;
    auto& cache = *game.wrapper->State().wuJCache;
    std::mt19937 rng(7);
    for (auto _ : state)
    {
        // A sort leaves the cache in order, and the next pass would then time sorted input. The
        // shuffle restores disorder with the clock stopped.
        state.PauseTiming();
        std::shuffle(cache.wuJiangs->begin(), cache.wuJiangs->end(), rng);
        state.ResumeTiming();
        cache.ZevSort(true);
    }
    // The five of the battle team take places 0 to 4, so place 5 holds the first general sorted
    // outside the team.
    state.counters["first fight"] = cache.wuJiangs[5]->Fight(game.wrapper->WuJiangSource());
}
BENCHMARK(BM_SortTheCacheBattleTeamFirst)->Unit(benchmark::kMillisecond);
} // namespace
