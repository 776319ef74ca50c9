// The battle HUD's per-hit and per-frame work. Targets: 10,000 combat texts raised through the gate, the style
// lookup and the host's queue in under 5 ms; one frame of ten general cards' readiness steps in under 5 µs,
// with no heap allocation (counted by the replaced global allocation functions below).
#include "battle/level/level_behaviour.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_binding.h"
#include "battle/view/hud/fight_hud_info.h"
#include "battle/view/hud/zev_fight_wu_jiang.h"
#include "bench_goal.h"
#include "boot/init_behaviour.h"
#include "core/msg_center.h"
#include "core/type_binders.h"
#include "counting_allocator.h"
#include "engine/assets/manifest.h"
#include "engine/assets/pack_path.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/base/ascii.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/layer_mask.h"
#include "engine/transform.h"
#include "engine/ui/slider.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "resources/resource_settings.h"
#include "testing/scoped_data_root.h"
#include "ui/hud/hud_text_manager.h"
#include "ui/hud/zev_hud_text.h"
#include "ui/template_containers.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// Copies the characters without a terminator; an empty text gives an empty vector, as for
// pb.bytes.
std::vector<uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

// Writes what the resource manager needs to start: the bundle with its assets, the config pack
// with the name mapping, the local config and the manifest. It has to run while the scoped root is
// alive and before the manager's Init.
void WritePacks(const ScopedDataRoot& root)
{
    const std::string bundle = "Sources/Product/Bench";
    ResourcePackWriter pack(bundle);
    // The container's label entries refer to the children tip and crit by name, so renaming a
    // child means changing its entry too.
    const std::vector<std::pair<std::string, std::string>> templates = {
        {"ui_item_hudtext", R"({"name":"ui_item_hudtext","components":[{"type":"ZevHUDText"}]})"},
        {"ui_item_decreasebloodtext",
         R"({"name":"ui_item_decreasebloodtext","components":[{"type":"UILabelContainer","labels":["@tip#ui.Label",)"
         R"("@crit#ui.Label"]}],"children":[{"name":"tip","components":[{"type":"ui.Label"}]},)"
         R"({"name":"crit","components":[{"type":"ui.Label"}]}]})"},
    };
    std::string mapping;
    for (const auto& [name, json] : templates)
    {
        (void)pack.AddAsset(bundle + "/" + name + ".prefab", AssetKind::Template, Bytes(json));
        // One line per asset, name then path, ended by CR LF:
        // "ui_item_hudtext,Sources/Product/Bench/ui_item_hudtext.prefab". The short names used
        // later with the object cache are these.
        mapping += name + "," + bundle + "/" + name + ".prefab\r\n";
    }
    (void)pack.AddAsset(bundle + "/script.bytes", AssetKind::Text, Bytes("-- scripts"));
    (void)pack.AddAsset(bundle + "/pb.bytes", AssetKind::Text, Bytes(""));
    mapping += "script," + bundle + "/script.bytes\r\npb," + bundle + "/pb.bytes\r\n";
    // Created once the mapping is complete, since the text is copied into the pack as it stands at
    // that moment.
    ResourcePackWriter config(std::string(ResourceSettings::SourcesGlobalConf));
    (void)config.AddAsset(ResourceSettings::SourcesAssetMappingConf, AssetKind::Text, Bytes(mapping));
    (void)config.WriteFile(*ResourceSettings::GetBundlePath(ResourceSettings::SourcesGlobalConf));
    (void)pack.WriteFile(*ResourceSettings::GetBundlePath(bundle));
    // The directories come first because an ofstream doesn't create them. The temporary stream on
    // the next line closes at the end of its statement, so the file is complete before anything
    // reads it.
    std::filesystem::create_directories(root.Root() / "packaged" / "config");
    std::ofstream(root.Root() / "packaged" / "config" / "localconfig.json") << "{}";
    // Both bundles are listed under lower-case names, each with an empty second part:
    // "Sources/Product/Bench" becomes "sources/product/bench".
    auto manifest = Manifest::Create({{"sources/product/globalconfig", {}}, {AsciiLower(bundle), {}}});
    ResourcePackWriter manifestPack("Linux");
    (void)manifestPack.AddAsset(ManifestAssetName, **manifest);
    (void)manifestPack.WriteFile(ResourceSettings::ManifestFilePath());
}

