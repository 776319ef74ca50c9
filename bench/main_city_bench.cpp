// The main city screen on its packed template with five generals in the formation: returning to the city
// with the five models kept (recycle, clear, placement, bubbles; target under 1 ms), one red-dot pass over
// late-game caches (target under 50 µs), and one frame in which every per-second routine resumes, beside a
// frame in which none does (their difference is the routines' tick; target under 20 µs).
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "bench_goal.h"
#include "city/main/main_zev_ui_manager.h"
#include "engine/assets/asset.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "gamedata/state/zev_pay_cache.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "testing/scoped_data_root.h"
#include "ui/hud/hud_text_manager.h"
#include "ui/ui3d/ui3d_manager.h"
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
// Runs the real main city window on a small generated world and times parts of its work. Each
// benchmark function builds its own Screen, whose Open writes assets and tables, starts the
// managers, fills the caches and steps the engine until the window shows its generals; the timed
// loops then call the window or step the engine. These letters tie the data together: "a" yields
// the general wujiang_a, the model mod_job1_a and the clips stand_a and visit_a. The table loader
// and the window's statics outlive a Screen, so its destructor resets them, and two Screens must
// not be alive at once.
const char* const Generals[] = {"a", "b", "c", "d", "e"};

// For "a" this gives a root mod_job1_a with a mesh child a_body. The renderer's rootBone path has
// to match the Bip and Spine nodes declared beside it, so rename them together.
std::string ModelJson(const std::string& mod)
{
    return R"({"name":"mod_job1_)" + mod + R"(","components":[{"type":"Animation"}],"children":[
      {"name":")" +
           mod + R"(_body","components":[{"type":"SkinnedMeshRenderer","rootBone":"@Bip/Spine",
        "localBounds":[[0,1,0],[0.8,2,0.6]]}]},
      {"name":"Bip","children":[{"name":"Spine"}]}]})";
}

// Member order matters: the engine is declared after the data root, so it is destroyed first,
// while the directory object still exists. The two raw pointers refer to components living in the
// engine and own nothing; they stay null until Open sets them.
struct Screen
{
    ScopedDataRoot root{"zev-main-city-bench"};
    Engine engine;
    mainZevUIManager* window = nullptr;
    ZevHttpWrapper* facade = nullptr;

    // Builds the pack and the name-to-path mapping side by side, then hands the mapping to the
    // manager once the pack file is written. It needs an initialized manager, which Open waits
    // for.
    void WritePack(ResManager& manager)
    {
        ResourcePackWriter writer("Sources/Product/CityBench");
        // One "name,path" row per asset, ended by CR LF. These two rows name window templates that
        // are not added to this pack; the rows appended below belong to assets that are.
        std::string mapping = "ui_win_main,Sources/Product/UI/MainCity/ui_win_main.prefab\r\n"
                              "ui_item_hudtext,Sources/Product/UI/Hud/ui_item_hudtext.prefab\r\n";
        // Adds a template and its mapping row in one step, so that neither can be present without
        // the other.
        const auto add = [&](const std::string& name, const std::string& json)
        {
            const std::string path = "Sources/Product/CityBench/" + name + ".prefab";
            (void)writer.AddAsset(path, AssetKind::Template, std::vector<uint8_t>(json.begin(), json.end()));
            mapping += name + "," + path + "\r\n";
        };
        for (const char* g : Generals)
        {
            add(std::string("mod_job1_") + g, ModelJson(g));
            for (const char* kind : {"stand_", "visit_"})
            {
                AnimationClip clip;
                clip.name = std::string(kind) + g;
                clip.length = 1;
                // The first letter of the prefix decides: "stand_" loops, while "visit_" plays
                // once and ends after its length of 1.
                clip.wrapMode = kind[0] == 's' ? WrapMode::Loop : WrapMode::Once;
                const std::string path = "Sources/Product/CityBench/" + clip.name + ".anim";
                (void)writer.AddAsset(path, clip);
                mapping += clip.name + "," + path + "\r\n";
            }
        }
        add("ui_item_maindialogleft", R"({"name":"ui_item_maindialogleft"})");
        add("ui_item_maindialogright", R"({"name":"ui_item_maindialogright"})");
        (void)writer.WriteFile(Paths::Persistent() / "sources/product/citybench");
        manager.LoadAssetMapping(mapping);
    }

