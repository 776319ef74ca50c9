// The campaign's end of a battle against the development server over loopback, by a session's steps on the shipped
// windows: the stage's detail on the chapter map starts it through the launcher, the server's level is fought on the
// battle screen to its end, the end screen sends "PVEBattleEnd" and presents the answer, and its confirm steps back
// to the chapter map with the battle recycled.
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/view/end/battleend_zev_ui_manager.h"
#include "battle/view/end/zev_battleend_lose_window.h"
#include "devserver/gamedata/content_paths.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "mode_loopback_testing.h"
#include "modes/modes_install.h"
#include "protocol/messages/battle.h"
#include "ui/ui_controller.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class BattleEndScreenLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("battle-end-device",
                      [](devserver::DevServerOptions& o) { o.features.Of<devserver::ContentPaths>().levelFolder = std::filesystem::path("res") / "levels"; });
        MakeBattleParts();
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        InstallModes();
    }
};

TEST_F(BattleEndScreenLoopbackTest, AStageBattleEndsOnTheServerIsPresentedAndConfirmStepsBackToTheMap)
{
    ASSERT_TRUE(ConnectAndLogin("zhao-yun"));
    ASSERT_TRUE(LoadMain());
    OpenCity();
    const int32_t stagesBefore = wrapper->CurrentLevelId();
    ASSERT_TRUE(Play(R"([{"battle": {"daguan": 1, "xiaoguan": 1}, "within": 9000}])"));
    const std::shared_ptr<BattleEndInfo> end = battleEnd;
    ASSERT_TRUE(end);
    ASSERT_TRUE(end->info.AsShared<ZevStartPVEPB>());
    EXPECT_FALSE(end->bSkip);

    ASSERT_TRUE(Idle("ui_win_battleend"));
    auto* screen = Top<battleendZevUIManager>();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(RunUntil([screen] { return screen->battleEndRespInfo != nullptr; }, 600));
    // Only the server's answer carries the player's level and the stage's attempts left.
    EXPECT_EQ(screen->battleEndRespInfo->playerOldLevel, wrapper->ZevPlayerInfo()->Level);
    EXPECT_GT(screen->battleEndRespInfo->leaveCount, 0);
    EXPECT_EQ(screen->battleEndRespInfo->isWin, end->isWin); // the server's answer for this outcome
    if (end->isWin)
    {
        EXPECT_TRUE(screen->winWindow->activeSelf());
        EXPECT_EQ(wrapper->CurrentLevelId(), stagesBefore + 1); // the stage's clear folded into the caches
    }
    else
        EXPECT_TRUE(screen->loseWindow->gameObject().activeSelf());
    // A victory shows its confirm after the stars; the defeat panel has its own.
    ASSERT_TRUE(Play(end->isWin ? R"([{"page": "ui_win_battleend/Sure", "within": 240},
                                      {"tap": "ui_win_battleend/Window/btns/Sure"}])"
                                : R"([{"tap": "ui_win_battleend/Window/lose/btns/Sure"}])"));
    ASSERT_TRUE(Idle("ui_win_pve", 600)) << "the current window is " << controller->currentWindow.str();
    std::vector<std::string> stack;
    for (const auto& record : controller->Windows)
        stack.push_back(record->windowName.str());
    EXPECT_EQ(stack, (std::vector<std::string>{"ui_win_main"})); // under the current chapter map
    EXPECT_FALSE(level->leveling);                               // the end screen's leave recycled the battle
}
} // namespace
} // namespace zev
