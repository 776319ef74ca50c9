// The tower's road with the shipped templates, formation, launcher, battle screen and end window, against the
// development server over loopback, by a session's taps: the floor's fight from the tower's formation goes back to
// the tower and on to the launcher, the server's level is fought on the game clock to the tower's end window, whose
// answer moves the run on, and the end window's button leads back to the tower, reloaded on the next floor.
#include "api/zev_http_wrapper.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "gamedata/state/challenge_caches.h"
#include "mode_loopback_testing.h"
#include "modes/challenge/tower/tongtian_zev_ui_manager.h"
#include "modes/challenge/tower/tongtianbattleend_zev_ui_manager.h"
#include "modes/modes_install.h"
#include "protocol/messages/tower.h"
#include "ui/ui_controller.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace zev
{
namespace
{
using Tower = tongtianZevUIManager;
using End = tongtianbattleendZevUIManager;

class ShippedTowerLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "tower-road-device",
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
        ASSERT_TRUE(ConnectAndLogin("sima-yi"));
        ASSERT_TRUE(LoadMain());
        OpenCity();
    }
};

TEST_F(ShippedTowerLoopbackTest, AFloorIsFoughtThroughTheLauncherToItsEndAndTheTowerReloadsOnTheNextFloor)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    ASSERT_NE(facade, nullptr);
    ASSERT_TRUE(OpenOver("ui_win_tongtian"));
    Tower* tower = Top<Tower>();
    ASSERT_NE(tower, nullptr);
    ASSERT_TRUE(tower->currentItem);
    const int32_t floor = tower->currentItem->floorId;

    // The floor's line-up placed by hand in the tower's formation, whose fight goes back two windows (the formation
    // and the detail) to the tower and on to the launcher.
    ASSERT_TRUE(Play(R"([
        {"tap": "ui_win_tongtian/ui_win_ruledialog/frame/sureBtn", "note": "the first visit's rules"},
        {"tap": "ui_win_tongtian/Window/btns/Fight"},
        {"expect": "ui_win_tongtiandetail", "within": 300},
        {"tap": "ui_win_tongtiandetail/Window/btns/Formation"},
        {"expect": "ui_win_tongtianformation", "within": 300},
        {"place": "ui_win_tongtianformation/Window/list/view/grid/ui_item_tongtianformationwujiang[=关羽]/detail",
         "slot": "ui_win_tongtianformation/Window/slots/slot0"},
        {"waitSeconds": 0.5},
        {"place": "ui_win_tongtianformation/Window/list/view/grid/ui_item_tongtianformationwujiang[=张飞]/detail",
         "slot": "ui_win_tongtianformation/Window/slots/slot1"},
        {"waitSeconds": 0.5},
        {"tap": "ui_win_tongtianformation/Window/FightBtn"}
    ])"));
    ASSERT_TRUE(Idle("ui_win_pvpbattle", 1200))
        << "no battle screen; the current window is " << controller->currentWindow.str();
    EXPECT_EQ(level->url.str(), "TongTianBattle");
    ASSERT_TRUE(Idle("ui_win_tongtianbattleend", 30 * 200))
        << "no end window; the current window is " << controller->currentWindow.str();
    End* end = Top<End>();
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(RunUntil([end] { return end->reply != nullptr; }, 600)) << "the end window asks the server";
    ASSERT_TRUE(end->reply->resp);
    ASSERT_TRUE(end->reply->resp->isWin) << "the shipped first level is won";
    EXPECT_EQ(facade->State().tongTianCache->info->currentFloor, floor + 1) << "the server moved the run on";

    // The end window's button, as a player taps it, leads back to the tower on the next floor.
    ASSERT_TRUE(Play(R"([{"tap": "ui_win_tongtianbattleend/Window/btns/Sure"}])"));
    ASSERT_TRUE(Idle("ui_win_tongtian", 600)) << "the current window is " << controller->currentWindow.str();
    tower = Top<Tower>();
    ASSERT_NE(tower, nullptr);
    ASSERT_TRUE(tower->currentItem);
    EXPECT_EQ(tower->currentItem->floorId, floor + 1);
}
} // namespace
} // namespace zev