    void Tables()
    {
        // Parallel columns: index i in each vector describes the same general, so each pass of the
        // loop must append to all of them. Row 0 reads wujiang_a, job1, a, Title a, stand_a,
        // visit_a.
        std::vector<std::string> keys, jobs, mods, titles, stand, visit, empty;
        for (const char* g : Generals)
        {
            keys.push_back(std::string("wujiang_") + g);
            jobs.emplace_back("job1");
            mods.emplace_back(g);
            titles.push_back(std::string("Title ") + g);
            stand.push_back(std::string("stand_") + g);
            visit.push_back(std::string("visit_") + g);
            empty.emplace_back("");
        }
        // The values cross-reference each other: job and modName together form the model name
        // mod_job1_a, the mainAni clips are the ones written into the pack, and the dialog's
        // speaker "Title a" equals the first actor's title.
        const auto tableRoot = testing::MakeRoot({
            {"actor", {{"key", keys}, {"job", jobs}, {"modName", mods}, {"title", titles}}},
            {"mainAni",
             {{"key", keys},
              {"mainuiStand", stand},
              {"standsound", empty},
              {"mainuiVisit", visit},
              {"visitsound", empty}}},
            {"dialog", {{"id", {"1"}}, {"wujiang", {"Title a"}}, {"content", {"Hello"}}, {"dubbing", {""}}}},
            {"playerCourse",
             {{"key", {"-1"}},
              {"levelId", {"99"}},
              {"title", {"End"}},
              {"atlas", {""}},
              {"icon", {"icon_end"}},
              {"level", {"-1"}}}},
            {"mainWinBtnInfo", {{"key", {"Jiangli"}}, {"fxName", {"fx_jiangli"}}}},
        });
        // The loader goes in first, then tables already loaded are dropped, then loading runs
        // against the new root. The lambda ignores its arguments and captures the root by value,
        // so it still works after this function returns.
        ResTableContainer::SetRootLoader([tableRoot](std::string_view, bool) { return tableRoot; });
        ResTableContainer::UnloadAll();
        ResTableContainer::LoadTables();
    }

    // What a late-game player has cached: every gift list long, every event replied.
    void LateGameCaches()
    {
        // Needs the facade, so Open calls this only after creating it. The lists below hold 15
        // level gifts, 4 x 10 = 40 login gifts, 8 x 4 = 32 condition tabs and 10 snowman rewards:
        // 97 entries, all with status 2.
        ZevPayCache& pay = *facade->State().payCache;
        pay.vipLevelGiftResp = MakeRef<ZevVIPLevelGiftResp>();
        for (int32_t i = 0; i < 15; ++i)
        {
            auto item = MakeRef<ZevVIPLevelGiftItem>();
            item->status = 2;
            pay.vipLevelGiftResp->items.Add(item);
        }
        pay.leiJiLoginGiftResp = MakeRef<ZevLeiJiLoginGiftResp>();
        for (int32_t t = 0; t < 4; ++t)
        {
            auto tab = MakeRef<ZevLeiJiLoginTab>();
            for (int32_t i = 0; i < 10; ++i)
            {
                auto item = MakeRef<ZevLeiJiLoginGiftItem>();
                item->status = 2;
                tab->leiJiItems.Add(item);
            }
            pay.leiJiLoginGiftResp->tabs.Add(tab);
        }
        for (int32_t g = 0; g < 8; ++g)
        {
            auto gift = MakeRef<ZevConditionGiftResp>();
            gift->isConditionGift = true;
            gift->leaveTime = 3600000;
            for (int32_t i = 0; i < 4; ++i)
            {
                auto tab = MakeRef<ZevConditionGiftTab>();
                tab->status = 2;
                gift->conditionGiftTabs.Add(tab);
            }
            testing::AddToPlayerList(*facade, &FacadePlayerFields::conditionGiftRespsCache, gift);
        }
        auto snow = MakeRef<SnowmanInitResp>();
        snow->timesup = true;
        for (int32_t i = 0; i < 10; ++i)
        {
            auto reward = MakeRef<SnowManRewardItem>();
            reward->status = 2;
            snow->rewards.Add(reward);
            auto donate = MakeRef<SnowManDonateReward>();
            donate->donateItem = Text("donate_" + std::to_string(i));
            snow->singleReward.Add(donate);
        }
        testing::SetPlayerField(*facade, &FacadePlayerFields::SnowmanHint, snow);
        // The ids run from item_0 to item_1999 without repeats, so no update names an item that an
        // earlier one already did.
        for (int32_t i = 0; i < 2000; ++i)
        {
            auto stack = MakeRef<ZevPackageItemInfo>();
            stack->itemId = Text("item_" + std::to_string(i));
            stack->count = 3;
            facade->State().wuJCache->ZevUpdatePackageItem(stack);
        }
    }

