// The general detail window over late-game caches (300 owned generals with their full records):
// - opening from the caches: the window's data (formation first, then by fight and star), the strip
//   filled, the checked general loaded with its panel, breakdown and red dots; target under 5 ms;
// - paging to the next general whose full record is cached; target under 1 ms.
#include "api/generals/generals_api.h"
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "bench_goal.h"
#include "engine/assets/manifest.h"
#include "engine/assets/pack_path.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/base/ascii.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "generals/cards/wu_jiang_detail_wu_jiang_list.h"
#include "generals/cards/wujiang_detail_widgets.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "resources/resource_settings.h"
#include "testing/scoped_data_root.h"
#include "ui/template_containers.h"
#include "ui/ui_delegate.h"

#include <benchmark/benchmark.h>
#include <string>

namespace zev
{
namespace
{
// Builds a small but complete client around the detail window and times two actions on it. Setup
// writes resource packs to a temporary data root, runs the engine until the strip's item template
// is cached, fills the facade's caches with generals and assembles the window from bare widgets.
// Open then takes the data from those caches, fills the strip and shows the window. Each benchmark
// makes its own Setup and one untimed Open first, so pack loading and first-time work stay out of
// the figures.
constexpr int Generals = 300;

// Copies the characters only, without a terminating zero, which is the form AddAsset takes for
// both the template and the mapping text.
std::vector<uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

// Every name after an @ is that of a child in the same text, so renaming a child means changing
// its reference too. The item is 100 by 110, which leaves a gap of 10 each way in the grid's cells
// of 110 by 120.
const char* ItemJson =
    R"({"name":"ui_item_wujiangdetailwujiang","components":[{"type":"ui.Widget","width":100,"height":110},
{"type":"OnClickContainer","onClickWrappers":["@detail#OnClickWrapper"]},
{"type":"ObjectListContainer","pars":["@check","@stars","@hint","@yishangzhen","@lock"]},
{"type":"UISpriteContainer","sprites":["@icon#ui.Sprite","@frame#ui.Sprite","@talent#ui.Sprite"]},
{"type":"UILabelContainer","labels":["@name#ui.Label","@level#ui.Label"]}],
"children":[{"name":"detail","components":[{"type":"ui.Widget","width":96,"height":96},{"type":"OnClickWrapper"}]},
{"name":"check","active":false},{"name":"icon","components":[{"type":"ui.Sprite","width":80,"height":80}]},
{"name":"frame","components":[{"type":"ui.Sprite","width":90,"height":90}]},
{"name":"talent","components":[{"type":"ui.Sprite","width":20,"height":20}]},
{"name":"name","components":[{"type":"ui.Label","width":100,"height":20}]},
{"name":"level","components":[{"type":"ui.Label","width":40,"height":16}]},
{"name":"stars"},{"name":"hint","active":false},{"name":"yishangzhen","active":false},{"name":"lock","active":false}]})";

