// The limited boss and a ba-zhen-tu array against the development server over loopback: after the main sync the
// limited boss window opens in the server's open slot, its fight reaches the launcher with the start message,
// the server's boss level is fought, the end window reports the damage and shows the server's rewards; the
// ba-zhen-tu window shows the layer the server answers, its fight reaches the launcher as a PVP battle, the
// server's arena level is fought and the end window shows the server's answer to "BaZhenTuFightEnd". Both fight
// through the shipped launcher, boss battle screen and PVP battle screen on the game clock, and ba-zhen-tu opens
// through its first-of-the-day intro.
#include "api/modes/guoguan_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/level/level_behaviour_requests.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "mode_loopback_testing.h"
#include "modes/challenge/bazhentu/ba_zhen_tu_battle_end_zev_ui_manager.h"
#include "modes/challenge/bazhentu/ba_zhen_tu_zev_ui_manager.h"
#include "modes/challenge/limitboss/limitboss_zev_ui_manager.h"
#include "modes/challenge/limitboss/limitbossbattleend_zev_ui_manager.h"
#include "modes/modes_install.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/tower.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace
{
/// The modes with the shipped launcher and battle screens.
class ShippedLimitBossLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("limitboss-shipped-device",
                      [](devserver::DevServerOptions& o)
                      {
                          o.features.Of<devserver::ContentPaths>().levelFolder =
                              std::filesystem::path("res") / "levels";
                          o.features.Of<devserver::PlayerStart>().starterGenerals = {
                              {"wujiang_guanyu", 10, 2, 0, 1, 3000}, {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
                      });
        MakeBattleParts();
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        InstallModes();
    }
    /// The team the formation screen broadcasts.
    /// Keeps the battle's result record when the battle ends.
    void KeepTheEnd()
    {
        MsgCenter::instance()->Subscribe(
            MsgDef::Notify_BattleEnd,
            MsgAction::FromFunction([this](const Variant& v) { ended = v.AsShared<BattleEndInfo>(); }));
    }
    static void StartWith(const VariantList& generals)
    {
        MsgCenter::instance()->Broadcast(MsgDef::Notify_StartFightClick,
                                         Variant(VariantList{Variant(generals), Variant(VariantList{})}));
    }

    std::shared_ptr<BattleEndInfo> ended;
};

TEST_F(ShippedLimitBossLoopbackTest, TheLimitedBossIsFoughtOnItsBattleScreenToTheEndWindowWithTheServersRewards)
{
    ASSERT_TRUE(ConnectAndLogin("lu-bu"));
    ASSERT_TRUE(LoadMain());
    OpenCity();
    ASSERT_TRUE(OpenOver("ui_win_limitboss"));
    auto* mode = Top<limitbossZevUIManager>();
    ASSERT_NE(mode, nullptr);
    ASSERT_TRUE(RunUntil([mode] { return mode->leaveCount->text() == "3"; }));
    ASSERT_TRUE(mode->CanFight) << "the server's slot is open";

    StartWith({Variant("wujiang_guanyu")});
    ASSERT_TRUE(Idle("ui_win_limitbossbattle", 1200));
    EXPECT_EQ(level->url.str(), "startLimitBoss");
    const auto start = level->info.AsShared<ZevStartLimitBossReq>();
    ASSERT_TRUE(start);
    ASSERT_EQ(start->wuJiangs.Count(), 1u);
    EXPECT_EQ(start->wuJiangs[0], "wujiang_guanyu");
    ASSERT_TRUE(RunUntil([this] { return level->IsGaming(); }, 600)) << "the screen starts the fight";

    // The fight ends on its own or on the screen's timer; the end window reports the damage.
    ASSERT_TRUE(Idle("ui_win_limitbossbattleend", 30 * 200));
    auto* screen = Top<limitbossbattleendZevUIManager>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->info);
    ASSERT_TRUE(RunUntil([screen] { return screen->battleResp != nullptr; }));
    EXPECT_TRUE(screen->battleResp->success);
    EXPECT_EQ(screen->battleResp->totalHurt, std::max(0, limitbossbattleendZevUIManager::ZevHurt(*screen->info)));
    EXPECT_GT(screen->battleResp->rewardItems.Count(), 0u);
    EXPECT_EQ(ZevHttpWrapper::instance()->PlayerFields().limitBossResp->leaveCount, 2)
        << "the held record took the reply";
}

