// zev's boot from the logo scene to the hand-over to the game scene set-up, against the development
// server in-process (no shipped packs to unpack): the whole chain with the first connect and the resource
// check over loopback. Counters give the mean milliseconds of each step, up to the next one.
#include "api/facade_hooks.h"
#include "bench_goal.h"
#include "boot/boot_scenes.h"
#include "boot/desktop_sdk_host.h"
#include "boot/init_manager.h"
#include "boot/service_hooks.h"
#include "core/settings.h"
#include "devserver/server/dev_server.h"
#include "engine/engine.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/scene.h"
#include "engine/type_registry.h"
#include "testing/scoped_data_root.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

namespace
{
using namespace zev;

class BenchInitScene : public Behaviour
{
};
ZEV_REGISTER_TYPE_AS(BenchInitScene, "bench.InitScene")
    .Handler("Init", [](BenchInitScene&, std::span<const Variant>) { return Variant(); });

void BM_BootToTheGameSceneSetUp(benchmark::State& state)
{
    ScopedDataRoot root("zev-boot-bench");
    auto text = Fs::ReadAllText("res/config/localconfig.json");
    if (!text)
    {
        state.SkipWithError("run from the repository's root: no res/config/localconfig.json");
        return;
    }
    auto config = nlohmann::json::parse(*text);
    (void)Fs::CreateDirs(Paths::Packaged() / "config");
    (void)Fs::CreateDirs(Paths::Packaged() / "Resources");
    (void)Fs::WriteAllText(Paths::Packaged() / "Resources/UnzipHint.json", R"({"version":"1.0.0"})");
    (void)Fs::WriteAllText(Paths::Packaged() / "config/localconfig.json", config.dump());
    Settings::Reload();
    auto options = devserver::DevServerOptions::FromSettings();
    if (!options)
    {
        state.SkipWithError(options.error().message.c_str());
        return;
    }
    devserver::DevServer server(std::move(*options));
    if (!server.Start())
    {
        state.SkipWithError("the development server did not start");
        return;
    }

    using Clock = std::chrono::steady_clock;
    std::map<std::string, double> stepMillis;
    for (auto _ : state)
    {
        ClearServiceHooks();
        Engine engine;
        // The composition's bindings that the chain reaches before the game scene: the host and the facade's
        // (the hot update's resource check is sent through the facade).
        InstallDesktopSdkHost();
        InstallFacadeHooks();
        BootSettings settings;
        settings.serverAddress = Text(server.Url());
        settings.initSceneClass = Text("bench.InitScene");
        std::string last = "Logo";
        auto lastAt = Clock::now();
        settings.onStep = [&](std::string_view step)
        {
            const auto now = Clock::now();
            stepMillis[last] += std::chrono::duration<double, std::milli>(now - lastAt).count();
            last = std::string(step);
            lastAt = now;
        };
        RegisterBootScenes(engine, std::move(settings));
        engine.scenes().LoadScene(std::string(LogoScene));
        for (int frame = 0; frame < 100000; ++frame)
        {
            const InitManager* boot = InitManager::instance();
            if (boot && boot->end() != BootEnd::Running)
                break;
            engine.Step(Engine::DefaultStep);
            std::this_thread::yield();
        }
        const InitManager* boot = InitManager::instance();
        if (!boot || boot->end() != BootEnd::HandedOver)
        {
            state.SkipWithError("the boot did not reach the game scene set-up");
            break;
        }
    }
    for (const auto& [step, total] : stepMillis)
        state.counters["ms " + step] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    ClearServiceHooks();
    Settings::Reload();
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"BM_BootToTheGameSceneSetUp", zev::bench::Reported()}};
BENCHMARK(BM_BootToTheGameSceneSetUp)->Unit(benchmark::kMillisecond);
} // namespace