/// Packs with the strip's item, the strip itself in code, a facade with 300 generals, and the window built with every
/// widget of its lists.
struct Setup
{
    // The order matters: the packs and the manifest are on disk before the manager's Init routine
    // starts, the template is cached before any strip is filled, and the caches are full before
    // the window is built.
    Setup()
    {
        const std::string bundle = "Sources/Product/BenchDetail";
        ResourcePackWriter pack(bundle);
        (void)pack.AddAsset(bundle + "/ui_item_wujiangdetailwujiang.prefab", AssetKind::Template, Bytes(ItemJson));
        // One line of name, comma, path. CacheAssets below asks by the bare name, and this line
        // leads from it to the prefab inside the bundle.
        const std::string mapping = "ui_item_wujiangdetailwujiang," + bundle + "/ui_item_wujiangdetailwujiang.prefab\n";
        ResourcePackWriter config(std::string(ResourceSettings::SourcesGlobalConf));
        (void)config.AddAsset(ResourceSettings::SourcesAssetMappingConf, AssetKind::Text, Bytes(mapping));
        (void)config.WriteFile(*ResourceSettings::GetBundlePath(ResourceSettings::SourcesGlobalConf));
        (void)pack.WriteFile(*ResourceSettings::GetBundlePath(bundle));
        // The manifest's keys are lower case, so the bundle's mixed-case name goes through
        // AsciiLower and becomes sources/product/benchdetail.
        auto manifest = Manifest::Create({{"sources/product/globalconfig", {}}, {AsciiLower(bundle), {}}});
        ResourcePackWriter manifestPack("Linux");
        (void)manifestPack.AddAsset(ManifestAssetName, **manifest);
        (void)manifestPack.WriteFile(ResourceSettings::ManifestFilePath());

        auto& manager = engine.CreateObject("ResManager").AddComponent<ResManager>();
        cache = &engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager.StartRoutine(manager.Init());
        // Init is a routine and advances only as the engine steps. The bound of 100,000 steps ends
        // the wait if the manager never becomes ready.
        for (int i = 0; i < 100000 && !manager.IsInitialized(); ++i)
            engine.Step(Engine::DefaultStep);
        UIDelegate::UseMarkChangedHelper();
        bool cached = false;
        cache->CacheAssets(false, "bench", nullptr, [&cached] { cached = true; }, {"ui_item_wujiangdetailwujiang"});
        // The callback sets the flag during some later step, so the engine is stepped here too,
        // under the same bound.
        for (int i = 0; i < 100000 && !cached; ++i)
            engine.Step(Engine::DefaultStep);

        facade = &engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
        facade->RegisterHooks();
        FillCaches();
        BuildWindow();
    }
    // The body runs before the members are destroyed, so the delegates are cleared while the
    // engine and its objects still exist.
    ~Setup() { UIDelegate::Clear(); }

    // Gives each general two records under one name, the short one for the list and the full one
    // for the detail, with equal level, star and fight so that both views agree.
    void FillCaches()
    {
        zev::testing::ReplaceRules(*facade);
        const PlayerState& s = facade->State();
        s.playerInfo->Level = 98;
        // The limits lie above all that the loop makes: levels run from 60 to 99 and stars from 1
        // to 6.
        s.sysInfo->maxWuJiangLevel = 100;
        s.sysInfo->maxWuJiangStar = 7;
        s.pveCache->currentDaGuanIndex = 12;
        s.pveCache->currentXiaoGuanIndex = 4;
        ZevWuJiangCache& cacheOfGenerals = *s.wuJCache;
        for (int i = 0; i < Generals; ++i)
        {
            auto w = MakeRef<WuJiangBase>();
            w->name = Text("wujiang_" + std::to_string(1001 + i));
            w->level = 60 + i % 40;
            w->star = 1 + i % 6;
            w->isWuJiang = true;
            // Spreads the fights so that the list does not arrive sorted: general 135 gets 14995
            // and general 136 gets 10032. As 37 and 5000 share no factor, all 300 values differ.
            w->fight = 10000 + (i * 37) % 5000;
            cacheOfGenerals.ZevUpdateWuJiangInfo(w);
            auto d = MakeRef<ZevWuJiang>();
            d->name = w->name;
            d->detail->level = w->level;
            d->detail->star = w->star;
            d->detail->fight = w->fight;
            d->currentExp = 10;
            d->nextLevelExp = 100;
            cacheOfGenerals.ZevUpdateWuJiangDetail(d);
            // The first five form the formation, which the window's data puts ahead of the order
            // by fight.
            if (i < 5)
                cacheOfGenerals.formation->wuJiangs.Add(w->name);
        }
    }

