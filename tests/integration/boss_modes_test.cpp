// The two boss modes against the development server over loopback: after the main sync each mode window opens
// with the stored attempts, its fight goes to the battle launcher with the mode's start message, the server's
// boss level is fought, the end window reports the damage, and its confirm leads back to the mode window with
// one attempt less.
//
// The battle launcher and battle screen ("ui_win_BattleTemp", "ui_win_battle") are stood in for by the test
// windows "ui_win_a" and "ui_win_c"; the test runs the level as they do.
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/level/level_behaviour_requests.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "mode_loopback_testing.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/mowang_zev_ui_manager.h"
#include "modes/challenge/mowangbattleend_zev_ui_manager.h"
#include "modes/challenge/xianren_zev_ui_manager.h"
#include "modes/challenge/xianrenbattleend_zev_ui_manager.h"
#include "modes/modes_install.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/tower.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_event.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev
{
namespace
{
using challenge::VariantsOf;

/// The launcher's stand-in: keeps its parameters, the start message among them.
class BossLauncherStandIn final : public UIManager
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

class BossModesLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("boss-device",
                      [](devserver::DevServerOptions& o)
                      {
                          o.levelFolder = std::filesystem::path("res") / "levels";
                          o.starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                               {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
                      },
                      nullptr);
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        std::string mapping;
        for (const char* name : {"home", "a", "b", "c"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_battleend_wujiangContent", "ui_win_battleend_alwaysattackwujiang",
                                 "ui_win_battleend_pvewujiangContent", "ui_win_battleend_itemContent"})
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_xianren", "ui_item_xianren", "ui_win_xianrenxiaoguandetail",
                                 "ui_win_xianrenbattleend", "ui_win_mowang", "ui_win_mowangbattleend"})
            mapping += std::string(name) + ",Sources/Product/UI/Challenge/" + name + ".prefab\r\n";
        for (const char* name : {"scene_dlzd_pvp", "scene_worldboss"})
            mapping += std::string(name) + ",Sources/Product/UI/Challenge/" + name + ".prefab\r\n";
        for (const char* name : {"lm_night_scene_dlzd_lm2_1", "lm_night_scene_dlzd_lm2_2"})
            mapping += std::string(name) + ",Sources/Product/UI/Challenge/" + name + ".png\r\n";
        for (const char* name : {"ui_win_rule", "ui_win_ruledialog"})
            mapping += std::string(name) + ",Sources/Product/UI/Popups/" + name + ".prefab\r\n";
        mapping += "ui_item_drop,Sources/Product/UI/Campaign/ui_item_drop.prefab\r\n";
        manager->LoadAssetMapping(mapping);
        UIController::checkWindowHook = [](const Text& name)
        {
            if (name == "ui_win_BattleTemp")
                return Text("ui_win_a");
            return name;
        };
        UIDelegate::UseMarkChangedHelper();
        MakeBattleParts();
        InstallModes();
    }

    /// The end window's confirm, once it shows.
    bool Confirm()
    {
        Transform* found = controller->uiManager ? controller->uiManager->transform().Find("Window/btns/Sure") : nullptr;
        if (!found)
            return false;
        GameObject* sure = &found->gameObject();
        if (!RunUntil([sure] { return sure->activeInHierarchy(); }, 30 * 8))
            return false;
        sure->GetComponent<UIEvent>()->OnClick();
        return true;
    }

    ResManager* manager = nullptr;
};

