// The campaign's windows against the development server over loopback: after the main sync the chapter map opens
// on the frontier, stage 1-1 is fought from its detail through the shipped launcher and battle screen as
// "PVEBattle" to the end screen, whose confirm leads back to the map rebuilt where the outcome leaves the stage
// cursor (a won and a lost fight); then a stage the server holds as passed is swept and the window shows the
// server's tokens, attempts and gains; a biography stage is fought the same way as "LieZhuanBattle" and the window
// draws the merged biography; the map's rewards are taken.
#include "api/modes/campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/level/level_behaviour_requests.h"
#include "battle/view/end/battle_end_manager.h"
#include "battle/view/end/battleend_zev_ui_manager.h"
#include "battle/view/end/zev_battleend_lose_window.h"
#include "city/main/main_zev_ui_manager.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/modes/campaign_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/session_table.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/state/campaign_caches.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "mode_loopback_testing.h"
#include "modes/campaign/liezhuan_zev_ui_manager.h"
#include "modes/campaign/liezhuanxiaoguandetail_zev_ui_manager.h"
#include "modes/campaign/pve_chapter_reward_zev_ui_manager.h"
#include "modes/campaign/pve_zev_ui_manager.h"
#include "modes/campaign/pvexiaoguandetail_zev_ui_manager.h"
#include "modes/campaign/saodang_zev_ui_manager.h"
#include "modes/campaign/zev_lie_zhuan_guan_qia_item.h"
#include "modes/campaign/zev_lie_zhuan_xiao_guan_list.h"
#include "modes/campaign/zev_pve_star_reward_prop.h"
#include "modes/campaign/zev_pve_xiao_guan_item.h"
#include "modes/modes_install.h"
#include "protocol/message_json.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/startup.h"
#include "protocol/requests/battle.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/name_map_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace zev
{
namespace
{
class CampaignWindowsLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "campaign-device",
            [](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::ContentPaths>().levelFolder = std::filesystem::path("res") / "levels";
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                                           {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
            },
            [](devserver::DevServer& s)
            {
                // The stages up to 1-3 count as passed.
                s.Register("testPassCampaign",
                           [](devserver::RequestContext& context)
                           {
                               devserver::PlayerStore players(context.database);
                               const int64_t id = context.session.accountId.value_or(0);
                               const auto marked =
                                   devserver::MarkCampaignPassed(context.database, id, *players.CurrentZone(id), 1, 3);
                               EXPECT_TRUE(marked) << (marked ? "" : marked.error().message);
                               return devserver::HandlerReply::Message(ServerAccept{});
                           });
                // Chapter 1 counts as passed: its 30 stars and its chapter reward are due.
                s.Register("testPassChapter",
                           [](devserver::RequestContext& context)
                           {
                               devserver::PlayerStore players(context.database);
                               const int64_t id = context.session.accountId.value_or(0);
                               const auto marked =
                                   devserver::MarkCampaignPassed(context.database, id, *players.CurrentZone(id), 1, 10);
                               EXPECT_TRUE(marked) << (marked ? "" : marked.error().message);
                               return devserver::HandlerReply::Message(ServerAccept{});
                           });
            });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        UIDelegate::UseMarkChangedHelper();
        MakeBattleParts();
        SkipStoriesInTheShippedDialog();
        InstallModes();
    }
    void TearDown() override
    {
        NameMapHelper::instance()->Load("{}");
        ModeLoopbackTest::TearDown();
    }

    bool PassStages(const char* hook = "testPassCampaign")
    {
        bool passed = false;
        std::function<void(const Ref<ServerAccept>&)> answered = [&](const Ref<ServerAccept>&) { passed = true; };
        wrapper->ZevHttpRequest<ServerAccept, ServerAccept>(hook, MakeRef<ServerAccept>(), answered, nullptr,
                                                            RequestFlags{.showLoading = false, .retry = false});
        return RunUntil([&] { return passed; });
    }

    ResManager* manager = nullptr;
};

