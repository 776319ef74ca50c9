// A campaign battle from the shipped launcher window against the development server over loopback, on the shipped
// content: "PVEBattle" is sent, the stage's level is set up, the main battle screen replaces the launcher and starts
// the fight, and the result reaches the shipped campaign end window with the record, the duration and the damage
// records; the same fight gives the result `zev simulate` gives.
#include "app/app_arguments.h"
#include "app/simulate.h"
#include "battle/combat/battle_end_info.h"
#include "battle/combat/battle_trace.h"
#include "battle/level/battle_simulation.h"
#include "battle/level/level_behaviour.h"
#include "battle/view/end/battleend_zev_ui_manager.h"
#include "devserver/gamedata/content_paths.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "gamedata/prefs/local_player_data.h"
#include "mode_loopback_testing.h"
#include "modes/modes_install.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "testing/scoped_data_root.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev
{
namespace
{
class ShippedBattleLauncherTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("launcher-device",
                      [](devserver::DevServerOptions& o) { o.features.Of<devserver::ContentPaths>().levelFolder = std::filesystem::path("res") / "levels"; });
        MakeBattleParts();
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        InstallModes();
        ASSERT_TRUE(ConnectAndLogin("sunquan"));
        ASSERT_TRUE(LoadMain());
        OpenCity();
    }

    /// The stage handed to the shipped launcher as the chapter map hands it, fought on the battle screen to the
    /// campaign end window; that window once it shows.
    battleendZevUIManager* FightFromTheLauncher(const Ref<ZevStartPVEPB>& stage)
    {
        UIManager* home = controller->uiManager.Get();
        EXPECT_NE(home, nullptr);
        if (!home)
            return nullptr;
        home->ZevShowWindow(Handle<GameObject>(home->gameObject()), Text("ui_win_BattleTemp"),
                            UIManager::Pars{Variant::Shared(stage), Variant(true)}, false, {});
        EXPECT_TRUE(Idle("ui_win_battle", 1200)) << "the current window is " << controller->currentWindow.str();
        EXPECT_TRUE(RunUntil([this] { return level->IsGaming(); })) << "the screen starts the fight once the stage opens";
        // The fight ends on its own, or on the screen's 90 s timer.
        EXPECT_TRUE(Idle("ui_win_battleend", 30 * 200)) << "the current window is " << controller->currentWindow.str();
        return Top<battleendZevUIManager>();
    }

    /// The output of `zev simulate` for the level file, run before the fixture's own engine exists.
    static void SetUpTestSuite()
    {
        ScopedDataRoot root{"zev-launcher-simulate"};
        std::filesystem::copy(ZEV_APP_SHIPPED_PACKS, Paths::Streaming(), std::filesystem::copy_options::recursive);
        AppArguments arguments;
        arguments.command = AppArguments::Command::Simulate;
        arguments.level = "res/levels/level_1_1.json";
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        simulatedExit = RunSimulation(arguments, out, err);
        simulated = ReadAll(out);
        simulatedErr = ReadAll(err);
    }
    static std::string ReadAll(std::FILE* file)
    {
        std::string text;
        std::rewind(file);
        for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
            text.push_back(static_cast<char>(c));
        std::fclose(file);
        return text;
    }

    inline static int simulatedExit = -1;
    inline static std::string simulated;
    inline static std::string simulatedErr;
};

TEST_F(ShippedBattleLauncherTest, ACampaignStageRunsFromTheLauncherToTheCampaignEndWindow)
{
    auto stage = MakeRef<ZevStartPVEPB>();
    stage->daguanID = 1;
    stage->xiaoguanID = 1;
    battleendZevUIManager* end = FightFromTheLauncher(stage);
    ASSERT_NE(end, nullptr);
    const std::shared_ptr<BattleEndInfo> record = end->info;
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->info.AsShared<ZevStartPVEPB>() == stage) << "the record names the request of the stage";
    EXPECT_GT(end->duration, 0) << "the battle's duration in seconds";
    ASSERT_EQ(end->hurtRecords.Count(), 1u);
    const Ref<ZevHurtRecord> hurts = end->hurtRecords[0];
    ASSERT_TRUE(hurts);
    EXPECT_EQ(hurts->myHurts.Count(), record->playerInfo.size());
    // The won stage's closing story showed in the shipped dialogue before the end window, and was read to its end.
    EXPECT_TRUE(LocalPlayerData::GetBool("PVE_01_01_END", false));
}

TEST_F(ShippedBattleLauncherTest, TheFirstStageFromTheLauncherFightsToTheResultZevSimulateGivesIt)
{
    ASSERT_EQ(simulatedExit, 0) << simulatedErr;
    const std::size_t at = simulated.find(",\"result\":");
    ASSERT_NE(at, std::string::npos) << simulated;
    const std::string expected = simulated.substr(at + 10);
    auto stage = MakeRef<ZevStartPVEPB>();
    stage->daguanID = 1;
    stage->xiaoguanID = 1;
    BattleTrace trace;
    battleendZevUIManager* end = FightFromTheLauncher(stage);
    ASSERT_NE(end, nullptr);
    const std::shared_ptr<BattleEndInfo> record = end->info;
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->isWin);
    ASSERT_FALSE(record->playerInfo.empty()) << "the stage's units were placed and fought";
    // The same fight to the same record: every unit's losses, kills and damage.
    EXPECT_EQ(BattleEndJson(*record) + "}\n", expected);
    // The screen opens over a few frames and starts the fight from its own start message, so the trace's frames
    // count on from a later 116 than the headless run's: the digests differ while the battle does not.
    const auto hits = std::count_if(trace.Lines().begin(), trace.Lines().end(),
                                    [](const std::string& e) { return e.find(" 115 ") != std::string::npos; });
    EXPECT_GT(hits, 0);
}
} // namespace
} // namespace zev