/// One style per kind for each camp.
void UseHudInfo()
{
    // The table is built by columns: nine named ones, then three colours with four channels each,
    // 21 in all.
    std::vector<testing::ColumnDef> columns;
    for (const char* name :
         {"id", "campType", "InfoType", "trackType", "textTemp", "zoomEffect", "fontName", "fontSize", "effect"})
        columns.push_back({name, {}});
    for (const char* colour : {"bottomColor", "topColor", "shadowColor"})
        for (const char* channel : {"R", "G", "B", "A"})
            columns.push_back({std::string(colour) + channel, {}});
    for (int camp = 0; camp < 2; ++camp)
        for (int kind = 0; kind < 8; ++kind)
        {
            // The cells follow the order of the first nine column names. Camp 1 with kind 3 gives
            // id 11 and trackType 1; ids run from 0 to 15 without a gap.
            const std::vector<std::string> cells{std::to_string(camp * 8 + kind),
                                                 std::to_string(camp),
                                                 std::to_string(kind),
                                                 std::to_string(kind % 2),
                                                 "",
                                                 "0",
                                                 "",
                                                 "32",
                                                 "1"};
            // Columns past the nine cells, the colour channels, are filled with 255. A new column
            // placed before them needs a cell of its own, or the values shift.
            for (size_t c = 0; c < columns.size(); ++c)
                columns[c].cells.push_back(c < cells.size() ? cells[c] : "255");
        }
    auto root = testing::MakeRoot({{"hudInfo", columns}});
    // The loader holds the root by value because it is called after this function's locals are
    // gone. Unloading before the load drops tables an earlier benchmark in the same process may
    // have left.
    ResTableContainer::SetRootLoader([root](std::string_view, bool) { return root; });
    ResTableContainer::UnloadAll();
    ResTableContainer::LoadTables();
}

// The engine owns the unit, so the returned reference must not be used after the engine is gone.
Soldier& General(Engine& engine, const std::string& name, CampType camp)
{
    Soldier& unit = binding::Add(engine.CreateObject(name));
    unit.camp = camp;
    unit.flag = 1;
    unit.fightData = MakeRef<FightData>();
    unit.fightData->life = 1000;
    // A separate object from fightData, so a change to the current life leaves the original 1000
    // alone.
    unit.oriFightData = MakeRef<FightData>();
    unit.oriFightData->life = 1000;
    unit.MoveBody({0, 0, 10});
    return unit;
}

void BM_CombatTexts(benchmark::State& state)
{
    // Argument 1 gives every unit a text host, argument 0 none; the difference between the two
    // figures is the cost of the hosts' part.
    const bool withHosts = state.range(0) != 0;
    constexpr int32_t Units = 10;
    constexpr int32_t Texts = 10000;
    ScopedDataRoot root("zev-bench-battle-hud");
    // The files and the tables are ready before the engine exists. The root is declared before the
    // engine and so is destroyed after it.
    WritePacks(root);
    UseHudInfo();
    Engine engine;
    engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
    engine.CreateObject("Level").AddComponent<LevelBehaviour>();
    auto& manager = engine.CreateObject("ResManager").AddComponent<ResManager>();
    auto& cache = engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
    manager.StartRoutine(manager.Init());
    // Init runs as a routine that advances only with engine steps. The bound of 100 steps keeps a
    // failed start from hanging the benchmark.
    for (int i = 0; i < 100 && !manager.IsInitialized(); ++i)
        engine.Step(Engine::DefaultStep);
    bool cached = false;
    cache.CacheAssets(false, "bench", {}, [&cached] { cached = true; }, {"ui_item_decreasebloodtext"});
    auto& camera = engine.CreateObject("MainCamera").AddComponent<Camera>();
    GameObject& textRoot = engine.CreateObject("HudTextRoot");
    textRoot.SetLayer(LayerMask::NameToLayer("HudText"));
    auto& texts = textRoot.AddComponent<HUDTextManager>();
    // Two conditions, because the request above names only the blood text template: its callback
    // sets cached, while ui_item_hudtext has to be asked for by name.
    for (int i = 0; i < 100 && !(cached && cache.IsCached("ui_item_hudtext")); ++i)
        engine.Step(Engine::DefaultStep);
    auto& info = engine.CreateObject("FightHUDInfo").AddComponent<FightHUDInfo>();
    TypeBinders::Bind("FightHUDInfo", info);
    // Eight is the number of kinds UseHudInfo writes for each camp. A wait above that ran out
    // before the callback also ends here, before anything is timed.
    if (!cached || info.redInfo.size() != 8)
    {
        state.SkipWithError("the templates or the styles are missing");
        return;
    }
    std::vector<Soldier*> units;
    for (int32_t i = 0; i < Units; ++i)
    {
        // Even indices are Red and odd ones Black, five units of each.
        Soldier& unit = General(engine, "unit" + std::to_string(i), i % 2 ? CampType::Black : CampType::Red);
        if (withHosts)
            texts.ZevCreateHudText(&camera, &unit.gameObject(), "ui_item_decreasebloodtext", 2, 16);
        units.push_back(&unit);
    }
    for (auto _ : state)
    {
        // For i = 13 the text goes to unit 3 with the flag true, kind 5 and value 13. Ten units
        // and eight kinds are both even, so Black units get only odd kinds and Red ones only even
        // kinds; the pattern repeats every 40 texts. No engine step runs in the loop, so per-frame
        // work on the texts isn't in the figure.
        for (int32_t i = 0; i < Texts; ++i)
            info.ZevShowText(units[static_cast<size_t>(i % Units)], (i & 1) != 0, static_cast<FightHUDInfoType>(i % 8),
                             i);
        state.PauseTiming();
        texts.ZevClearText(); // the instances go back to the pool for the next round
        state.ResumeTiming();
    }
    state.SetLabel(withHosts ? "10,000 texts on 10 generals: gate, style, queue (pooled items)"
                             : "10,000 texts on 10 generals without hosts: gate and style");
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"BM_CombatTexts/1", zev::bench::Ms(5)},
                              {"BM_CombatTexts/0", zev::bench::Reported()},
                              {"BM_CardReadiness", zev::bench::Us(5)}};
