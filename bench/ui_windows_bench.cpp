// Window framework costs: opening a window of 300 widgets over the home window and going back
// from it (destroyed at the end of the frame), with the template cached. Reported, no target.
#include "bench_goal.h"
#include "engine/assets/manifest.h"
#include "engine/assets/pack_path.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/base/ascii.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "resources/resource_settings.h"
#include "testing/scoped_data_root.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_manager.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// Writes a small set of resource packs, a local configuration and a manifest into a scoped data
// root, then starts an engine on them and times showing one window and going back from it. The
// window templates are generated as JSON text and turned into asset bytes. All files are written
// before the engine is created, because its resource start works from them. Start-up is driven by
// stepping frames in bounded loops, and one untimed open and close comes before the measured
// rounds.
std::vector<uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

/// A window with a panel and `widgets` children, each a widget with a collider and a widget event.
std::string WindowJson(const std::string& name, int32_t widgets)
{
    // The name goes into the JSON unescaped, so it must hold no quotes or backslashes.
    std::string json =
        R"({"name":")" + name + R"(","layer":5,"components":[{"type":"ui.Panel","depth":1}],"children":[)";
    // Widgets fill rows of 20, spaced 40 units apart, so the 30-unit colliders never overlap.
    // Widget 23 is column 3 of row 1: x = 3 * 40 - 400 = -280, y = 1 * 40 - 300 = -260. Only the
    // first entry goes without a leading comma, and a count of zero leaves a valid empty array.
    for (int32_t i = 0; i < widgets; ++i)
        json +=
            std::string(i ? "," : "") + R"({"name":"w)" + std::to_string(i) + R"(","pos":[)" +
            std::to_string((i % 20) * 40 - 400) + "," + std::to_string((i / 20) * 40 - 300) +
            R"(,0],"components":[{"type":"ui.Widget"},{"type":"ui.BoxCollider","size":[30,30,0]},{"type":"UIEvent"}]})";
    return json + "]}";
}

void BM_OpenAndCloseWindow(benchmark::State& state)
{
    // Declared before the engine, so it is destroyed after it and the data root outlasts
    // everything that uses it.
    ScopedDataRoot root("zev-bench");
    const std::string bundle = "Sources/Product/Bench";
    ResourcePackWriter windows(bundle);
    (void)windows.AddAsset(bundle + "/ui_win_home.prefab", AssetKind::Template, Bytes(WindowJson("ui_win_home", 1)));
    (void)windows.AddAsset(bundle + "/ui_win_big.prefab", AssetKind::Template,
                           Bytes(WindowJson("ui_win_big", static_cast<int32_t>(state.range(0)))));
    // Entries end in CR LF, because a bare LF would join neighbours into one. The last entry needs
    // its ending too, as the permanent entries are appended directly behind it.
    const std::string mapping =
        "ui_win_home," + bundle + "/ui_win_home.prefab\r\nui_win_big," + bundle + "/ui_win_big.prefab\r\n";
    // Every start also loads the permanent script and message-description assets.
    (void)windows.AddAsset(bundle + "/script.bytes", AssetKind::Text, Bytes("-- scripts"));
    (void)windows.AddAsset(bundle + "/pb.bytes", AssetKind::Text, Bytes(""));
    const std::string permanent = "script," + bundle + "/script.bytes\r\npb," + bundle + "/pb.bytes\r\n";
    ResourcePackWriter config(std::string(ResourceSettings::SourcesGlobalConf));
    (void)config.AddAsset(ResourceSettings::SourcesAssetMappingConf, AssetKind::Text, Bytes(mapping + permanent));
    (void)config.WriteFile(*ResourceSettings::GetBundlePath(ResourceSettings::SourcesGlobalConf));
    (void)windows.WriteFile(*ResourceSettings::GetBundlePath(bundle));
    // A local configuration whose every setting takes its default.
    std::filesystem::create_directories(root.Root() / "packaged" / "config");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // engine starts.
    std::ofstream(root.Root() / "packaged" / "config" / "localconfig.json") << "{}";
    auto manifest = Manifest::Create({{"sources/product/globalconfig", {}}, {AsciiLower(bundle), {}}});
    ResourcePackWriter manifestPack("Linux");
    (void)manifestPack.AddAsset(ManifestAssetName, **manifest);
    (void)manifestPack.WriteFile(ResourceSettings::ManifestFilePath());

    Engine engine;
    auto& manager = engine.CreateObject("ResManager").AddComponent<ResManager>();
    engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
    manager.StartRoutine(manager.Init());
    // Init runs as a routine across frames; the limit of 100 keeps a failed start from looping
    // forever.
    for (int i = 0; i < 100 && !manager.IsInitialized(); ++i)
        engine.Step(Engine::DefaultStep);
    UIDelegate::UseMarkChangedHelper();
    auto& controller = engine.CreateObject("root").AddComponent<UIController>();
    // Set before the next frame is stepped, since the loop below waits for this window to become
    // the current one.
    controller.MainWindow = Text("ui_win_home");
    for (int i = 0; i < 100 && controller.currentWindow != "ui_win_home"; ++i)
        engine.Step(Engine::DefaultStep);
    // The first open caches the template; the measured ones find it cached.
    controller.ShowWindow({}, Text("ui_win_big"), {}, false, nullptr);
    for (int i = 0; i < 100 && controller.isShowingWindow; ++i)
        engine.Step(Engine::DefaultStep);
    if (controller.currentWindow != "ui_win_big")
    {
        state.SkipWithError("the window did not open");
        return;
    }
    // Returns to the home window and steps one frame, so the first measured round starts from the
    // same state as the later ones.
    controller.ReturnBack(Handle<GameObject>(controller.uiManager->gameObject()), nullptr);
    engine.Step(Engine::DefaultStep);

    for (auto _ : state)
    {
        controller.ShowWindow({}, Text("ui_win_big"), {}, false, nullptr);
        controller.ReturnBack(Handle<GameObject>(controller.uiManager->gameObject()), nullptr);
        engine.Step(Engine::DefaultStep); // the deferred destruction
    }
    // Tested once after the loop, which keeps the check out of the measured time.
    if (controller.currentWindow != "ui_win_home")
        state.SkipWithError("the window did not close");
    UIDelegate::Clear();
    state.SetLabel(std::to_string(state.range(0)) + " widgets: open, back, one frame");
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"BM_OpenAndCloseWindow", zev::bench::Reported()}};
BENCHMARK(BM_OpenAndCloseWindow)->Arg(300)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace zev
