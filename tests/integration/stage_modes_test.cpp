// Hengsao and qunxiong against the development server over loopback: the chapter windows show the stored
// chapters of the main sync, a stage's fight from its detail reaches the battle launcher through the stage list,
// the server answers the start with its level, the hengsao end window reports the kills and counts them up to
// the rank, the qunxiong result goes through the facade as the campaign end screen sends it, and the lists show
// one attempt less when they bind again.
//
// Both fights go through the shipped launcher, the battle screen on the game clock and the shipped end windows.
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "mode_loopback_testing.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/hengsao/hengsao_zev_ui_manager.h"
#include "modes/challenge/hengsao/hengsaobattleend_zev_ui_manager.h"
#include "modes/challenge/hengsao/hengsaoxiaoguan_zev_ui_manager.h"
#include "modes/challenge/hengsao/hengsaoxiaoguandetail_zev_ui_manager.h"
#include "modes/challenge/qunxiong/qunxiong_zev_ui_manager.h"
#include "modes/challenge/qunxiong/qunxiongxiaoguan_zev_ui_manager.h"
#include "modes/challenge/qunxiong/qunxiongxiaoguandetail_zev_ui_manager.h"
#include "modes/modes_install.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "resources/atlas_manager.h"
#include "ui/ui_controller.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace
{
using challenge::VariantsOf;

class StageModesLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "stage-modes-device",
            [](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::ContentPaths>().levelFolder = std::filesystem::path("res") / "levels";
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                                           {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
            },
            nullptr);
        MakeBattleParts();
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        InstallModes();
    }
    bool Change(const char* window)
    {
        controller->uiManager->ZevChangeWindow(Handle<GameObject>(controller->uiManager->gameObject()), Text(window),
                                               UIManager::Pars(), true, nullptr);
        return Idle(window);
    }
};

TEST_F(StageModesLoopbackTest, AHengsaoFightReportsItsKillsCountsThemUpAndSpendsAnAttempt)
{
    ASSERT_TRUE(ConnectAndLogin("zhao-yun"));
    ASSERT_TRUE(LoadMain());
    OpenCity();
    ASSERT_TRUE(Change("ui_win_hengsao"));
    auto* chapter = Top<hengsaoZevUIManager>();
    ASSERT_NE(chapter, nullptr);
    ASSERT_TRUE(chapter->changbanpo && chapter->qixingguan);
    EXPECT_TRUE(chapter->qixingguan->info->islocked) << "stored: changbanpo is not passed";
    chapter->OnChangBanZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_hengsaoxiaoguan"));
    auto* stages = Top<hengsaoxiaoguanZevUIManager>();
    ASSERT_NE(stages, nullptr);
    EXPECT_EQ(stages->count->text(), "[ff5a00]5[-][ffe5d2]/5[-]");
    stages->OnXiaoGuanZevClick(stages->daGuanInfo->xiaoguans[0]);
    ASSERT_TRUE(Idle("ui_win_hengsaoxiaoguandetail"));
    auto* detail = Top<hengsaoxiaoguandetailZevUIManager>();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->formation && detail->formation->wuJiangs.Count() > 0) << "the stored chapter's line-up";
    const Ref<ZevStartHengSaoReq> start = stages->BuildStartRequest(VariantList{
        Variant(VariantsOf(detail->formation->wuJiangs)), Variant(VariantsOf(detail->formation->wiseSkillIds))});
    ASSERT_TRUE(start);
    EXPECT_EQ(start->daGuanId, 1);
    EXPECT_EQ(start->xiaoGuanId, 1);

    // The detail closes, the list answers event 125 and gives way; the chapter window to the launcher, whose battle
    // screen fights the server's level with the shipped tables on the game clock.
    detail->OnTiaoZhanZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_battle", 1200));
    // The stage carries the role's ba-gua attributes and none of the enemy's: the enemy's cells stay hidden.
    EXPECT_EQ(BaGuaCells(false), (std::vector<std::string>{"乾 攻击提高5%", "阴阳 全属性提高120"}));
    EXPECT_EQ(BaGuaCells(true), (std::vector<std::string>{"", ""}));
    ASSERT_TRUE(FoughtTo("ui_win_battle", "ui_win_hengsaobattleend"))
        << "the current window is " << controller->currentWindow.str();
    EXPECT_EQ(level->url.str(), "startHengSao");
    int32_t kills = 0;
    for (const PlayerInfoOnBattleEnd& general : battleEnd->playerInfo)
        kills += general.killCnt;
    auto* screen = Top<hengsaobattleendZevUIManager>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(RunUntil([screen] { return screen->battleEnd != nullptr; }, 600)) << "the end window asks the server";
    EXPECT_EQ(screen->battleEnd->killCount, kills) << "the server took the reported kills";
    ASSERT_TRUE(RunUntil([screen] { return screen->rankObj->activeSelf(); }, 30 * 4));
    EXPECT_EQ(screen->killLabel->text(), std::to_string(kills));
    EXPECT_EQ(screen->rank->text(), "1") << "the only player of the stage";
    ASSERT_TRUE(Tap("Window/btns/Sure"));

    ASSERT_TRUE(Idle("ui_win_hengsao", 600));
    chapter = Top<hengsaoZevUIManager>();
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->changbanpo->info->leaveCount, 4);
    chapter->OnChangBanZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_hengsaoxiaoguan"));
    EXPECT_EQ(Top<hengsaoxiaoguanZevUIManager>()->count->text(), "[ff5a00]4[-][ffe5d2]/5[-]");
}

