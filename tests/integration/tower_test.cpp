// The tower against the development server over loopback: after the main sync the tower window shows the stored
// floor with its fight-soul drops and the day's runs, its tab bar switches to another mode, and a floor's fight
// from the detail window goes back to the tower and on to the shipped launcher with the tower's start message,
// whose level the server answers and the PVP battle screen fights on the game clock; a won floor's end window reports
// it, and its next floor chains through the real floor detail (and through the formation's fight) back to the tower
// and on to the launcher. Every fight starts by a session's taps on the shipped detail and formation.
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/level/level_behaviour_requests.h"
#include "battle/stage/fx_manager.h"
#include "battle/view/end/battle_end_manager.h"
#include "core/global_delegate.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "mode_loopback_testing.h"
#include "modes/challenge/tower/tongtian_zev_ui_manager.h"
#include "modes/challenge/tower/tongtianbattleend_zev_ui_manager.h"
#include "modes/challenge/tower/tongtiandetail_zev_ui_manager.h"
#include "modes/challenge/xianren_zev_ui_manager.h"
#include "modes/challenge/zev_huo_dong_bottom_view.h"
#include "modes/modes_install.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/tower.h"
#include "resources/res_manager.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class TowerLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "tower-device",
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

    tongtianZevUIManager* OpenTower()
    {
        controller->uiManager->ZevChangeWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                               Text("ui_win_tongtian"), UIManager::Pars(), true, nullptr);
        return Idle("ui_win_tongtian", 600) ? Top<tongtianZevUIManager>() : nullptr;
    }

    /// The tower's challenge to the floor's detail, whose formation button opens the tower's formation; the generals
    /// (by the names their rows show) placed by hand into its first slots. The device's first visit shows the rules.
    ::testing::AssertionResult FormTeam(const std::vector<std::string>& shownNames, bool firstVisit = true)
    {
        std::string steps = firstVisit ? R"([{"tap": "ui_win_tongtian/ui_win_ruledialog/frame/sureBtn"},)" : "[";
        steps += R"(
            {"tap": "ui_win_tongtian/Window/btns/Fight"},
            {"expect": "ui_win_tongtiandetail", "within": 300})";
        steps += FormationSteps(shownNames);
        return Play(steps + "]");
    }
    /// From the detail: its formation button, the generals placed into the first slots.
    static std::string FormationSteps(const std::vector<std::string>& shownNames)
    {
        std::string steps = R"(,
            {"tap": "ui_win_tongtiandetail/Window/btns/Formation"},
            {"expect": "ui_win_tongtianformation", "within": 300})";
        for (std::size_t slot = 0; slot < shownNames.size(); ++slot)
            steps += R"(,
            {"place": "ui_win_tongtianformation/Window/list/view/grid/ui_item_tongtianformationwujiang[=)" +
                     shownNames[slot] + R"(]/detail", "slot": "ui_win_tongtianformation/Window/slots/slot)" +
                     std::to_string(slot) + R"("},
            {"waitSeconds": 0.5})";
        return steps;
    }
};

TEST_F(TowerLoopbackTest, TheTowerShowsTheStoredFloorAndItsBarSwitchesModes)
{
    ASSERT_TRUE(ConnectAndLogin("sima-yi"));
    ASSERT_TRUE(LoadMain());
    OpenCity();
    testing::FoldPlayerReply(*ZevHttpWrapper::instance(), [&](ZevPlayerInfo& player) { player.Level = 30; });
    tongtianZevUIManager* tower = OpenTower();
    ASSERT_NE(tower, nullptr);
    ASSERT_TRUE(tower->currentItem);
    EXPECT_EQ(tower->currentItem->floorId, 1);
    EXPECT_EQ(tower->leaveCount->text(), "[ff3917]2[-][ffe5d2]/2[-]");
    EXPECT_TRUE(tower->drops[0]->gameObject().activeSelf());
    EXPECT_TRUE(tower->drops[0]->isFightSoul);
    EXPECT_FALSE(tower->drops[1]->isFightSoul); // the experience drop
    EXPECT_FALSE(tower->drops[2]->gameObject().activeSelf());

    auto* bar = tower->gameObject().GetComponentInChildren<ZevHuoDongBottomView>(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->tongTianObj->activeSelf());
    bar->OnTongTianZevClick(Variant()); // its own entry
    RunUntil([] { return false; }, 5);
    EXPECT_EQ(controller->currentWindow, "ui_win_tongtian");
    bar->OnxianrenZevClick(Variant());
    EXPECT_TRUE(Idle("ui_win_xianren"));
}

