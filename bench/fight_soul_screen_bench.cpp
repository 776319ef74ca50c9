// The fight-soul devour screen on its packed template with a bag of 1,000 souls: one page switch (the cache's
// sort, the filter, the rows handed to the list) and one experience preview to the level cap (the need column
// walked, the value cell read). Targets: under 1 ms and under 20 us.
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "bench_goal.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "gamedata/state/arena_caches.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/recruit/eatsoul_zev_ui_manager.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "testing/scoped_data_root.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace zev
{
namespace
{
// Open requires the first page to show exactly this many rows, so its filter has to let each
// generated soul through.
constexpr int32_t Souls = 1000;

// Builds the screen once per benchmark call, outside the timed loop. Members are destroyed in
// reverse order, so the engine and its objects go before the data root they were set up on.
// `window` stays null until Open finds the screen.
struct Screen
{
    ScopedDataRoot root{"zev-fight-soul-bench"};
    Engine engine;
    eatsoulZevUIManager* window = nullptr;

    // Returns false when the window did not come up or its first page lacks rows; `window` may
    // then be null, so callers must not touch it. The steps depend on order: files before the
    // resource manager, tables and souls before the window.
    bool Open()
    {
        std::filesystem::create_directories(root.Root() / "packaged" / "config");
        std::ofstream(root.Root() / "packaged" / "config" / "localconfig.json") << "{}";
        // This overload throws on failure, so a missing pack directory ends the run instead of
        // making Open return false.
        std::filesystem::copy(ZEV_FIGHT_SOUL_BENCH_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        auto& manager = engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager.StartRoutine(manager.Init());
        // Running out of the 200 frames is not reported here; the checks at the end of Open
        // decide.
        for (int i = 0; i < 200 && !manager.IsInitialized(); ++i)
            engine.Step(Engine::DefaultStep);
        // Ten levels of needs per star column, and the values at each level of the worn soul's row.
        std::vector<std::string> keys, needs, addKeys, adds;
        // Level 3, for example, gives key "3", need "300", add key "1_3_0" and values "36,9".
        for (int32_t level = 1; level <= 10; ++level)
        {
            keys.push_back(std::to_string(level));
            needs.push_back(std::to_string(100 * level));
            addKeys.push_back("1_" + std::to_string(level) + "_0");
            adds.push_back(std::to_string(12 * level) + "," + std::to_string(3 * level));
        }
        std::vector<testing::TableDef> tables{
            {"zhanhun",
             {{"key", keys},
              {"white", needs},
              {"green", needs},
              {"blue", needs},
              {"purple", needs},
              {"orange", needs},
              {"red", needs}}},
            {"zhanhunadd", {{"key", addKeys}, {"blue", adds}}},
            {"fightsoul", {{"key", {"none"}}, {"atlasName", {""}}, {"iconSprite", {""}}}},
        };
        const auto tableRoot = testing::MakeRoot(tables);
        // The loader outlives this call, so it captures the root by value. It answers any name
        // with that same root.
        ResTableContainer::SetRootLoader([tableRoot](std::string_view, bool) { return tableRoot; });
        ResTableContainer::UnloadAll();
        ResTableContainer::LoadTables();

        auto& facade = engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
        zev::testing::ReplaceRules(facade);
        // The cap equals the ten levels in the tables above, so each level up to it has a need
        // row.
        testing::TakeRulesReply(facade, [&](ZevSysInfo& rules) { rules.fightSoulMaxLevel = 10; });
        auto vip = MakeRef<ZevVIPLevelInfo>();
        vip->vipFightSoulNum = 2000;
        facade.State().sysInfo->vipLevelInfos.Add(vip);
        auto souls = List<Ref<FightSoulItem>>::New();
        // Values follow from the index alone, so each run sorts and filters the same bag. Index 0
        // gives type 6, star 1, level 1, exp 0; index 1 gives type 2, star 2, level 4, exp 2919.
        // Every twelfth soul is type 6, the others cycle through 1 to 5.
        for (int32_t i = 0; i < Souls; ++i)
        {
            auto soul = MakeRef<FightSoulItem>();
            soul->id = i + 1;
            soul->type = i % 12 == 0 ? 6 : 1 + i % 5;
            soul->star = 1 + (i * 7) % 6;
            soul->level = 1 + (i * 13) % 10;
            soul->totalExp = (i * 7919) % 5000;
            soul->count = 3;
            souls.Add(soul);
        }
        facade.State().fightSoulCache->ZevUpdateFightSouls(souls);

        UIDelegate::UseMarkChangedHelper();
        auto& controller = engine.CreateObject("root").AddComponent<UIController>();
        controller.MainWindow = Text(eatsoulZevUIManager::WindowName);
        for (int i = 0;
             i < 200 && (controller.currentWindow != eatsoulZevUIManager::WindowName || controller.isShowingWindow);
             ++i)
            engine.Step(Engine::DefaultStep);
        // Null if there is no manager or it is of another type, which also catches a wait that ran
        // out.
        window = dynamic_cast<eatsoulZevUIManager*>(controller.uiManager.Get());
        if (!window)
            return false;
        // A blue level-2 soul worn in position 0.
        auto general = MakeRef<ZevWuJiang>();
        general->name = Text("wj_bench");
        auto worn = MakeRef<FightSoul>();
        // Lies outside the bag's ids, 1 to 1000.
        worn->soulItem->id = 99999;
        worn->soulItem->type = 1;
        worn->soulItem->star = 3;
        worn->soulItem->level = 2;
        worn->needExp = 200;
        general->fightSouls.Add(worn);
        window->wuJiang = general;
        window->pos = 0;
        window->ZevLoadDetail();
        window->DoOnPageShow(1, {});
        return window->rows.size() == static_cast<std::size_t>(Souls) && window->list;
    }
    // The delegate, loader and tables are static state that would carry over into the next Screen.
    // This body runs before the engine member is destroyed.
    ~Screen()
    {
        UIDelegate::Clear();
        ResTableContainer::SetRootLoader({});
        ResTableContainer::UnloadAll();
    }
};

void BM_SwitchFightSoulPage(benchmark::State& state)
{
    Screen screen;
    if (!screen.Open())
    {
        state.SkipWithError("the screen did not open");
        // SkipWithError does not leave the function, so the return keeps the loop from using a
        // null window.
        return;
    }
    // The whole bag and the experience page in turn: each iteration is one switch.
    bool whole = false;
    for (auto _ : state)
    {
        whole = !whole;
        // Alternating between pages 1 and 5 makes the reported time an average over both.
        screen.window->DoOnPageShow(whole ? 1 : 5, {});
        benchmark::DoNotOptimize(screen.window->rows.size());
    }
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"BM_SwitchFightSoulPage", zev::bench::Ms(1)},
                              {"BM_PreviewFightSoulToTheCap", zev::bench::Us(20)}};
BENCHMARK(BM_SwitchFightSoulPage)->Unit(benchmark::kMicrosecond);

// The needs of all ten levels add up to 5,500, so 1,000,000 experience runs far past the cap from
// the worn soul's level 2.
void BM_PreviewFightSoulToTheCap(benchmark::State& state)
{
    Screen screen;
    if (!screen.Open())
    {
        state.SkipWithError("the screen did not open");
        return;
    }
    for (auto _ : state)
        screen.window->ZevupdateLevel(1000000);
}
BENCHMARK(BM_PreviewFightSoulToTheCap)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace zev
