// The two boss modes against the development server over loopback, with the shipped templates, launcher, battle
// screen and end windows: after the main sync each mode window opens with the stored attempts, its fight goes to
// the launcher with the mode's start message, the server's boss level is fought on the game clock to the mode's end
// window, which reports the damage the battle dealt, and its confirm leads back to the reloaded mode window with one
// attempt less.
#include "battle/combat/battle_end_info.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/store/player_store.h"
#include "engine/ui/label.h"
#include "mode_loopback_testing.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/mowang_zev_ui_manager.h"
#include "modes/challenge/mowangbattleend_zev_ui_manager.h"
#include "modes/challenge/xianren_zev_ui_manager.h"
#include "modes/challenge/xianrenbattleend_zev_ui_manager.h"
#include "modes/modes_install.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/tower.h"
#include "ui/ui_controller.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace zev
{
namespace
{
using challenge::VariantsOf;

class BossModesLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "boss-device",
            [](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::ContentPaths>().levelFolder = std::filesystem::path("res") / "levels";
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                                           {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
            },
            nullptr);
        MakeBattleParts();
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        InstallModes();
    }
};

TEST_F(BossModesLoopbackTest, AXianrenStageIsFoughtThroughTheLauncherToItsEndWindowAndAnAttemptIsSpent)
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
    ASSERT_TRUE(FoughtTo("ui_win_battle", "ui_win_xianrenbattleend")) << "the current window is " << controller->currentWindow.str();
    EXPECT_EQ(level->url.str(), "startXianRen");
    auto* screen = Top<xianrenbattleendZevUIManager>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(RunUntil([screen] { return screen->battleResp != nullptr; }, 600)) << "the end window asks the server";
    EXPECT_TRUE(screen->battleResp->success);
    EXPECT_EQ(screen->battleResp->totalHurt, xianrenbattleendZevUIManager::ZevOutcome(*battleEnd).hurt);
    ASSERT_TRUE(Tap("Window/btns/Sure"));

    ASSERT_TRUE(Idle("ui_win_xianren", 600)) << "the current window is " << controller->currentWindow.str();
    mode = Top<xianrenZevUIManager>();
    ASSERT_NE(mode, nullptr);
    ASSERT_TRUE(RunUntil([mode] { return mode->myResp && mode->myResp->leaveCount == 2; }, 300));
    EXPECT_TRUE(RunUntil([mode] { return mode->leaveCount->text() == "2"; }, 300));
}

TEST_F(BossModesLoopbackTest, ADemonKingFightThroughTheLauncherReportsItsDamageAndSpendsAnAttempt)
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
    ASSERT_TRUE(FoughtTo("ui_win_battle", "ui_win_mowangbattleend")) << "the current window is " << controller->currentWindow.str();
    EXPECT_EQ(level->url.str(), "startMoWang");
    auto* screen = Top<mowangbattleendZevUIManager>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(RunUntil([screen] { return screen->battleResp != nullptr; }, 600)) << "the end window asks the server";
    EXPECT_EQ(screen->battleResp->totalHurt, mowangbattleendZevUIManager::ZevHurt(*battleEnd));
    EXPECT_GT(screen->battleResp->totalHurt, 0) << "the shipped team hurts the boss";
    ASSERT_TRUE(Tap("Window/btns/Sure"));

    ASSERT_TRUE(Idle("ui_win_mowang", 600)) << "the current window is " << controller->currentWindow.str();
    mode = Top<mowangZevUIManager>();
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(RunUntil([mode] { return mode->myResp && mode->myResp->leaveCount == 2; }, 300));
}
} // namespace
} // namespace zev