// The arguments become part of the names, BM_CombatTexts/1 and BM_CombatTexts/0, which the goals
// table uses.
BENCHMARK(BM_CombatTexts)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_CardReadiness(benchmark::State& state)
{
    constexpr int32_t Cards = 10;
    ScopedDataRoot root("zev-bench-battle-cards");
    Engine engine;
    engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
    engine.CreateObject("Level").AddComponent<LevelBehaviour>();
    std::vector<ZevFightWuJiang*> cards;
    for (int32_t i = 0; i < Cards; ++i)
    {
        Soldier& unit = General(engine, "general" + std::to_string(i), CampType::Red);
        GameObject& object = engine.CreateObject("card" + std::to_string(i));
        GameObject& bar = engine.CreateObject("nuqi");
        bar.transform().SetParent(&object.transform(), false);
        auto& sliders = object.AddComponent<UISliderContainer>();
        // The order counts: the nuqi bar is slider 0 and blood slider 1. Both are in place before
        // the card is added and initialized.
        sliders.sliders.emplace_back(bar.AddComponent<ui::Slider>());
        sliders.sliders.emplace_back(engine.CreateObject("blood").AddComponent<ui::Slider>());
        auto& card = object.AddComponent<ZevFightWuJiang>();
        card.ZevInit(unit);
        cards.push_back(&card);
    }
    // The charge climbs 0.03 a frame, so every card redraws its rage bar each frame.
    float rate = 0;
    // Replaces the shared read for all cards, so they take the charge from this one local value
    // and not from their units.
    ZevFightWuJiangSkillReads::readyRate = [&rate](const Soldier&) { return rate; };
    int64_t allocated = 0;
    int64_t frames = 0;
    for (auto _ : state)
    {
        // The rate rises from 0 to about 0.96 in 32 frames and then returns to 0. It never reaches
        // 1, so the cards stay in the charging state.
        rate = rate >= 0.95f ? 0 : rate + 0.03f;
        // Read just before and just after the ten steps, so only allocations made meanwhile count.
        // Relaxed order is enough for a difference taken on one thread.
        const int64_t before = allocations.load(std::memory_order_relaxed);
        for (ZevFightWuJiang* card : cards)
            card->StepReadiness();
        allocated += allocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    // An average, so a rare allocation shows as a fraction: one in 1,000 frames gives 0.001. The
    // test for zero frames avoids a division by zero.
    state.counters["allocations per frame"] = frames ? static_cast<double>(allocated) / static_cast<double>(frames) : 0;
    state.SetLabel("ten cards' readiness step, main skill charging");
}
// The time shown is for all ten cards together, not for one.
BENCHMARK(BM_CardReadiness)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace zev
