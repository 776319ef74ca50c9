// The arena against the development server over loopback, through its windows: opened from the PVP tab bar,
// an opponent chosen and challenged through the formation and the launcher, the result sent from the PVP end
// window with the new rank; the beaten player finds the lost defence in his fight records and avenges it from
// the revenge window.

#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "core/msg_center.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/type_registry.h"
#include "gamedata/state/arena_caches.h"
#include "loopback_testing.h"
#include "modes/pvp/arena/pvp_player_detail_base_zev_ui_manager.h"
#include "modes/pvp/arena/pvp_zev_ui_manager.h"
#include "modes/pvp/arena/pvpdetail_zev_ui_manager.h"
#include "modes/pvp/arena/pvphostilitydetail_zev_ui_manager.h"
#include "modes/pvp/pvpbattleend_zev_ui_manager.h"
#include "modes/pvp/zev_pvp_bottom_view.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
/// Stands in for the battle launcher: keeps what it was opened with.
class ArenaLauncherStandIn final : public UIManager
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

class ArenaWindowsLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("arena-device",
                      [](devserver::DevServerOptions& o)
                      {
                          o.levelFolder = std::filesystem::path("res") / "levels";
                          o.starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000}};
                      },
                      // Both players are past the arena's unlock level.
                      [](devserver::DevServer& s)
                      { RegisterGrant(s, {{"wujiang_guanyu", 10, 2, 0, 1, 3000}}, [](devserver::PlayerState& p) { p.level = 30; }); });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        std::string mapping;
        for (const char* name : {"home", "a", "b", "c"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name : {"pvpbottom", "ui_win_pvp", "ui_item_pvpladderrank", "ui_win_pvpdetail",
                                 "ui_win_pvphostilitydetail", "ui_win_pvpbattleend", "scene_pvpnew"})
            mapping += std::string(name) + ",Sources/Product/UI/PVP/" + name + ".prefab\r\n";
        mapping += "atlas_pvp,Sources/Product/UI/Atlas/itemdisplay/atlas_pvp.prefab\r\n";
        mapping += "sound_gongxi_jjc,Sources/Product/UI/PVP/sound_gongxi_jjc.wav\r\n";
        for (const char* name :
             {"ui_win_fightrecord", "ui_item_fightrecord", "ui_win_battleend_pvewujiangContent",
              "ui_win_battleend_itemContent", "ui_win_battleend_wujiangContent",
              "ui_win_battleend_alwaysattackwujiang", "ui_item_loseWuJiang"})
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        manager->LoadAssetMapping(mapping);
        UIController::checkWindowHook = [](const Text& name)
        {
            if (name == "ui_win_BattleTemp")
                return Text("ui_win_c");
            if (name == "ui_win_pveformation")
                return Text("ui_win_a");
            return name;
        };
        UIDelegate::UseMarkChangedHelper();
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
    }
    void TearDown() override
    {
        UIController::checkWindowHook = {};
        LoopbackTest::TearDown();
        UIDelegate::Clear();
    }

    bool Idle(const char* window, int frames = 300)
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
    /// The arena, through the tab bar of a window beside it.
    pvpZevUIManager* OpenArena()
    {
        controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()), Text("ui_win_b"),
                                             UIManager::Pars::New(), false, nullptr);
        EXPECT_TRUE(Idle("ui_win_b"));
        GameObject& parent = controller->uiManager->gameObject();
        ZevPVPBottomView::ZevShow(&parent, EPVPType::WangZhe);
        ZevPVPBottomView* bar = nullptr;
        RunUntil(
            [&]
            {
                bar = parent.GetComponentInChildren<ZevPVPBottomView>(true);
                return bar != nullptr;
            });
        EXPECT_TRUE(bar);
        if (!bar)
            return nullptr;
        bar->OnPVPZevClick(Handle<GameObject>());
        EXPECT_TRUE(Idle("ui_win_pvp", 600));
        auto* arena = Top<pvpZevUIManager>();
        RunUntil([arena] { return arena && arena->initInfo; });
        return arena;
    }
    /// The launcher's start request once a detail window's fight was confirmed.
    Ref<ZevStartPVPReq> Confirm(PVPPlayerDetailBaseZevUIManager& detail)
    {
        detail.OnTiaoZhanZevClick(Variant());
        EXPECT_TRUE(Idle("ui_win_a")); // the formation's stand-in
        detail.ZevOnFormationFight({Variant(VariantList{Variant(std::string("wujiang_guanyu"))}), Variant(VariantList{})});
        EXPECT_TRUE(Idle("ui_win_c", 600));
        auto* launcher = Top<ArenaLauncherStandIn>();
        return launcher && launcher->kept.Count() > 0 ? launcher->kept[0].AsShared<ZevStartPVPReq>() : nullptr;
    }
    /// The end window of an arena fight won against the request's opponent.
    pvpbattleendZevUIManager* Won(const Ref<ZevStartPVPReq>& req)
    {
        auto info = std::make_shared<BattleEndInfo>();
        info->isWin = true;
        info->info = Variant::Shared(req);
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(info));
        pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevHurtRecord>>>(List<Ref<ZevHurtRecord>>{MakeRef<ZevHurtRecord>()})));
        controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                             Text("ui_win_pvpbattleend"), pars, false, nullptr);
        EXPECT_TRUE(Idle("ui_win_pvpbattleend", 600));
        return Top<pvpbattleendZevUIManager>();
    }

    ResManager* manager = nullptr;
    UIController* controller = nullptr;
};
} // namespace

