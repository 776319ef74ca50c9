// The escort robbery against the development server over loopback: one player sends a convoy out, another
// searches it from the escort home, robs it through the formation window and the launcher (which asks for the
// battle's level), ends the battle in the robbery's end window and continues to the escort home; the first
// player's rob records then list the attempt and its revenge opens the search window for the robber.
//
// The formation window is stood in for by the test window "ui_win_popup", the launcher by a window that asks
// for the level as the launcher does and then opens the end window over a stand-in of the battle screen.
#include "api/nationwar/conquest_escort_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "core/msg_center.h"
#include "core/sys_delegate.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "loopback_testing.h"
#include "nationwar/escort/hubao_zev_ui_manager.h"
#include "nationwar/escort/hubaobattleend_zev_ui_manager.h"
#include "nationwar/escort/hubaorobrecord_zev_ui_manager.h"
#include "nationwar/escort/hubaosearch_zev_ui_manager.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/player_info.h"
#include "resources/atlas_manager.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/name_map_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace zev
{
namespace
{
/// Stands in for the battle launcher: keeps its parameters and asks for the robbery's level.
class RobberyLauncherStandIn final : public UIManager
{
public:
    Pars kept;
    Ref<LevelInfo> level;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override
    {
        kept = pars;
        const auto req = pars.Count() > 0 ? pars[0].AsShared<ZevHuBaoBattleReq>() : nullptr;
        if (ZevHttpWrapper* facade = ZevHttpWrapper::instance(); facade && req)
        {
            const Handle<RobberyLauncherStandIn> self(*this);
            facade->ZevHttpRequest<ZevHuBaoBattleReq, LevelInfo>(
                Text("HuBaoBattle"), req,
                [self](const Ref<LevelInfo>& reply)
                {
                    if (RobberyLauncherStandIn* w = self.Get())
                        w->level = reply;
                },
                nullptr);
        }
        if (onFinished)
            onFinished();
    }
};

class EscortRobberyLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("robbery-device",
                      [this](devserver::DevServerOptions& o)
                      {
                          o.levelFolder = std::filesystem::path("res") / "levels";
                          o.starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                               {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
                          o.clock = [clock = serverMs] { return clock->load(); };
                      },
                      [](devserver::DevServer& s)
                      {
                          RegisterGrant(s, {{"wujiang_guanyu", 10, 2, 0, 1, 3000}, {"wujiang_zhangfei", 8, 2, 0, 1, 2500}},
                                        [](devserver::PlayerState& p) { p.silver = 20000; });
                      });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        std::ifstream shipped("res/packs/globalconfig/asset_mapping.txt", std::ios::binary);
        std::stringstream mapping;
        mapping << shipped.rdbuf();
        std::string text = mapping.str();
        for (const char* name : {"home", "a", "popup"})
            text += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        text += "ui_win_BattleTemp,Sources/Product/UI/TestWindows/ui_win_BattleTemp.prefab\r\n";
        manager->LoadAssetMapping(text);
        NameMapHelper::instance()->Load(R"({"BattleTempZevUIManager":"robberyLauncherZevUIManager"})");
        UIController::checkWindowHook = [](const Text& name)
        {
            return name == "ui_win_pveformation" ? Text("ui_win_popup") : name;
        };
        SysDelegate::showBuyCountAlertView = [this](const Text&, const Text&, int32_t, const Text&,
                                                    std::function<void()>, const Text&, std::function<void()> onSure,
                                                    bool, const Text&, const Text&) { confirm = std::move(onSure); };
        UIDelegate::UseMarkChangedHelper();
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
    }
    void TearDown() override
    {
        SysDelegate::showBuyCountAlertView = {};
        NameMapHelper::instance()->Load("{}");
        UIController::checkWindowHook = {};
        LoopbackTest::TearDown();
        UIDelegate::Clear();
    }

    bool Idle(const char* window, int frames = 600)
    {
        return RunUntil([this, window] { return controller->currentWindow == window && !controller->isShowingWindow; },
                        frames);
    }
    template <class T> T* Top() const
    {
        return controller->uiManager ? dynamic_cast<T*>(controller->uiManager.Get()) : nullptr;
    }
    void Enter(const char* account)
    {
        ASSERT_TRUE(ConnectAndLogin(account));
        ASSERT_TRUE(Grant());
        ASSERT_TRUE(LoadMain());
        if (!controller)
        {
            GameObject& root = engine.CreateObject("root");
            controller = &root.AddComponent<UIController>();
            controller->MainWindow = Text("ui_win_home");
            controller->RegisterEventHooks();
        }
        else if (controller->uiManager)
            controller->uiManager->ZevReturnHome(Handle<GameObject>(controller->uiManager->gameObject()), nullptr);
        ASSERT_TRUE(RunUntil([this] { return controller->currentWindow == "ui_win_home"; }));
    }
    void StartConvoy(const char* guard)
    {
        auto req = MakeRef<ZevStartHuSongReq>();
        req->pos = 1;
        req->type = 0;
        req->grade = 2;
        req->wuJiangs.Add(Text(guard));
        bool started = false;
        ZevStartHuSong(*wrapper, req, [&](bool ok) { started = ok; }, nullptr);
        ASSERT_TRUE(RunUntil([&] { return started; }));
    }
    hubaoZevUIManager* OpenHome()
    {
        controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                             Text("ui_win_hubao"), UIManager::Pars::New(), true, nullptr);
        EXPECT_TRUE(Idle("ui_win_hubao"));
        auto* home = Top<hubaoZevUIManager>();
        EXPECT_TRUE(home && RunUntil([home] { return home->myResp && home->myResp->items.Count() == 4; }));
        return home;
    }

    std::shared_ptr<std::atomic<int64_t>> serverMs = std::make_shared<std::atomic<int64_t>>(5'000'000);
    ResManager* manager = nullptr;
    UIController* controller = nullptr;
    std::function<void()> confirm;
};
} // namespace

