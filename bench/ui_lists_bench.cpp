// Recycling list costs on a multi-line list (4 per line, a view of 2.5 lines: 20 rows):
// - each on-move callback while 10,000 values are dragged end to end in moves of 10 or 100 units
//   (one content move of the scroll view, the list's visibility test and at most one recycling
//   step; the rows' bind does nothing), target under 10 µs;
// - UpdateList of 10,000 values reusing its 20 rows, target under 2 ms.
#include "bench_goal.h"
#include "engine/assets/manifest.h"
#include "engine/assets/pack_path.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/base/ascii.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "resources/resource_settings.h"
#include "testing/scoped_data_root.h"
#include "ui/lists/zev_scroll_list.h"
#include "ui/ui_delegate.h"

#include <benchmark/benchmark.h>
#include <numeric>
#include <string>
#include <vector>

namespace zev
{
namespace
{
constexpr int32_t Values = 10000;

std::vector<uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

const char* RowJson = R"({"name":"ui_item_bench","components":[{"type":"ui.Widget","width":100,"height":100}],
"children":[{"name":"label","pos":[0,20,0],"components":[{"type":"ui.Label","width":80,"height":20}]},
{"name":"icon","pos":[-30,-30,0],"components":[{"type":"ui.Widget","width":30,"height":30}]}]})";

const char* ListJson = R"({"name":"ui_list_bench","layer":5,"children":[{"name":"view","layer":5,"components":[
{"type":"ui.Panel","clipping":"Clip","clip":[0,-75,400,250]},{"type":"ui.ScrollView","axes":"Vertical","release":"None"}],
"children":[{"name":"grid","layer":5,"components":[{"type":"ui.Grid","arrangement":"Horizontal","cellWidth":100,
"cellHeight":100,"maxPerLine":4,"centerLines":true}]}]}]})";

class BenchList final : public ZevScrollList<int32_t>
{
public:
    Text TemplateName() const override { return Text("ui_item_bench"); }
};

/// Packs, bundle manager, object cache and one list filled with 10,000 values.
struct Setup
{
    Setup()
    {
        const std::string bundle = "Sources/Product/BenchLists";
        ResourcePackWriter rows(bundle);
        (void)rows.AddAsset(bundle + "/ui_item_bench.prefab", AssetKind::Template, Bytes(RowJson));
        (void)rows.AddAsset(bundle + "/ui_list_bench.prefab", AssetKind::Template, Bytes(ListJson));
        // The mapping's lines end in CR LF: a bare LF would join both entries into one.
        const std::string mapping = "ui_item_bench," + bundle + "/ui_item_bench.prefab\r\nui_list_bench," + bundle +
                                    "/ui_list_bench.prefab\r\n";
        ResourcePackWriter config(std::string(ResourceSettings::SourcesGlobalConf));
        (void)config.AddAsset(ResourceSettings::SourcesAssetMappingConf, AssetKind::Text, Bytes(mapping));
        (void)config.WriteFile(*ResourceSettings::GetBundlePath(ResourceSettings::SourcesGlobalConf));
        (void)rows.WriteFile(*ResourceSettings::GetBundlePath(bundle));
        auto manifest = Manifest::Create({{"sources/product/globalconfig", {}}, {AsciiLower(bundle), {}}});
        ResourcePackWriter manifestPack("Linux");
        (void)manifestPack.AddAsset(ManifestAssetName, **manifest);
        (void)manifestPack.WriteFile(ResourceSettings::ManifestFilePath());

        auto& manager = engine.CreateObject("ResManager").AddComponent<ResManager>();
        cache = &engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager.StartRoutine(manager.Init());
        for (int i = 0; i < 100 && !manager.IsInitialized(); ++i)
            engine.Step(Engine::DefaultStep);
        UIDelegate::UseMarkChangedHelper();
        bool cached = false;
        cache->CacheAssets(false, "bench", nullptr, [&cached] { cached = true; }, {"ui_item_bench", "ui_list_bench"});
        for (int i = 0; i < 100 && !cached; ++i)
            engine.Step(Engine::DefaultStep);
        if (GameObject* object = cache->CreateObject("ui_list_bench"))
            list = &object->AddComponent<BenchList>();
        std::vector<int32_t> v(Values);
        std::iota(v.begin(), v.end(), 0);
        values = List<int32_t>(std::move(v));
        if (list)
        {
            list->UpdateList(values, 0, false);
            list->Reposition();
        }
    }
    ~Setup() { UIDelegate::Clear(); }

    ScopedDataRoot root{"zev-bench-lists"};
    Engine engine;
    ObjectCache* cache = nullptr;
    BenchList* list = nullptr;
    List<int32_t> values;
};

void BM_DragEndToEnd(benchmark::State& state)
{
    Setup setup;
    if (!setup.list || setup.list->count != 20)
    {
        state.SkipWithError("the list did not fill");
        return;
    }
    BenchList& list = *setup.list;
    ui::ScrollView& view = *list.grid->scrollView();
    const auto move = static_cast<float>(state.range(0));
    // The content's length less the view's, in moves.
    const auto steps = static_cast<int32_t>(static_cast<float>(Values / 4 * 100 - 250) / move);
    int32_t step = 0;
    float direction = 1;
    int64_t recycled = 0;
    for (auto _ : state)
    {
        const int32_t before = list.startIndex;
        view.MoveBy({0, move * direction});
        recycled += list.startIndex != before ? 1 : 0;
        if (++step == steps)
        {
            step = 0;
            direction = -direction;
        }
    }
    state.counters["recycling steps"] =
        benchmark::Counter(static_cast<double>(recycled), benchmark::Counter::kAvgIterations);
    state.SetLabel("10,000 values, 20 rows, " + std::to_string(state.range(0)) + "-unit moves; rows kept " +
                   std::to_string(list.grid->transform().childCount()));
}
// 10-unit moves recycle a line every tenth callback; 100-unit moves (a line each) on every one.
const bench::Goals dragGoals{{"BM_DragEndToEnd", bench::Us(10)}};
BENCHMARK(BM_DragEndToEnd)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_UpdateList(benchmark::State& state)
{
    Setup setup;
    if (!setup.list)
    {
        state.SkipWithError("the list did not fill");
        return;
    }
    for (auto _ : state)
        setup.list->UpdateList(setup.values, 0, false);
    state.SetLabel("10,000 values into 20 reused rows");
}
const bench::Goals updateGoals{{"BM_UpdateList", bench::Ms(2)}};
BENCHMARK(BM_UpdateList)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace zev