/// The campaign with what the program ships beside the windows: the shipped templates (the launcher and the battle
/// screen among them), table root, configuration and battle content, the graphics level, the battle's camera and
/// effects; the server answers the stages from `levels`.
class ShippedCampaignLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void Start(const std::filesystem::path& levels)
    {
        StartLoopback(
            "campaign-shipped-device",
            [levels](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::ContentPaths>().levelFolder = levels;
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                                           {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
            },
            [](devserver::DevServer& s)
            {
                // The stages up to 1-3 count as passed: the test's fights decide only stage 1-1.
                s.Register("testPassCampaign",
                           [](devserver::RequestContext& context)
                           {
                               devserver::PlayerStore players(context.database);
                               const int64_t id = context.session.accountId.value_or(0);
                               const auto marked =
                                   devserver::MarkCampaignPassed(context.database, id, *players.CurrentZone(id), 1, 3);
                               EXPECT_TRUE(marked) << (marked ? "" : marked.error().message);
                               return devserver::HandlerReply::Message(ServerAccept{});
                           });
            });
        MakeBattleParts();
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        InstallModes();
        ASSERT_TRUE(ConnectAndLogin("pang-tong"));
        ASSERT_TRUE(LoadMain());
        OpenCity();
    }
    /// The end screen's confirm, tapped as a player does once it shows: a victory's after the stars, the defeat
    /// panel's own.
    ::testing::AssertionResult Confirm(bool won)
    {
        return Play(won ? R"([{"page": "ui_win_battleend/Sure", "within": 240},
                              {"tap": "ui_win_battleend/Window/btns/Sure"}])"
                        : R"([{"tap": "ui_win_battleend/Window/lose/btns/Sure"}])");
    }
    /// A folder whose stage 1-1 is the shipped one without the player's units: that fight ends lost.
    std::filesystem::path LosingLevels() const
    {
        const std::filesystem::path folder = dataRoot.Root() / "losing-levels";
        std::filesystem::create_directories(folder);
        auto source = Fs::ReadAllText(std::filesystem::path("res") / "levels" / "level_1_1.json");
        EXPECT_TRUE(source);
        auto record = MessageFromJsonText<PBLevelInfo>(source ? *source : std::string(), "level_1_1.json");
        EXPECT_TRUE(record) << (record ? "" : record.error().message);
        if (record)
        {
            (*record)->firstLevelInfo->playerWarrior = List<Ref<WarriorData>>::New();
            (*record)->firstLevelInfo->playerFlockData = List<Ref<FlockData>>::New();
            EXPECT_TRUE(Fs::WriteAllText(folder / "level_1_1.json", MessageToJsonText(**record)));
        }
        return folder;
    }

    /// Stage 1-1 from the frontier map's slot through its detail, the launcher and the battle screen to the end
    /// screen, confirmed; the map it leads back to, with the fight's record.
    pveZevUIManager* FightTheFirstStage(std::shared_ptr<BattleEndInfo>& record)
    {
        auto failed = [this](const char* step) -> pveZevUIManager*
        {
            ADD_FAILURE() << step << "; the current window is " << controller->currentWindow.str();
            return nullptr;
        };
        // Nothing of the chapter passed yet: its rewards show over the map by themselves, and are closed.
        OpenOver("ui_win_pve");
        if (!Idle("ui_win_pveChapterReward"))
            return failed("no chapter rewards over the map");
        Top<PveChapterRewardZevUIManager>()->OnCloseBtnZevClick(Variant());
        if (!Idle("ui_win_pve"))
            return failed("the map not back");
        auto* map = Top<pveZevUIManager>();
        if (!map || !map->pveInfo)
            return failed("no map");
        EXPECT_EQ(map->pveInfo->currentDaGuan->info->id, 1);
        ZevPVEXiaoGuanItem& first = *map->normalSlots[0];
        EXPECT_TRUE(first.isCurrent);
        EXPECT_EQ(first.icon->spriteName, "ui_com_guanqia1");

        // Tapping stage 1-1 opens its detail with the server's counts.
        first.OnSlotZevClick();
        if (!Idle("ui_win_pvexiaoguandetail"))
            return failed("no stage detail");
        auto* detail = Top<pvexiaoguandetailZevUIManager>();
        if (!detail)
            return failed("no detail window");
        EXPECT_EQ(detail->leaveCount->text(), "[ff3917]5[-][ffe5d2]/5[-]");

        // The fight: the detail closes, the map starts "PVEBattle" through the shipped launcher, whose level the
        // battle screen fights to the campaign's end screen.
        detail->OnTiaoZhanZevClick(Variant());
        if (!Idle("ui_win_battle", 1200))
            return failed("no battle screen");
        EXPECT_EQ(pveZevUIManager::currentXiaoGuan, 2) << "stepped on before the battle";
        const auto start = level->info.AsShared<ZevStartPVEPB>();
        EXPECT_TRUE(start);
        if (start)
        {
            EXPECT_EQ(level->url.str(), "PVEBattle");
            EXPECT_EQ(start->daguanID, 1);
            EXPECT_EQ(start->xiaoguanID, 1);
        }
        if (!Idle("ui_win_battleend", 30 * 200))
            return failed("no end screen");
        auto* screen = Top<battleendZevUIManager>();
        if (!screen || !screen->info)
            return failed("no end screen record");
        record = screen->info;
        if (!Confirm(record->isWin))
            return failed("no confirm button");
        if (!record->isWin)
        {
            // Still nothing of the chapter passed: the rebuilt map shows its rewards again.
            if (!Idle("ui_win_pveChapterReward", 600))
                return failed("no chapter rewards over the map after the loss");
            Top<PveChapterRewardZevUIManager>()->OnCloseBtnZevClick(Variant());
        }
        return Idle("ui_win_pve", 600) ? Top<pveZevUIManager>() : failed("the map not back after the end");
    }
};