TEST_F(BossModesLoopbackTest, AXianrenStageIsFoughtToItsEndWindowAndAnAttemptIsSpent)
{
    ASSERT_TRUE(ConnectAndLogin("zhuge-liang"));
    ASSERT_TRUE(LoadMain());
    OpenCity();
    ASSERT_TRUE(OpenOver("ui_win_xianren"));
    auto* mode = Top<xianrenZevUIManager>();
    ASSERT_NE(mode, nullptr);
    ASSERT_TRUE(mode->myResp);
    ASSERT_TRUE(RunUntil([mode] { return mode->leaveCount->text() == "3"; }));
    EXPECT_TRUE(mode->myResp->timesup);

    // The stage detail's fight (its tests follow it) sends event 125 with the mode's team and the stage.
    const VariantList team{Variant(VariantsOf(mode->myResp->formation->wuJiangs)), Variant(0),
                           Variant(VariantList{})};
    MsgCenter::instance()->Broadcast(MsgDef::Notify_StartFightClick, Variant(team));
    ASSERT_TRUE(Idle("ui_win_a"));
    auto* launcher = Top<BossLauncherStandIn>();
    ASSERT_NE(launcher, nullptr);
    const auto start = launcher->kept.Count() > 0 ? launcher->kept[0].AsShared<StartXianRenReq>() : nullptr;
    ASSERT_TRUE(start);
    EXPECT_EQ(start->levelId, 0);
    EXPECT_FALSE(start->wuJiangs.IsNullOrEmpty());

    ASSERT_TRUE(OpenOver("ui_win_c"));
    const std::shared_ptr<BattleEndInfo> end = Fight("startXianRen", start);
    ASSERT_TRUE(end);
    ASSERT_TRUE(OpenOver("ui_win_xianrenbattleend", {Variant::Shared(end), Variant()}));
    auto* screen = Top<xianrenbattleendZevUIManager>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->battleResp);
    EXPECT_TRUE(screen->battleResp->success);
    EXPECT_EQ(screen->battleResp->totalHurt, xianrenbattleendZevUIManager::ZevOutcome(*end).hurt);
    ASSERT_TRUE(Confirm());

    ASSERT_TRUE(Idle("ui_win_xianren", 600));
    mode = Top<xianrenZevUIManager>();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->myResp->leaveCount, 2);
    EXPECT_EQ(mode->leaveCount->text(), "2");
}

TEST_F(BossModesLoopbackTest, ADemonKingFightReportsItsDamageAndSpendsAnAttempt)
{
    ASSERT_TRUE(ConnectAndLogin("sima-yi"));
    ASSERT_TRUE(LoadMain());
    OpenCity();
    ASSERT_TRUE(OpenOver("ui_win_mowang"));
    auto* mode = Top<mowangZevUIManager>();
    ASSERT_NE(mode, nullptr);
    ASSERT_TRUE(RunUntil([mode] { return mode->leaveCount->text() == "3"; }));

    // The formation window's confirmed team comes back to the mode window as event 125.
    const VariantList team{Variant(VariantList{Variant("wujiang_guanyu")}), Variant(VariantList{})};
    MsgCenter::instance()->Broadcast(MsgDef::Notify_StartFightClick, Variant(team));
    ASSERT_TRUE(Idle("ui_win_a"));
    const auto start = Top<BossLauncherStandIn>()->kept[0].AsShared<ZevStartMoWangReq>();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->wuJiangs[0], "wujiang_guanyu");

    ASSERT_TRUE(OpenOver("ui_win_c"));
    const std::shared_ptr<BattleEndInfo> end = Fight("startMoWang", start);
    ASSERT_TRUE(end);
    ASSERT_TRUE(OpenOver("ui_win_mowangbattleend", {Variant::Shared(end), Variant()}));
    auto* screen = Top<mowangbattleendZevUIManager>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->battleResp);
    EXPECT_EQ(screen->battleResp->totalHurt, mowangbattleendZevUIManager::ZevHurt(*end));
    ASSERT_TRUE(Confirm());

    ASSERT_TRUE(Idle("ui_win_mowang", 600));
    EXPECT_EQ(Top<mowangZevUIManager>()->myResp->leaveCount, 2);
}
} // namespace

ZEV_REGISTER_TYPE_AS(BossLauncherStandIn, "aZevUIManager").Base<UIManager>();
} // namespace zev
