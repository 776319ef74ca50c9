// The inventory screen over 2,000 stacks and 300 generals (each with souls, one in three with tokens), on
// its packed template with the row templates cached: opening (the list built from the caches, filtered,
// sorted and the grid filled) and one page switch. Targets: under 3 ms and under 2 ms.
#include "api/zev_http_wrapper.h"
#include "bench_goal.h"
#include "city/inventory/package_window_state.h"
#include "city/inventory/package_zev_ui_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/ui/ui_system.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "resources/atlas_manager.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "testing/scoped_data_root.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace zev
{
namespace
{
constexpr int32_t Stacks = 2000;
constexpr int32_t Generals = 300;

const char* const Prefixes[] = {
    "box_",  "item_tili_", "item_xiaohao_jingyan_", "item_", "skill_", "item_lookfor_", "horse_", "horsesoul_",
    "gift_", "suipian_"};
const int32_t Kinds[] = {0, 2, 3, 1, 4, 6, 8, 9, 10, 4};

/// The screen open as the home window of a window manager, on a facade holding the stock.
struct Screen
{
    ScopedDataRoot root{"zev-package-bench"};
    Engine engine;
    packageZevUIManager* window = nullptr;

    bool Open()
    {
        std::filesystem::create_directories(root.Root() / "packaged" / "config");
        std::ofstream(root.Root() / "packaged" / "config" / "localconfig.json") << "{}";
        std::filesystem::copy(ZEV_PACKAGE_BENCH_PACKS, Paths::Persistent(), std::filesystem::copy_options::recursive);
        auto& manager = engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager.StartRoutine(manager.Init());
        for (int i = 0; i < 200 && !manager.IsInitialized(); ++i)
            engine.Step(Engine::DefaultStep);
        // The tables the item pictures and sorts read, present as in the game (their rows do not matter here).
        std::vector<testing::TableDef> tables;
        for (const char* name : {"item", "actor", "skill_mat", "giftItem", "horse", "location"})
            tables.push_back({name, {{"key", {"none"}}}});
        const auto tableRoot = testing::MakeRoot(tables);
        ResTableContainer::SetRootLoader([tableRoot](std::string_view, bool) { return tableRoot; });
        ResTableContainer::UnloadAll();
        ResTableContainer::LoadTables();
        // The frame atlases the cells draw from, loaded as in the game.
        auto& atlases = engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        for (const char* name : {"atlas_general", "atlas_head"})
        {
            auto atlas = std::make_shared<Atlas>();
            atlas->name = name;
            for (const char* frame : {"ui_com_wupinbai1", "ui_com_wupinbai2", "ui_com_wupinlv1", "ui_com_wupinlan1",
                                      "ui_com_wupinzi1", "ui_com_wupincheng1", "ui_com_wupinhong1"})
                atlas->sprites.push_back({frame, 90, 90});
            atlases.atlasMap.emplace(atlas->name, atlas);
            ui::UiSystem::For(engine).AddAtlas(atlas);
        }
        auto& facade = engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
        for (int32_t i = 0; i < Stacks; ++i)
        {
            auto item = MakeRef<ZevPackageItemInfo>();
            const int32_t kind = i % 10;
            item->itemId = Text(std::string(Prefixes[kind]) + std::to_string(i));
            item->itemType = Kinds[kind];
            item->count = 1 + (i * 7919) % 500;
            item->price = 10;
            facade.State().wuJCache->packageItems.Add(item);
        }
        for (int32_t i = 0; i < Generals; ++i)
        {
            auto general = MakeRef<WuJiangBase>();
            general->name = Text("wj_" + std::to_string(i));
            general->isWuJiang = true;
            general->soulCount = 1 + i % 40;
            general->jianglingCount = i % 3 == 0 ? 2 : 0;
            facade.State().wuJCache->wuJiangs.Add(general);
        }
        UIDelegate::UseMarkChangedHelper();
        auto& controller = engine.CreateObject("root").AddComponent<UIController>();
        controller.MainWindow = Text("ui_win_package");
        for (int i = 0; i < 200 && (controller.currentWindow != "ui_win_package" || controller.isShowingWindow); ++i)
            engine.Step(Engine::DefaultStep);
        window = dynamic_cast<packageZevUIManager*>(controller.uiManager.Get());
        return window && window->state->grid && window->state->pageItems.Count() > 0;
    }
    ~Screen()
    {
        UIDelegate::Clear();
        ResTableContainer::SetRootLoader({});
        ResTableContainer::UnloadAll();
    }
};

void BM_OpenPackageScreen(benchmark::State& state)
{
    Screen screen;
    if (!screen.Open())
    {
        state.SkipWithError("the screen did not open");
        return;
    }
    for (auto _ : state)
    {
        screen.window->ZevDoInitShow(UIManager::Pars::New(), nullptr);
        benchmark::DoNotOptimize(screen.window->state->pageItems.Count());
    }
    state.SetLabel(std::to_string(screen.window->state->pageItems.Count()) + " entries on the first page");
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"BM_OpenPackageScreen", zev::bench::Ms(3)}, {"BM_SwitchPackagePage", zev::bench::Ms(2)}};
BENCHMARK(BM_OpenPackageScreen)->Unit(benchmark::kMicrosecond);

void BM_SwitchPackagePage(benchmark::State& state)
{
    Screen screen;
    if (!screen.Open())
    {
        state.SkipWithError("the screen did not open");
        return;
    }
    // Materials and everything in turn: each iteration is one switch.
    bool materials = false;
    for (auto _ : state)
    {
        materials = !materials;
        screen.window->ZevOnPageChanged(materials ? 4 : 1);
        benchmark::DoNotOptimize(screen.window->state->pageItems.Count());
    }
}
BENCHMARK(BM_SwitchPackagePage)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace zev