TEST_F(ShippedCampaignLoopbackTest, AWonStageIsFoughtFromItsDetailAndAPassedOneIsSwept)
{
    ASSERT_NO_FATAL_FAILURE(Start(std::filesystem::path("res") / "levels"));
    std::shared_ptr<BattleEndInfo> end;
    pveZevUIManager* map = FightTheFirstStage(end);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(end);
    ASSERT_TRUE(end->isWin) << "the shipped first stage is won";
    // Back on the map, rebuilt with the next stage current and the won one passed on the server.
    EXPECT_EQ(pveZevUIManager::currentXiaoGuan, 2);
    EXPECT_EQ(map->pveInfo->currentDaGuan->info->id, 1);
    EXPECT_TRUE(map->normalSlots[1]->isCurrent);
    const Ref<ZevXiaoGuan> won = ZevGetXiaoGuan(*wrapper, 1, 1);
    ASSERT_TRUE(won);
    EXPECT_GT(won->star, 0);

    // The server passes stages 1-1 to 1-3; the chapter asked again and merged into the cached records, as the
    // facade merges every reply; stage 2 is swept once.
    bool passed = false;
    std::function<void(const Ref<ServerAccept>&)> answered = [&](const Ref<ServerAccept>&) { passed = true; };
    wrapper->ZevHttpRequest<ServerAccept, ServerAccept>("testPassCampaign", MakeRef<ServerAccept>(), answered, nullptr,
                                                        RequestFlags{.showLoading = false, .retry = false});
    ASSERT_TRUE(RunUntil([&] { return passed; }));
    bool loaded = false;
    auto ask = MakeRef<ZevDaGuanDetailReq>();
    ask->daguanID = 1;
    std::function<void(const Ref<ZevDaGuanDetail>&)> merged = [&](const Ref<ZevDaGuanDetail>& reply)
    {
        wrapper->State().pveCache->ZevUpdateDaGuanDetail(reply);
        loaded = true;
    };
    wrapper->ZevHttpRequest<ZevDaGuanDetailReq, ZevDaGuanDetail>("LoadPVEDaGuanDetail", ask, merged, nullptr,
                                                                 RequestFlags{.showLoading = false, .retry = false});
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    const Ref<ZevXiaoGuan> stage = ZevGetXiaoGuan(*wrapper, 1, 2);
    ASSERT_TRUE(stage);
    ASSERT_EQ(stage->star, 3);
    map->OnXiaoGuanZevClick(stage);
    ASSERT_TRUE(Idle("ui_win_pvexiaoguandetail"));
    Top<pvexiaoguandetailZevUIManager>()->OnSaoDangZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_saodang"));
    auto* sweep = Top<saodangZevUIManager>();
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(sweep->saodanglingCount->text(), "5");
    EXPECT_FALSE(sweep->goAdd->activeSelf());
    sweep->OnSaoDangZevClick(Variant());
    ASSERT_TRUE(RunUntil([sweep] { return sweep->goAdd->activeSelf(); }));
    EXPECT_EQ(sweep->saodanglingCount->text(), "4");
    // The server's attempts as the cache holds them (the window's own record is checked by the window's tests).
    EXPECT_EQ(ZevGetXiaoGuan(*wrapper, 1, 2)->leaveCount, 4);
    EXPECT_EQ(sweep->expAdd->text(), "+10");
    EXPECT_EQ(sweep->moneyAdd->text(), "+100");
}