    // The containers are filled by position, with as many entries as the widget tables name, so a
    // widget added to those tables gets its part here without a change.
    void BuildWindow()
    {
        namespace W = WuJiangDetailWidgets;
        GameObject& object = engine.CreateObject(wujiangdetailZevUIManager::WindowName);
        auto& labels = object.AddComponent<UILabelContainer>();
        for (std::size_t i = 0; i < W::Labels.size() + W::GradeLabels; ++i)
            labels.labels.emplace_back(Child(object).AddComponent<ui::Label>());
        auto& sprites = object.AddComponent<UISpriteContainer>();
        for (std::size_t i = 0; i < W::Sprites.size(); ++i)
            sprites.sprites.emplace_back(Child(object).AddComponent<ui::Sprite>());
        auto& sliders = object.AddComponent<UISliderContainer>();
        for (std::size_t i = 0; i < W::Sliders.size(); ++i)
            sliders.sliders.emplace_back(Child(object).AddComponent<ui::Slider>());
        auto& objects = object.AddComponent<ObjectListContainer>();
        // The strip is an object of its own, not a child of the window. Below it hang the clipped
        // scroll view and, inside that, the grid.
        GameObject* strip = &engine.CreateObject("strip");
        strip->SetLayer(5);
        GameObject& view = Child(*strip);
        auto& panel = view.AddComponent<ui::Panel>();
        panel.clipping = ui::Clipping::Clip;
        // At 110 a cell, a width of 900 shows about eight of the 300 items at once.
        panel.clipSize = Vector2{900, 120};
        view.AddComponent<ui::ScrollView>().axes = ui::ScrollAxes::Horizontal;
        auto& grid = Child(view).AddComponent<ui::Grid>();
        grid.cellWidth = 110;
        grid.cellHeight = 120;
        for (std::size_t i = 0; i < W::Objects.size() + 2 * W::Stars; ++i)
        {
            // Entry 15 is the strip, entries 16 to 18 stay empty, and the others get a plain
            // child. The entries keep their places even when empty, so the later ones do not
            // shift.
            if (i == 15 && strip)
                objects.pars.emplace_back(*strip);
            else if (i > 15 && i < 19)
                objects.pars.emplace_back();
            else
                objects.pars.emplace_back(Child(object));
        }
        window = &object.AddComponent<wujiangdetailZevUIManager>();
        window->ZevInitOther();
    }

    GameObject& Child(GameObject& parent)
    {
        GameObject& child = engine.CreateObject("part");
        child.transform().SetParent(&parent.transform());
        return child;
    }

    /// The open from the caches: the window's data, the strip, and the first general with its panel.
    void Open()
    {
        // The next statement reads initResp at once, so the callback has to run within this call,
        // as it does when the caches hold the answer.
        ZevLoadInitWuJiangDetail(
            *facade, Text(""), [this](const Ref<ZevWuJiangInitResp>& resp) { window->initResp = resp; }, nullptr);
        window->ZevLoadWuJiangs(window->initResp->wujiangs, window->initResp->detail->name);
        window->ZevDoShowUI();
    }

    // Declared before the engine, so the data root is in place when the engine starts and goes
    // only after the engine is destroyed.
    ScopedDataRoot root{"zev-bench-detail"};
    Engine engine;
    ObjectCache* cache = nullptr;
    ZevHttpWrapper* facade = nullptr;
    wujiangdetailZevUIManager* window = nullptr;
};

void BM_OpenFromCaches(benchmark::State& state)
{
    Setup setup;
    setup.Open();
    // One frame after the untimed open lets work left for the next step finish before the checks
    // and the timing.
    setup.engine.Step(Engine::DefaultStep);
    if (!setup.window->initResp || setup.window->initResp->wujiangs.Count() != Generals)
    {
        state.SkipWithError("the window's data did not come");
        return;
    }
    if (!setup.window->wuJiangList || setup.window->wuJiangList->items.empty())
    {
        state.SkipWithError("the strip did not fill");
        return;
    }
    for (auto _ : state)
    {
        setup.window->wuJiangList->checkedValue = nullptr; // each open checks its general again
        setup.Open();
        benchmark::DoNotOptimize(setup.window->detail_fight->text());
    }
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"BM_OpenFromCaches", zev::bench::Ms(5)}, {"BM_PageToTheNextGeneral", zev::bench::Ms(1)}};
BENCHMARK(BM_OpenFromCaches)->Unit(benchmark::kMicrosecond);

void BM_PageToTheNextGeneral(benchmark::State& state)
{
    Setup setup;
    setup.Open();
    wujiangdetailZevUIManager& window = *setup.window;
    for (auto _ : state)
    {
        // Index 299 is the last general. Going back to -1 makes the next move start over at the
        // first, and the pause keeps this reset out of the time.
        if (window.checkIndex >= Generals - 1)
        {
            state.PauseTiming();
            window.checkIndex = -1;
            state.ResumeTiming();
        }
        window.MoveNext();
        benchmark::DoNotOptimize(window.detail_fight->text());
    }
}
BENCHMARK(BM_PageToTheNextGeneral)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace zev
