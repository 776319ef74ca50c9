// Pass-the-gates against the development server over loopback: the ladder opens on the stored track, the
// current stage is fought to its end (the server's level has none of the stage's enemies, and its own overwhelm
// the line-up, so the battle is lost), the end window reports it and the server's answer holds the lost line-up
// and the enemies as the battle left them; back on the ladder the window binds the facade's state again and the
// detail opens on its stage. After a main sync drops the facade's mode state, the server's own state still holds
// both.
//
// The stage is fought by a session's taps through the shipped formation, launcher, battle screen and end window.
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/sprite.h"
#include "mode_loopback_testing.h"
#include "modes/challenge/guo_guan_battle_end_zev_ui_manager.h"
#include "modes/challenge/guo_guan_detail_zev_ui_manager.h"
#include "modes/challenge/guo_guan_zev_ui_manager.h"
#include "modes/modes_install.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/challenge.h"
#include "shipped_battle_content_testing.h"
#include "ui/ui_controller.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev
{
namespace
{

class GuoGuanLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        const std::filesystem::path levels =
            testing::LevelFolderLostToStrongerEnemies(dataRoot.Root() / "lost-gate-levels");
        StartLoopback(
            "gate-device",
            [levels](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::ContentPaths>().levelFolder = levels;
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                                           {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
            },
            nullptr);
        MakeBattleParts();
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        InstallModes();
    }
};

TEST_F(GuoGuanLoopbackTest, ALostStageLosesTheLineUpAndCarriesTheEnemiesStateToTheLadderAndDetail)
{
    ASSERT_TRUE(ConnectAndLogin("ma-chao"));
    ASSERT_TRUE(LoadMain());
    OpenCity();
    ASSERT_TRUE(OpenOver("ui_win_GuoGuan"));
    auto* mode = Top<GuoGuanZevUIManager>();
    ASSERT_NE(mode, nullptr);
    ASSERT_TRUE(mode->currentInfo);
    const int32_t current = mode->currentInfo->current;
    ASSERT_NE(mode->currentInfo->CurretGuanQianInfo(), nullptr);
    ASSERT_TRUE(mode->guanQias[0]->info);
    EXPECT_FALSE(mode->currentInfo->isDead("wujiang_guanyu"));
    // The server's chapter rewards reach the ladder: the normal track's first group, shown on its button.
    const auto group = GuoGuanZevUIManager::GetGuoGuanChapterReward(
        GuoGuanZevUIManager::EntriesOf(mode->info->guoGuanReward, true), current);
    ASSERT_TRUE(group);
    ASSERT_EQ(group->Count(), 3u);
    EXPECT_EQ((*group)[0]->daGuan, current);
    ASSERT_NE(mode->chapterRewardBtnSprite.Get(), nullptr);
    EXPECT_TRUE(mode->chapterRewardBtnSprite.Get()->gameObject().activeSelf());

    // The stage's line-up (one general) placed in the mode's formation, whose fight goes through the launcher and the
    // battle screen on the game clock to the mode's end window.
    ASSERT_TRUE(Play(R"([
        {"tap": "ui_win_GuoGuan/ui_win_ruledialog/frame/sureBtn", "note": "the first visit's rules"},
        {"tap": "ui_win_GuoGuan/Window/btns/TiaoZhan"},
        {"expect": "ui_win_GuoGuanDetail", "within": 300},
        {"tap": "ui_win_GuoGuanDetail/Window/TiaoZhan"},
        {"expect": "ui_win_GuoGuanFormation", "within": 300},
        {"place": "ui_win_GuoGuanFormation/Window/list/view/grid/ui_item_tongtianformationwujiang[=关羽]/detail",
         "slot": "ui_win_GuoGuanFormation/Window/slots/slot0"},
        {"waitSeconds": 0.5},
        {"tap": "ui_win_GuoGuanFormation/Window/FightBtn"},
        {"expect": "ui_win_battle", "within": 1200},
        {"expect": "ui_win_GuoGuanBattleEnd", "within": 9000}
    ])"));
    const std::shared_ptr<BattleEndInfo> end = battleEnd;
    ASSERT_TRUE(end);
    EXPECT_FALSE(end->isWin);
    const auto start = end->info.AsShared<ZevGuoGuanBattleReq>();
    ASSERT_NE(start, nullptr) << "the result carries its start message";
    EXPECT_EQ(start->current, current);
    ASSERT_EQ(start->wuJiangs.Count(), 1u);
    EXPECT_EQ(start->wuJiangs[0], "wujiang_guanyu");
    auto* screen = Top<GuoGuanBattleEndZevUIManager>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(RunUntil([screen] { return static_cast<bool>(screen->reply); }));
    EXPECT_FALSE(screen->reply->isWin);
    ASSERT_TRUE(screen->reply->info);
    EXPECT_EQ(screen->reply->info->current, current) << "the server's answer, not a local loss";
    EXPECT_TRUE(screen->reply->info->isDead("wujiang_guanyu"));
    // The stage's guards never took the field, so the battle reports them gone; the server keeps their totals.
    const auto fought = screen->reply->info->CurretGuanQianInfo();
    ASSERT_NE(fought, nullptr);
    ASSERT_FALSE(fought->enemies.IsNullOrEmpty());
    EXPECT_TRUE(fought->enemies[0]->isDead);
    EXPECT_GT(fought->enemies[0]->totalBlood, 0);
    ASSERT_TRUE(Play(R"([{"tap": "ui_win_GuoGuanBattleEnd/Window/btns/Sure"}])"));

    ASSERT_TRUE(Idle("ui_win_GuoGuan", 600));
    mode = Top<GuoGuanZevUIManager>();
    ASSERT_NE(mode, nullptr);
    // Back on the ladder the window binds the facade's state again, whatever synced meanwhile.
    ASSERT_TRUE(
        RunUntil([mode] { return mode->info && mode->info == ZevHttpWrapper::instance()->PlayerFields().info; }));
    EXPECT_EQ(mode->currentInfo->current, current);
    ASSERT_NE(mode->currentInfo->CurretGuanQianInfo(), nullptr);
    EXPECT_TRUE(mode->currentInfo->isDead("wujiang_guanyu")) << "the ladder holds the line-up's lost general";
    EXPECT_FALSE(mode->currentInfo->isDead("wujiang_zhangfei")) << "only the line-up is lost";
    EXPECT_TRUE(mode->currentInfo->CurretGuanQianInfo()->enemies[0]->isDead) << "the enemies' losses are carried";

    mode->OnTiaoZhanZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_GuoGuanDetail"));
    auto* detail = Top<GuoGuanDetailZevUIManager>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->guanQiaInfo.get(), mode->currentInfo->CurretGuanQianInfo().get());
    EXPECT_TRUE(detail->enemies[0]->gameObject().activeSelf());
    ASSERT_NE(detail->enemies[0]->deadObj.Get(), nullptr);
    EXPECT_TRUE(detail->enemies[0]->deadObj.Get()->activeSelf()) << "the detail marks the fallen guard";

    // A main sync and the windows' reload after it (as on a new day) drop the facade's mode state; the ladder
    // takes the server's again, which still holds the lost line-up and the enemies as the battle left them.
    const Ref<ZevGuoGuanInitInfo> folded = ZevHttpWrapper::instance()->PlayerFields().info;
    wrapper->MarkMainDataStale(); // the next load asks the server again
    ASSERT_TRUE(LoadMain());
    controller->tranverseEachWindow([](UIManager& window) { window.ZevAfterReloadValue(); }); // the facade's reload
    detail->OnCloseBtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_GuoGuan", 600));
    mode = Top<GuoGuanZevUIManager>();
    ASSERT_NE(mode, nullptr);
    ASSERT_TRUE(
        RunUntil([mode] { return mode->info && mode->info == ZevHttpWrapper::instance()->PlayerFields().info; }));
    ASSERT_NE(mode->info, folded) << "the state was asked of the server again";
    ASSERT_EQ(mode->currentInfo, mode->info->checkGuoGuanInfo(current)) << "the ladder shows the new state's track";
    EXPECT_EQ(mode->currentInfo->current, current);
    EXPECT_TRUE(mode->currentInfo->isDead("wujiang_guanyu"));
    const auto stored = mode->currentInfo->CurretGuanQianInfo();
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->enemies.Count(), fought->enemies.Count());
    for (size_t i = 0; i < stored->enemies.Count(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(stored->enemies[i]->isDead, fought->enemies[i]->isDead);
        EXPECT_EQ(stored->enemies[i]->bloodLoss, fought->enemies[i]->bloodLoss);
        EXPECT_EQ(stored->enemies[i]->totalBlood, fought->enemies[i]->totalBlood);
    }
    mode->OnTiaoZhanZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_GuoGuanDetail"));
    detail = Top<GuoGuanDetailZevUIManager>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->guanQiaInfo.get(), stored.get());
    ASSERT_NE(detail->enemies[0]->deadObj.Get(), nullptr);
    EXPECT_TRUE(detail->enemies[0]->deadObj.Get()->activeSelf());
}
} // namespace
} // namespace zev