TEST_F(TowerLoopbackTest, AFloorsFightGoesBackToTheTowerAndStartsOnTheServersLevel)
{
    ASSERT_TRUE(ConnectAndLogin("sima-yi"));
    ASSERT_TRUE(LoadMain());
    OpenCity();
    ASSERT_NE(OpenTower(), nullptr);
    // The challenge opens the floor detail; the formation's fight goes back to the tower and on to the launcher.
    ASSERT_TRUE(FormTeam({"关羽"}));
    ASSERT_TRUE(Play(R"([{"tap": "ui_win_tongtianformation/Window/FightBtn"}])"));
    // The server answers the start with its level, which the PVP battle screen fights; the run counts at its end.
    ASSERT_TRUE(Idle("ui_win_pvpbattle", 1200)) << "the current window is " << controller->currentWindow.str();
    EXPECT_EQ(level->url.str(), "TongTianBattle");
    const auto start = level->info.AsShared<ZevTongTianBattleReq>();
    ASSERT_TRUE(start);
    ASSERT_EQ(start->wuJiangs.Count(), 1u) << "the placed general, not the empty slots";
    EXPECT_EQ(start->wuJiangs[0], "wujiang_guanyu");
    EXPECT_EQ(ZevHttpWrapper::instance()->State().tongTianCache->info->todayCount, 0) << "the cache waits for the end";
}

TEST_F(TowerLoopbackTest, AWonFloorsEndChainsTheNextFloorThroughBothPaths)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    // Each path on a fresh run of its own player: a run's fallen generals may not fight again.
    for (const bool throughFormation : {false, true})
    {
        SCOPED_TRACE(throughFormation);
        wrapper->ZevClear(); // the last player's caches go
        ASSERT_TRUE(ConnectAndLogin(throughFormation ? "sima-shi" : "sima-yi"));
        ASSERT_TRUE(LoadMain());
        if (!controller)
            OpenCity();
        else
            controller->uiManager->ZevReturnHome(Handle<GameObject>(controller->uiManager->gameObject()), nullptr);
        ASSERT_TRUE(Idle("ui_win_main", 600));
        ASSERT_NE(OpenTower(), nullptr);
        const int32_t floor = facade->State().tongTianCache->info->currentFloor;
        ASSERT_EQ(floor, 1);
        // The floor starts from its detail through the formation, and is fought to its end window.
        ASSERT_TRUE(FormTeam({"关羽", "张飞"}, !throughFormation)) << "the second run is on the same device";
        ASSERT_TRUE(Play(R"([{"tap": "ui_win_tongtianformation/Window/FightBtn"}])"));
        ASSERT_TRUE(FoughtTo("ui_win_pvpbattle", "ui_win_tongtianbattleend"))
            << "the current window is " << controller->currentWindow.str();
        auto* end = Top<tongtianbattleendZevUIManager>();
        ASSERT_NE(end, nullptr);
        ASSERT_TRUE(RunUntil([end] { return end->reply != nullptr; }, 600));
        ASSERT_TRUE(end->reply->resp);
        const bool won = end->reply->resp->isWin;
        ASSERT_TRUE(won) << "the shipped first floor is won";
        EXPECT_FALSE(end->reply->resp->rewardItems.IsNullOrEmpty()) << "a won floor pays fight souls";
        const int32_t next = floor + 1;
        EXPECT_EQ(facade->State().tongTianCache->info->currentFloor, next) << "the server moved the run on";

        ASSERT_TRUE(Play(R"([{"tap": "ui_win_tongtianbattleend/Window/btns/Fight"},
                             {"expect": "ui_win_tongtiandetail", "within": 300}])"));
        auto* detail = Top<tongtiandetailZevUIManager>();
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->guarder->text(), "Guard " + std::to_string(next));
        // The detail's own fight sends the run's cached line-up, the formation's fight its own.
        List<Text> sent = throughFormation
                              ? List<Text>::New()
                              : tongtiandetailZevUIManager::FightLine(*facade->State().tongTianCache->info);
        if (throughFormation)
        {
            // What the formation's fight button hands on: its line-up (one general still standing in the run, as
            // the server lets no fallen one fight again) and its own back level.
            const ZevTongTianInfo& run = *facade->State().tongTianCache->info;
            const bool zhangfeiFell = run.isDead("wujiang_zhangfei");
            const Text standing = zhangfeiFell ? Text("wujiang_guanyu") : Text("wujiang_zhangfei");
            ASSERT_FALSE(run.isDead(standing.view())) << "a general of the won floor still stands";
            ASSERT_TRUE(Play("[" + FormationSteps({zhangfeiFell ? "关羽" : "张飞"}).substr(1) + R"(,
                {"tap": "ui_win_tongtianformation/Window/FightBtn"}])"));
            sent.Add(standing);
        }
        else
            ASSERT_TRUE(Play(R"([{"tap": "ui_win_tongtiandetail/Window/btns/TiaoZhan"}])"));

        // The chain went back to the tower and on to the launcher with the next floor's line-up.
        ASSERT_TRUE(FoughtTo("ui_win_pvpbattle", "ui_win_tongtianbattleend"))
            << "the current window is " << controller->currentWindow.str();
        const auto chained = level->info.AsShared<ZevTongTianBattleReq>();
        ASSERT_TRUE(chained);
        ASSERT_EQ(chained->wuJiangs.Count(), sent.Count());
        for (size_t i = 0; i < sent.Count(); ++i)
            EXPECT_EQ(chained->wuJiangs[i], sent[i]) << i;
        ASSERT_TRUE(Tap("Window/btns/Sure"));
        ASSERT_TRUE(Idle("ui_win_tongtian", 600)) << "the current window is " << controller->currentWindow.str();
    }
}
} // namespace
} // namespace zev
