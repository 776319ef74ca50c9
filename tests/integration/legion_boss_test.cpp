// The legion boss against the development server over loopback: a founder whose legion reached the unlock level
// opens the boss window, summons the first boss, fights it through the launcher (the server's boss level run on the
// virtual clock), sees the end window report the damage the server credited, and confirming returns to the boss
// window, which asks for the boss again and shows the new damage.
//
// The battle launcher is stood in for by a window of its name that keeps its parameters, the battle screen by the
// test window "ui_win_c".
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/level/level_behaviour_requests.h"
#include "battle/stage/fx_manager.h"
#include "core/global_delegate.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/sys_delegate.h"
#include "devserver/legion/legion_boss_handlers.h"
#include "devserver/legion/legion_handlers.h"
#include "devserver/legion/legion_store.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/session_table.h"
#include "devserver/store/player_store.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/type_registry.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "legion/boss/legionboss_zev_ui_manager.h"
#include "legion/boss/legionbossbattleend_zev_ui_manager.h"
#include "loopback_testing.h"
#include "modes/modes_install.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/requests.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "sample_tables_testing.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zev
{
namespace
{
/// The launcher's stand-in: keeps its parameters, the start message among them.
class LegionBossLauncherStandIn final : public UIManager
{
public:
    Pars kept;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override
    {
        kept = pars;
        if (onFinished)
            onFinished();
    }
};

class LegionBossLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("legion-boss-device",
                      [](devserver::DevServerOptions& o)
                      {
                          o.levelFolder = std::filesystem::path("res") / "levels";
                          o.starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                               {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
                      },
                      [](devserver::DevServer& s)
                      {
                          RegisterGrant(s, {}, [](devserver::PlayerState& state) { state.gold = 1000; });
                          // The legion grows to the boss's unlock level at once.
                          s.Register("testLegionUp",
                                     [](devserver::RequestContext& context)
                                     {
                                         devserver::PlayerStore players(context.database);
                                         const int64_t id = context.session.accountId.value_or(0);
                                         devserver::LegionStore store(context.database, *players.CurrentZone(id));
                                         auto legion = store.Find(**store.LegionOf(id));
                                         (*legion)->level = devserver::LegionRules::UnlockBossLevel;
                                         (void)store.Update(**legion);
                                         return devserver::HandlerReply::Message(ServerAccept{});
                                     });
                      });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        // The shipped tables: the generals fight with their own rows and the bosses have theirs.
        zev::testing::UseSampleTableRoot();
        ResTableContainer::UnloadAll();
        {
            ResourcePackWriter writer("Sources/Product/UI/LegionBossStandIns");
            const std::string json = R"({"name":"ui_win_BattleTemp","layer":5,"components":[)"
                                     R"({"type":"ui.Panel","depth":1},{"type":"LegionBossLauncherStandIn"}]})";
            ASSERT_TRUE(writer
                            .AddAsset("Sources/Product/UI/LegionBossStandIns/ui_win_BattleTemp.prefab",
                                      AssetKind::Template, std::vector<uint8_t>(json.begin(), json.end()))
                            .ok());
            ASSERT_TRUE(writer.WriteFile(Paths::Persistent() / "sources/product/ui/legionbossstandins").ok());
        }
        std::string mapping =
            "ui_win_BattleTemp,Sources/Product/UI/LegionBossStandIns/ui_win_BattleTemp.prefab\r\n";
        for (const char* name : {"home", "a", "b", "c"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_battleend_wujiangContent", "ui_win_battleend_alwaysattackwujiang",
                                 "ui_win_battleend_pvewujiangContent", "ui_win_battleend_itemContent",
                                 "ui_item_hurtrank"})
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_legionboss", "ui_item_legionboss", "ui_win_legionbossbattleend"})
            mapping += std::string(name) + ",Sources/Product/UI/Legion/" + name + ".prefab\r\n";
        mapping += "scene_worldboss,Sources/Product/UI/Challenge/scene_worldboss.prefab\r\n";
        mapping += "ui_item_receiveditem,Sources/Product/UI/Popups/ui_item_receiveditem.prefab\r\n";
        // The shipped mapping after the stand-ins (the first entry of a name wins): the level's scene, models and
        // clips load, so its units take the field and the fight deals damage.
        std::ifstream shipped("res/packs/globalconfig/asset_mapping.txt", std::ios::binary);
        std::stringstream all;
        all << shipped.rdbuf();
        manager->LoadAssetMapping(mapping + all.str());
        SysDelegate::showWarning = [this](const Text&, const Text& content, const Text&, std::function<void()>, bool)
        { warnings.push_back(content.str()); };
        UIDelegate::UseMarkChangedHelper();
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        engine.CreateObject("FXManager").AddComponent<FXManager>();
        level = &engine.CreateObject("Level").AddComponent<LevelBehaviour>();
        GlobalDelegate::debate =
            [](const Text&, std::function<void()> init, std::function<void()> done, const Text&, bool)
        {
            if (init)
                init();
            if (done)
                done();
        };
        InstallModes();
    }
    void TearDown() override
    {
        GlobalDelegate::debate = {};
        SysDelegate::showWarning = {};
        testing::DropTables();
        LoopbackTest::TearDown();
        UIDelegate::Clear();
    }

    bool Idle(const char* window, int frames = 300)
    {
        return RunUntil([this, window] { return controller->currentWindow == window && !controller->isShowingWindow; },
                        frames);
    }
    bool OpenOver(const char* window, UIManager::Pars pars = UIManager::Pars::New())
    {
        controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()), Text(window),
                                             std::move(pars), false, nullptr);
        return Idle(window);
    }
    template <class T> T* Top() const
    {
        return controller->uiManager ? dynamic_cast<T*>(controller->uiManager.Get()) : nullptr;
    }
    template <class Req, class Resp> Ref<Resp> Ask(const char* url, Ref<Req> request)
    {
        Ref<Resp> got;
        bool done = false;
        wrapper->ZevHttpRequest<Req, Resp>(
            Text(url), std::move(request),
            [&](const Ref<Resp>& r)
            {
                got = r;
                done = true;
            },
            nullptr, RequestFlags{.showLoading = false, .retry = false});
        RunUntil([&] { return done; });
        return got;
    }

    /// Runs the level of the start message from the server, as the launcher and the battle screen do.
    template <class Start> std::shared_ptr<BattleEndInfo> Fight(const char* url, const Ref<Start>& start)
    {
        auto* bus = MsgCenter::instance();
        auto token = std::make_shared<int>(0);
        std::shared_ptr<std::function<void()>> startAction;
        bool startAsked = false;
        std::shared_ptr<BattleEndInfo> end;
        bus->Subscribe(MsgDef::Notify_LevelLoaded,
                       MsgAction::Bind(token, &startAction,
                                       [&](const Variant& v)
                                       {
                                           const VariantList& list = v.AsList();
                                           if (list.size() > 1)
                                               startAction = list[1].AsShared<std::function<void()>>();
                                       }));
        bus->Subscribe(MsgDef::Notify_PVEStart,
                       MsgAction::Bind(token, &startAsked, [&](const Variant&) { startAsked = true; }));
        bus->Subscribe(MsgDef::Notify_BattleEnd,
                       MsgAction::Bind(token, &end, [&](const Variant& v) { end = v.AsShared<BattleEndInfo>(); }));
        level->StartLevel<Start>(Text(url), start);
        int32_t fightFrames = 0;
        for (int32_t frame = 0; frame < 30 * 200 && !end; ++frame)
        {
            engine.Step(Engine::DefaultStep);
            if (startAction)
            {
                const auto run = std::move(startAction);
                startAction = nullptr;
                (*run)();
            }
            if (startAsked)
            {
                startAsked = false;
                level->DoStartBattle();
            }
            if (level->IsGaming() && ++fightFrames == 30 * 90)
                level->TimeOut();
        }
        return end;
    }

    ResManager* manager = nullptr;
    UIController* controller = nullptr;
    LevelBehaviour* level = nullptr;
    std::vector<std::string> warnings;
};