TEST_F(EscortRobberyLoopbackTest, ARobbedConvoysOwnerFindsTheAttemptAndTakesRevenge)
{
    Enter("cao-ren");
    StartConvoy("wujiang_guanyu");
    const std::string victimId = wrapper->ZevPlayerInfo()->playerId.str();

    // The robber has a convoy of his own on the road, so that the revenge finds one.
    Enter("gan-ning");
    StartConvoy("wujiang_zhangfei");
    hubaoZevUIManager* home = OpenHome();
    ASSERT_NE(home, nullptr);
    home->OnSearchZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_hubaosearch"));
    auto* search = Top<hubaosearchZevUIManager>();
    ASSERT_TRUE(search && search->myResp && search->myResp->oppInfo);
    EXPECT_EQ(search->myResp->oppInfo->playerID.str(), victimId);
    EXPECT_EQ(search->canRobVal->text(), "600");
    ASSERT_TRUE(search->myResp->playerInfo);
    const std::string robberId = search->myResp->playerInfo->playerId.str();
    EXPECT_NE(robberId, victimId);
    search->OnRobZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_popup"));
    search->ZevOnFormationFight(VariantList{Variant(VariantList{Variant("wujiang_guanyu")}), Variant(VariantList{}),
                                            Variant(VariantList{})});
    ASSERT_TRUE(Idle("ui_win_BattleTemp"));
    auto* launcher = Top<RobberyLauncherStandIn>();
    ASSERT_NE(launcher, nullptr);
    ASSERT_TRUE(RunUntil([launcher] { return launcher->level != nullptr; }));
    const auto req = launcher->kept[0].AsShared<ZevHuBaoBattleReq>();
    ASSERT_TRUE(req);
    EXPECT_EQ(req->playerId.str(), victimId);

    // The battle screen's stand-in, then the end window as the screen opens it.
    launcher->ZevShowWindow(Handle<GameObject>(launcher->gameObject()), Text("ui_win_a"), UIManager::Pars::New(), true,
                            nullptr);
    ASSERT_TRUE(Idle("ui_win_a"));
    auto info = std::make_shared<BattleEndInfo>();
    info->isWin = true;
    info->info = Variant::Shared(req);
    controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                         Text("ui_win_hubaobattleend"), {Variant::Shared(info), Variant()}, false,
                                         nullptr);
    ASSERT_TRUE(Idle("ui_win_hubaobattleend"));
    auto* end = Top<hubaobattleendZevUIManager>();
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(RunUntil([end] { return end->val && end->val->text() == "x600"; }));
    EXPECT_EQ(end->gold->text(), "x6");
    EXPECT_EQ(ZevGetHuBaoResp(*wrapper)->robPower, 4) << "the reply's escort state";
    end->OnSureZevClick(Variant(Handle<GameObject>(end->gameObject())));
    ASSERT_TRUE(Idle("ui_win_hubao"));

    // The victim's records hold the lost convoy; the revenge opens the search for the robber.
    Enter("cao-ren");
    home = OpenHome();
    ASSERT_NE(home, nullptr);
    home->OnRobRecordZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_hubaorobrecord"));
    auto* records = Top<hubaorobrecordZevUIManager>();
    ASSERT_TRUE(records && records->robRecordResp);
    ASSERT_EQ(records->robRecordResp->robRecords.Count(), 1u);
    const Ref<ZevRobRecord> record = records->robRecordResp->robRecords[0];
    EXPECT_FALSE(record->isWin);
    EXPECT_EQ(record->playerId.str(), robberId);
    EXPECT_EQ(record->val, 600);
    records->OnRevengeZevClick(record);
    ASSERT_TRUE(confirm);
    confirm();
    ASSERT_TRUE(Idle("ui_win_hubaosearch"));
    search = Top<hubaosearchZevUIManager>();
    ASSERT_TRUE(search && search->myResp && search->myResp->oppInfo);
    EXPECT_EQ(search->myResp->oppInfo->playerID.str(), robberId);
    EXPECT_EQ(search->backLevel, 3);
    EXPECT_EQ(search->robPlayerId.str(), robberId);
}
} // namespace zev

ZEV_REGISTER_TYPE_AS(zev::RobberyLauncherStandIn, "robberyLauncherZevUIManager").Base<zev::UIManager>();
