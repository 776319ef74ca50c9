// A campaign battle from the launcher window against the development server: "PVEBattle" is sent, the stage's level
// is set up, the main battle screen replaces the launcher and starts the fight, and the result reaches the campaign
// end window with the record, the duration and the damage records.
#include "app/app_arguments.h"
#include "app/simulate.h"
#include "battle/combat/battle_end_info.h"
#include "battle/combat/battle_trace.h"
#include "battle/level/battle_simulation.h"
#include "battle/level/level_behaviour.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/fx_manager.h"
#include "battle/view/hud/zev_fight_wu_jiang.h"
#include "boot/init_behaviour.h"
#include "core/crypto/session_keys.h"
#include "core/crypto/session_keys_testing.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/settings.h"
#include "core/sys_delegate.h"
#include "devserver/server/dev_server.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/type_registry.h"
#include "gamedata/prefs/local_prefs.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "gamedata/tables/res_table_container.h"
#include "loopback_testing.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/www_adapter.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"
#include "resources/res_manager.h"
#include "shipped_battle_content_testing.h"
#include "testing/scoped_data_root.h"
#include "testing/step_until.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_manager.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev
{
/// Stands in for the campaign end window while that window is not part of this build: it keeps its parameters.
class LauncherFlowEndWindow final : public UIManager
{
public:
    inline static Pars received;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override
    {
        received = pars;
        onFinished();
    }
};
ZEV_REGISTER_TYPE(LauncherFlowEndWindow).Base<UIManager>();

namespace
{
class BattleLauncherOverTheWireTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SysDelegate::Clear();
        ZevFightWuJiangSkillReads::BindUnitPassThroughs(); // the cards read their units as the program's do
        SysDelegate::wwwPost = &Client::Library::WWWAdapter::WWWPost;
        testing::SignRequests();
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        http = &engine.CreateObject("boot").AddComponent<HttpBehaviour>();
        http->sessionConstants = testing::FixtureSessionConstants();
        http->deviceUniqueIdentifier = "launcher-device";
        bus = &engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        level = &engine.CreateObject("Level").AddComponent<LevelBehaviour>();
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        if (shippedContent)
            UseShippedContent();
        WriteWindows();

        devserver::DevServerOptions options;
        options.constants = testing::FixtureSessionConstants();
        options.levelFolder = std::filesystem::path("res") / "levels";
        server = std::make_unique<devserver::DevServer>(std::move(options));
        auto port = server->Start();
        ASSERT_TRUE(port) << port.error().message;
        http->serverURL = server->Url();

        UIDelegate::UseMarkChangedHelper();
        controller = &engine.CreateObject("root").AddComponent<UIController>();
        controller->MainWindow = Text("ui_win_home");
        controller->RegisterEventHooks();
        ASSERT_TRUE(RunUntil([this] { return controller->currentWindow == "ui_win_home"; }));
        LauncherFlowEndWindow::received = UIManager::Pars();
    }

    void TearDown() override
    {
        SysDelegate::Clear();
        UIDelegate::Clear();
        ResTableContainer::SetRootLoader({});
        MyPBFileHelper::SetAssetSource({});
        ResTableContainer::UnloadAll();
        Settings::Reload();
    }

    /// What the program has beside the battle: the shipped table root and packs (the real battle screens, unit
    /// models and scenes), the local configuration, the graphics level and the battle's camera and effects.
    void UseShippedContent()
    {
        testing::UseShippedBattleContent(engine);
    }

    /// Plain templates for the windows of the flow; the end window carries the stand-in.
    void WriteWindows()
    {
        const std::string folder = "Sources/Product/UI/LauncherFlow";
        ResourcePackWriter writer(folder);
        std::string mapping = "ui_item_hudtext,Sources/Product/UI/Hud/ui_item_hudtext.prefab\r\n"
                              "ui_item_decreasebloodtext,Sources/Product/UI/Hud/ui_item_decreasebloodtext.prefab\r\n"
                              "ui_item_hudtitle,Sources/Product/UI/Hud/ui_item_hudtitle.prefab\r\n"
                              "ui_item_hudblood,Sources/Product/UI/Hud/ui_item_hudblood.prefab\r\n"
                              "ui_item_battlewujiang,Sources/Product/UI/Windows/ui_item_battlewujiang.prefab\r\n";
        // With the shipped content the launcher and the battle screens are the shipped ones; the first line of a
        // name wins, so the stand-ins go before the shipped mapping.
        const std::vector<const char*> windows = shippedContent ? std::vector<const char*>{"home", "battleend"}
                                                                : std::vector<const char*>{"home", "BattleTemp",
                                                                                           "battle", "battleend"};
        for (const char* name : windows)
        {
            const std::string window = std::string("ui_win_") + name;
            const std::string extra =
                window == "ui_win_battleend" ? R"(,{"type":"LauncherFlowEndWindow"})" : std::string();
            const std::string json =
                R"({"name":")" + window + R"(","layer":5,"components":[{"type":"ui.Panel","depth":1})" + extra + "]}";
            const std::string path = folder + "/" + window + ".prefab";
            ASSERT_TRUE(
                writer.AddAsset(path, AssetKind::Template, std::vector<uint8_t>(json.begin(), json.end())).ok());
            mapping += window + "," + path + "\r\n";
        }
        ASSERT_TRUE(writer.WriteFile(Paths::Persistent() / "sources/product/ui/launcherflow").ok());
        if (shippedContent)
            for (const auto& [name, path] : manager->AssetMappingArray())
                mapping += name + "," + path + "\r\n";
        manager->LoadAssetMapping(mapping);
    }

    bool RunUntil(const std::function<bool()>& done, int32_t frames = 300) { return engine.RunUntil(done, frames); }

    bool ConnectAndLogin(const std::string& account)
    {
        bool connected = false;
        Text error = "unset";
        http->ConnectServer(
            [&](const Text& e, const Ref<ConnectServer>&)
            {
                connected = true;
                error = e;
            },
            false);
        if (!RunUntil([&] { return connected; }) || !error.IsNull())
            return false;
        bool loggedIn = false;
        Ref<UserLoginResponse> login;
        http->Login(account, PasswordDigest("secret", testing::FixtureSessionConstants().passwordSalt),
                    [&](const Text&, const Ref<UserLoginResponse>& r)
                    {
                        loggedIn = true;
                        login = r;
                    });
        return RunUntil([&] { return loggedIn; }) && login;
    }

    bool shippedContent = false; ///< set by a derived fixture before SetUp
    ScopedDataRoot dataRoot{"zev-battle-launcher"};
    std::unique_ptr<devserver::DevServer> server; // before the Engine: see the main data test
    Engine engine;
    HttpBehaviour* http = nullptr;
    MsgCenter* bus = nullptr;
    LevelBehaviour* level = nullptr;
    ResManager* manager = nullptr;
    UIController* controller = nullptr;
};