TEST_F(ShippedCampaignLoopbackTest, ALostStageLeavesTheMapOnTheSameStage)
{
    ASSERT_NO_FATAL_FAILURE(Start(LosingLevels()));
    std::shared_ptr<BattleEndInfo> end;
    pveZevUIManager* map = FightTheFirstStage(end);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(end);
    ASSERT_FALSE(end->isWin);
    EXPECT_EQ(pveZevUIManager::currentXiaoGuan, 1);
    EXPECT_EQ(map->pveInfo->currentDaGuan->info->id, 1);
    EXPECT_TRUE(map->normalSlots[0]->isCurrent) << "the lost stage stays the frontier";
    const Ref<ZevXiaoGuan> lost = ZevGetXiaoGuan(*wrapper, 1, 1);
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->star, 0);
}

TEST_F(CampaignWindowsLoopbackTest, AStarBoxAndTheDueChapterRewardAreTakenFromTheMap)
{
    // The chapter names the server's three chapter rewards as its own.
    const auto tables = testing::MakeRoot({{"pve_daguan", {{"daguanID", {"PVE_01"}}, {"chapterRewardIds", {"1,2,3"}}}}});
    testing::UseTableRoot(tables);
    struct Unload
    {
        ~Unload() { testing::DropTables(); }
    } unload;
    ASSERT_TRUE(ConnectAndLogin("xu-shu"));
    ASSERT_TRUE(PassStages("testPassChapter"));
    ASSERT_TRUE(LoadMain());
    GameObject& root = engine.CreateObject("root");
    controller = &root.AddComponent<UIController>();
    mainZevUIManager::RegisterHooks();
    controller->MainWindow = Text("ui_win_main");
    controller->RegisterEventHooks();
    ASSERT_TRUE(Idle("ui_win_main"));

    // Every stage of chapter 1 passed and its reward due: the chapter reward window opens over the map by itself.
    pveZevUIManager::currentDaGuan = 1;
    controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()), Text("ui_win_pve"),
                                         UIManager::Pars{Variant(1)}, false, nullptr);
    ASSERT_TRUE(Idle("ui_win_pveChapterReward", 600));
    auto* rewards = Top<PveChapterRewardZevUIManager>();
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->myResps.Count(), 3u);
    ASSERT_EQ(rewards->myResps[0]->daGuan, 1);
    ASSERT_EQ(rewards->myResps[0]->status, 1);
    const int32_t goldBefore = wrapper->ZevPlayerInfo()->gold;
    rewards->rewardProps[0]->OnClick();
    ASSERT_TRUE(RunUntil([&] { return rewards->myResps[0]->status == 2; }));
    EXPECT_TRUE(rewards->rewardProps[0]->rewardedObj->activeSelf());
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, goldBefore + 100);
    rewards->OnCloseBtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_pve"));
    EXPECT_FALSE(PveChapterRewardZevUIManager::IsShowing());

    // The 10-star box opens on the server and turns opened on the map.
    auto* map = Top<pveZevUIManager>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->currentStar->text(), "30");
    ASSERT_EQ(map->normalStarRewardProps.size(), 3u);
    EXPECT_EQ(map->normalStarRewardProps[0]->boxIcon->spriteName, "ui_com_baoxiang1_2");
    map->normalStarRewardProps[0]->DoClick();
    ASSERT_TRUE(RunUntil([map] { return map->normalStarRewardProps[0]->boxIcon->spriteName == "ui_com_baoxiang1_3"; }));
    EXPECT_EQ(map->normalStarRewardProps[1]->boxIcon->spriteName, "ui_com_baoxiang2_2");
}