TEST_F(StageModesLoopbackTest, AQunxiongFightStartsOnTheServersLevelAndItsResultSpendsAnAttempt)
{
    ASSERT_TRUE(ConnectAndLogin("ma-chao"));
    ASSERT_TRUE(LoadMain());
    OpenCity();
    ASSERT_TRUE(Change("ui_win_qunxiong"));
    auto* chapters = Top<qunxiongZevUIManager>();
    ASSERT_NE(chapters, nullptr);
    ASSERT_TRUE(chapters->ZevCheckGuanQiaObj()) << "the first chapter is open";
    chapters->OnDaGuan0ZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_qunxiongxiaoguan"));
    auto* stages = Top<qunxiongxiaoguanZevUIManager>();
    ASSERT_NE(stages, nullptr);
    EXPECT_EQ(stages->count->text(), "[ff5a00]5[-][ffe5d2]/5[-]");
    stages->OnXiaoGuanZevClick(stages->daGuanInfo->xiaoguans[0]);
    ASSERT_TRUE(Idle("ui_win_qunxiongxiaoguandetail"));
    auto* detail = Top<qunxiongxiaoguandetailZevUIManager>();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->formation);
    const Ref<ZevStartQunXiongReq> start = stages->BuildStartRequest(
        VariantList{Variant(VariantsOf(detail->formation->wuJiangs)), Variant(VariantList{})});
    ASSERT_TRUE(start);

    // The campaign end screen reports the result through the facade.
    detail->OnTiaoZhanZevClick(Variant());
    ASSERT_TRUE(FoughtTo("ui_win_battle", "ui_win_battleend"))
        << "the current window is " << controller->currentWindow.str();
    EXPECT_EQ(level->url.str(), "startQunXiong");
    ASSERT_TRUE(Tap(battleEnd->isWin ? "Window/btns/Sure" : "Window/lose/btns/Sure", 30 * 10))
        << "the end screen offers the way on once the server answered the result";
    ASSERT_TRUE(Idle("ui_win_qunxiong", 600)) << "the current window is " << controller->currentWindow.str();
    Top<qunxiongZevUIManager>()->OnDaGuan0ZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_qunxiongxiaoguan"));
    EXPECT_EQ(Top<qunxiongxiaoguanZevUIManager>()->count->text(), "[ff5a00]4[-][ffe5d2]/5[-]");
}
} // namespace
} // namespace zev
