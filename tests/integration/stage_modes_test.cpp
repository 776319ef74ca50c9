// Hengsao and qunxiong against the development server over loopback: the chapter windows show the stored
// chapters of the main sync, a stage's fight from its detail reaches the battle launcher through the stage list,
// the server answers the start with its level, the hengsao end window reports the kills and counts them up to
// the rank, the qunxiong result goes through the facade as the campaign end screen sends it, and the lists show
// one attempt less when they bind again.
//
// The battle launcher and battle screen are stood in for by the test windows "ui_win_a" and "ui_win_c"; the
// test runs the level as they do.
#include "api/modes/stage_modes_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/level/level_behaviour_requests.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/transform.h"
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

class StageModesLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "stage-modes-device",
            [](devserver::DevServerOptions& o)
            {
                o.levelFolder = std::filesystem::path("res") / "levels";
                o.starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000}, {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
            },
            nullptr);
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        std::string mapping;
        for (const char* name : {"home", "a", "c"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_battleend_pvewujiangContent", "ui_win_battleend_itemContent"})
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        for (const char* name :
             {"ui_win_hengsao", "ui_win_hengsaoxiaoguan", "ui_item_hengsao", "ui_win_hengsaoxiaoguandetail",
              "ui_win_hengsaobattleend", "ui_win_qunxiong", "ui_win_qunxiongxiaoguan", "ui_item_qunxiong",
              "ui_win_qunxiongxiaoguandetail", "atlas_hdlt"})
            mapping += std::string(name) + ",Sources/Product/UI/HengSao/" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_rule", "ui_win_ruledialog"})
            mapping += std::string(name) + ",Sources/Product/UI/Popups/" + name + ".prefab\r\n";
        for (const char* name : {"ui_item_smallstar", "ui_item_star"})
            mapping += std::string(name) + ",Sources/Product/UI/ItemDisplay/" + name + ".prefab\r\n";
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
    bool Change(const char* window)
    {
        controller->uiManager->ZevChangeWindow(Handle<GameObject>(controller->uiManager->gameObject()), Text(window),
                                               UIManager::Pars(), true, nullptr);
        return Idle(window);
    }

    ResManager* manager = nullptr;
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

    // The detail closes, the list answers event 125 and gives way; the chapter window to the launcher.
    detail->OnTiaoZhanZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_a"));
    ASSERT_TRUE(OpenOver("ui_win_c"));
    const std::shared_ptr<BattleEndInfo> end = Fight("startHengSao", start);
    ASSERT_TRUE(end);
    // Without the tables the level's units stand still and nobody falls: the record takes the kills of a fought
    // battle, one count per general of the line-up, zero included.
    end->playerInfo.clear();
    int32_t kills = 0;
    for (size_t i = 0; i < start->wuJiangs.Count(); ++i)
    {
        PlayerInfoOnBattleEnd general;
        general.name = start->wuJiangs[i].str();
        general.killCnt = 3 * static_cast<int32_t>(i);
        kills += general.killCnt;
        end->playerInfo.push_back(general);
    }
    ASSERT_GT(kills, 0);

    ASSERT_TRUE(OpenOver("ui_win_hengsaobattleend", {Variant::Shared(end)}));
    auto* screen = Top<hengsaobattleendZevUIManager>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->battleEnd);
    EXPECT_EQ(screen->battleEnd->killCount, kills) << "the server took the reported kills";
    ASSERT_TRUE(RunUntil([screen] { return screen->rankObj->activeSelf(); }, 30 * 4));
    EXPECT_EQ(screen->killLabel->text(), std::to_string(kills));
    EXPECT_EQ(screen->rank->text(), "1") << "the only player of the stage";
    Transform* sure = screen->transform().Find("Window/btns/Sure");
    ASSERT_NE(sure, nullptr);
    sure->gameObject().GetComponent<UIEvent>()->OnClick();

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

    detail->OnTiaoZhanZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_a"));
    ASSERT_TRUE(OpenOver("ui_win_c"));
    const std::shared_ptr<BattleEndInfo> end = Fight("startQunXiong", start);
    ASSERT_TRUE(end);

    // The campaign end screen's report of the result.
    bool answered = false;
    ZevQunXiongBattleEnd(
        *ZevHttpWrapper::instance(), start->daGuanId, start->xiaoGuanId, end->isWin, end->alivePlayerCnt,
        List<Ref<KillWuJiangItem>>::New(), 30, [&answered](const Ref<ZevBattleEndResp>&) { answered = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&answered] { return answered; }, 300));

    ASSERT_TRUE(Change("ui_win_qunxiong"));
    Top<qunxiongZevUIManager>()->OnDaGuan0ZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_qunxiongxiaoguan"));
    EXPECT_EQ(Top<qunxiongxiaoguanZevUIManager>()->count->text(), "[ff5a00]4[-][ffe5d2]/5[-]");
}
} // namespace
} // namespace zev