TEST_F(ShippedCampaignLoopbackTest, ABiographyStageIsFoughtFromItsDetailAndTheWindowDrawsTheMergedBiography)
{
    ASSERT_NO_FATAL_FAILURE(Start(std::filesystem::path("res") / "levels"));

    // The window shows the general's biography from the main data, stage 1 open with the day's attempts.
    ASSERT_TRUE(OpenOver("ui_win_liezhuan", UIManager::Pars{Variant(std::string("wujiang_guanyu"))}));
    auto* window = Top<liezhuanZevUIManager>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->liezhuanResp && window->liezhuanResp->liezhuanDetail);
    EXPECT_EQ(window->liezhuanResp->liezhuanDetail->wuJiang, "wujiang_guanyu");
    const Ref<ZevLieZhuanXiaoGuan> stage = window->liezhuanResp->liezhuanDetail->FindXiaoGuan(1);
    ASSERT_TRUE(stage);
    const int32_t attempts = stage->leaveCount;
    ASSERT_GT(attempts, 0);
    EXPECT_FALSE(stage->isPassed);

    // Its detail, then the fight at once: the detail closes and the window starts "LieZhuanBattle".
    window->ZevOnXiaoGuanDetail(stage);
    ASSERT_TRUE(Idle("ui_win_liezhuanxiaoguandetail"));
    auto* detail = Top<liezhuanxiaoguandetailZevUIManager>();
    ASSERT_NE(detail, nullptr);
    detail->OnTiaoZhanZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_battle", 1200)) << "the current window is " << controller->currentWindow.str();
    EXPECT_EQ(level->url.str(), "LieZhuanBattle");
    const auto start = level->info.AsShared<ZevStartLieZhuanReq>();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->wuJiangName, "wujiang_guanyu");
    EXPECT_EQ(start->xiaoguanId, 1);

    // The battle screen fights it to the end screen, which sends "LieZhuanBattleEnd"; its confirm leads back to the
    // window, reloaded.
    ASSERT_TRUE(Idle("ui_win_battleend", 30 * 200)) << "the current window is " << controller->currentWindow.str();
    auto* screen = Top<battleendZevUIManager>();
    ASSERT_TRUE(screen && screen->info);
    const std::shared_ptr<BattleEndInfo> end = screen->info;
    ASSERT_TRUE(Confirm(end->isWin));
    ASSERT_TRUE(Idle("ui_win_liezhuan", 600));
    window = Top<liezhuanZevUIManager>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->gameObject().activeSelf());
    const Ref<ZevLieZhuanXiaoGuan> merged =
        wrapper->State().wuJCache->ZevFindLieZhuanXiaoGuan(Text("wujiang_guanyu"), 1);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->isPassed, end->isWin);
    EXPECT_EQ(merged->leaveCount, end->isWin ? attempts - 1 : attempts);
    const auto& rows = window->xiaoGuanList->ZevItems();
    ASSERT_FALSE(rows.empty());
    auto* row = rows[0]->GetComponent<ZevLieZhuanGuanQiaItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ZevValue(), merged) << "the row holds the facade's record";
    EXPECT_EQ(row->leaveCount->text(), std::to_string(merged->leaveCount));
    int32_t stars = 0;
    for (const auto& mark : row->stars)
        stars += mark && mark->activeSelf() ? 1 : 0;
    EXPECT_EQ(stars, end->isWin ? 3 : 0);
}
} // namespace

} // namespace zev