TEST_F(LegionBossLoopbackTest, ASummonedBossIsFoughtAndTheEndLeadsBackToTheRefreshedBossWindow)
{
    ASSERT_TRUE(ConnectAndLogin("sun-jian") && Grant() && LoadMain());
    auto found = MakeRef<ZevCreateLegionReq>();
    found->name = Text("Wu");
    found->flag = Text("ui_skill_sunjian0");
    found->decalaration = Text("the river is ours");
    const auto created = Ask<ZevCreateLegionReq, ZevCreateLegionResp>("CreateLegion", found);
    ASSERT_TRUE(created && created->status == 0);
    const auto grown = Ask<ServerAccept, ServerAccept>("testLegionUp", MakeRef<ServerAccept>());
    ASSERT_TRUE(grown);
    const auto init = Ask<ServerAccept, ZevInitLegionResp>("InitLegion", MakeRef<ServerAccept>());
    ASSERT_TRUE(init && init->isLegion && init->legionInfo);
    const auto bosses = Ask<ServerAccept, ZevLegionBoss>("InitLegionBoss", MakeRef<ServerAccept>());
    ASSERT_TRUE(bosses);
    ASSERT_FALSE(bosses->bosses.IsNullOrEmpty());

    GameObject& root = engine.CreateObject("root");
    controller = &root.AddComponent<UIController>();
    controller->MainWindow = Text("ui_win_home");
    controller->RegisterEventHooks();
    ASSERT_TRUE(Idle("ui_win_home"));
    ASSERT_TRUE(OpenOver("ui_win_legionboss", {Variant::Shared(bosses), Variant::Shared(init->legionInfo->legionInfo),
                                               Variant::Shared(init->legionInfo->selfInfo)}));
    auto* window = Top<legionbossZevUIManager>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->currentBoss);
    const Ref<ZevLegionBossItem> boss = window->currentBoss;
    EXPECT_FALSE(boss->isActive);

    window->OnactivebtnZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return boss->isActive; }));
    EXPECT_EQ(warnings, std::vector<std::string>{"legionboss_summonstatus_0"});
    const int64_t life = boss->totalLife;
    EXPECT_EQ(boss->leaveLife, life);

    const VariantList team{Variant(VariantList{Variant("wujiang_guanyu"), Variant("wujiang_zhangfei")}),
                           Variant(VariantList{})};
    MsgCenter::instance()->Broadcast(MsgDef::Notify_StartFightClick, Variant(team));
    ASSERT_TRUE(Idle("ui_win_BattleTemp"));
    const auto start = Top<LegionBossLauncherStandIn>()->kept[0].AsShared<ZevStartLegionBossReq>();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->bossId, boss->bossId);
    EXPECT_EQ(start->legionId, init->legionInfo->legionInfo->id);

    ASSERT_TRUE(OpenOver("ui_win_c"));
    const std::shared_ptr<BattleEndInfo> end = Fight("StartLegionBoss", start);
    ASSERT_TRUE(end);
    ASSERT_TRUE(OpenOver("ui_win_legionbossbattleend", {Variant::Shared(end), Variant()}));
    auto* screen = Top<legionbossbattleendZevUIManager>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->battleEndResp);
    const int64_t credited = screen->battleEndResp->totalHurt;
    EXPECT_GT(legionbossbattleendZevUIManager::TotalHurt(*end), 0);
    EXPECT_GT(credited, 0);
    EXPECT_LE(credited, life);
    EXPECT_EQ(credited, std::min(legionbossbattleendZevUIManager::TotalHurt(*end), life));
    ASSERT_TRUE(RunUntil([&] { return screen->hurt->text() == std::to_string(credited); }, 30 * 5));

    screen->OnSureZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_legionboss"));
    ASSERT_EQ(Top<legionbossZevUIManager>(), window);
    ASSERT_TRUE(RunUntil([&] { return boss->leaveCount == boss->totalCount - 1; }));
    EXPECT_EQ(boss->myHurt, credited);
    EXPECT_EQ(boss->leaveLife, life - credited);
}
} // namespace

ZEV_REGISTER_TYPE(LegionBossLauncherStandIn).Base<UIManager>();
} // namespace zev
