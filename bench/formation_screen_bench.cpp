// The campaign formation screen over 300 owned generals, on its packed template with the row templates and the
// strategist reply cached: opening (the data built from the general cache, sorted, the list filled and the slots
// bound) and one placement tap (the slots rebound, the fight summed, the row refreshed). Targets: under 5 ms and
// under 200 µs.
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "bench_goal.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/strategist.h"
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
constexpr int32_t Generals = 300;

/// The screen open over the home window of a window manager, on a facade holding the generals.
struct Screen
{
    ScopedDataRoot root{"zev-formation-bench"};
    Engine engine;
    pveformationZevUIManager* window = nullptr;
    UIManager::Pars pars = UIManager::Pars::New();

    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i)
            engine.Step(Engine::DefaultStep);
    }

    bool Open()
    {
        std::filesystem::create_directories(root.Root() / "packaged" / "config");
        std::ofstream(root.Root() / "packaged" / "config" / "localconfig.json") << "{}";
        std::filesystem::copy(ZEV_FORMATION_BENCH_PACKS, Paths::Persistent(), std::filesystem::copy_options::recursive);
        auto& manager = engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager.StartRoutine(manager.Init());
        for (int i = 0; i < 200 && !manager.IsInitialized(); ++i)
            engine.Step(Engine::DefaultStep);
        std::vector<testing::TableDef> tables;
        for (const char* name : {"actor", "WiseSkill", "location"})
            tables.push_back({name, {{"key", {"none"}}}});
        const auto tableRoot = testing::MakeRoot(tables);
        ResTableContainer::SetRootLoader([tableRoot](std::string_view, bool) { return tableRoot; });
        ResTableContainer::UnloadAll();
        ResTableContainer::LoadTables();

        auto& facade = engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
        testing::FoldPlayerReply(facade, [&](ZevPlayerInfo& player) { player.Level = 50; });
        for (int32_t i = 0; i < Generals; ++i)
        {
            auto general = MakeRef<WuJiangBase>();
            general->name = Text("wj_" + std::to_string(i));
            general->isWuJiang = true;
            general->posType = i % 2;
            general->fight = 1000 + (i * 7919) % 50000;
            general->level = 1 + i % 80;
            general->star = 1 + i % 6;
            facade.State().wuJCache->wuJiangs.Add(general);
        }
        auto formation = MakeRef<ZevFormation>();
        for (int32_t i = 0; i < 4; ++i)
            formation->wuJiangs.Add(Text("wj_" + std::to_string(i * 7)));
        auto wise = MakeRef<ZevInitWiseSkillResp>();
        for (int32_t level : {1, 20, 40})
            wise->openLevels.Add(level);
        for (int32_t i = 0; i < 12; ++i)
        {
            auto data = MakeRef<ZevWiseSkillData>();
            data->skillId = Text("skill_" + std::to_string(i));
            data->state = 1;
            data->intensifyLevel = i % 4;
            wise->wiseSkillDatas.Add(data);
        }
        testing::SetPlayerField(facade, &FacadePlayerFields::wiseSkillResp, wise);

        UIDelegate::UseMarkChangedHelper();
        auto& controller = engine.CreateObject("root").AddComponent<UIController>();
        controller.MainWindow = Text("ui_win_pveformation");
        for (int i = 0; i < 200 && (controller.currentWindow != "ui_win_pveformation" || controller.isShowingWindow);
             ++i)
            engine.Step(Engine::DefaultStep);
        window = dynamic_cast<pveformationZevUIManager*>(controller.uiManager.Get());
        if (!window)
            return false;
        // Opened as the main city opens it: the battle formation, a fight action, the caption.
        pars.Add(Variant::Shared(formation));
        pars.Add(Variant::Shared(std::make_shared<pveformationZevUIManager::FightAction>([](const VariantList&) {})));
        pars.Add(Variant("sure"));
        window->ZevDoInitShow(pars, nullptr);
        Run(30); // the row templates arrive from their pack
        window->ZevDoInitShow(pars, nullptr);
        return window->list && window->list->ZevItems().size() > 1 && window->CandidateRows().Count() == Generals;
    }
    ~Screen()
    {
        UIDelegate::Clear();
        ResTableContainer::SetRootLoader({});
        ResTableContainer::UnloadAll();
    }
};

void BM_OpenFormationScreen(benchmark::State& state)
{
    Screen screen;
    if (!screen.Open())
    {
        state.SkipWithError("the screen did not open");
        return;
    }
    for (auto _ : state)
    {
        screen.window->ZevDoInitShow(screen.pars, nullptr);
        benchmark::DoNotOptimize(screen.window->fightVal);
    }
    state.SetLabel(std::to_string(screen.window->CandidateRows().Count()) + " candidates, " +
                   std::to_string(screen.window->list->ZevItems().size()) + " rows");
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"BM_OpenFormationScreen", zev::bench::Ms(5)}, {"BM_PlacementTap", zev::bench::Us(200)}};
BENCHMARK(BM_OpenFormationScreen)->Unit(benchmark::kMicrosecond);

void BM_PlacementTap(benchmark::State& state)
{
    Screen screen;
    if (!screen.Open())
    {
        state.SkipWithError("the screen did not open");
        return;
    }
    // The fifth general of a line-up of four, put in and taken down in turn: each iteration is one tap.
    pveformationZevUIManager& window = *screen.window;
    const auto row = window.CandidateRows()[10];
    for (auto _ : state)
    {
        window.OnWuJiangChecked(row);
        benchmark::DoNotOptimize(window.fightVal);
    }
    state.SetLabel(std::to_string(window.formationInfo->formationWuJiangs.Count()) + " placed at the end");
}
BENCHMARK(BM_PlacementTap)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace zev
