#pragma once

#include "api/resource_check_api.h"
#include "boot/audit_hooks.h"
#include "boot/boot_scenes.h"
#include "boot/desktop_sdk_host.h"
#include "boot/init_manager.h"
#include "boot/main_scene_hooks.h"
#include "boot/service_hooks.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/settings.h"
#include "devserver/server/dev_server.h"
#include "engine/engine.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/platform/system_info.h"
#include "engine/scene.h"
#include "protocol/alert_hooks.h"
#include "protocol/loading_hooks.h"
#include "protocol/local_text_hooks.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/platform_hooks.h"
#include "resources/app_update_hooks.h"
#include "resources/battle_loading_hooks.h"
#include "resources/effect_hooks.h"
#include "resources/memory_hooks.h"
#include "resources/sdk_report_hooks.h"
#include "resources/update/up_tips.h"
#include "testing/scoped_data_root.h"
#include "ui/guide_hooks.h"
#include "ui/player_cache_hooks.h"
#include "ui/sound_hooks.h"
#include "ui/widget_event_hooks.h"
#include "ui/window_hooks.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zev::testing
{
/// The boot chain against the development server on loopback: the repository's local configuration in a
/// fresh data root (LoginURL naming the server unless a test edits it), the shipped update view, the desktop
/// host, and the two boot scenes. Records the steps, the message-bus events of the update view and the failure prompts.
class BootChainTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The server's threads write into the fixtures' records: it stops, after the engine's client, before
        // any of them goes.
        engine.reset();
        server.reset();
        ClearServiceHooks();
        Settings::Reload();
    }

    /// Writes the configuration (the repository's, with edit applied) and starts the server.
    void StartServer(const std::function<void(devserver::DevServerOptions&)>& options = {},
                     const std::function<void(nlohmann::json&)>& edit = {})
    {
        ClearServiceHooks();
        auto text = Fs::ReadAllText("res/config/localconfig.json");
        ASSERT_TRUE(text);
        config = nlohmann::json::parse(*text);
        ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "config"));
        ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "Resources"));
        ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / "Resources/UnzipHint.json", R"({"version":"1.0.0"})"));
        // The update view's template as the program ships it (the scene "Game" makes the view from it).
        std::filesystem::copy_file("res/Resources/UpdateUI.json", Paths::Packaged() / "Resources/UpdateUI.json",
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / "config/localconfig.json", config.dump()));
        Settings::Reload();
        auto made = devserver::DevServerOptions::FromSettings();
        ASSERT_TRUE(made);
        if (options)
            options(*made);
        server = std::make_unique<devserver::DevServer>(std::move(*made));
        ASSERT_TRUE(server->Start());
        config["LoginURL"] = server->Url();
        if (edit)
            edit(config);
        ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / "config/localconfig.json", config.dump()));
        Settings::Reload();
    }

    /// Makes the engine, the host and the scenes, and loads the logo scene.
    void Boot(std::function<void()> beforeLogo = {})
    {
        engine.emplace();
        SystemInfoValues device;
        device.deviceUniqueIdentifier = "boot-device";
        SystemInfo::Configure(device);
        InstallDesktopSdkHost();
        api::InstallResourceCheck(); // the composition's binding of the hot update's check
        if (!packs.empty())
            std::filesystem::copy(packs, Paths::Persistent(),
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        if (beforeLogo)
            beforeLogo();
        BootSettings settings;
        settings.initSceneClass = Text(initSceneClass);
        settings.onStep = [this](std::string_view step)
        {
            steps.emplace_back(step);
            if (alsoOnStep)
                alsoOnStep(step);
            if (step != "CheckLocal")
                return;
            auto* bus = MsgCenter::instance();
            bus->Subscribe(
                MsgDef::Notify_ShowCheckUp,
                MsgAction::Bind(owner, &steps, [this](const Variant&) { steps.emplace_back("message 144"); }));
            bus->Subscribe(MsgDef::Notify_UpTips,
                           MsgAction::Bind(owner, &prompts,
                                           [this](const Variant& v) { prompts.push_back(v.AsShared<UpTips>()); }));
        };
        RegisterBootScenes(*engine, std::move(settings));
        engine->scenes().LoadScene(std::string(LogoScene));
    }

    /// Steps until the chain ended, a prompt waits or the engine quit; false at the bound.
    bool RunChain()
    {
        return RunUntil(
            [this]
            {
                const InitManager* boot = InitManager::instance();
                return engine->HasQuit() || prompts.size() > answered || (boot && boot->end() != BootEnd::Running);
            });
    }
    bool RunUntil(const std::function<bool()>& done, int32_t bound = 200000)
    {
        for (int32_t i = 0; i < bound; ++i)
        {
            if (done())
                return true;
            engine->Step(Engine::DefaultStep);
            std::this_thread::yield();
        }
        return done();
    }
    /// Answers the newest prompt.
    void Answer(bool confirm)
    {
        ASSERT_GT(prompts.size(), answered);
        answered = prompts.size();
        prompts.back()->onFinished(confirm);
    }

    ScopedDataRoot root{"zev-boot"};
    nlohmann::json config;
    std::unique_ptr<devserver::DevServer> server; // outlives the engine, whose client closes first
    std::optional<Engine> engine;
    std::string initSceneClass = "test.InitScene";
    /// Packs copied into the persistent folder before the boot (none: the chain finds no packs).
    std::filesystem::path packs;
    /// Told each step after it is recorded, before it runs.
    std::function<void(std::string_view step)> alsoOnStep;
    std::vector<std::string> steps;
    std::vector<std::shared_ptr<UpTips>> prompts;
    std::size_t answered = 0;
    std::shared_ptr<int> owner = std::make_shared<int>(0);
};
} // namespace zev::testing
