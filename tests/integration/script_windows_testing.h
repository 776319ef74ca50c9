#pragma once

// The script windows' fixture: the shipped packs, mapping and scripts over the shipped main city, a player of the
// development server over loopback, and a finger's tap on a window's button.
#include "api/zev_http_wrapper.h"
#include "city/main/main_zev_ui_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "loopback_testing.h"
#include "resources/atlas_manager.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "sample_tables_testing.h"
#include "script_host_testing.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_manager.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zev::testing
{
class ScriptWindowsTest : public LoopbackTest
{
protected:
    /// Logs the account in on the device with its stored player changed by `grant`, loads the main data and opens
    /// the main city.
    void OpenHome(const std::string& device, const std::string& account,
                  std::function<void(devserver::PlayerState&)> grant)
    {
        StartLoopback(device, {}, [&grant](devserver::DevServer& s) { RegisterGrant(s, {}, std::move(grant)); });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        UseSampleTableRoot();
        ResTableContainer::UnloadAll();
        UIDelegate::UseMarkChangedHelper();
        ASSERT_TRUE(ConnectAndLogin(account) && Grant() && LoadMain());
        scripts = std::make_unique<ScriptHost>(engine, *wrapper);
        GameObject& root = engine.CreateObject("root");
        controller = &root.AddComponent<UIController>();
        mainZevUIManager::RegisterHooks();
        controller->MainWindow = Text("ui_win_main");
        controller->RegisterEventHooks();
        ASSERT_TRUE(Idle("ui_win_main"));
    }
    void TearDown() override
    {
        scripts.reset();
        DropTables();
        LoopbackTest::TearDown();
        UIDelegate::Clear();
        Localization::SetLanguageSource({});
    }

    /// The windows show the texts of the shipped language file (res/lang), as a player who chose it reads them.
    static void ShowShippedTexts(const char* language)
    {
        Localization::SetLanguageSource(
            [](std::string_view name)
            { return Fs::ReadAllBytes(std::filesystem::path("res/lang") / (std::string(name) + ".txt")); });
        ASSERT_NE(Localization::instance(), nullptr);
        Localization::instance()->LoadLanguage(Text(language));
    }

    bool Idle(const char* window, int frames = 300)
    {
        return RunUntil([this, window] { return controller->currentWindow == window && !controller->isShowingWindow; },
                        frames);
    }
    UIManager* Current() const { return controller->uiManager.Get(); }
    static std::string LabelOf(UIManager& window, const char* path)
    {
        Transform* node = window.gameObject().transform().Find(path);
        ui::Label* shown = node ? node->gameObject().GetComponent<ui::Label>() : nullptr;
        return shown ? shown->text() : std::string("<none>");
    }
    /// Taps the window's button as a player would; whether the named window is current then.
    bool Tap(UIManager& window, const char* button, const char* then)
    {
        Transform* node = window.gameObject().transform().Find(button);
        if (!node)
            return false;
        ui::UiSystem::For(engine).events().SimulateClick(node->gameObject());
        return Idle(then);
    }

    ResManager* manager = nullptr;
    UIController* controller = nullptr;
    std::unique_ptr<ScriptHost> scripts;
};
} // namespace zev::testing