TEST_F(BattleLauncherOverTheWireTest, ACampaignStageRunsFromTheLauncherToTheCampaignEndWindow)
{
    ASSERT_TRUE(ConnectAndLogin("sunquan"));
    auto stage = MakeRef<ZevStartPVEPB>();
    stage->daguanID = 1;
    stage->xiaoguanID = 1;
    UIManager* home = controller->uiManager.Get();
    ASSERT_NE(home, nullptr);
    home->ZevShowWindow(Handle<GameObject>(home->gameObject()), Text("ui_win_BattleTemp"),
                        UIManager::Pars{Variant::Shared(stage), Variant(true)}, false, {});
    ASSERT_TRUE(RunUntil([&] { return controller->currentWindow == "ui_win_battle"; }));
    ASSERT_TRUE(RunUntil([&] { return level->IsGaming(); })) << "the screen starts the fight once the stage opens";
    // The fight ends on its own, or on the screen's 90 s timer.
    ASSERT_TRUE(RunUntil([&] { return controller->currentWindow == "ui_win_battleend"; }, 30 * 200));
    const UIManager::Pars& pars = LauncherFlowEndWindow::received;
    ASSERT_EQ(pars.Count(), 3u);
    const auto record = pars[0].AsShared<BattleEndInfo>();
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->info.AsShared<ZevStartPVEPB>() == stage) << "the record names the request of the stage";
    EXPECT_GT(pars[1].AsInt(), 0) << "the battle's duration in seconds";
    ASSERT_EQ(pars[2].AsList().size(), 1u);
    const auto hurts = pars[2].AsList()[0].AsShared<ZevHurtRecord>();
    ASSERT_TRUE(hurts);
    EXPECT_EQ(hurts->myHurts.Count(), record->playerInfo.size());
}

