// One frame of a battle HUD: 100 floating-text holders showing 3 texts each and 100 name bars over
// targets that move every frame, with a perspective game camera and an orthographic HUD camera.
// Target: under 200 µs per frame.
#include "bench_goal.h"
#include "engine/assets/manifest.h"
#include "engine/assets/pack_path.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/base/ascii.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/layer_mask.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "resources/resource_settings.h"
#include "testing/scoped_data_root.h"
#include "ui/hud/hud_text_manager.h"
#include "ui/hud/hud_title_manager.h"
#include "ui/hud/zev_hud_text.h"
#include "ui/hud/zev_hud_text_item_base.h"
#include "ui/hud/zev_hud_title_base.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zev
{
namespace
{
/// A combat number that rises and never ends, so every holder keeps its texts.
class BenchText final : public ZevHudTextItemBase
{
public:
    // The height grows from 0 to 60 over totalTime and then starts again: with a totalTime of 2, a
    // time of 2.5 gives 60 * 0.5 / 2 = 15. A totalTime of zero would give NaN, so it must be
    // positive.
    Vector3 ZevDoCalcOffset(float time, float totalTime) override
    {
        return {0, 60 * std::fmod(time, totalTime) / totalTime, 0};
    }
};

/// A bar that follows its target and never hides.
class BenchBar final : public ZevHudTitleBase
{
public:
    // Set as the component wakes, so that the bars have to be placed anew as the units move; bars
    // standing still would leave that work out of the frame.
    void Awake() override { followTarget = true; }
};

// The benchmark asks for both classes by these names, as the strings "BenchText" and "BenchBar",
// so a renamed class needs its string changed too.
ZEV_REGISTER_TYPE(BenchText);
ZEV_REGISTER_TYPE(BenchBar);

// Copies the characters without a terminating zero, so empty text becomes an empty asset, as for
// pb.bytes.
std::vector<uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

// Writes what ResManager is started on: a pack with the templates, a configuration pack with the
// asset mapping, the local configuration file and the manifest. It has to run while the scoped
// data root exists and before the manager's Init.
void WritePacks(const ScopedDataRoot& root)
{
    const std::string bundle = "Sources/Product/Bench";
    ResourcePackWriter pack(bundle);
    // The first two are the holders that the HUD managers create; the other two are the text and
    // the bar, which the benchmark names itself. The child names "tip" and "bar" are part of each
    // template.
    const std::vector<std::pair<std::string, std::string>> templates = {
        {"ui_item_hudtext", R"({"name":"ui_item_hudtext","components":[{"type":"ZevHUDText"}]})"},
        {"ui_item_hudtitle", R"({"name":"ui_item_hudtitle","components":[{"type":"HudTitle"}]})"},
        {"ui_item_decreasebloodtext",
         R"({"name":"ui_item_decreasebloodtext","children":[{"name":"tip","components":[{"type":"ui.Label"}]}]})"},
        {"ui_item_hudblood",
         R"({"name":"ui_item_hudblood","children":[{"name":"bar","components":[{"type":"ui.Slider"}]}]})"},
    };
    // Gathers one line for each asset, its short name and its path, such as
    // "ui_item_hudtext,Sources/Product/Bench/ui_item_hudtext.prefab", ended by a carriage return
    // and a line feed.
    std::string mapping;
    for (const auto& [name, json] : templates)
    {
        (void)pack.AddAsset(bundle + "/" + name + ".prefab", AssetKind::Template, Bytes(json));
        mapping += name + "," + bundle + "/" + name + ".prefab\r\n";
    }
    (void)pack.AddAsset(bundle + "/script.bytes", AssetKind::Text, Bytes("-- scripts"));
    (void)pack.AddAsset(bundle + "/pb.bytes", AssetKind::Text, Bytes(""));
    mapping += "script," + bundle + "/script.bytes\r\npb," + bundle + "/pb.bytes\r\n";
    // The configuration pack is built after the loop because it stores the mapping as one text,
    // which must be complete by then.
    ResourcePackWriter config(std::string(ResourceSettings::SourcesGlobalConf));
    (void)config.AddAsset(ResourceSettings::SourcesAssetMappingConf, AssetKind::Text, Bytes(mapping));
    (void)config.WriteFile(*ResourceSettings::GetBundlePath(ResourceSettings::SourcesGlobalConf));
    (void)pack.WriteFile(*ResourceSettings::GetBundlePath(bundle));
    std::filesystem::create_directories(root.Root() / "packaged" / "config");
    std::ofstream(root.Root() / "packaged" / "config" / "localconfig.json") << "{}";
    // The manifest lists the bundles in lower case, so the bench bundle appears as
    // "sources/product/bench", while the pack itself was created with the mixed-case name.
    auto manifest = Manifest::Create({{"sources/product/globalconfig", {}}, {AsciiLower(bundle), {}}});
    ResourcePackWriter manifestPack("Linux");
    (void)manifestPack.AddAsset(ManifestAssetName, **manifest);
    (void)manifestPack.WriteFile(ResourceSettings::ManifestFilePath());
}

void BM_BattleHudFrame(benchmark::State& state)
{
    constexpr int32_t Units = 100;
    // Declared before the engine, so it is destroyed after it and the data directory outlasts
    // everything that reads from it.
    ScopedDataRoot root("zev-bench-hud");
    WritePacks(root);
    Engine engine;
    auto& manager = engine.CreateObject("ResManager").AddComponent<ResManager>();
    auto& cache = engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
    // Init runs as a routine that moves on with the engine's steps, so frames are stepped until it
    // reports ready. The limit of 100 keeps a failed start from looping for ever.
    manager.StartRoutine(manager.Init());
    for (int i = 0; i < 100 && !manager.IsInitialized(); ++i)
        engine.Step(Engine::DefaultStep);
    // The callback sets this flag during a later Step, not necessarily before CacheAssets returns,
    // which is why the loop further down waits for it.
    bool cached = false;
    cache.CacheAssets(false, "bench", {}, [&cached] { cached = true; },
                      {"ui_item_decreasebloodtext", "ui_item_hudblood"});

    const int32_t hudLayer = LayerMask::NameToLayer("HudText");
    auto& gameCamera = engine.CreateObject("MainCamera").AddComponent<Camera>();
    gameCamera.cullingMask = 1;
    GameObject& hudCameraObject = engine.CreateObject("HudCamera");
    hudCameraObject.SetLayer(hudLayer);
    auto& hudCamera = hudCameraObject.AddComponent<Camera>();
    hudCamera.orthographic = true;
    hudCamera.orthographicSize = 360;
    // The mask has one bit for each layer, so the layer index is shifted into place. The game
    // camera's mask of 1 is layer 0 alone, which keeps the two cameras on separate layers.
    hudCamera.cullingMask = 1 << hudLayer;
    // The common parent of the text and title roots. It has the same name as the text root below
    // it, so a search by name could find either one.
    GameObject& hudRoot = engine.CreateObject("HudTextRoot");
    hudRoot.SetLayer(hudLayer);
    GameObject& textRoot = engine.CreateObject("HudTextRoot");
    textRoot.SetLayer(hudLayer);
    textRoot.transform().SetParent(&hudRoot.transform(), false);
    auto& texts = textRoot.AddComponent<HUDTextManager>();
    GameObject& titleRoot = engine.CreateObject("HudTitleRoot");
    titleRoot.SetLayer(hudLayer);
    titleRoot.transform().SetParent(&hudRoot.transform(), false);
    auto& titles = titleRoot.AddComponent<HudTitleManager>();
    // The two holder templates are not in the list given to CacheAssets, so they are waited for by
    // name. Every Step may bring one of them nearer, and the wait ends after 100 frames at the
    // latest.
    for (int i = 0; i < 100 && !(cached && cache.IsCached("ui_item_hudtext") && cache.IsCached("ui_item_hudtitle"));
         ++i)
        engine.Step(Engine::DefaultStep);
    if (!cached)
    {
        state.SkipWithError("the templates were not cached");
        return;
    }

    std::vector<GameObject*> units;
    std::vector<ZevHUDText*> holders;
    for (int32_t i = 0; i < Units; ++i)
    {
        GameObject& unit = engine.CreateObject("unit" + std::to_string(i));
        // The units stand in a grid of ten by ten, with x from -5 to 4 and z from 10 to 19: unit
        // 37 is at x = 2 and z = 13. The integer division picks the row.
        unit.transform().SetPosition({static_cast<float>(i % 10) - 5, 0, 10 + static_cast<float>(i / 10)});
        units.push_back(&unit);
        holders.push_back(texts.ZevCreateHudText(&gameCamera, &unit, "ui_item_decreasebloodtext", 1.3f, 16));
        ZevHudTitleBase::Pars bind;
        bind.Add(Variant(int64_t{1000}));
        (void)titles.CreateHudTitle(&gameCamera, &unit, "ui_item_hudblood", bind, 1.3f, "BenchBar");
        // Each bar is given one new value before the timing starts, so the frames measured show
        // bars that have already been updated.
        ZevHudTitleBase::Pars hit;
        hit.Add(Variant(int32_t{10}));
        titles.UpdateValue(&unit, hit);
        for (int32_t t = 0; t < 3; ++t)
        {
            ZevHudTextItemBase::Pars pars;
            pars.Add(Variant(int32_t{100 + t}));
            texts.ZevAddText(&unit, pars, "BenchText");
        }
    }
    for (int i = 0; i < 60; ++i) // the bursts are shown within 0.3 s
        engine.Step(Engine::DefaultStep);
    // A missing holder or one with fewer texts would make the frame cheaper and the figure
    // misleading, so the benchmark reports an error and stops.
    for (const ZevHUDText* holder : holders)
        if (!holder || holder->ZevactiveCnt() != 3)
        {
            state.SkipWithError("a holder does not show 3 texts");
            return;
        }

    // The sine makes the units sway and not drift away: the steps of at most 0.001 add up to about
    // 0.2 at the widest and return after some 628 frames. However many iterations run, the units
    // stay close to where they began.
    float phase = 0;
    for (auto _ : state)
    {
        phase += 0.01f;
        for (GameObject* unit : units)
        {
            Vector3 p = unit->transform().position();
            p.x += 0.001f * std::sin(phase);
            unit->transform().SetPosition(p);
        }
        // Moving the units is part of the timed frame, but it is small beside this step, in which
        // the engine runs the HUD components.
        engine.Step(Engine::DefaultStep);
    }
    state.SetLabel("100 holders x 3 texts + 100 bars, targets moving; one frame");
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"BM_BattleHudFrame", zev::bench::Us(200)}};
BENCHMARK(BM_BattleHudFrame)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace zev
