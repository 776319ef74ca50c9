// The gate pass's road with the shipped templates, formation, launcher, battle screen and end window, against the
// development server over loopback, by a session's taps: the gate's fight from the mode's formation goes back to the
// ladder and on to the launcher, the server's level is fought on the game clock to the mode's end window, whose
// request the server answers with the run as it stands, and the end window's button leads back to the ladder, which
// shows that run.
#include "api/zev_http_wrapper.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "mode_loopback_testing.h"
#include "modes/challenge/guo_guan_battle_end_zev_ui_manager.h"
#include "modes/challenge/guo_guan_zev_ui_manager.h"
#include "modes/modes_install.h"
#include "protocol/messages/challenge.h"
#include "ui/ui_controller.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace zev
{
namespace
{
using Ladder = GuoGuanZevUIManager;
using End = GuoGuanBattleEndZevUIManager;

class ShippedGuoGuanLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "guoguan-road-device",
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
        ASSERT_TRUE(ConnectAndLogin("cao-cao"));
        ASSERT_TRUE(LoadMain());
        OpenCity();
    }
};

TEST_F(ShippedGuoGuanLoopbackTest, AGateIsFoughtThroughTheLauncherToItsEndAndTheLadderShowsTheServersRun)
{
    ASSERT_TRUE(OpenOver("ui_win_GuoGuan", UIManager::Pars::New()));
    Ladder* ladder = Top<Ladder>();
    ASSERT_NE(ladder, nullptr);
    ASSERT_TRUE(ladder->currentInfo);

    // The gate's challenge, its line-up placed by hand in the mode's formation, whose fight goes through the launcher
    // and the battle screen on the game clock.
    ASSERT_TRUE(Play(R"([
        {"tap": "ui_win_GuoGuan/ui_win_ruledialog/frame/sureBtn", "note": "the first visit's rules"},
        {"tap": "ui_win_GuoGuan/Window/btns/TiaoZhan"},
        {"expect": "ui_win_GuoGuanDetail", "within": 300},
        {"tap": "ui_win_GuoGuanDetail/Window/TiaoZhan"},
        {"expect": "ui_win_GuoGuanFormation", "within": 300},
        {"place": "ui_win_GuoGuanFormation/Window/list/view/grid/ui_item_tongtianformationwujiang[=关羽]/detail",
         "slot": "ui_win_GuoGuanFormation/Window/slots/slot0"},
        {"waitSeconds": 0.5},
        {"place": "ui_win_GuoGuanFormation/Window/list/view/grid/ui_item_tongtianformationwujiang[=张飞]/detail",
         "slot": "ui_win_GuoGuanFormation/Window/slots/slot1"},
        {"waitSeconds": 0.5},
        {"tap": "ui_win_GuoGuanFormation/Window/FightBtn"},
        {"expect": "ui_win_battle", "within": 1200},
        {"expect": "ui_win_GuoGuanBattleEnd", "within": 9000}
    ])"));
    EXPECT_EQ(level->url.str(), "GuoGuanBattle") << "the launcher started the mode's level";
    End* end = Top<End>();
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(RunUntil([end] { return end->reply != nullptr; }, 600)) << "the end window asks the server";
    ASSERT_TRUE(end->reply->info);
    const int32_t current = end->reply->info->current;

    // The end window's button, as a player taps it, leads back to the ladder on the server's run.
    ASSERT_TRUE(Play(R"([{"tap": "ui_win_GuoGuanBattleEnd/Window/btns/Sure"}])"));
    ASSERT_TRUE(Idle("ui_win_GuoGuan", 600)) << "the current window is " << controller->currentWindow.str();
    ladder = Top<Ladder>();
    ASSERT_NE(ladder, nullptr);
    ASSERT_TRUE(ladder->currentInfo);
    EXPECT_EQ(ladder->currentInfo->current, current);
}
} // namespace
} // namespace zev