/// The launcher with the shipped content: the real battle screen over the shipped units and scene.
class ShippedBattleLauncherTest : public BattleLauncherOverTheWireTest
{
protected:
    ShippedBattleLauncherTest() { shippedContent = true; }

    /// The output of `zev simulate` for the level file, run before the fixture's own engine exists.
    static void SetUpTestSuite()
    {
        ScopedDataRoot root{"zev-launcher-simulate"};
        std::filesystem::copy(ZEV_APP_SHIPPED_PACKS, Paths::Streaming(), std::filesystem::copy_options::recursive);
        AppArguments arguments;
        arguments.command = AppArguments::Command::Simulate;
        arguments.level = "res/levels/level_1_1.json";
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        simulatedExit = RunSimulation(arguments, out, err);
        simulated = ReadAll(out);
        simulatedErr = ReadAll(err);
    }
    static std::string ReadAll(std::FILE* file)
    {
        std::string text;
        std::rewind(file);
        for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
            text.push_back(static_cast<char>(c));
        std::fclose(file);
        return text;
    }

    inline static int simulatedExit = -1;
    inline static std::string simulated;
    inline static std::string simulatedErr;
};

TEST_F(ShippedBattleLauncherTest, TheFirstStageFromTheLauncherFightsToTheResultZevSimulateGivesIt)
{
    ASSERT_EQ(simulatedExit, 0) << simulatedErr;
    const std::size_t at = simulated.find(",\"result\":");
    ASSERT_NE(at, std::string::npos) << simulated;
    const std::string expected = simulated.substr(at + 10);
    ASSERT_TRUE(ConnectAndLogin("sunquan"));
    auto stage = MakeRef<ZevStartPVEPB>();
    stage->daguanID = 1;
    stage->xiaoguanID = 1;
    UIManager* home = controller->uiManager.Get();
    ASSERT_NE(home, nullptr);
    BattleTrace trace;
    home->ZevShowWindow(Handle<GameObject>(home->gameObject()), Text("ui_win_BattleTemp"),
                        UIManager::Pars{Variant::Shared(stage), Variant(true)}, false, {});
    ASSERT_TRUE(RunUntil([&] { return controller->currentWindow == "ui_win_battle"; }));
    ASSERT_TRUE(RunUntil([&] { return controller->currentWindow == "ui_win_battleend"; }, 30 * 200));
    const UIManager::Pars& pars = LauncherFlowEndWindow::received;
    ASSERT_EQ(pars.Count(), 3u);
    const auto record = pars[0].AsShared<BattleEndInfo>();
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->isWin);
    ASSERT_FALSE(record->playerInfo.empty()) << "the stage's units were placed and fought";
    // The same fight to the same record: every unit's losses, kills and damage.
    EXPECT_EQ(BattleEndJson(*record) + "}\n", expected);
    // The screen opens over a few frames and starts the fight from its own start message, so the trace's frames
    // count on from a later 116 than the headless run's: the digests differ while the battle does not.
    const auto hits = std::count_if(trace.Lines().begin(), trace.Lines().end(),
                                    [](const std::string& e) { return e.find(" 115 ") != std::string::npos; });
    EXPECT_GT(hits, 0);
}

} // namespace
} // namespace zev
