// The cross-server automatic fight series against the development server over loopback: a step challenges from the
// main window, the opponents window judges the opponent, counts down in the matching window and starts the battle
// through the shipped launcher, the PVP battle screen fights the match's rounds on the game clock, and the finished
// series opens its summary.

#include "api/modes/pvp_api.h"
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/view/screens/pvp_battle_zev_ui_manager.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "mode_loopback_testing.h"
#include "modes/modes_install.h"
#include "modes/pvp/crossserver/cross_pvp_formation_zev_ui_manager.h"
#include "modes/pvp/crossserver/cross_pvp_opp_zev_ui_manager.h"
#include "modes/pvp/crossserver/cross_pvp_zev_ui_manager.h"
#include "modes/pvp/king/zev_wang_zhe_base_window.h"
#include "modes/pvp/pvpbattleend_zev_ui_manager.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "script_host_testing.h"
#include "ui/ui_controller.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev
{
namespace
{
const std::vector<devserver::GeneralRecord> CrossSeriesGenerals{{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                                {"wujiang_zhangfei", 10, 2, 0, 1, 2800},
                                                                {"wujiang_zhaoyun", 10, 2, 0, 1, 2900}};

class CrossSeriesLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "cross-series-device",
            [this](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::ContentPaths>().levelFolder = std::filesystem::path("res") / "levels";
                o.features.Of<devserver::PlayerStart>().starterGenerals = CrossSeriesGenerals;
                o.clock = [clock = serverClock] { return clock->load(); };
            },
            [](devserver::DevServer& s)
            { RegisterGrant(s, CrossSeriesGenerals, [](devserver::PlayerState& p) { p.level = 30; }); });
        MakeBattleParts();
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        InstallModes();
    }

    void Enter(const char* account)
    {
        ASSERT_TRUE(ConnectAndLogin(account));
        ASSERT_TRUE(Grant());
        ASSERT_TRUE(LoadMain());
        if (!controller)
            OpenCity();
        else if (controller->uiManager)
            controller->uiManager->ZevReturnHome(Handle<GameObject>(controller->uiManager->gameObject()), nullptr);
        ASSERT_TRUE(RunUntil([this] { return controller->currentWindow == "ui_win_main"; }));
    }
    /// The main window once its opening reply is in.
    CrossPvpZevUIManager* OpenMain()
    {
        controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                             Text("ui_win_crosspvp"), UIManager::Pars::New(), false, nullptr);
        EXPECT_TRUE(Idle("ui_win_crosspvp"));
        auto* main = Top<CrossPvpZevUIManager>();
        EXPECT_TRUE(main && RunUntil([main] { return main->crossPvpInfo != nullptr; }));
        // Past the press guard of the challenge button.
        engine.RunFrames(20);
        return main;
    }
    /// The match the series launched, on the PVP battle screen as the shipped launcher opens it.
    pvpbattleZevUIManager* Launched()
    {
        EXPECT_TRUE(Idle("ui_win_pvpbattle", 2400)) << "the current window is " << controller->currentWindow.str();
        return Top<pvpbattleZevUIManager>();
    }
    Ref<ZevPVPFightRecordResp> Records()
    {
        Ref<ZevPVPFightRecordResp> records;
        ZevInitCrossPVPFightRecord(
            *wrapper, 20, [&](const Ref<ZevPVPFightRecordResp>& r) { records = r; }, nullptr);
        EXPECT_TRUE(RunUntil([&] { return records != nullptr; }));
        return records;
    }

    std::shared_ptr<std::atomic<int64_t>> serverClock = std::make_shared<std::atomic<int64_t>>(1'800'000'000'000);
};
} // namespace

TEST_F(CrossSeriesLoopbackTest, ASeriesStepChallengesCountsDownStartsTheBattleAndTheReturnShowsTheSummary)
{
    Enter("sun-quan"); // a defender in the mode
    ASSERT_TRUE(OpenMain());
    Enter("lu-meng");
    testing::TakeRulesReply(*wrapper,
                            [&](ZevSysInfo& rules)
                            {
                                rules.searchFightLimit = 10.0f;
                                rules.searchOppWaitTime = 1.0f;
                            });
    // What the setup window does: one fight.
    testing::StartHosting(*wrapper, 1, 0, 0, true);
    int32_t counted = 0;
    MsgCenter::instance()->Subscribe(MsgDef::Notify_HostShowCountdown,
                                     MsgAction::FromFunction([&counted](const Variant&) { ++counted; }));
    CrossPvpZevUIManager* main = OpenMain();
    ASSERT_TRUE(main);

    // The main window's step challenges; the opponents window judges him and opens the matching window.
    ASSERT_TRUE(Idle("ui_win_CrossPvpOpp", 1200));
    auto* opp = Top<CrossPvpOppZevUIManager>();
    ASSERT_TRUE(opp);
    ASSERT_TRUE(opp->stopHostingFightAction);
    ASSERT_TRUE(Idle("ui_win_MatchingOpp", 1200));
    EXPECT_GT(opp->myMaxFight, 0);
    EXPECT_GT(opp->oppMaxFight, 0);
    pvpbattleZevUIManager* screen = Launched();
    ASSERT_TRUE(screen && screen->isCrossPvp);
    EXPECT_EQ(counted, 4);
    EXPECT_EQ(wrapper->PlayerFields().HostingHadFightCount, 1);
    EXPECT_EQ(wrapper->PlayerFields().HostingFightCount, 0);

    // The match's rounds fought on the game clock, the series is done: its summary opens.
    ASSERT_TRUE(Idle("ui_win_HostingFightSummary", 30 * 600))
        << "the current window is " << controller->currentWindow.str();
    EXPECT_TRUE(wrapper->PlayerFields().InHostingFight); // left for the summary window
}