TEST_F(ArenaWindowsLoopbackTest, AChallengeTakesTheRankAndTheBeatenPlayerAvengesIt)
{
    // The defender enters the arena first (rank 501) with his defence formation.
    Enter("zhou-yu");
    bool set = false;
    ZevPVPChangeFormation(*wrapper, List<Text>{Text("wujiang_guanyu")}, List<Text>::New(), [&] { set = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return set; }));
    bool visited = false;
    ZevGetPVPInfo(*wrapper, [&](const Ref<ZevPVPInfo>&) { visited = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return visited; }));
    const std::string defenderId = wrapper->ZevPlayerInfo()->playerId.str();

    // The attacker opens the arena from the tab bar, below the defender.
    Enter("lu-su");
    pvpZevUIManager* arena = OpenArena();
    ASSERT_TRUE(arena && arena->pvpInfo);
    EXPECT_EQ(arena->pvpInfo->rank, 502);
    bool formed = false;
    ZevPVPChangeFormation(*wrapper, List<Text>{Text("wujiang_guanyu")}, List<Text>::New(), [&] { formed = true; },
                          nullptr);
    ASSERT_TRUE(RunUntil([&] { return formed; }));
    arena->OnOpponentZevClick(Variant());
    ASSERT_TRUE(RunUntil([this] { return Top<pvpdetailZevUIManager>() && !controller->isShowingWindow; }, 600));
    auto* opponents = Top<pvpdetailZevUIManager>();
    ASSERT_TRUE(opponents && opponents->opponents[0]->data);
    EXPECT_EQ(opponents->opponents[0]->data->playerID.str(), defenderId);
    opponents->opponents[0]->OnDetail(Handle<GameObject>());
    const Ref<ZevStartPVPReq> attack = Confirm(*opponents);
    ASSERT_TRUE(attack);
    EXPECT_EQ(attack->oppId.str(), defenderId);

    pvpbattleendZevUIManager* end = Won(attack);
    ASSERT_TRUE(end && end->battleEndRespInfo);
    EXPECT_TRUE(end->battleEndRespInfo->isWin);
    EXPECT_EQ(wrapper->state.pvpCache->pvpInfo->rank, 501);
    const std::string attackerId = wrapper->ZevPlayerInfo()->playerId.str();

    // The defender's records hold the lost defence; its row opens the revenge window, which strikes back.
    Enter("zhou-yu");
    arena = OpenArena();
    ASSERT_TRUE(arena);
    EXPECT_EQ(arena->pvpInfo->rank, 502);
    Ref<ZevPVPFightRecordResp> records;
    ZevInitPVPFightRecord(*wrapper, 20, [&](const Ref<ZevPVPFightRecordResp>& r) { records = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return records != nullptr; }));
    ASSERT_FALSE(records->records.IsNullOrEmpty());
    const Ref<ZevFightRecord> defence = records->records[0];
    EXPECT_FALSE(defence->win || defence->myChanllenge || defence->revenged);
    EXPECT_EQ(defence->oppInfo->playerID.str(), attackerId);
    arena->OnPVPRecordZevClick(defence);
    ASSERT_TRUE(RunUntil([this] { return Top<pvphostilitydetailZevUIManager>() && !controller->isShowingWindow; }, 600));
    auto* revenge = Top<pvphostilitydetailZevUIManager>();
    ASSERT_TRUE(revenge);
    const Ref<ZevStartPVPReq> strike = Confirm(*revenge);
    ASSERT_TRUE(strike);
    EXPECT_EQ(strike->oppId.str(), attackerId);
    end = Won(strike);
    ASSERT_TRUE(end);
    EXPECT_EQ(wrapper->state.pvpCache->pvpInfo->rank, 501);
    records = nullptr;
    ZevInitPVPFightRecord(*wrapper, 20, [&](const Ref<ZevPVPFightRecordResp>& r) { records = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return records != nullptr; }));
    ASSERT_EQ(records->records.Count(), 2u);
    EXPECT_TRUE(records->records[1]->revenged);
}
} // namespace zev

ZEV_REGISTER_TYPE_AS(zev::ArenaLauncherStandIn, "cZevUIManager").Base<zev::UIManager>();