    // Brings the world up in dependency order and returns whether the window ended with exactly
    // five generals. Callers must not touch window when this is false, since it may be null.
    bool Open()
    {
        // The directory has to exist first, as an ofstream does not create one. The temporary
        // stream closes at the end of its statement, so the file is complete before the engine
        // objects are created.
        std::filesystem::create_directories(root.Root() / "packaged" / "config");
        std::ofstream(root.Root() / "packaged" / "config" / "localconfig.json") << "{}";
        std::filesystem::copy(ZEV_MAIN_CITY_BENCH_PACKS, Paths::Persistent(), std::filesystem::copy_options::recursive);
        auto& manager = engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager.StartRoutine(manager.Init());
        // Init is a routine that advances as the engine steps, so it is driven by hand. The limit
        // of 200 steps keeps a failed start from hanging the benchmark.
        for (int i = 0; i < 200 && !manager.IsInitialized(); ++i)
            engine.Step(Engine::DefaultStep);
        WritePack(manager);
        Tables();
        engine.CreateObject("UI3DRoot").AddComponent<UI3DManager>();
        engine.CreateObject("HudText").AddComponent<HUDTextManager>();
        facade = &engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
        zev::testing::MarkMainDataSynced(*facade);
        zev::testing::ReplaceRules(*facade);
        testing::FoldPlayerReply(*facade, [&](ZevPlayerInfo& player) { player.Level = 80; });
        auto formation = MakeRef<ZevFormation>();
        // A general is entered three times: in the list, in the dictionary by name and in the
        // formation by name. The name must equal the key column of the actor and mainAni tables.
        for (const char* g : Generals)
        {
            auto general = MakeRef<WuJiangBase>();
            general->name = Text(std::string("wujiang_") + g);
            general->isWuJiang = true;
            general->height = 2.5f;
            facade->State().wuJCache->wuJiangs.Add(general);
            facade->State().wuJCache->wuJiangDict.TryAdd(general->name, general);
            formation->wuJiangs.Add(general->name);
        }
        facade->State().wuJCache->formation = formation;
        LateGameCaches();
        // Comes before the UI controller exists, so the window starts without state left in its
        // statics by an earlier Screen.
        mainZevUIManager::ResetStatics();
        UIDelegate::UseMarkChangedHelper();
        auto& controller = engine.CreateObject("root").AddComponent<UIController>();
        controller.MainWindow = Text("ui_win_main");
        // Waits until the main window is current and no longer being shown, for at most 300 steps.
        // The 60 further steps, about two seconds at 1/30 s each, let work that follows the
        // opening settle before anything is timed.
        for (int i = 0; i < 300 && (controller.currentWindow != "ui_win_main" || controller.isShowingWindow); ++i)
            engine.Step(Engine::DefaultStep);
        for (int i = 0; i < 60; ++i)
            engine.Step(Engine::DefaultStep);
        // The cast yields null if another kind of window manager is current, and the return below
        // tests for that before reading the list.
        window = dynamic_cast<mainZevUIManager*>(controller.uiManager.Get());
        return window && window->showWuJiangs.size() == 5;
    }
    // The body runs before the members are destroyed, so the shared state is reset while the
    // engine and its window still exist. An empty loader replaces the one holding this Screen's
    // tables.
    ~Screen()
    {
        UIDelegate::Clear();
        mainZevUIManager::ResetStatics();
        ResTableContainer::SetRootLoader({});
        ResTableContainer::UnloadAll();
    }
};