TEST_F(ShippedLimitBossLoopbackTest, BaZhenTuOpensThroughTheDaysIntroAndAnArrayIsFoughtOnThePvpScreen)
{
    ASSERT_TRUE(ConnectAndLogin("zhuge-kongming"));
    ASSERT_TRUE(LoadMain());
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    ASSERT_TRUE(facade->PlayerFields().ZevBaZhenTuFirst) << "never opened today";
    OpenCity();

    // The day's first opening shows the intro, without asking the server; its start loads the layer.
    ASSERT_TRUE(OpenOver("ui_win_bazhentu"));
    auto* mode = Top<BaZhenTuZevUIManager>();
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(mode->firstWindow->activeSelf());
    EXPECT_FALSE(mode->mainWindow->activeSelf());
    EXPECT_FALSE(mode->myResp);
    mode->OnStartFightZevClick(Variant());
    ASSERT_TRUE(RunUntil([mode] { return mode->arrayResp != nullptr; }));
    EXPECT_FALSE(facade->PlayerFields().ZevBaZhenTuFirst);
    EXPECT_TRUE(mode->mainWindow->activeSelf());
    EXPECT_FALSE(mode->firstWindow->activeSelf());
    ASSERT_TRUE(mode->layerResp);
    EXPECT_EQ(mode->layerResp->arrayInfo.Count(), 8u);
    // The server keeps the day: a later main sync shows no intro.
    ASSERT_TRUE(LoadMain());
    EXPECT_FALSE(facade->PlayerFields().ZevBaZhenTuFirst);

    mode->ZevOnSelectClick(mode->layerResp->arrayInfo[2]->id, mode->layerResp->arrayInfo[2]);
    ASSERT_TRUE(RunUntil([mode] { return !mode->Turning(); }));
    KeepTheEnd();
    StartWith({Variant("wujiang_guanyu"), Variant("wujiang_zhangfei")});
    ASSERT_TRUE(Idle("ui_win_pvpbattle", 1200));
    // The server's level carries both sides' ba-gua attributes; the shipped screen's cells show them from the table.
    EXPECT_EQ(BaGuaCells(false), (std::vector<std::string>{"乾 攻击提高5%", "阴阳 全属性提高120"}));
    EXPECT_EQ(BaGuaCells(true), (std::vector<std::string>{"坤 生命提高3%", "离 暴击提高2.5%"}));
    EXPECT_EQ(level->url.str(), "BaZhenTuFightStart");
    const auto start = level->info.AsShared<ZveBaZhenTuFightReq>();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->curLayer, 0);
    EXPECT_EQ(start->guanQiaId, 3);
    ASSERT_TRUE(RunUntil([this] { return level->IsGaming(); }, 600)) << "the screen starts the fight";

    // The PVP screen sends "BaZhenTuFightEnd"; the end window shows the server's answer.
    ASSERT_TRUE(Idle("ui_win_bazhentubattleend", 30 * 200));
    auto* screen = Top<BaZhenTuBattleEndZevUIManager>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(RunUntil([screen] { return screen->reply && screen->reply->resp; }));
    ASSERT_TRUE(ended);
    EXPECT_EQ(screen->reply->resp->isWin, ended->isWin);
    EXPECT_EQ(screen->reply->resp->moneyAdd, ended->isWin ? 50 : 0) << "the server's silver for a first-layer gate";
}
} // namespace
} // namespace zev
