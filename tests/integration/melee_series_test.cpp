// The melee automatic fight series against the development server over loopback: a step joins, refreshes an
// opponent judged too strong, counts down and starts the battle with the melee formation through the shipped
// launcher, the PVP battle screen fights it on the game clock, and the finished series opens its summary.

#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/view/screens/pvp_battle_zev_ui_manager.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/modes/melee_match_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "mode_loopback_testing.h"
#include "modes/modes_install.h"
#include "modes/pvp/melee/melee_pvp_zev_ui_manager.h"
#include "modes/pvp/melee/melee_pvpformation_zev_ui_manager.h"
#include "modes/pvp/melee/meleepvpbattleend_zev_ui_manager.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "script_host_testing.h"
#include "ui/ui_controller.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
const std::vector<devserver::GeneralRecord> MeleeSeriesGenerals{{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                                {"wujiang_zhangfei", 10, 2, 0, 1, 2800},
                                                                {"wujiang_zhaoyun", 10, 2, 0, 1, 2900}};

class MeleeSeriesLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "melee-series-device",
            [](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::ContentPaths>().levelFolder = std::filesystem::path("res") / "levels";
                o.features.Of<devserver::PlayerStart>().starterGenerals = MeleeSeriesGenerals;
                o.features.Of<devserver::MeleeOptions>().standInFightPercents = {
                    300, 50}; // the first opponent too strong, the next not
            },
            [](devserver::DevServer& s)
            {
                RegisterGrant(s, MeleeSeriesGenerals,
                              [](devserver::PlayerState& p)
                              {
                                  p.level = 40;
                                  p.silver = 5000;
                              });
            });
        MakeBattleParts();
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        InstallModes();
        ASSERT_TRUE(ConnectAndLogin("melee-series-player"));
        ASSERT_TRUE(Grant());
        ASSERT_TRUE(LoadMain());
        OpenCity();
    }

    MeleePvpZevUIManager* OpenMain()
    {
        controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                             Text("ui_win_meleepvp"), UIManager::Pars::New(), false, nullptr);
        EXPECT_TRUE(Idle("ui_win_meleepvp"));
        auto* main = Top<MeleePvpZevUIManager>();
        EXPECT_TRUE(main && RunUntil([main] { return static_cast<bool>(main->PVPBottomViewObj); }));
        return main;
    }
};
} // namespace

TEST_F(MeleeSeriesLoopbackTest, ASeriesJoinsRefreshesAStrongOpponentFightsTheNextAndShowsItsSummary)
{
    MeleePvpZevUIManager* main = OpenMain();
    ASSERT_TRUE(main);
    ASSERT_TRUE(main->currentMeleePvpInfo);
    ASSERT_NE(main->currentMeleePvpInfo->status, 2);
    // The series settings are the server's.
    const ZevSysInfo& rules = *wrapper->ZevSysInfo();
    ASSERT_GE(rules.searchFightLimit, 1.0f);
    ASSERT_GT(rules.searchOppWaitTime, 0.0f);

    // What the setup window does.
    testing::StartHosting(*wrapper, 1, 0, 1, true);
    int32_t counted = 0;
    MsgCenter::instance()->Subscribe(MsgDef::Notify_HostShowCountdown,
                                     MsgAction::FromFunction([&counted](const Variant&) { ++counted; }));
    main->OnHostingFight();

    // Not matched: the step joins, and showing the opponent takes the next step to the matching window.
    ASSERT_TRUE(RunUntil([main] { return main->opponent != nullptr; }));
    ASSERT_TRUE(Idle("ui_win_MatchingOpp"));
    const std::string first = main->opponent->playerBaseInfo->playerID.str();
    ASSERT_TRUE(RunUntil([main] { return main->currentMeleePvpInfo->refreshCount == 1; }, 1200));
    EXPECT_EQ(wrapper->PlayerFields().HostingRefreshCount, 0);
    ASSERT_TRUE(
        RunUntil([main, &first] { return main->opponent && main->opponent->playerBaseInfo->playerID.str() != first; }));

    // The countdown, then the battle with the melee formation through the launcher, which counts the fight, on the
    // PVP battle screen.
    ASSERT_TRUE(Idle("ui_win_pvpbattle", 2400)) << "the current window is " << controller->currentWindow.str();
    EXPECT_EQ(counted, 4);
    auto* screen = Top<pvpbattleZevUIManager>();
    ASSERT_TRUE(screen && screen->isMeleePVP);
    EXPECT_EQ(wrapper->PlayerFields().HostingHadFightCount, 1);
    EXPECT_EQ(wrapper->PlayerFields().HostingFightCount, 0);

    // The battle's end finishes the series: its summary opens.
    battleEnd = nullptr;
    ASSERT_TRUE(Idle("ui_win_HostingFightSummary", 30 * 200))
        << "the current window is " << controller->currentWindow.str();
    EXPECT_TRUE(battleEnd) << "the battle was fought to its end";
    EXPECT_TRUE(wrapper->PlayerFields().InHostingFight); // left for the summary window
}

TEST_F(MeleeSeriesLoopbackTest, TheShippedSetupScriptSetsTheSeriesAndItsStartJoinsFromTheMeleeWindow)
{
    testing::ScriptHost scripts(engine, *wrapper);
    MeleePvpZevUIManager* main = OpenMain();
    ASSERT_TRUE(main && main->currentMeleePvpInfo);
    const ZevMeleePvpInfo& info = *main->currentMeleePvpInfo;
    const int32_t joins = std::max(info.leaveCount, 1);
    const int32_t refreshes = std::max(info.CanRefreshCount - info.refreshCount, 0);

    main->OnHostingFightBtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_MeleePvpHostingFight"));
    UIManager* setup = controller->uiManager.Get();
    ASSERT_TRUE(setup && setup->hasLuaScript);
    auto label = [setup](const char* path)
    {
        Transform* node = setup->gameObject().transform().Find(path);
        ui::Label* shown = node ? node->gameObject().GetComponent<ui::Label>() : nullptr;
        return shown ? shown->text() : std::string("<none>");
    };
    EXPECT_EQ(label("count"), std::to_string(joins));
    EXPECT_EQ(label("budget"), std::to_string(refreshes));
    for (int32_t i = 1; i < joins + 2; ++i) // never below one fight
        setup->Invoke(Variant(), Text("OnSubZevClick"));
    EXPECT_EQ(label("count"), "1");
    setup->Invoke(Variant(), Text("OnStartZevClick"));
    EXPECT_TRUE(wrapper->PlayerFields().InHostingFight);
    EXPECT_FALSE(wrapper->PlayerFields().StopHostingFight);
    EXPECT_EQ(wrapper->PlayerFields().HostingFightCount, 1);
    EXPECT_EQ(wrapper->PlayerFields().HostingRefreshCount, refreshes);
    EXPECT_TRUE(wrapper->PlayerFields().OppConditionSelected);

    // Back on the melee window, the start takes the series' first step: it joins and shows the shipped matching
    // window, whose stop asks the series to end.
    ASSERT_TRUE(RunUntil([main] { return main->opponent != nullptr; }, 1200));
    ASSERT_TRUE(Idle("ui_win_MatchingOpp"));
    UIManager* matching = controller->uiManager.Get();
    ASSERT_TRUE(matching && matching->hasLuaScript);
    matching->Invoke(Variant(), Text("OnStopZevClick"));
    EXPECT_TRUE(wrapper->PlayerFields().StopHostingFight);
}
} // namespace zev