void BM_ReturnToCityWithFiveKeptModels(benchmark::State& state)
{
    Screen screen;
    if (!screen.Open())
    {
        // Returning here skips the timed loop, which would otherwise use a window that may be
        // null.
        state.SkipWithError("the screen did not open with five generals");
        return;
    }
    for (auto _ : state)
    {
        // The order is that of a return: recycle what is shown, clear generals no longer in the
        // formation, then place the formation again. The five stay in the formation throughout, so
        // each iteration starts from the same state.
        screen.window->ZevRecycle();
        screen.window->ZevClearUnbattledWuJiang();
        screen.window->ZevDoLoadWuJiangs(); // every model kept: placed at once
        benchmark::DoNotOptimize(screen.window->showWuJiangs.size());
    }
    // Checked once after the loop, outside the timing: a return that dropped a general would do
    // less work and report a flattering figure.
    if (screen.window->showWuJiangs.size() != 5)
        state.SkipWithError("a return lost a general");
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"BM_ReturnToCityWithFiveKeptModels", zev::bench::Ms(1)},
                              {"BM_LoadHintOverLateGameCaches", zev::bench::Us(50)},
                              {"BM_FrameWithPerSecondRoutines/1", zev::bench::Us(20)},
                              {"BM_FrameWithPerSecondRoutines/0", zev::bench::Reported()}};
BENCHMARK(BM_ReturnToCityWithFiveKeptModels)->Unit(benchmark::kMicrosecond);

void BM_LoadHintOverLateGameCaches(benchmark::State& state)
{
    Screen screen;
    if (!screen.Open())
    {
        state.SkipWithError("the screen did not open with five generals");
        return;
    }
    // The loop itself changes no cache, so each pass reads the same lists that LateGameCaches
    // filled.
    for (auto _ : state)
        screen.window->LoadHint();
}
BENCHMARK(BM_LoadHintOverLateGameCaches)->Unit(benchmark::kMicrosecond);

// Arg 1: a frame of one second, in which every per-second routine resumes; arg 0: a frame of 1/30 s after
// such a one, in which none does.
void BM_FrameWithPerSecondRoutines(benchmark::State& state)
{
    Screen screen;
    if (!screen.Open())
    {
        state.SkipWithError("the screen did not open with five generals");
        return;
    }
    const bool resume = state.range(0) == 1;
    for (auto _ : state)
    {
        // The untimed one-second step lets the waits expire and start anew, giving both variants
        // the same starting point. A timed step of 1/30 s then falls short of the next second,
        // while one of 1.0 s reaches it. The cost of pausing and resuming the timer is in both
        // variants, so it largely cancels in their difference.
        state.PauseTiming();
        screen.engine.Step(1.0f); // every one-second wait is due after this
        state.ResumeTiming();
        screen.engine.Step(resume ? 1.0f : Engine::DefaultStep);
    }
}
// The arguments become the suffixes /0 and /1 of the benchmark's name, and the goals table uses
// those full names as keys.
BENCHMARK(BM_FrameWithPerSecondRoutines)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace zev