TEST_F(CrossSeriesLoopbackTest, TheShippedSetupScriptRunsTwoFightsAndTheSummaryEndsTheSeries)
{
    Enter("sun-quan"); // a defender in the mode
    ASSERT_TRUE(OpenMain());
    Enter("lu-meng");
    testing::TakeRulesReply(*wrapper,
                            [&](ZevSysInfo& rules)
                            {
                                rules.searchFightLimit = 10.0f;
                                rules.searchOppWaitTime = 1.0f;
                            });
    testing::ScriptHost scripts(engine, *wrapper);
    CrossPvpZevUIManager* main = OpenMain();
    ASSERT_TRUE(main);
    const int32_t left = main->crossPvpInfo->crossPvpInfo->leaveCount;
    ASSERT_GE(left, 3);

    // The set-up offers every challenge left; the player takes two.
    main->OnHostingFightBtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_CrossPvpHostingFight"));
    UIManager* setup = controller->uiManager.Get();
    ASSERT_TRUE(setup && setup->hasLuaScript);
    auto label = [](UIManager& window, const char* path)
    {
        Transform* node = window.gameObject().transform().Find(path);
        ui::Label* shown = node ? node->gameObject().GetComponent<ui::Label>() : nullptr;
        return shown ? shown->text() : std::string("<none>");
    };
    EXPECT_EQ(label(*setup, "count"), std::to_string(left));
    for (int32_t i = 2; i < left; ++i)
        setup->Invoke(Variant(), Text("OnSubZevClick"));
    EXPECT_EQ(label(*setup, "count"), "2");
    setup->Invoke(Variant(), Text("OnStartZevClick"));
    EXPECT_TRUE(wrapper->PlayerFields().InHostingFight);
    EXPECT_EQ(wrapper->PlayerFields().HostingFightCount, 2);
    EXPECT_TRUE(wrapper->PlayerFields().OppConditionSelected);
    EXPECT_TRUE(wrapper->PlayerFields().FightConditionSelected);

    // Each step: the opponents window, the matching window's countdown, the launcher and the match's rounds fought on
    // the game clock.
    for (int32_t fight = 1; fight <= 2; ++fight)
    {
        SCOPED_TRACE(fight);
        ASSERT_TRUE(Idle("ui_win_MatchingOpp", 1200));
        pvpbattleZevUIManager* screen = Launched();
        ASSERT_TRUE(screen && screen->isCrossPvp);
        EXPECT_EQ(wrapper->PlayerFields().HostingHadFightCount, fight);
        EXPECT_EQ(wrapper->PlayerFields().HostingFightCount, 2 - fight);
        ASSERT_TRUE(Idle("ui_win_pvpbattleend", 30 * 600))
            << "the current window is " << controller->currentWindow.str();
        serverClock->fetch_add(601'000); // past the cooldown the server puts between challenges
        // During a series the end window presses its own sure and the series goes on from a new main window.
        if (fight == 1)
        {
            ASSERT_TRUE(RunUntil([this] { return controller->currentWindow == "ui_win_CrossPvpOpp"; }, 1800))
                << controller->currentWindow.str();
        }
    }
    const int32_t wins = wrapper->PlayerFields().HostingWinCount;
    EXPECT_GE(wins, 0);
    EXPECT_LE(wins, 2);

    // The last fight done, the summary opens; its script shows the wins and its sure ends the series.
    ASSERT_TRUE(Idle("ui_win_HostingFightSummary", 1800));
    UIManager* summary = controller->uiManager.Get();
    ASSERT_TRUE(summary && summary->hasLuaScript);
    EXPECT_EQ(label(*summary, "wins"), std::to_string(wins) + "/2") << "the matches the battles won";
    summary->Invoke(Variant(), Text("OnSureZevClick"));
    EXPECT_FALSE(wrapper->PlayerFields().InHostingFight);
    EXPECT_EQ(wrapper->PlayerFields().HostingHadFightCount, 0);
    EXPECT_EQ(wrapper->PlayerFields().HostingWinCount, 0);
}
} // namespace zev
